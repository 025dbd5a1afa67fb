#pragma once
// QZRmain, the program's one top-level window. It owns the survey document
// and the application settings for the life of the process, shows the survey
// as editable fields, runs the file commands and opens every other window.
// Its construction is the program's start-up, its close the program's exit.
#include "app/preview/current_printer.h"
#include "app/common/dialog_service.h"
#include "app/nup/composition_dialog_model.h"
#include "document/survey.h"
#include "dxf/dxf_settings.h"
#include "settings/settings.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QMenu;
class QCheckBox;
class QKeyEvent;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace qz {

class DrillingTable;
class KeyMoveFilter;
class FrmHelp;
class FrmResults;

class QZRmain : public QMainWindow {
    Q_OBJECT
public:
    // `settingsFolder` holds QZRSET.INI and the usage text.
    explicit QZRmain(std::filesystem::path settingsFolder,
                     std::unique_ptr<DialogService> dialogs = std::make_unique<QtDialogService>(),
                     QWidget* parent = nullptr);
    ~QZRmain() override;

    Survey& survey() { return survey_; }
    Settings& settings() { return settings_; }
    CurrentPrinter& printer() { return printer_; }
    const std::filesystem::path& settingsFolder() const { return settingsFolder_; }
    // The program-wide DXF settings record, and whether a DXF file was written
    // in this run (QZRDXF.INI is then written at exit).
    DxfSettings& dxfSettings() { return dxfSettings_; }
    bool& dxfWritten() { return dxfWritten_; }

    // Opens a survey named on the command line (no discard question: nothing
    // has been entered yet).
    void OpenSurveyFile(const QString& path);

public slots:
    void NewSurvey();
    void Open();
    void Save();
    void SaveAs();
    // Starts a new, unsaved survey from a boring exchange file (XML).
    void ImportBoringXml();
    void InsertRow();
    void DeleteRow();
    void ShowHelp();
    void ShowAbout();
    void ShowPreview();
    void ShowComposition();
    // The modeless results window "試験結果一覧"; asking again brings it to the front.
    void ShowResults();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // main_window.cpp: the window's parts.
    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildLeftHalf();
    QWidget* BuildRightHalf();
    void BuildFieldMoves();
    QAction* MenuAction(QMenu* menu, const char* objectName, const char* text);

    // main_window_commands.cpp: the one place where commands meet windows.
    void ConnectCommands();

    // main_window_startup.cpp
    void Start();
    void WriteSettingsAtExit();

    // main_window_fields.cpp
    void ConnectFields();
    void Bind(QLineEdit* field, std::function<void(const QString&)> store);
    void Show(QLineEdit* field, const QString& text);
    void ShowDocument();
    void ResetDocument();
    void EnterField(QWidget* field);
    bool TitleLineBreak(QWidget* field, QKeyEvent* event);
    void LeaveField(QWidget* field);
    void SetRowButtons(bool enabled);
    void SetReferenceButtons(bool aqt, bool jft);
    void DisableTableAndReferenceButtons();
    void ChooseTestFile(int which);
    void TakeScaleFromBox();
    void CommitPendingEdits();

    // main_window_files.cpp
    bool MayDiscard(const char* question);
    bool WriteTo(const QString& path);
    bool MayDropRowsBelowGap();
    void ReadSurvey(const QString& path);
    // A file operation that ran out of memory: said in the window and on
    // standard error; the open survey stays as it was.
    void ReportOutOfMemory(const QString& path, const char* failed);

    Survey survey_;
    Settings settings_;
    CurrentPrinter printer_;   // where all printing goes
    std::filesystem::path settingsFolder_;
    DxfSettings dxfSettings_;
    bool dxfWritten_ = false;
    CompositionPaths compositionPaths_;   // the .CMB files last opened and saved
    std::unique_ptr<DialogService> dialogs_;
    bool displaying_ = false;   // fields are being filled from the document

    QLineEdit *bvno_, *BVdep_, *GLHigt_, *LftMgn_, *BtmMgn_;
    QComboBox* CmbScl_;
    QLineEdit *AqtPath_, *AqtFName_, *ExtTxt_, *JFTpath_, *JFTFname_, *ExtJft_;
    QLineEdit *TimeMin_, *TimeMax_, *TxbKaifuWid_;
    QPlainTextEdit *TxtKiji_, *ZuBan1_;
    QCheckBox *Check1_, *Check2_, *ChkTaisu_, *ChkSuito_, *ChkBikouran_;
    std::array<QRadioButton*, 2> OptMorS_{};
    std::array<QRadioButton*, 3> OptHIchi_{};
    std::array<QPushButton*, 2> CmdFlRef_{};
    QPushButton *CmdIns_, *CmdDel_;
    DrillingTable* table_;
    KeyMoveFilter* keyMoves_ = nullptr;   // Enter and arrow-key moves of the fields
    std::map<QLineEdit*, std::function<void(const QString&)>> stores_;   // change rules

    struct Actions {
        QAction *newSurvey, *open, *saveAs, *save, *dxf, *exit;
        QAction* importXml;
        QAction *preview, *recordSheet, *nUp, *printerSettings;
        QAction *strata, *remarks, *logging, *insertRow, *deleteRow, *options;
        QAction* results;
        QAction *help, *about;
    } actions_{};
    QToolBar* toolBar_ = nullptr;
    FrmHelp* help_ = nullptr;
    FrmResults* results_ = nullptr;   // the modeless results window, once opened
};

}  // namespace qz
