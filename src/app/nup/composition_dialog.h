#pragma once
// FrmMatomete, "複数ファイルの作図": the eight slots of the composition list
// (position, survey file, legend position), the remarks box, the .CMB files,
// the paper settings, and Draw, which opens the N-up window.
#include "app/nup/composition_dialog_model.h"
#include "app/nup/nup_context.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qz {

class KeyMoveFilter;

class FrmMatomete : public QDialog {
    Q_OBJECT
public:
    // Shows the N-up window of a list (modally); tests put their own in.
    using ShowNupWindow = std::function<void(QWidget* parent, const CompositionList& list, const NupContext& context)>;
    static ShowNupWindow StandardNupWindow();

    FrmMatomete(const NupContext& context, std::filesystem::path settingsFolder, CompositionPaths& remembered,
                QWidget* parent = nullptr, ShowNupWindow showNup = StandardNupWindow());
    ~FrmMatomete() override;

    const CompositionDialogModel& model() const { return model_; }

public slots:
    // Cancel, the close box and Escape: what no file keeps is lost, so the
    // user is asked first.
    void reject() override;

private:
    void BuildControls();
    void BuildKeyMoves();
    void ShowModel();
    void LeaveBox(QWidget* box);
    void LeaveFocusedBox();
    void TellFileProblem(const char* what, const std::string& file, const std::string& reason);

    void OnReference(int slot);
    void OnClear();
    void OnOpen();
    void OnSave();
    void OnDraw();

    NupContext context_;
    CompositionDialogModel model_;
    ShowNupWindow showNup_;
    KeyMoveFilter* keyMoves_ = nullptr;

    std::array<QLineEdit*, kCompositionSlots> TxtX{}, TxtY{}, TxtFiles{}, TxbRgIchi{};
    std::array<QPushButton*, kCompositionSlots> CmdSansyo{};
    QCheckBox* Check1 = nullptr;
};

// The main window's command: the dialog over the settings folder's print list.
void RunCompositionCommand(QWidget* parent, const NupContext& context, const std::filesystem::path& settingsFolder,
                           CompositionPaths& remembered);

}  // namespace qz
