// quzerin dxf: the DXF drawing of a survey, as the export dialog writes it
// when it is opened and used with its settings unchanged.
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/survey_batch.h"
#include "cli/write_protection.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_opening.h"
#include "dxf/dxf_settings_file.h"
#include "platform/path_text.h"
#include "settings/settings_file.h"

#include <filesystem>

namespace qz::cli {
namespace {

constexpr const char* kDxfName = "dxf";

int RunDxf(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "dxf-settings", "settings-dir"}, {kForceFlag});
    if (!parsed.error.empty()) return Fail(kDxfName, parsed.error, kUsage);
    if (parsed.positional.empty()) return Fail(kDxfName, "name at least one survey file (.GWA)", kUsage);
    std::optional<std::string> out = parsed.output();
    if (!out || out->empty()) return Fail(kDxfName, "name the output file (or folder for several surveys) with -o", kUsage);
    const bool toFolder = OutputIsFolder(*out);
    if (!toFolder && parsed.positional.size() > 1) return Fail(kDxfName, "several surveys need an output folder: -o DIR/", kUsage);

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kDxfName, *problem);
    std::error_code ec;
    const bool settingsFileRead = std::filesystem::is_regular_file(settingsFolder / kSettingsFileName, ec);

    // The settings of the named file, else those the program keeps beside
    // QZRSET.INI, else the defaults.
    // Every survey named is an input before any is read: an output may not
    // replace a survey that a later step still has to draw.
    CommandInputs inputs;
    inputs.AddSettingsAndSurveys(settingsFolder, parsed.positional, settings);

    DxfSettings dxf;
    bool dxfSettingsFile = false;
    if (auto file = parsed.value("dxf-settings")) {
        inputs.Add(NativePath(*file));
        if (auto error = ReadDxfSettingsFile(NativePath(*file), dxf)) return Fail(kDxfName, error->file + ": " + error->reason);
        dxfSettingsFile = true;
    } else {
        // The program reads it at start only together with QZRSET.INI, but
        // the export dialog looks only at whether it exists.
        const std::filesystem::path kept = DxfSettingsFilePath(settingsFolder);
        dxfSettingsFile = std::filesystem::exists(kept, ec);
        if (dxfSettingsFile && settingsFileRead) ReadDxfSettingsFile(kept, dxf);
    }

    // Each survey starts from the same settings: the dialog adjusts its copy to the survey.
    auto exportOne = [&](const std::string& surveyPath,
                         const std::filesystem::path& outPath) -> std::optional<std::string> {
        if (auto refusal = WriteProtectionRefusal(outPath, parsed)) return refusal;
        Survey survey;
        if (auto error = LoadCommandSurvey(surveyPath, settings, survey)) return error->file + ": " + error->reason;
        inputs.AddSurvey(survey, surveyPath);
        if (auto refusal = inputs.Refusal(outPath)) return *refusal;
        WarnMissingReferences(kDxfName, survey, surveyPath);
        DxfSettings forSurvey = dxf;
        AdjustDxfSettingsForSurvey(forSurvey, survey, dxfSettingsFile);
        const std::optional<LoggingData> logging = ReadDxfLoggingData(survey);
        ApplyDxfDialogFill(forSurvey);
        if (auto error = ExportDxf(outPath, survey, settings, forSurvey)) return Utf8FromPath(outPath) + ": " + *error;
        // The logging labels are drawn; the texts of the test files are not.
        if (logging) PrintFileWarnings(kDxfName, logging->warnings);
        return std::nullopt;
    };

    if (!toFolder) {
        if (auto failure = exportOne(parsed.positional[0], NativePath(*out))) return Fail(kDxfName, *failure);
        return kOk;
    }
    const std::filesystem::path folder = NativePath(*out);
    if (auto problem = PrepareOutputFolder(folder)) return Fail(kDxfName, *problem);
    const std::vector<bool> colliding = CollidingNames(parsed.positional);
    return ForEachSurvey(kDxfName, parsed.positional, [&](size_t index, const std::string& surveyPath) -> std::optional<std::string> {
        const std::filesystem::path outPath = FileInFolder(folder, surveyPath, ".DXF");
        if (colliding[index]) return surveyPath + ": " + Utf8FromPath(outPath) + " is an earlier survey's output; not written";
        return exportOne(surveyPath, outPath);
    });
}

const Registration reg{kDxfName, "SURVEY.GWA... -o OUT.DXF|DIR/ [--dxf-settings FILE] [--force] [--settings-dir DIR]",
                       "write the DXF drawing of a survey (several into a folder) with the DXF export settings", &RunDxf};

}  // namespace
}  // namespace qz::cli
