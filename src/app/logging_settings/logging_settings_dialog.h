#pragma once
// FrmSettei, "地下水検層書式設定": names the survey's logging file, shows its
// runs and edits the logging display settings (LoggingSettingsModel), which
// OK takes over. The file reference, the log-scale switch and what reading
// the file writes into the survey change at once; the dirty flag is left.
#include "app/logging_settings/logging_settings_model.h"

#include <QDialog>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qz {

class CurveSamplePicture;
class DialogService;
class KeyMoveFilter;

class FrmSettei : public QDialog {
    Q_OBJECT
public:
    FrmSettei(Survey& survey, DialogService& dialogs, QWidget* parent = nullptr);
    ~FrmSettei() override;

    const LoggingSettingsModel& model() const { return model_; }

private:
    QWidget* BuildFileRow();
    QWidget* BuildPlotFrame();
    QWidget* BuildIntervalFrame();
    QWidget* BuildLegendFrame();
    QWidget* BuildRunFrame();
    void ConnectControls();
    void BuildKeyMoves();
    QWidget* Control(const QString& name) const;
    template <typename T>
    T* Register(T* widget, const QString& name);

    void Fill();
    void FillRunLines();
    void ShowPlotKindEffects();
    void ReadFile(bool chosen);
    void ChooseFile();
    void Entered(QWidget* field);
    void Left(QWidget* field);
    void OnOK();

    DialogService& dialogs_;
    LoggingSettingsModel model_;
    std::map<QString, QWidget*> controls_;   // by object name
    bool filling_ = false;

    QLineEdit* SdtFname = nullptr;
    QPushButton* CmdFlRef = nullptr;
    std::array<QRadioButton*, 3> OptSakuzu{};
    QComboBox* CmbMax = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* ChkTaisu = nullptr;
    std::array<QComboBox*, 3> CmbMemori{};
    std::array<QRadioButton*, 5> OptHanrei{};
    struct RunLine {
        QLineEdit* TxtJikan = nullptr;
        CurveSamplePicture* PicSampl = nullptr;
        QComboBox* CmbSensyu = nullptr;
        QComboBox* CmbColor = nullptr;
        QLineEdit* TxtFutosa = nullptr;
        QComboBox* CmbMark = nullptr;
        QLineEdit* TxtOkisa = nullptr;
        QCheckBox* ChkSakuzu = nullptr;
    };
    std::array<RunLine, kLoggingCurveRows> lines_{};
    KeyMoveFilter* keyMoves_ = nullptr;
};

// The menu command "地下水検層データ(&D)" and the toolbar key "検層図".
// Returns whether the dialog ended with OK.
bool RunLoggingSettingsCommand(QWidget* parent, Survey& survey, DialogService& dialogs);

}  // namespace qz
