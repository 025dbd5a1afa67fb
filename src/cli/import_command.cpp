// quzerin import BED.XML -o OUT.GWA [--force] [--settings-dir DIR]: starts a survey from
// a boring exchange file and writes it with its strata file OUT.CLM beside it.
#include "boringxml/boring_survey.h"
#include "boringxml/boring_xml.h"
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/write_protection.h"
#include "common/same_file.h"
#include "common/text_file.h"
#include "document/strata_file.h"
#include "document/strata_reference.h"
#include "document/survey_file.h"
#include "platform/path_text.h"

#include <iostream>

namespace qz::cli {
namespace {

constexpr const char* kImportName = "import";
constexpr const char* kUsageText = "BED.XML -o OUT.GWA [--force] [--settings-dir DIR]";

int WrongUsage(const std::string& problem) {
    return Fail(kImportName, problem + " (usage: quzerin import " + kUsageText + ")", kUsage);
}

// Names in one folder that differ at most in letter case: one file where
// the file system ignores case.
bool SameName(const std::filesystem::path& a, const std::filesystem::path& b) {
    auto folded = [](std::string text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    };
    return a.parent_path() == b.parent_path() && folded(Utf8FromPath(a.filename())) == folded(Utf8FromPath(b.filename()));
}

int RunImport(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {"o", "output", "settings-dir"}, {kForceFlag});
    if (!parsed.error.empty()) return WrongUsage(parsed.error);
    if (parsed.positional.size() != 1) return WrongUsage("one boring exchange file is needed");
    const std::optional<std::string> output = parsed.output();
    if (!output || output->empty()) return WrongUsage("the output file is missing (-o OUT.GWA)");
    // The strata file goes beside the survey, so the survey needs a place.
    if (*output == "-") return WrongUsage("the survey and its strata file are written to files, not to standard output");

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kImportName, *problem);

    const std::filesystem::path xmlPath = NativePath(parsed.positional[0]);
    auto read = ReadBoringXml(xmlPath);
    if (auto* error = std::get_if<ReadError>(&read)) return Fail(kImportName, error->file + ": " + error->reason);
    const BoringData& data = std::get<BoringData>(read);

    Survey survey = SurveyFromBoringData(data, settings);
    const std::filesystem::path surveyPath = NativePath(*output);
    survey.strataFile = StrataReferenceBeside(surveyPath);
    const std::filesystem::path strataPath = surveyPath.parent_path() / PathFromUtf8(survey.strataFile);

    // Every check of both outputs comes before either is written, so a
    // refusal leaves no survey without its strata and no file half replaced.
    if (SameName(surveyPath, strataPath) || SameFile(surveyPath, strataPath))
        return Fail(kImportName, *output + ": the survey would be written over its own strata file " + Utf8FromPath(strataPath) +
                               "; choose an output ending in .GWA");
    CommandInputs inputs;
    inputs.Add(xmlPath);
    inputs.AddSettingsFolder(settingsFolder);
    for (const std::filesystem::path& target : {surveyPath, strataPath})
        if (auto refusal = inputs.Refusal(target)) return Fail(kImportName, *refusal);
    if (auto refusal = StrataWriteRefusal(strataPath)) return Fail(kImportName, *refusal);
    for (const std::filesystem::path& written : {surveyPath, strataPath})
        if (auto refusal = WriteProtectionRefusal(written, parsed)) return Fail(kImportName, *refusal);

    std::string strataNote;
    if (auto error = WriteSurveyFile(surveyPath, survey, settings, &strataNote)) return Fail(kImportName, *error);
    if (!strataNote.empty()) return Fail(kImportName, strataNote);
    for (const std::string& warning : data.warnings) std::cerr << "quzerin import: warning: " << warning << "\n";
    return kOk;
}

const Registration kImportRegistration{kImportName, kUsageText,
                                "start a survey from boring exchange data (XML) and write it with its strata file",
                                &RunImport};

}  // namespace
}  // namespace qz::cli
