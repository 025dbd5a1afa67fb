#include "app/main/drilling_table.h"

#include "common/number_format.h"
#include "common/typed_number.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace qz {

namespace {

constexpr const char* kCellNames[DrillingTable::kColumns] = {"Bmonth", "Bday", "YuChk", "Bcpdep", "Bbdep", "Bwl"};
constexpr const char* kHeaders[DrillingTable::kColumns] = {"月", "日", "作業後", "C/P深さ", "掘削深さ", "孔内水位"};
constexpr int kCellWidths[DrillingTable::kColumns] = {48, 48, 56, 82, 82, 82};

QString CellShown(float value, const char* picture) { return QString::fromStdString(FormatSingle(value, picture)); }
// What a cell's text stores: an empty cell 0 (a row with no month or day is
// empty), a number its value, and a text that is no number nothing, so the
// row keeps what it held until the cell is left and the text refused.
std::optional<float> CellValue(const QString& text) {
    if (text.trimmed().isEmpty()) return 0.0f;
    if (const auto value = ParseTypedNumber(text.toStdString())) return static_cast<float>(*value);
    return std::nullopt;
}

bool IsCopyHoleDepth(const QString& text) { return text == "*" || text == QString::fromUtf8("＊"); }

// Month and day cells take whole numbers from 1 to their largest value only: a
// letter typed there would read as 0, make the row empty and cut the saved
// table short. A lone "0" may stand while "05" is being typed. Full-width
// digits from the input method become their ASCII forms as they arrive.
class WholeNumberValidator : public QValidator {
public:
    WholeNumberValidator(int largest, QObject* parent) : QValidator(parent), largest_(largest) {}

    State validate(QString& input, int&) const override {
        input = QString::fromStdString(AsciiTypedText(input.toStdString()));
        if (input.isEmpty()) return Acceptable;
        if (input.size() > 2) return Invalid;
        for (QChar c : input)
            if (c < '0' || c > '9') return Invalid;
        const int value = input.toInt();
        if (value > largest_) return Invalid;
        return value == 0 ? Intermediate : Acceptable;
    }

private:
    int largest_;
};

}  // namespace

DrillingTable::DrillingTable(Survey& survey, QWidget* parent) : QWidget(parent), survey_(survey) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    for (int c = 0; c < kColumns; ++c) {
        auto* header = new QLabel(QString::fromUtf8(kHeaders[c]), this);
        header->setAlignment(Qt::AlignCenter);
        grid->addWidget(header, 0, c);
    }
    for (int line = 0; line < kLines; ++line) {
        for (int c = 0; c < kColumns; ++c) {
            const auto column = static_cast<Column>(c);
            QWidget* cell;
            if (column == AfterWork) {
                auto* box = new QCheckBox(this);
                connect(box, &QCheckBox::toggled, this, [this, line](bool on) {
                    survey_.rows[topRow_ + line].YuChk = on ? 1 : 0;
                    survey_.dirty = true;
                    if (!displaying_) emit Edited();
                });
                cell = box;
                grid->addWidget(box, line + 1, c, Qt::AlignCenter);
            } else {
                auto* edit = new QLineEdit(this);
                edit->setAlignment(column == Month || column == Day ? Qt::AlignCenter : Qt::AlignRight);
                if (column == Month) edit->setValidator(new WholeNumberValidator(12, edit));
                if (column == Day) edit->setValidator(new WholeNumberValidator(31, edit));
                connect(edit, &QLineEdit::textChanged, this, [this, line, column] { StoreText(line, column); });
                cell = edit;
                grid->addWidget(edit, line + 1, c);
            }
            cell->setObjectName(QString("%1_%2").arg(kCellNames[c]).arg(line));
            if (column == Month || column == Day)
                cell->setFixedWidth(kCellWidths[c]);
            else if (column != AfterWork)
                cell->setMinimumWidth(kCellWidths[c]);
            cell->setProperty("line", line);
            cell->setProperty("column", c);
            cell->installEventFilter(this);
            cells_[line][c] = cell;
        }
    }
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("VScroll1");
    scroll_->setFocusPolicy(Qt::NoFocus);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (!settingScroll_) ScrollTo(value - (kLines - 1));
    });
    grid->addWidget(scroll_, 1, kColumns, kLines, 1);
    grid->setColumnMinimumWidth(AfterWork, kCellWidths[AfterWork]);
    for (int c = Casing; c <= Level; ++c) grid->setColumnStretch(c, 1);
    SetUpScrollBar();
}

QWidget* DrillingTable::Cell(int line, Column column) const { return cells_[line][column]; }

QLineEdit* DrillingTable::Text(int line, Column column) const {
    return static_cast<QLineEdit*>(cells_[line][column]);
}

void DrillingTable::FocusCell(int line, Column column) { cells_[line][column]->setFocus(Qt::OtherFocusReason); }

void DrillingTable::ShowFromTop() {
    topRow_ = 0;
    Display();
}

void DrillingTable::Display() {
    const int last = std::clamp<int>(survey_.lastRowIndex, kFirstLastRowIndex, kMaxRowIndex);
    topRow_ = std::clamp(topRow_, 0, last - (kLines - 1));
    displaying_ = true;
    for (int line = 0; line < kLines; ++line) {
        const DrillingRow row = survey_.rows[topRow_ + line];
        const bool shown = row.Bmonth != 0 || row.Bday != 0;
        Text(line, Month)->setText(shown ? CellShown(row.Bmonth, "0") : QString());
        Text(line, Day)->setText(shown ? CellShown(row.Bday, "0") : QString());
        static_cast<QCheckBox*>(cells_[line][AfterWork])->setChecked(shown && row.YuChk != 0);
        Text(line, Casing)->setText(shown ? CellShown(row.Bcpdep, "0.00") : QString());
        Text(line, Hole)->setText(shown ? CellShown(row.Bbdep, "0.00") : QString());
        Text(line, Level)->setText(shown && row.Bwl != kNoLevel ? CellShown(row.Bwl, "0.00") : QString());
        // The change rules run even where a text stays the same: the row then
        // holds exactly what its line shows, an empty level cell the marker 999.
        for (Column column : {Month, Day, Casing, Hole, Level}) StoreText(line, column);
    }
    displaying_ = false;
    SetUpScrollBar();
}

void DrillingTable::SetUpScrollBar() {
    settingScroll_ = true;
    const int last = survey_.lastRowIndex;
    const bool usable = last >= kLines;
    scroll_->setRange(kLines - 1, usable ? last : kLines - 1);
    scroll_->setEnabled(usable);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(5);
    scroll_->setValue(topRow_ + kLines - 1);
    settingScroll_ = false;
}

void DrillingTable::ScrollTo(int topRow) {
    topRow_ = topRow;
    Display();
}

void DrillingTable::StoreText(int line, Column column) {
    if (!displaying_) emit Typed();
    DrillingRow& row = survey_.rows[topRow_ + line];
    if (column == Level) {
        StoreLevel(line);
        return;
    }
    const auto value = CellValue(Text(line, column)->text());
    if (!value) return;
    switch (column) {
    case Month: row.Bmonth = *value; break;
    case Day: row.Bday = *value; break;
    case Casing: row.Bcpdep = *value; break;
    case Hole: row.Bbdep = *value; break;
    default: return;
    }
    survey_.dirty = true;
}

void DrillingTable::StoreLevel(int line) {
    DrillingRow& row = survey_.rows[topRow_ + line];
    QLineEdit* cell = Text(line, Level);
    const QString text = cell->text();
    survey_.dirty = true;
    if (IsCopyHoleDepth(text)) {
        // "*" takes the hole depth of the same line.
        QString hole = Text(line, Hole)->text();
        cell->setText(IsCopyHoleDepth(hole) ? QString() : hole);
        return;
    }
    if (text.trimmed().isEmpty()) {
        row.Bwl = kNoLevel;
        return;
    }
    const auto level = ParseTypedNumber(text.toStdString());
    if (!level) return;
    // A level below the bottom of the hole cannot have been read. Only typing
    // is refused: a level that a file holds is shown as it is.
    if (!displaying_ && *level > row.Bbdep) {
        const QString why = QString("孔内水位 %1 m は掘削深さ %2 m より深いため、入力できません。")
                                .arg(QString::fromStdString(FormatNumber(*level, "0.00")))
                                .arg(CellShown(row.Bbdep, "0.00"));
        cell->clear();
        emit Refused(why);
        return;
    }
    row.Bwl = static_cast<float>(*level);
}

void DrillingTable::Enter(int line, Column column) {
    currentLine_ = line;
    if (column != AfterWork) {
        QLineEdit* cell = Text(line, column);
        enteredRow_ = survey_.rows[topRow_ + line];
        enteredText_ = cell->text();
        if ((column == Month || column == Casing || column == Hole) && line > 0 && cell->text().isEmpty())
            cell->setText(Text(line - 1, column)->text());
        if (column == Day) {
            if (Text(line, Month)->text().isEmpty()) {
                cell->clear();
            } else if (line >= 2 && cell->text().isEmpty()) {
                // The next working day follows the pattern of the two lines
                // above: a pair of readings on one day, then the next day.
                const QString above = Text(line - 1, Day)->text();
                const float dayAbove = CellValue(above).value_or(0);
                if (dayAbove != CellValue(Text(line - 2, Day)->text()).value_or(0)) {
                    cell->setText(above);
                } else {
                    const float next = dayAbove + 1;
                    cell->setText(next > 31 ? QString("1") : CellShown(next, "0"));
                }
            }
        }
        cell->selectAll();
    }
    emit CellEntered();
}

void DrillingTable::Leave(int line, Column column) {
    if (column == Casing || column == Hole || column == Level) {
        QLineEdit* cell = Text(line, column);
        const auto value = CellValue(cell->text());
        if (!value) {
            Refuse(line, column);
            return;
        }
        if (!cell->text().trimmed().isEmpty()) cell->setText(CellShown(*value, "0.00"));
    }
    emit Edited();
}

void DrillingTable::Refuse(int line, Column column) {
    // The cell stored nothing while the text stood, but the cells before it
    // may have: the row goes back to what it held when the cell was entered.
    QLineEdit* cell = Text(line, column);
    const QString typed = cell->text();
    survey_.rows[topRow_ + line] = enteredRow_;
    displaying_ = true;
    cell->setText(enteredText_);
    displaying_ = false;
    QApplication::beep();
    emit Refused(QString("「%1」は数値ではありません。").arg(typed));
    QTimer::singleShot(0, cell, [cell] {
        cell->setFocus(Qt::OtherFocusReason);
        cell->selectAll();
    });
}

bool DrillingTable::Key(int line, Column column, int key) {
    constexpr int kLastLine = kLines - 1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (column != Level) {
            FocusCell(line, static_cast<Column>(column + 1));
        } else if (line < kLastLine) {
            FocusCell(line + 1, Month);
        } else if (topRow_ + kLines <= kMaxRowIndex) {
            // Enter at the bottom opens the next row of the table.
            ++topRow_;
            survey_.lastRowIndex = std::max<int>(survey_.lastRowIndex, topRow_ + kLastLine);
            Display();
            FocusCell(kLastLine, Month);
        }
        return true;
    }
    if (key == Qt::Key_Down) {
        if (line < kLastLine)
            FocusCell(line + 1, column);
        else if (topRow_ + kLastLine < survey_.lastRowIndex)
            ScrollTo(topRow_ + 1);
        return true;
    }
    if (key == Qt::Key_Up) {
        if (line > 0)
            FocusCell(line - 1, column);
        else if (topRow_ > 0)
            ScrollTo(topRow_ - 1);
        return true;
    }
    return false;
}

void DrillingTable::InsertRow() {
    emit Edited();   // what was typed in the current cell is a step of its own
    const int current = topRow_ + currentLine_;
    int last = survey_.lastRowIndex;
    if (last >= kMaxRowIndex) {
        // The table ends at row 200: a row that shows something there is
        // never pushed out of it.
        const DrillingRow& end = survey_.rows[kMaxRowIndex];
        if (end.Bmonth != 0 || end.Bday != 0) {
            QApplication::beep();
            return;
        }
        last = kMaxRowIndex - 1;
    }
    for (int i = last; i >= current; --i) survey_.rows[i + 1] = survey_.rows[i];
    survey_.rows[current] = DrillingRow{};
    survey_.lastRowIndex = static_cast<int16_t>(last + 1);
    survey_.dirty = true;
    Display();
    // The month the new row takes over from the row above on entering it
    // belongs to the same step.
    FocusCell(currentLine_, Month);
    emit Edited();
}

void DrillingTable::DeleteRow() {
    emit Edited();
    const int current = topRow_ + currentLine_;
    const int last = survey_.lastRowIndex;
    for (int i = current; i < last; ++i) survey_.rows[i] = survey_.rows[i + 1];
    survey_.rows[last] = DrillingRow{};
    if (last > kFirstLastRowIndex) survey_.lastRowIndex = static_cast<int16_t>(last - 1);
    survey_.dirty = true;
    Display();
    FocusCell(currentLine_, Month);
    emit Edited();
}

bool DrillingTable::eventFilter(QObject* watched, QEvent* event) {
    const QVariant lineProperty = watched->property("line");
    if (!lineProperty.isValid()) return QWidget::eventFilter(watched, event);
    const int line = lineProperty.toInt();
    const auto column = static_cast<Column>(watched->property("column").toInt());
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        return Key(line, column, key->key());
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        Enter(line, column);
        // A mouse click places the caret after the focus arrives.
        if (reason == Qt::MouseFocusReason && column != AfterWork) {
            QLineEdit* cell = Text(line, column);
            QTimer::singleShot(0, cell, [cell] { cell->selectAll(); });
        }
        break;
    }
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) Leave(line, column);
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qz
