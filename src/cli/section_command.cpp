// quzerin section: the groundwater section through several boreholes, from a
// section file (.SEC) or from borehole files named on the command line,
// written as a PDF, an image, an SVG, JSON lines or a DXF drawing.
#include "render/section_output.h"
#include "cli/command.h"
#include "cli/command_inputs.h"
#include "cli/command_setup.h"
#include "cli/options.h"
#include "cli/page_options.h"
#include "cli/write_protection.h"
#include "common/number_format.h"
#include "common/text_file.h"
#include "platform/output_file.h"
#include "platform/path_text.h"
#include "section/section_file.h"
#include "section/section_gather.h"
#include "section/section_outputs.h"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <iostream>

namespace qz::cli {
namespace {

constexpr const char* kSectionName = "section";
// Resolution handed to the PNG and BMP writers; PDF and SVG take only the paper and zoom.
constexpr double kSectionImageDotsPerInch = 300;

// The extension with its dot, lowered byte by byte, so "SITE.SEC" gives ".sec"; a name without one
// gives an empty text.
std::string LowerExtensionOf(const std::string& file) {
    std::string ext = Utf8FromPath(NativePath(file).extension());
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// --distance 0,35,80: one number of metres per borehole.
std::optional<std::vector<double>> DistancesOption(const std::string& text) {
    std::vector<double> distances;
    size_t start = 0;
    while (true) {
        // When no comma is left, find gives npos and substr takes the rest, so "0,35,80" is cut
        // into 0, 35 and 80 and the last piece ends the loop.
        const size_t comma = text.find(',', start);
        // Each piece must be a number from -1e6 to 1e6 metres; one bad piece rejects the whole
        // option.
        auto value = NumberOption(text.substr(start, comma - start), -1e6, 1e6);
        if (!value) return std::nullopt;
        distances.push_back(*value);
        if (comma == std::string::npos) return distances;
        start = comma + 1;
    }
}

// The plan of the command line: the section file's, or one made of the files named.
std::variant<SectionPlan, std::string> SectionPlanOfArgs(const ParsedArgs& parsed, std::filesystem::path& sectionFile,
                                              bool& usageProblem) {
    // Starts true so that every early return counts as a usage problem; it is false only while the
    // section file is read, so a file that cannot be read exits with kFailed.
    usageProblem = true;
    SectionPlan plan;
    // Only a single positional with the .sec extension is a section file; two .sec names fall to
    // the other branch and are refused there.
    const bool fromFile = parsed.positional.size() == 1 && LowerExtensionOf(parsed.positional[0]) == ".sec";
    if (fromFile) {
        if (parsed.value("distance")) return std::string("--distance is for boreholes named on the command line");
        sectionFile = NativePath(parsed.positional[0]);
        usageProblem = false;
        auto read = ReadSectionFile(sectionFile);
        if (auto* error = std::get_if<ReadError>(&read)) return error->file + ": " + error->reason;
        // The options handled below override the file's level, scales and title; its boreholes and
        // distances stay as read.
        plan = std::get<SectionPlan>(read);
        usageProblem = true;
    } else {
        for (const std::string& file : parsed.positional) {
            const std::string ext = LowerExtensionOf(file);
            if (ext == ".sec") return std::string("a section file stands alone: name it or the boreholes");
            // The distance stays empty unless --distance fills it.
            plan.boreholes.push_back({file, std::nullopt});
        }
        if (auto text = parsed.value("distance")) {
            auto distances = DistancesOption(*text);
            // The count must match the boreholes: "0,35" with three boreholes is refused, and the
            // message names 3.
            if (!distances || distances->size() != plan.boreholes.size())
                return "--distance takes one distance in metres per borehole, separated by commas (" +
                       std::to_string(plan.boreholes.size()) + " here)";
            for (size_t i = 0; i < distances->size(); ++i) plan.boreholes[i].distance = (*distances)[i];
        }
    }
    if (auto text = parsed.value("level")) {
        auto choice = ParseLevelChoice(*text);
        if (!choice) return std::string("--level takes last, first or M/D[:before|after]");
        plan.level = *choice;
    }
    // One loop serves both scales; the conditional picks which plan field receives the value.
    for (const char* name : {"horizontal", "vertical"}) {
        if (auto text = parsed.value(name)) {
            auto value = NumberOption(*text, kSmallestSectionScale, kLargestSectionScale);
            // The value must be whole: a value such as 500.5 is refused even when it lies in
            // range.
            if (!value || *value != static_cast<int>(*value))
                return "--" + std::string(name) + " takes the N of the scale 1/N, a whole number from " +
                       std::to_string(kSmallestSectionScale) + " to " + std::to_string(kLargestSectionScale);
            (std::string(name) == "horizontal" ? plan.horizontalScale : plan.verticalScale) = static_cast<int>(*value);
        }
    }
    if (auto text = parsed.value("title")) plan.title = *text;
    usageProblem = false;
    return plan;
}

void PrintSectionWarnings(const std::vector<SectionWarning>& warnings) {
    for (const SectionWarning& w : warnings) std::cerr << "quzerin " << kSectionName << ": warning: " << w.text << "\n";
}

// Checks the arguments, builds the plan, refuses protected or overlapping outputs, gathers and
// lays out the section, then writes one format.
int RunSection(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(
        args, {"o", "output", "distance", "level", "horizontal", "vertical", "title", "zoom", "paper", "settings-dir"},
        {"landscape", kForceFlag});
    if (!parsed.error.empty()) return Fail(kSectionName, parsed.error, kUsage);
    if (parsed.positional.empty())
        return Fail(kSectionName, "name a section file (.SEC) or the borehole files (.GWA, .XML)", kUsage);
    std::optional<std::string> out = parsed.output();
    if (!out || out->empty()) return Fail(kSectionName, "name the output file with -o", kUsage);
    const std::filesystem::path outPath = NativePath(*out);
    // DXF is recognised by its extension alone; `output` is dereferenced below only off the DXF
    // path, where the check that follows guarantees it holds a value.
    const bool dxf = LowerExtensionOf(*out) == ".dxf";
    const std::optional<Output> output = OutputOf(outPath);
    if (!dxf && !output) return Fail(kSectionName, "the output must end in .pdf, .png, .bmp, .svg, .jsonl or .dxf", kUsage);
    std::optional<double> zoom;
    if (auto problem = ZoomProblem(parsed, zoom)) return Fail(kSectionName, *problem, kUsage);
    if (auto problem = PaperProblem(parsed)) return Fail(kSectionName, *problem, kUsage);

    std::filesystem::path sectionFile;
    bool usageProblem = false;
    auto planned = SectionPlanOfArgs(parsed, sectionFile, usageProblem);
    // A usage problem exits with kUsage, a section file that cannot be read with kFailed.
    if (auto* problem = std::get_if<std::string>(&planned)) return Fail(kSectionName, *problem, usageProblem ? kUsage : kFailed);
    const SectionPlan& plan = std::get<SectionPlan>(planned);
    // Checked before settings or any borehole is read, so a refused output costs no reading.
    if (auto refusal = WriteProtectionRefusal(outPath, parsed)) return Fail(kSectionName, *refusal);

    Settings settings;
    std::filesystem::path settingsFolder;
    if (auto problem = LoadCommandSettings(parsed, settings, &settingsFolder)) return Fail(kSectionName, *problem);

    // The output may replace none of the files the section is made from.
    CommandInputs inputs;
    inputs.AddSettingsFolder(settingsFolder);
    inputs.Add(sectionFile);
    for (const SectionEntry& entry : plan.boreholes) inputs.Add(ResolveSectionEntry(entry.path, sectionFile));
    // This first check covers only the files known before gathering, so no borehole is read when
    // the output would replace one of them.
    if (auto refusal = inputs.Refusal(outPath)) return Fail(kSectionName, *refusal);

    auto gathered = GatherSection(plan, sectionFile, settings);
    if (auto* error = std::get_if<ReadError>(&gathered)) return Fail(kSectionName, error->file + ": " + error->reason);
    const SectionData& data = std::get<SectionData>(gathered);
    // Gathering can read further files per borehole; they join the inputs and are checked again
    // before anything is written.
    for (const SectionBorehole& b : data.boreholes)
        for (const auto& file : b.readFiles) inputs.Add(file);
    if (auto refusal = inputs.Refusal(outPath)) return Fail(kSectionName, *refusal);

    // Computed distances are the user's to keep: the input is never rewritten.
    if (data.distancesComputed)
        for (const SectionBorehole& b : data.boreholes)
            std::cerr << "quzerin " << kSectionName << ": distance from the coordinates: " << b.file << " "
                      << FormatNumber(b.distance, "0.00") << " m\n";
    PrintSectionWarnings(data.warnings);
    const SectionDrawing drawing = LayOutSection(data);
    PrintSectionWarnings(drawing.warnings);

    std::optional<std::string> failure;
    // DXF and JSON lines are written without a QGuiApplication; only the painted formats start
    // one.
    if (dxf) {
        failure = WriteSectionDxf(outPath, drawing);
    } else if (*output == Output::kJsonLines) {
        failure = WriteBytesAtomically(outPath, SectionJsonLines(drawing));
    } else {
        // Kept alive by the unique_ptr until the image, PDF or SVG writer below returns.
        const std::unique_ptr<QGuiApplication> app = StartGuiApplication();
        // The page decision fixes the paper and zoom that every painted format uses, measured from
        // the laid-out drawing.
        const PageDecision decision = DecidePage(PageRequestOf(parsed, settings, true, zoom), Utf8FromPath(outPath),
                                                 SectionPageMeasure(drawing));
        PrintPageWarnings(kSectionName, decision.warnings);
        switch (*output) {
            case Output::kPng: failure = WriteSectionImage(outPath, "PNG", drawing, decision.paper, decision.zoom, kSectionImageDotsPerInch); break;
            case Output::kBmp: failure = WriteSectionImage(outPath, "BMP", drawing, decision.paper, decision.zoom, kSectionImageDotsPerInch); break;
            case Output::kPdf: failure = WriteSectionPdf(outPath, drawing, decision.paper, decision.zoom); break;
            case Output::kSvg: failure = WriteSectionSvg(outPath, drawing, decision.paper, decision.zoom); break;
            // Handled before this switch; listed so that every value of Output is named.
            case Output::kJsonLines: break;
        }
    }
    // Boreholes that could not be read are reported only after writing; they are left out of the
    // drawing but do not stop the output.
    for (const ReadError& left : data.failures) Fail(kSectionName, left.file + ": " + left.reason + " (left out)");
    // A write failure is reported after the left-out boreholes and decides the exit.
    if (failure) return Fail(kSectionName, Utf8FromPath(outPath) + ": " + *failure);
    // The file was written, yet any left-out borehole makes the exit kFailed.
    return data.failures.empty() ? kOk : kFailed;
}

// Ties the command name, its usage line and its summary to RunSection.
const Registration kSectionRegistration{
    kSectionName,
    "SITE.SEC | BOREHOLE.GWA|.XML... [--distance D,D,...] -o OUT [--level last|first|M/D[:before|after]] "
    "[--horizontal N] [--vertical N] [--title TEXT] [--zoom PCT|fit] [--paper A4|A3] [--landscape] [--force] "
    "[--settings-dir DIR]",
    "draw the groundwater section through several boreholes, to .pdf, .png, .bmp, .svg, .jsonl or .dxf", &RunSection};

}  // namespace
}  // namespace qz::cli
