/*
 * Turns a section plan into SectionData. GatherSection checks the scales and that distances are
 * given for every borehole or for none, reads each entry through GatherBorehole and keeps the
 * unreadable ones in failures. GatherBorehole reads either boring exchange XML or a survey file
 * with its referenced files; both paths then go through BoreholeOf, which keeps the strata in
 * increasing depth and takes the water level from ChooseLevel. When no distance is given,
 * RunningDistances sums the geodesic steps between consecutive positions, and PaperSizeProblem
 * refuses a drawing too large to lay out. Warnings from every step are added to one list passed by
 * reference.
 */
#include "section/section_gather.h"

#include "common/number_format.h"
#include "document/survey_file.h"
#include "fielddata/files_of_survey.h"
#include "fielddata/missing_references.h"
#include "fielddata/result_columns.h"
#include "fielddata/test_results.h"
#include "platform/path_text.h"
#include "section/section_file.h"
#include "settings/settings.h"

#ifdef QUZERIN_HAVE_BORING_XML
#include "boringxml/boring_survey.h"
#include "boringxml/boring_xml.h"
#endif

#include <algorithm>
#include <cctype>

namespace qz {
namespace {

// Blank means only spaces, tabs and the ideographic space U+3000, which takes three bytes in
// UTF-8, hence the two extra bytes skipped; an empty text is blank.
bool IsBlankText(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '\t') continue;
        if (text.compare(i, 3, "\u3000") == 0) {
            i += 2;
            continue;
        }
        return false;
    }
    return true;
}

// Lower-cased so that ".XML" or ".Xml" also takes the XML path.
std::string LowerExtension(const std::filesystem::path& file) {
    std::string ext = Utf8FromPath(file.extension());
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

SectionWarning FileNote(const std::string& file, const std::string& text, const std::string& japanese) {
    return {file + ": " + text, file + ": " + japanese};
}

std::string JapaneseDayText(const LevelChoice& choice) {
    std::string text = std::to_string(choice.month) + "月" + std::to_string(choice.day) + "日";
    if (choice.time == LevelChoice::Time::kBeforeWork) text += "（作業前）";
    if (choice.time == LevelChoice::Time::kAfterWork) text += "（作業後）";
    return text;
}

// What the borehole takes from the survey, whichever file it came from.
SectionBorehole BoreholeOf(const Survey& survey, const std::string& file, const std::filesystem::path& path,
                           const LevelChoice& choice, std::vector<SectionWarning>& warnings) {
    SectionBorehole b;
    b.file = file;
    // A boring name of only blanks falls back to the file's stem, e.g. "B-1" for "B-1.GWA".
    b.name = IsBlankText(survey.bvno) ? Utf8FromPath(path.stem()) : survey.bvno;
    b.groundElevation = survey.GLHigt;
    b.drilledDepth = survey.BVdep;
    float above = 0;
    // Slots at depth 0 are free and skipped; the rest must deepen strictly. Example: depths 2, 5,
    // 4, 8 keep 2, 5 and 8 and warn about 4, since `above` stays at 5 after a stratum is dropped.
    for (int i = 0; i < kStrataSlots; ++i) {
        const Stratum& s = survey.strata[i];
        if (s.depth == 0) continue;
        if (s.depth <= above) {
            AddSectionWarning(warnings, FileNote(file,
                                                 "the stratum \"" + s.name + "\" to " + FormatSingle(s.depth) +
                                                     " m lies above the one before it; it is left out of the section",
                                                 "地層「" + s.name + "」(" + FormatSingle(s.depth) +
                                                     " m まで) は上の地層より浅いため断面図に描きません"));
            continue;
        }
        above = s.depth;
        b.strata.push_back(s);
    }
    const ChosenLevel level = ChooseLevel(survey, choice);
    b.levelKind = level.kind;
    b.level = level.level;
    // Only a day choice is warned about; with last or first, a survey without a level simply gets
    // kNone.
    if (level.row < 0 && choice.pick == LevelChoice::Pick::kDay)
        AddSectionWarning(warnings, FileNote(file,
                                             "no water level was read on " + LevelChoiceText(choice) +
                                                 "; the borehole is drawn without a level",
                                             JapaneseDayText(choice) + "の水位がないため、水位なしで描きます"));
    return b;
}

void AddTests(SectionBorehole& b, const Survey& survey, const Settings& settings, std::vector<SectionWarning>& warnings) {
    // Pumping results come before JFT results, so the borehole's tests keep that order.
    for (auto collect : {&PumpingSetResults, &JftSetResults}) {
        for (const TestResultRow& row : collect(survey, settings)) {
            for (const FileWarning& cut : row.warnings)
                AddSectionWarning(warnings, {cut.Text(), cut.file + ": " + cut.warning});
            // A test is drawn only with status OK and a coefficient, top and bottom all present;
            // every other row is named in a warning instead, after its own cut warnings.
            if (row.status == kStatusOk && row.k && row.top && row.bottom) {
                b.tests.push_back({*row.top, *row.bottom, "k=" + KInChartNotation(row),
                                   "k=" + row.kMantissa + "E" + row.kExponent});
                continue;
            }
            AddSectionWarning(warnings,
                              FileNote(b.file,
                                       "the test " + row.path + " has no coefficient (" + row.status +
                                           (row.reason.empty() ? "" : ": " + row.reason) + "); it is not drawn",
                                       "試験 " + row.path + " は透水係数がないため描きません"));
        }
    }
}

// Far beyond any section that is printed or plotted; a drawing larger than
// this comes from a slip in a scale, a distance or a depth, and its patterns
// alone would fill the memory.
constexpr double kLargestSectionMillimetres = 50000;

std::optional<std::string> PaperSizeProblem(const SectionData& data) {
    // Example: boreholes with GH 12 and 8, drilled 30 and 25, and no level above ground span 12
    // down to -18, i.e. 30 m; at 1/200 that is 30000 / 200 = 150 mm, far below the 50000 mm limit.
    double low = 1e300, high = -1e300, left = 1e300, right = -1e300;
    for (const SectionBorehole& b : data.boreholes) {
        // A measured level is metres below ground, negative above it, so a level of -1.5 raises
        // the top by 1.5 m; a level below ground adds nothing, and a negative drilled depth counts
        // as 0.
        const double level = b.levelKind == SectionBorehole::Level::kMeasured ? -static_cast<double>(b.level) : 0;
        high = std::max(high, static_cast<double>(b.groundElevation) + std::max(0.0, level));
        low = std::min(low, static_cast<double>(b.groundElevation) - std::max(0.0f, b.drilledDepth));
        left = std::min(left, b.distance);
        right = std::max(right, b.distance);
    }
    // The bounds are in metres; times 1000 over the scale gives millimetres on paper.
    // GatherSection calls this only with at least one borehole, so the sentinel bounds are always
    // replaced.
    const double height = (high - low) * 1000 / data.verticalScale;
    const double width = (right - left) * 1000 / data.horizontalScale;
    if (height > kLargestSectionMillimetres)
        return "the section would be " + FormatNumber(height / 1000, "0.0") + " m tall on paper at 1/" +
               std::to_string(data.verticalScale) + "; choose a smaller vertical scale or check the elevations";
    if (width > kLargestSectionMillimetres)
        return "the section would be " + FormatNumber(width / 1000, "0.0") + " m wide on paper at 1/" +
               std::to_string(data.horizontalScale) + "; choose a smaller horizontal scale or check the distances";
    return std::nullopt;
}

}  // namespace

ChosenLevel ChooseLevel(const Survey& survey, const LevelChoice& choice) {
    ChosenLevel chosen;
    const int last = std::clamp<int>(survey.lastRowIndex, 0, kMaxRowIndex);
    for (int i = 0; i <= last; ++i) {
        const DrillingRow& row = survey.rows[i];
        if (row.isEmpty() || row.Bwl == kNoLevel) continue;
        if (choice.pick == LevelChoice::Pick::kDay) {
            if (row.Bmonth != choice.month || row.Bday != choice.day) continue;
            // Before work means YuChk 0 and after work YuChk 1; a plain day takes either.
            if (choice.time == LevelChoice::Time::kBeforeWork && row.YuChk != 0) continue;
            if (choice.time == LevelChoice::Time::kAfterWork && row.YuChk != 1) continue;
        }
        // Only kFirst stops at the first fitting row; for last, or a day with several fitting
        // rows, the latest one wins. Example: readings on rows 3 and 7 give row 7 for last and row
        // 3 for first.
        chosen.row = i;
        // A level at the bottom of the hole is the dry-hole reading "水位無し".
        chosen.kind = row.Bwl == row.Bbdep ? SectionBorehole::Level::kNoWater : SectionBorehole::Level::kMeasured;
        chosen.level = chosen.kind == SectionBorehole::Level::kMeasured ? row.Bwl : 0;
        if (choice.pick == LevelChoice::Pick::kFirst) break;
    }
    return chosen;
}

std::variant<SectionBorehole, ReadError> GatherBorehole(const std::filesystem::path& file, const std::string& nameInPlan,
                                                        const Settings& settings, const LevelChoice& choice,
                                                        std::vector<SectionWarning>& warnings) {
    const std::string fileText = Utf8FromPath(file);
    // An .xml file is read as boring exchange data, which can give a position but adds no tests;
    // every other file is read as a survey, with tests and without a position.
    if (LowerExtension(file) == ".xml") {
#ifdef QUZERIN_HAVE_BORING_XML
        auto read = ReadBoringXml(file);
        if (auto* error = std::get_if<ReadError>(&read)) return *error;
        const BoringData& data = std::get<BoringData>(read);
        for (const std::string& warning : data.warnings)
            AddSectionWarning(warnings, FileNote(nameInPlan, warning, warning));
        const Survey survey = SurveyFromBoringData(data, settings);
        SectionBorehole b = BoreholeOf(survey, nameInPlan, file, choice, warnings);
        b.position = data.position;
        b.readFiles = {file};
        return b;
#else
        // This returns a ReadError, which GatherSection lists in failures, leaving the other
        // boreholes to be read.
        return ReadError{fileText, "boring exchange data cannot be read by this build"};
#endif
    }
    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    SurveyReadInfo info;
    if (auto error = ReadSurveyFile(file, survey, settings, &info)) return *error;
    // Reader warnings and missing referenced files are noted under the name the plan gives the
    // file, not the resolved path.
    for (const std::string& warning : info.warnings) AddSectionWarning(warnings, FileNote(nameInPlan, warning, warning));
    for (const std::string& missing : MissingReferences(survey, fileText))
        AddSectionWarning(warnings, FileNote(nameInPlan, missing, "参照ファイルがありません: " + missing));
    SectionBorehole b = BoreholeOf(survey, nameInPlan, file, choice, warnings);
    AddTests(b, survey, settings, warnings);
    b.readFiles = FilesOfSurvey(survey, fileText);
    return b;
}

std::variant<std::vector<double>, std::string> RunningDistances(const std::vector<SectionBorehole>& boreholes) {
    std::vector<double> distances;
    for (size_t i = 0; i < boreholes.size(); ++i) {
        const SectionBorehole& b = boreholes[i];
        // The first borehole without a position stops the whole sum, because each later distance
        // builds on the one before.
        if (!b.position) return b.file + " has no distance and no coordinates (経度緯度情報 with 測地系)";
        if (i == 0) {
            distances.push_back(0);
            continue;
        }
        const GeoPosition& from = *boreholes[i - 1].position;
        const GeoPosition& to = *b.position;
        if (from.system != to.system)
            return "the coordinates of " + boreholes[i - 1].file + " (" + GeodeticSystemName(from.system) + ") and " +
                   b.file + " (" + GeodeticSystemName(to.system) + ") are in different geodetic systems; give the distances";
        const auto step = GeodesicDistance(from.latitude, from.longitude, to.latitude, to.longitude, EllipsoidOf(to.system));
        if (!step) return "the distance from " + boreholes[i - 1].file + " to " + b.file + " cannot be computed";
        // Example: steps of 120.5 m and 80 m give the distances 0, 120.5 and 200.5.
        distances.push_back(distances.back() + *step);
    }
    return distances;
}

std::variant<SectionData, ReadError> GatherSection(const SectionPlan& plan, const std::filesystem::path& sectionFile,
                                                   const Settings& settings) {
    const std::string planName = sectionFile.empty() ? std::string("section") : Utf8FromPath(sectionFile);
    // These checks come before any file is read: bad scales, an empty plan or a mix of given and
    // missing distances are refused at once.
    if (auto problem = SectionScaleProblem(plan)) return ReadError{planName, *problem};
    if (plan.boreholes.empty()) return ReadError{planName, "the section names no borehole"};
    const auto given = std::count_if(plan.boreholes.begin(), plan.boreholes.end(),
                                     [](const SectionEntry& e) { return e.distance.has_value(); });
    // Example: three boreholes with two distances give an error naming the one without; with three
    // given or none, reading goes on.
    if (given != 0 && given != static_cast<long>(plan.boreholes.size())) {
        for (const SectionEntry& e : plan.boreholes)
            if (!e.distance)
                return ReadError{planName, e.path + " has no distance: give a distance for every borehole or for none"};
    }
    SectionData data;
    data.title = plan.title;
    data.horizontalScale = plan.horizontalScale;
    data.verticalScale = plan.verticalScale;
    for (const SectionEntry& entry : plan.boreholes) {
        auto read = GatherBorehole(ResolveSectionEntry(entry.path, sectionFile), entry.path, settings, plan.level,
                                   data.warnings);
        if (auto* error = std::get_if<ReadError>(&read)) {
            data.failures.push_back(*error);
            continue;
        }
        SectionBorehole b = std::move(std::get<SectionBorehole>(read));
        // Without given distances this 0 only holds the place until the running distances replace
        // it below.
        b.distance = entry.distance.value_or(0);
        data.boreholes.push_back(std::move(b));
    }
    // Every entry failed, so the first failure becomes the error for the whole section.
    if (data.boreholes.empty()) {
        const ReadError& first = data.failures.front();
        return ReadError{first.file, first.reason};
    }
    if (given == 0) {
        // A borehole left out would shorten the running sum behind it.
        if (!data.failures.empty())
            return ReadError{data.failures.front().file,
                             data.failures.front().reason + " (the distances cannot be computed without it)"};
        auto distances = RunningDistances(data.boreholes);
        if (auto* problem = std::get_if<std::string>(&distances)) return ReadError{planName, *problem};
        const auto& computed = std::get<std::vector<double>>(distances);
        for (size_t i = 0; i < computed.size(); ++i) data.boreholes[i].distance = computed[i];
        data.distancesComputed = true;
    }
    // The paper size is checked last, once the distances are settled.
    if (auto problem = PaperSizeProblem(data)) return ReadError{planName, *problem};
    return data;
}

}  // namespace qz
