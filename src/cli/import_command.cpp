// quzerin import BED.XML -o OUT.GWA [--force] [--settings-dir DIR]: starts a survey from
// a boring exchange file and writes it with its strata file OUT.CLM beside it.
#include "boringxml/boring_survey.h"
#include "boringxml/boring_xml.h"
#include "cli/command.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/write_protection.h"
#include "common/text_file.h"
#include "document/strata_file.h"
#include "document/strata_reference.h"
#include "document/survey_file.h"

#include <iostream>

namespace qz::cli {
namespace {

constexpr const char* kName = "import";
constexpr const char* kUsageText = "BED.XML -o OUT.GWA [--force] [--settings-dir DIR]";

int WrongUsage(const std::string& problem) {
    return Fail(kName, problem + " (usage: quzerin import " + kUsageText + ")", kUsage);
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
    if (auto problem = LoadCommandSettings(parsed, settings)) return Fail(kName, *problem);

    auto read = ReadBoringXml(NativePath(parsed.positional[0]));
    if (auto* error = std::get_if<ReadError>(&read)) return Fail(kName, error->file + ": " + error->reason);
    const BoringData& data = std::get<BoringData>(read);

    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    ApplyBoringData(data, survey);
    const std::filesystem::path surveyPath = NativePath(*output);
    survey.strataFile = StrataReferenceBeside(surveyPath);
    // Checked before anything is written, so a refusal leaves no survey
    // without its strata.
    const std::filesystem::path strataPath = surveyPath.parent_path() / survey.strataFile;
    if (auto refusal = StrataWriteRefusal(strataPath)) return Fail(kName, *refusal);
    for (const std::filesystem::path& written : {surveyPath, strataPath})
        if (auto refusal = WriteProtectionRefusal(written, parsed)) return Fail(kName, *refusal);

    std::string strataNote;
    if (auto error = WriteSurveyFile(surveyPath, survey, settings, &strataNote)) return Fail(kName, *error);
    if (!strataNote.empty()) return Fail(kName, strataNote);
    for (const std::string& warning : data.warnings) std::cerr << "quzerin import: warning: " << warning << "\n";
    return kOk;
}

const Registration registration{kName, kUsageText,
                                "start a survey from boring exchange data (XML) and write it with its strata file",
                                &RunImport};

}  // namespace
}  // namespace qz::cli
