#pragma once
// FrmClm, "地層区分": edits the survey's strata list in place, ten entries a
// page, names the strata file, loads a strata file or imports a borehole-log
// file, and saves the list as a strata file. There is no cancel; closing
// writes the item list (QZRITEM.TXT) back. The rules live in
// StrataEditorModel; this class binds the controls to it.
#include "app/common/field_refusal.h"
#include "app/strata_editor/strata_editor_model.h"

#include <QDialog>

#include <array>
#include <filesystem>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qz {

class DialogService;
class KeyMoveFilter;

class FrmClm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLines = StrataEditorModel::kLines;

    // `itemListFolder` holds QZRITEM.TXT; file dialogs and messages go
    // through `dialogs`.
    FrmClm(Survey& survey, std::filesystem::path itemListFolder, DialogService& dialogs, QWidget* parent = nullptr);
    ~FrmClm() override;

    const StrataEditorModel& model() const { return model_; }

protected:
    // "ＯＫ(&Q)", the close box and Escape all end here.
    void done(int result) override;

private:
    void BuildControls();
    void BuildKeyMoves();
    void ConnectControls();

    void FillNameLists();
    void ShowLines(bool atOpening);
    void ShowFileName();
    int LineOf(const QWidget* field) const;
    void Entered(QWidget* field);
    void Left(QWidget* field);

    void InsertOrDelete(bool insert);
    void ClearList();
    void OpenFile();
    void SaveFile(bool overwrite);
    void Report(const QString& what, const StrataFileProblem& problem);

    StrataEditorModel model_;
    std::filesystem::path itemListFolder_;
    DialogService& dialogs_;
    bool loading_ = false;   // the boxes are being filled: their change rules stay quiet
    bool closed_ = false;

    QLineEdit* ClmFName = nullptr;
    std::array<QLabel*, kLines> LblNo{};
    std::array<QLineEdit*, kLines> SouDep{};
    std::array<QComboBox*, kLines> Kubun{};
    std::array<QPushButton*, 2> CmdInDl{};
    std::array<QRadioButton*, 2> OptFNOsel{};
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdOpen = nullptr;
    std::array<QPushButton*, 2> CmdNewSave{};
    QPushButton* CmdCancel = nullptr;
    KeyMoveFilter* keyMoves_ = nullptr;
    FieldRefusal refusal_;
};

}  // namespace qz
