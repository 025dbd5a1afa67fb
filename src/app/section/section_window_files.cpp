// The section window's files: boreholes added from the open survey, from
// files and from a folder of XML, and the section file opened and saved.
#include "app/common/dialog_service.h"
#include "app/common/file_dialog_start.h"
#include "app/common/japanese_reason.h"
#include "app/section/section_window.h"
#include "common/text_file.h"
#include "platform/path_text.h"
#include "section/section_file.h"

#include <QDir>

#include <algorithm>

namespace qz {
namespace {

constexpr const char* kBoreholeFilter =
    "ボーリングのファイル (*.GWA *.gwa *.XML *.xml)|*.GWA;*.XML|地下水解析ファイル (*.GWA *.gwa)|*.GWA|"
    "ボーリング交換用データ (*.XML *.xml)|*.XML|すべてのファイル (*.*)|*.*|";
constexpr const char* kSectionFilter = "断面図ファイル (*.SEC *.sec)|*.SEC|すべてのファイル (*.*)|*.*|";

// Makes a typed or chosen name absolute and lexically normal, so the section file is kept in one
// spelling whether it came from a dialog or a caller; "d/./s.SEC" and "d/s.SEC" give the same
// path.
std::filesystem::path SectionPathOf(const QString& name) {
    return std::filesystem::absolute(NativePath(name.toStdString())).lexically_normal();
}

// When filesystem::equivalent cannot tell, for example because the output does not exist yet, its
// error is ignored and the absolute, normalised spellings are compared, so a new output named like
// an input still matches it.
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    return std::filesystem::absolute(a).lexically_normal() == std::filesystem::absolute(b).lexically_normal();
}

}  // namespace

// Each path is made absolute and normal before it reaches the model, because Added finds listed
// files by comparing path text; when every file is listed already, Added gives no plan.
void FrmSection::AddFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> full;
    for (const auto& file : files) full.push_back(std::filesystem::absolute(file).lexically_normal());
    Change(model_.Added(full), "ボーリングの追加");
}

// Does nothing until the main window's survey has been saved.
void FrmSection::OnAddSurvey() {
    if (context_.openSurvey) AddFiles({*context_.openSurvey});
}

void FrmSection::OnAddFiles() {
    auto chosen = context_.dialogs.OpenFileName(this, "ボーリングの追加", kBoreholeFilter, DialogStartPath("", ""));
    if (chosen) AddFiles({NativePath(chosen->toStdString())});
}

void FrmSection::OnAddFolder() {
    // A context without a chooser behaves like a cancelled dialog.
    auto folder = context_.chooseFolder ? context_.chooseFolder(this) : std::nullopt;
    if (!folder) return;
    // The files in the order of their names, as the folder lists them.
    const QStringList names = QDir(*folder).entryList({"*.xml", "*.XML", "*.Xml"}, QDir::Files, QDir::Name);
    std::vector<std::filesystem::path> files;
    for (const QString& name : names) files.push_back(NativePath(QDir(*folder).filePath(name).toStdString()));
    // A folder without XML files is reported and adds nothing.
    if (files.empty()) {
        context_.dialogs.ShowMessage(this, kSectionCaption, "このフォルダにはXMLファイルがありません。\n" + *folder);
        return;
    }
    AddFiles(files);
}

// A read failure is shown and leaves the plan, the file and the history as they were; on success,
// PlanFromFile resolves the borehole names against the file's absolute path.
bool FrmSection::OpenSectionFile(const QString& path) {
    const std::filesystem::path file = SectionPathOf(path);
    auto read = ReadSectionFile(file);
    if (auto* error = std::get_if<ReadError>(&read)) {
        context_.dialogs.ShowError(this, kSectionCaption,
                                   "断面図ファイルを読み込めません。\n" + path + "\n" + JapaneseReason(error->reason));
        return false;
    }
    // A section opened starts its own history.
    history_.clear();
    model_.SetPlan(SectionWindowModel::PlanFromFile(std::get<SectionPlan>(read), file));
    model_.SetFile(file);
    ShowPlan();
    return true;
}

bool FrmSection::SaveSectionFile(const QString& path) {
    const std::filesystem::path file = SectionPathOf(path);
    // Distances computed from the coordinates are kept, so the file draws
    // the same section without its boreholes' coordinates.
    const std::optional<SectionPlan> computed = data_ ? model_.WithComputedDistances(*data_) : std::nullopt;
    SectionWindowModel saved = model_;
    if (computed) saved.SetPlan(*computed);
    if (auto failure = WriteSectionFile(file, saved.PlanForFile(file))) {
        context_.dialogs.ShowError(this, kSectionCaption,
                                   "断面図ファイルを保存できません。\n" + path + "\n" + JapaneseReason(*failure));
        return false;
    }
    // The model's file and the undo step are set only after a successful write; the step comes
    // before setClean so that the saved state includes it, otherwise the window would look unsaved
    // straight after saving.
    model_.SetFile(file);
    Change(computed, "座標から求めた距離");
    history_.setClean();
    ShowCaption();
    return true;
}

void FrmSection::OnOpen() {
    if (!MayDiscard()) return;
    auto chosen = context_.dialogs.OpenFileName(this, "断面図ファイルを開く", kSectionFilter,
                                                DialogStartPath(Utf8FromPath(model_.File()), ""));
    if (chosen) OpenSectionFile(*chosen);
}

bool FrmSection::OnSave() {
    // A section with no file yet goes through Save As; the result is true only when the file was
    // written.
    if (model_.File().empty()) return OnSaveAs();
    return SaveSectionFile(QString::fromStdString(Utf8FromPath(model_.File())));
}

bool FrmSection::OnSaveAs() {
    const std::string proposed = model_.File().empty() ? kDefaultSectionFileName : Utf8FromPath(model_.File());
    auto chosen = context_.dialogs.SaveFileName(this, "断面図ファイルの保存", kSectionFilter,
                                                DialogStartPath(proposed, ""));
    if (!chosen) return false;
    return SaveSectionFile(*chosen);
}

// Collects the section file, every listed borehole name and every file the last reading opened,
// then refuses an output matching any of them; a failed reading leaves only the listed names and
// the section file to check.
bool FrmSection::MayWriteOutput(const std::filesystem::path& output) {
    std::vector<std::filesystem::path> inputs;
    if (!model_.File().empty()) inputs.push_back(model_.File());
    for (const SectionEntry& entry : model_.Plan().boreholes) inputs.push_back(NativePath(entry.path));
    if (data_)
        for (const SectionBorehole& b : data_->boreholes) inputs.insert(inputs.end(), b.readFiles.begin(), b.readFiles.end());
    const bool input = std::any_of(inputs.begin(), inputs.end(), [&](const auto& in) { return SamePath(in, output); });
    if (input)
        context_.dialogs.ShowError(this, kSectionCaption,
                                   "断面図の元になっているファイルには書き出せません。\n" +
                                       QString::fromStdString(Utf8FromPath(output)));
    return !input;
}

}  // namespace qz
