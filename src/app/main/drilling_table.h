#pragma once
// The drilling water-level table of the main window: 15 lines of cells over
// rows top row to top row + 14 of the survey's table, with the scroll bar
// VScroll1. Every cell writes into the survey as it changes.
#include "document/survey.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QScrollBar;

namespace qz {

class DrillingTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLines = 15;
    enum Column { Month, Day, AfterWork, Casing, Hole, Level, kColumns };

    DrillingTable(Survey& survey, QWidget* parent = nullptr);

    // Shows rows top row to top row + 14 and sets up the scroll bar. Setting
    // the texts stores them back, rounded to what the cells show.
    void Display();
    // Top row 0, then Display.
    void ShowFromTop();

    void FocusCell(int line, Column column);
    QWidget* Cell(int line, Column column) const;

    int TopRow() const { return topRow_; }
    int CurrentLine() const { return currentLine_; }

    // Row commands; they work on the current row (top row + current line).
    void InsertRow();
    void DeleteRow();

signals:
    // A cell got the focus.
    void CellEntered();
    // An edit is complete: a cell was left, a mark switched, a row inserted
    // or deleted.
    void Edited();
    // A cell's text changed as it is typed.
    void Typed();
    // A typed text was not taken, for the reason given (in Japanese).
    void Refused(const QString& why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Text(int line, Column column) const;
    void StoreText(int line, Column column);
    void StoreLevel(int line);
    void Enter(int line, Column column);
    void Leave(int line, Column column);
    void Refuse(int line, Column column);
    bool Key(int line, Column column, int key);
    void ScrollTo(int topRow);
    void SetUpScrollBar();

    Survey& survey_;
    std::array<std::array<QWidget*, kColumns>, kLines> cells_{};
    QScrollBar* scroll_ = nullptr;
    int topRow_ = 0;
    int currentLine_ = 0;
    bool displaying_ = false;   // texts are being set from the survey
    DrillingRow enteredRow_;    // the current row as its cell was entered
    QString enteredText_;
    bool settingScroll_ = false;
};

}  // namespace qz
