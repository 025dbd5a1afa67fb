#pragma once
// FrmMakeDXF, "ＤＸＦファイルの作成": the DXF export settings on four tabs
// (general, permeability tests, logging, drilling water levels) and the export
// itself. The controls are bound to a DxfDialogModel; the program-wide record
// gets the working copy back at close only when a file was written.
#include "app/common/dialog_service.h"
#include "app/common/field_refusal.h"
#include "app/common/key_moves.h"
#include "app/dxf_dialog/dxf_dialog_model.h"
#include "settings/settings.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

namespace qz {

class FrmMakeDXF : public QDialog {
    Q_OBJECT
public:
    // `programWide` and `dxfWritten` are the program's record and written
    // flag: the flag is cleared now, and both are set at close when a file
    // was written. `settingsFileExists`: whether QZRDXF.INI exists.
    FrmMakeDXF(Survey& survey, const Settings& settings, DxfSettings& programWide, bool& dxfWritten,
               bool settingsFileExists, DialogService& dialogs, QWidget* parent = nullptr);
    ~FrmMakeDXF() override;

    const DxfDialogModel& model() const { return model_; }

    // The export button: asks for the file, writes it, reports.
    void ExportDxfFile();

    void done(int result) override;

    // One row of a table: the fields it has (nullptr where it has none).
    struct TableRow {
        QLineEdit* layer = nullptr;
        QComboBox* lineType = nullptr;
        QComboBox* colour = nullptr;
        QLineEdit* width = nullptr;
        QComboBox* mark = nullptr;
        QLineEdit* size = nullptr;
        QCheckBox* draw = nullptr;
        QLineEdit* label = nullptr;   // the logging series' elapsed time
    };

private:
    // dxf_dialog_tabs.cpp: the controls and their layout.
    void BuildControls();
    QWidget* BuildGeneralTab();
    QWidget* BuildPermeabilityTab();
    QWidget* BuildLoggingTab();
    QWidget* BuildWaterLevelTab();
    void FitScreen();

    // dxf_export_dialog.cpp: binding to the model.
    void Fill();
    void ConnectControls();
    void BindNumber(QLineEdit* field, DxfNumberField number);
    void BindRow(const TableRow& row, DxfTable table, int index);
    void LeaveField(QWidget* field);

    // dxf_dialog_keys.cpp: Enter and arrow-key orders.
    void BuildKeyMoves();
    std::vector<KeyMove> KeyTable() const;

    Survey& survey_;
    const Settings& settings_;
    DxfSettings& programWide_;
    bool& dxfWritten_;
    DialogService& dialogs_;
    DxfDialogModel model_;

    QTabWidget* tabs_ = nullptr;
    // General tab.
    QComboBox* CmbMax = nullptr;
    QLineEdit* TxbHosei = nullptr;
    std::array<QLineEdit*, 2> TxbGLX{};
    std::array<QCheckBox*, 3> ChkDrawON{};
    std::array<QLineEdit*, 3> TxbOffset{};
    std::array<QLineEdit*, kDxfLineTypes> TxbLinePat{};   // 1 to 4
    // Permeability tab.
    std::array<TableRow, kPermeabilityRows> aqRows_{};
    QLineEdit* TxbAQScl = nullptr;
    QLineEdit* TxbAQlog0 = nullptr;
    QLineEdit* TxbWLPitch = nullptr;
    QCheckBox* ChkKhyoji = nullptr;
    // Logging tab.
    QLineEdit* TxbSDWid = nullptr;
    std::array<QRadioButton*, 3> OptSakuzu{};
    QComboBox* CmbSDMax = nullptr;
    QCheckBox* ChkTaisu = nullptr;
    std::array<QLineEdit*, 4> TxbSDLayer{};
    std::array<TableRow, kLoggingRows> sdRows_{};
    // Water-level tab.
    std::array<TableRow, kWaterLevelRows> wlRows_{};

    QPushButton* CmdFlRef = nullptr;
    QPushButton* CmdCansel = nullptr;

    std::vector<QScrollArea*> tableAreas_;   // the three tables, scrolled on a small screen
    std::map<QLineEdit*, DxfNumberField> numbers_;
    FieldRefusal refusal_;
    KeyMoveFilter* keyMoves_ = nullptr;
};

// The main window's "ＤＸＦ出力(&D)": the dialog on the program-wide record,
// telling it whether QZRDXF.INI exists in `settingsFolder`.
void RunDxfExportCommand(QWidget* parent, Survey& survey, const Settings& settings, DxfSettings& programWide,
                         bool& dxfWritten, const std::filesystem::path& settingsFolder, DialogService& dialogs);

}  // namespace qz
