// quzerin convert IN.GWA -o OUT.GWA [--force] [--settings-dir DIR]: reads a survey file
// of any version and writes it as QZR004 (to standard output with "-o -").
// Only the survey file is written, never its strata file.
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/write_protection.h"
#include "common/cp932.h"
#include "common/text_file.h"
#include "document/file_reference.h"
#include "document/survey_file.h"
#include "platform/path_text.h"

#include <cstdio>
#include <iostream>

namespace qz::cli {
namespace {

constexpr const char* kConvertName = "convert";
constexpr const char* kConvertUsage = "IN.GWA -o OUT.GWA [--force] [--settings-dir DIR]";

int ConvertWrongUsage(const std::string& problem) {
    return Fail(kConvertName, problem + " (usage: quzerin convert " + kConvertUsage + ")", kUsage);
}

int RunConvert(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "settings-dir"}, {kForceFlag});
    if (!parsed.error.empty()) return ConvertWrongUsage(parsed.error);
    if (parsed.positional.size() != 1) return ConvertWrongUsage("one input survey file is needed");
    const std::optional<std::string> output = parsed.output();
    if (!output || output->empty()) return ConvertWrongUsage("the output file is missing (-o OUT.GWA, or -o - for standard output)");
    const std::string& input = parsed.positional[0];
    if (*output != "-") {
        if (auto refusal = WriteProtectionRefusal(NativePath(*output), parsed)) return Fail(kConvertName, *refusal);
    }

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kConvertName, *problem);

    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    SurveyReadInfo info;
    if (auto error = ReadSurveyFile(PathFromUtf8(input), survey, settings, &info)) return Fail(kConvertName, error->file + ": " + error->reason);
    WarnCutTexts(kConvertName, info, input);
    if (info.strataFromSurveyFile && survey.strataFile.empty()) {
        std::cerr << "quzerin convert: note: " << input << " holds strata of its own (" << info.version
                  << "); the new layout keeps strata only in a strata file, which this survey does not name\n";
    }

    // Rewriting the survey in place is what the command is for; any other
    // file it read stays as it is.
    if (*output != "-") {
        CommandInputs inputs;
        inputs.AddSettingsFolder(settingsFolder);
        inputs.AddSurvey(survey, input, false);
        if (auto refusal = inputs.Refusal(NativePath(*output))) return Fail(kConvertName, *refusal);
    }

    // Written into another folder, relative references follow the survey
    // (standard output has no folder: they stay as read).
    if (*output != "-") MoveReferences(survey, Utf8FromPath(NativePath(*output)));
    std::string text = SurveyFileText(survey, settings);
    if (*output == "-") {
        std::string bad;
        auto bytes = Utf8ToCp932(text, &bad);
        if (!bytes) return Fail(kConvertName, "standard output: the character \"" + bad + "\" cannot be stored in Shift-JIS");
        if (std::fwrite(bytes->data(), 1, bytes->size(), stdout) != bytes->size() || std::fflush(stdout) != 0)
            return Fail(kConvertName, "standard output: write error");
        return kOk;
    }
    if (auto error = WriteTextFileAtomically(NativePath(*output), text)) return Fail(kConvertName, *output + ": " + *error);
    return kOk;
}

const Registration kConvertRegistration{kConvertName, kConvertUsage, "read a survey file of any version and write it as QZR004", &RunConvert};

}  // namespace
}  // namespace qz::cli
