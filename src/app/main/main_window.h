#pragma once
// QZRmain, the program's one top-level window. It owns the survey document
// and the application settings for the life of the process, shows the survey
// as editable fields, runs the file commands and opens every other window.
// Its construction is the program's start-up, its close the program's exit.
#include "render/current_printer.h"
#include "app/common/dialog_service.h"
#include "app/common/field_refusal.h"
#include "app/main/survey_field_rules.h"
#include "app/main/recent_files.h"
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
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace qz {

class DrillingTable;
class KeyMoveFilter;
class RecoveryCopy;
struct LeftRecovery;
class SurveyHistory;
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
    // Every change to the survey, step by step; changed = not clean.
    SurveyHistory& history() { return *history_; }

    // Opens a survey named on the command line (no discard question: nothing
    // has been entered yet).
    void OpenSurveyFile(const QString& path);
    // At start-up: offers the copies left by runs that ended without saving,
    // newest first. Returns whether one was recovered.
    bool OfferRecovery();
    // "保存されなかったデータを開く": a copy kept aside, opened as the
    // recovery question's Yes opens one. False when it could not be read.
    bool OpenKeptCopy(const LeftRecovery& kept);
    RecoveryCopy& recovery() { return *recovery_; }

public slots:
    void NewSurvey();
    void Open();
    void Save();
    void SaveAs();
    // Starts a new, unsaved survey from a boring exchange file (XML).
    void ImportBoringXml();
    void ImportBoringXmlFile(const QString& chosen);
    // A survey of the recent-files list, after the discard question.
    void OpenRecent(const QString& path);
    void InsertRow();
    void DeleteRow();
    void ShowHelp();
    void ShowAbout();
    void ShowPreview();
    void ShowComposition();
    // The section window "断面図" over the open survey's file, once it is saved.
    void ShowSection();
    // The modeless results window "試験結果一覧"; asking again brings it to the front.
    void ShowResults();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A survey file (.GWA) dropped on the window opens; a boring exchange
    // file (.XML) is imported.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // main_window.cpp: the window's parts.
    void BuildMenus();
    void ShowRecentFiles();
    void ShowKeptCopies();
    bool RestoreCopy(const LeftRecovery& copy);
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
    // `fromTop`: the table shows its first rows (a survey newly shown), else
    // it stays where it is (an undone or redone step).
    void ShowDocument(bool fromTop = true);
    void ResetDocument();
    // The caption, with Qt's changed mark while the survey holds changes.
    void ShowTitle();
    // The changed mark, and 元に戻す/やり直し greyed when there is nothing to undo or redo.
    void ShowChangeState();
    // What was typed or switched since the last step becomes one step.
    void RecordEdit();
    // Runs a dialog that edits the survey in place; what its OK changed is one step.
    // Runs a command that draws or writes the survey; it changes nothing the
    // user would undo.
    void RunOutputCommand(const std::function<void()>& run);
    // `run` returns whether the dialog's changes are kept (OK, or changes
    // that act at once and that Cancel keeps).
    void RunEditingDialog(const char* step, const std::function<bool()>& run);
    void EnterField(QWidget* field);
    bool TitleLineBreak(QWidget* field, QKeyEvent* event);
    void LeaveField(QWidget* field);
    void ShowOnLeaving(QWidget* field);
    // The value a number field holds, as a number text.
    std::string StoredText(QLineEdit* field) const;
    void LeaveScaleBox();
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
    Settings startSettings_;   // as read at start: the chart switches an import takes
    QString importedFrom_;     // the boring exchange file of a survey not yet saved
    SurveyHistory* history_ = nullptr;
    RecoveryCopy* recovery_ = nullptr;
    CurrentPrinter printer_;   // where all printing goes
    std::filesystem::path settingsFolder_;
    DxfSettings dxfSettings_;
    bool dxfWritten_ = false;
    CompositionPaths compositionPaths_;   // the .CMB files last opened and saved
    std::unique_ptr<DialogService> dialogs_;
    bool displaying_ = false;   // fields are being filled from the document
    bool inCommand_ = false;    // a dialog or output command runs: its changes are one step after it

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
    std::map<const QWidget*, SurveyNumberField> numberFields_;
    FieldRefusal refusal_;   // a number field left with a text it refuses
    QString scaleEntered_;   // the scale box's text when it was entered

    struct Actions {
        QAction *newSurvey, *open, *saveAs, *save, *dxf, *exit;
        QAction* importXml;
        QAction* section;
        QAction *preview, *recordSheet, *nUp, *printerSettings;
        QAction *undo, *redo;
        QAction *strata, *remarks, *logging, *insertRow, *deleteRow, *options;
        QAction* results;
        QAction *help, *about;
    } actions_{};
    QToolBar* toolBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* keptMenu_ = nullptr;              // the copies kept aside at the recovery question
    QAction* recentEnd_ = nullptr;           // the separator after the recent files
    std::vector<QAction*> recentActions_;
    RecentFiles recentFiles_;
    FrmHelp* help_ = nullptr;
    FrmResults* results_ = nullptr;   // the modeless results window, once opened
};

}  // namespace qz
