#pragma once
// FrmBikou, "備考欄の編集": the ten remarks entries of the survey (separator
// depths, font size, comment), the width of the remarks column and the two
// switches of the remarks column. Entries are taken over by OK; the width and
// the switches act at once and Cancel puts them back. The close box keeps the
// width and switches and drops the entries. The rules live in
// RemarksEditorModel; this class binds the controls to it.
#include "app/common/field_refusal.h"
#include "app/remarks_editor/remarks_editor_model.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qz {

class KeyMoveFilter;

class FrmBikou : public QDialog {
    Q_OBJECT
public:
    static constexpr int kEntries = RemarksEditorModel::kEntries;

    FrmBikou(Survey& survey, Settings& settings, QWidget* parent = nullptr);
    ~FrmBikou() override;

    const RemarksEditorModel& model() const { return model_; }

private:
    void BuildControls();
    QWidget* BuildCommentArea();
    void BuildKeyMoves();
    void ConnectControls();

    void ShowEntry();
    void ChooseEntry(int entry);
    // The window and the comment box follow the column width.
    void FollowWidth();
    void LayOutCommentArea(double widthMm);
    int EntryOfDepthBox(const QWidget* field) const;
    void Entered(QWidget* field);
    void Left(QWidget* field);

    void ClearEntries();
    void Accept();
    void CancelEdits();

    RemarksEditorModel model_;

    std::array<QRadioButton*, kEntries> Opt1{};
    std::array<QLineEdit*, kEntries> TxtUpDp{};
    std::array<QLineEdit*, kEntries> TxtLoDp{};
    QLineEdit* TxtPSize = nullptr;
    QPlainTextEdit* TxtBikou = nullptr;
    QWidget* commentArea_ = nullptr;
    int widthAt30_ = 0;   // pixels
    std::array<QLabel*, 6> Label8{};
    QCheckBox* ChkKiji = nullptr;
    QCheckBox* ChkStuck = nullptr;
    QLineEdit* TxbKijiWid = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    KeyMoveFilter* keyMoves_ = nullptr;
    FieldRefusal refusal_;
};

}  // namespace qz
