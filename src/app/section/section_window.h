#pragma once
// FrmSection, "断面図": the boreholes of a groundwater section with their
// distances, its title, scales and level choice, the section file (.SEC) they
// are kept in, and a preview of the section with print, PDF and DXF. Every
// change is one step of the window's undo stack; the stack's clean state is
// the saved section. The window draws and writes through src/render and
// src/section only.
#include "app/common/field_refusal.h"
#include "app/section/section_window_model.h"
#include "print/page_rule.h"
#include "section/section_drawing.h"

#include <QDialog>
#include <QImage>
#include <QUndoStack>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qz {

class CurrentPrinter;
class DialogService;
class KeyMoveFilter;
struct Settings;

inline constexpr const char* kSectionCaption = "断面図";

struct SectionWindowContext {
    const Settings& settings;
    CurrentPrinter& printer;
    DialogService& dialogs;
    // The main window's survey file once it is saved: "開いている調査" adds it.
    std::optional<std::filesystem::path> openSurvey;
    // The folder whose XML files are added; none when the user cancels.
    std::function<std::optional<QString>(QWidget* parent)> chooseFolder;
};

// The platform's folder dialog.
std::optional<QString> ChooseSectionFolder(QWidget* parent);

class FrmSection : public QDialog {
    Q_OBJECT
public:
    explicit FrmSection(SectionWindowContext context, QWidget* parent = nullptr);
    ~FrmSection() override;

    const SectionWindowModel& model() const { return model_; }
    QUndoStack& history() { return history_; }
    // The preview as drawn last, white when nothing could be drawn.
    const QImage& picture() const { return picture_; }
    const SectionDrawing& drawing() const { return drawing_; }
    // What the warning line under the preview says; empty when nothing.
    QString warningText() const;
    double zoom() const { return zoom_; }

    // Adds files as one step (the buttons' work after their dialogs).
    void AddFiles(const std::vector<std::filesystem::path>& files);
    bool OpenSectionFile(const QString& path);
    bool SaveSectionFile(const QString& path);

public slots:
    // Cancel, Escape and the close box: an unsaved section asks first, and
    // the default answer keeps it open.
    void reject() override;

private:
    enum Column { kFileColumn, kNameColumn, kDistanceColumn, kComputedColumn, kSectionColumns };

    // section_window.cpp
    void BuildControls();
    // section_window_keys.cpp
    void BuildKeyMoves();
    void ShowPlan();
    void Change(std::optional<SectionPlan> plan, const QString& step);
    void LeaveField(QWidget* field);
    void OnDistanceEdited(int row);
    void OnLevelChosen();
    void ShowCaption();
    bool MayDiscard();

    // section_window_files.cpp
    void OnAddSurvey();
    void OnAddFiles();
    void OnAddFolder();
    void OnOpen();
    bool OnSave();
    bool OnSaveAs();
    // The output may not be the section file or a file it is drawn from.
    bool MayWriteOutput(const std::filesystem::path& output);

    // section_window_preview.cpp
    void Redraw();
    void TellWarnings(const std::vector<SectionWarning>& warnings);
    void OnPrint();
    void OnPdf();
    void OnDxf();
    // Asks where the PDF or DXF goes and writes it there through `write`; a
    // name the section may not be written over, or a write that fails, is told.
    void SaveOutput(const char* title, const char* filter, const char* suggestedName,
                    const std::function<std::optional<std::string>(const std::filesystem::path&)>& write);
    // The zoom box's Enter: a zoom from 1 to 1000 %, else the box shows the zoom again.
    bool OnZoom();
    // "用紙に合わせる": the largest whole zoom at which the section lies on the page.
    void OnFit();

    SectionWindowContext context_;
    SectionWindowModel model_;
    QUndoStack history_;
    KeyMoveFilter* keyMoves_ = nullptr;
    FieldRefusal refusal_;
    bool showing_ = false;   // the controls are being filled from the plan

    std::optional<SectionData> data_;   // the boreholes read for the preview
    SectionDrawing drawing_;
    Paper paper_{"", 0, 0};
    double zoom_ = 100;            // the zoom the page rule decided, of the preview and every output
    double requestedZoom_ = 100;   // the zoom box's; not kept in the section file
    QImage picture_;
    QString warnings_;
    std::set<std::string> told_;   // warnings written on standard error while the window is open

    QLineEdit* TxtTitle = nullptr;
    QLineEdit* TxtHorizontal = nullptr;
    QLineEdit* TxtVertical = nullptr;
    QComboBox* CmbLevel = nullptr;
    QLineEdit* TxtDay = nullptr;
    QComboBox* CmbTime = nullptr;
    QTableWidget* GrdBoreholes = nullptr;
    QPushButton* CmdAddSurvey = nullptr;
    QPushButton* CmdUndo = nullptr;
    QPushButton* CmdRedo = nullptr;
    QLineEdit* TxtZoom = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* LblWarning = nullptr;
};

// The main window's command: the window over the program's settings and printer.
void RunSectionCommand(QWidget* parent, SectionWindowContext context);

}  // namespace qz
