// quzerin dxf: the DXF drawing of a survey, as the export dialog writes it
// when it is opened and used with its settings unchanged.
#include "cli/command.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "common/text_file.h"
#include "document/survey.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_opening.h"
#include "dxf/dxf_settings_file.h"
#include "settings/settings_file.h"

#include <filesystem>

namespace qz::cli {
namespace {

constexpr const char* kName = "dxf";

int RunDxf(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "dxf-settings", "settings-dir"});
    if (!parsed.error.empty()) return Fail(kName, parsed.error, kUsage);
    if (parsed.positional.size() != 1) return Fail(kName, "name one survey file (.GWA)", kUsage);
    std::optional<std::string> out = parsed.value("o");
    if (!out) out = parsed.value("output");
    if (!out || out->empty()) return Fail(kName, "name the output file with -o", kUsage);

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kName, *problem);
    std::error_code ec;
    const bool settingsFileRead = std::filesystem::is_regular_file(settingsFolder / kSettingsFileName, ec);

    // The settings of the named file, else those the program keeps beside
    // QZRSET.INI, else the defaults.
    DxfSettings dxf;
    bool dxfSettingsFile = false;
    if (auto file = parsed.value("dxf-settings")) {
        if (auto error = ReadDxfSettingsFile(NativePath(*file), dxf)) return Fail(kName, error->file + ": " + error->reason);
        dxfSettingsFile = true;
    } else {
        // The program reads it at start only together with QZRSET.INI, but
        // the export dialog looks only at whether it exists.
        const std::filesystem::path kept = DxfSettingsFilePath(settingsFolder);
        dxfSettingsFile = std::filesystem::exists(kept, ec);
        if (dxfSettingsFile && settingsFileRead) ReadDxfSettingsFile(kept, dxf);
    }

    Survey survey;
    if (auto error = LoadCommandSurvey(parsed.positional[0], settings, survey))
        return Fail(kName, error->file + ": " + error->reason);
    WarnMissingReferences(kName, survey, parsed.positional[0]);

    AdjustDxfSettingsForSurvey(dxf, survey, dxfSettingsFile);
    ReadDxfLoggingData(survey);
    ApplyDxfDialogFill(dxf);

    const std::filesystem::path outPath = NativePath(*out);
    if (auto error = ExportDxf(outPath, survey, settings, dxf)) return Fail(kName, outPath.string() + ": " + *error);
    return kOk;
}

const Registration reg{kName, "SURVEY.GWA -o OUT.DXF [--dxf-settings FILE] [--settings-dir DIR]",
                       "write the DXF drawing of a survey with the DXF export settings", &RunDxf};

}  // namespace
}  // namespace qz::cli
