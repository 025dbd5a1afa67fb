#pragma once
// FrmGrOption, "グラフオプション": the chart's labels, colours, widths and
// switches on four tabs, edited on a working copy (GraphOptionsModel) that OK
// hands back to the settings.
#include "app/common/field_refusal.h"
#include "app/options/graph_options_model.h"

#include <QDialog>

#include <map>

class QTabWidget;

namespace qz {

class KeyMoveFilter;
struct Survey;

class FrmGrOption : public QDialog {
    Q_OBJECT
public:
    explicit FrmGrOption(Settings& settings, QWidget* parent = nullptr);
    ~FrmGrOption() override;

    const GraphOptionsModel& model() const { return model_; }

private:
    QWidget* BuildGeneralTab();
    QWidget* BuildPermeabilityTab();
    QWidget* BuildDrillingTab();
    QWidget* BuildLoggingTab();
    void BuildKeyMoves();
    QWidget* Control(const QString& name) const;
    void Fill();
    void Left(QWidget* control);
    void OnOK();

    Settings& settings_;
    GraphOptionsModel model_;
    QTabWidget* tabs_ = nullptr;
    std::map<QString, QWidget*> controls_;   // by object name
    bool filling_ = false;                   // controls are being filled from the working copy
    KeyMoveFilter* keyMoves_ = nullptr;
    FieldRefusal refusal_;
};

// The menu command "オプション(&O)": the dialog, and after OK the settings that
// the survey shares (the shared-column switch, the calculation method) taken
// over by the survey as well, so that the chart and the settings written at
// exit follow them.
void RunGraphOptionsCommand(QWidget* parent, Settings& settings, Survey& survey);

}  // namespace qz
