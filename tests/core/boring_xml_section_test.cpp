// The groundwater section of the examples (KB-1, KB-2 and the boring
// exchange file of KB-3), checked from its JSON lines: each column from its
// distance, GH and drilled depth, each level mark from GH - level, the
// dashed surface between the marks and the strata boundaries; and the DXF
// as ezdxf reads it, layer by layer. Named with the boring exchange tests:
// builds without the XML reader leave it out.
#include "boringxml/boring_xml.h"
#include "section/section_file.h"
#include "section/section_gather.h"
#include "section/section_outputs.h"
#include "settings/settings_file.h"
#include "support/test_paths.h"
#include "temp_folder.h"

#include "common/cp932.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>

namespace qz {
namespace {

// The examples folder as a path, so files can be joined to it with /.
const std::filesystem::path kSectionExamples = QUZERIN_EXAMPLES;

// A number field of a JSON line ("x":12.5); NaN when absent or null.
double JsonNumber(const std::string& line, const std::string& key) {
    // Matches only digits, dots and a leading minus. A null value, a quoted value or an absent key
    // does not match and gives NaN. The first match in the line is taken.
    const std::regex field("\"" + key + "\":(-?[0-9.]+)");
    std::smatch m;
    return std::regex_search(line, m, field) ? std::stod(m[1].str()) : NAN;
}
// The value is the run of characters up to the next quote after the key. An absent key gives an
// empty string.
std::string JsonText(const std::string& line, const std::string& key) {
    const std::regex field("\"" + key + "\":\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(line, m, field) ? m[1].str() : "";
}

// The operations of one borehole. For the first group, these are the frame's operations that come
// before any borehole line.
struct JsonGroup {
    std::string borehole;                 // the borehole line; empty for the frame
    std::vector<std::string> operations;
};

// Group 0 collects the lines that come before the first borehole line, and each borehole line
// opens a new group that collects the lines after it. The text is expected to end every line with
// a newline.
std::vector<JsonGroup> Groups(const std::string& lines) {
    std::vector<JsonGroup> groups(1);
    size_t start = 0;
    while (start < lines.size()) {
        const size_t end = lines.find('\n', start);
        const std::string line = lines.substr(start, end - start);
        if (JsonText(line, "op") == "borehole") groups.push_back({line, {}});
        else groups.back().operations.push_back(line);
        start = end + 1;
    }
    return groups;
}

// Three boreholes at given distances of 0, 35 and 80 m. The third is KB-3's exchange-data file.
SectionPlan ThreeBoreholes() {
    SectionPlan plan;
    plan.boreholes = {{"KB-1.GWA", 0}, {"KB-2.GWA", 35}, {"BED0001.XML", 80}};
    return plan;
}

// A read error is reported as a test failure with its file and reason. std::get then throws,
// because the variant holds no SectionData.
SectionData Gather(const SectionPlan& plan, const std::filesystem::path& sectionFile) {
    auto gathered = GatherSection(plan, sectionFile, StartDefaults());
    if (auto* error = std::get_if<ReadError>(&gathered)) ADD_FAILURE() << error->file << ": " << error->reason;
    return std::get<SectionData>(gathered);
}

TEST(SectionDrawing, ColumnsLevelsSurfaceAndBoundariesOfTheExamples) {
    const SectionData data = Gather(ThreeBoreholes(), kSectionExamples / "site.SEC");
    const std::vector<JsonGroup> groups = Groups(SectionJsonLines(LayOutSection(data)));
    // One frame group plus one group per borehole.
    ASSERT_EQ(groups.size(), 4u);

    // At 1/1000 a metre of distance is 1 mm, at 1/200 a metre of elevation 5 mm.
    struct Expected {
        const char* name;
        double distance, gh, depth, level;
        std::vector<double> boundaries;   // depths of the strata boundaries inside the column
    };
    // Worked for KB-1: the top is 48.35 × 5 = 241.75, the bottom is (48.35 − 25) × 5 = 116.75, and
    // the level mark is (48.35 − 5.80) × 5 = 212.75.
    const Expected expected[] = {
        {"KB-1", 0, 48.35, 25, 5.80, {}},
        {"KB-2", 35, 98.70, 30, 4.75, {}},
        {"KB-3", 80, 32.50, 12, 4.60, {0.60, 3.20, 7.80}},
    };
    std::vector<std::pair<double, double>> marks;
    for (int i = 0; i < 3; ++i) {
        const Expected& e = expected[i];
        // groups[0] is the frame, so borehole i is in group i + 1.
        const std::string& line = groups[i + 1].borehole;
        EXPECT_EQ(JsonText(line, "name"), e.name);
        EXPECT_NEAR(JsonNumber(line, "x"), e.distance, 1e-3) << line;
        EXPECT_NEAR(JsonNumber(line, "top"), e.gh * 5, 1e-3) << line;
        EXPECT_NEAR(JsonNumber(line, "bottom"), (e.gh - e.depth) * 5, 1e-3) << line;
        EXPECT_NEAR(JsonNumber(line, "level"), (e.gh - e.level) * 5, 1e-3) << line;
        // Keeps each level mark's position for the dashed-surface check below.
        marks.emplace_back(e.distance, (e.gh - e.level) * 5);

        // The ▽: its apex on the level at the column's centre.
        int apexes = 0;
        std::vector<double> columnRows;
        for (const std::string& op : groups[i + 1].operations) {
            // x2 is compared exactly, which works because the distances 0, 35 and 80 are whole
            // numbers. The height is compared within 1e-3.
            if (JsonText(op, "layer") == "level" && JsonNumber(op, "x2") == e.distance &&
                std::fabs(JsonNumber(op, "y2") - (e.gh - e.level) * 5) < 1e-3)
                ++apexes;
            // A horizontal column-layer line that runs from distance − 3 to distance + 3, in
            // either direction, crosses the column. Its height is collected.
            if (JsonText(op, "layer") == "column" && JsonText(op, "op") == "line" &&
                JsonNumber(op, "y1") == JsonNumber(op, "y2") &&
                std::fabs(std::min(JsonNumber(op, "x1"), JsonNumber(op, "x2")) - (e.distance - 3)) < 1e-9 &&
                std::fabs(std::max(JsonNumber(op, "x1"), JsonNumber(op, "x2")) - (e.distance + 3)) < 1e-9)
                columnRows.push_back(JsonNumber(op, "y1"));
        }
        EXPECT_EQ(apexes, 1) << e.name;
        // The column's top and bottom, and a line at each boundary.
        std::vector<double> wanted = {e.gh * 5, (e.gh - e.depth) * 5};
        for (double d : e.boundaries) wanted.push_back((e.gh - d) * 5);
        for (double y : wanted) {
            const bool found = std::any_of(columnRows.begin(), columnRows.end(), [&](double r) { return std::fabs(r - y) < 1e-3; });
            EXPECT_TRUE(found) << e.name << ": no line across the column at y " << y;
        }
        // For KB-1 and KB-2, which list no boundaries here, only the presence of the top and
        // bottom lines is checked, not the count.
        if (!e.boundaries.empty()) {
            EXPECT_EQ(columnRows.size(), wanted.size()) << e.name;
        }
    }

    // The dashed surface runs from the end of one mark's line to the start of
    // the next (in pieces where it passes a text).
    std::vector<std::string> dashed;
    // The dashed lines are looked for in the frame group, not in the borehole groups.
    for (const std::string& op : groups[0].operations)
        if (JsonText(op, "style") == "dashed") dashed.push_back(op);
    ASSERT_GE(dashed.size(), 2u);
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
    for (int k = 0; k < 2; ++k) {
        // The span runs from 4 mm right of one mark to 4 mm left of the next. From KB-1 to KB-2
        // that is (4, 212.75) to (31, (98.70 − 4.75) × 5 = 469.75).
        const double x1 = marks[k].first + 4, y1 = marks[k].second, x2 = marks[k + 1].first - 4, y2 = marks[k + 1].second;
        int starts = 0, ends = 0;
        for (const std::string& op : dashed) {
            // The booleans add as 0 or 1. Exactly one piece must start at the span's left end and
            // exactly one must end at its right end.
            starts += near(JsonNumber(op, "x1"), x1) && near(JsonNumber(op, "y1"), y1);
            ends += near(JsonNumber(op, "x2"), x2) && near(JsonNumber(op, "y2"), y2);
            // Every piece lies on the line between the two marks.
            const double t = (JsonNumber(op, "x1") - x1) / (x2 - x1);
            if (t >= -1e-9 && t <= 1 + 1e-9) {
                EXPECT_NEAR(JsonNumber(op, "y1"), y1 + (y2 - y1) * t, 1e-2) << op;
            }
        }
        EXPECT_EQ(starts, 1) << "from mark " << k;
        EXPECT_EQ(ends, 1) << "to mark " << k + 1;
    }
}

TEST(SectionDrawing, ABoreholeWithoutALevelBreaksTheSurfaceAndSaysSo) {
    SectionPlan plan = ThreeBoreholes();
    plan.level = *ParseLevelChoice("6/9");   // KB-3's only reading that day: no water
    // With 6/9 chosen, none of the three boreholes gets a level mark.
    const SectionData data = Gather(plan, kSectionExamples / "site.SEC");
    const SectionDrawing drawing = LayOutSection(data);
    EXPECT_EQ(data.boreholes[2].levelKind, SectionBorehole::Level::kNoWater);
    const std::string lines = SectionJsonLines(drawing);
    const std::vector<JsonGroup> groups = Groups(lines);
    // Each borehole line carries "level":null, which JsonNumber reads as NaN. No dashed operation
    // appears anywhere in the output.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(std::isnan(JsonNumber(groups[i].borehole, "level"))) << groups[i].borehole;
        EXPECT_NE(groups[i].borehole.find("\"level\":null"), std::string::npos);
    }
    EXPECT_EQ(lines.find("\"dashed\""), std::string::npos);
    size_t saying = 0;
    // Counts each occurrence of 水位なし by stepping past every find. Three are expected in the whole
    // output.
    for (size_t at = lines.find("水位なし"); at != std::string::npos; at = lines.find("水位なし", at + 1)) ++saying;
    EXPECT_EQ(saying, 3u);
    // KB-1 and KB-2 have no reading on that day: the warnings name them.
    int named = 0;
    // The booleans summed count the warnings that name the missing reading.
    for (const SectionWarning& w : data.warnings) named += w.text.find("no water level was read on 6/9") != std::string::npos;
    EXPECT_EQ(named, 2);
}

// KB-1's first test has a coefficient text that starts with "k=" and contains a ×10⁻ power. Every
// coefficient text of KB-1's tests must appear in the drawing's lines.
TEST(SectionDrawing, TestsWithACoefficientGetABarAndTheOthersAWarning) {
    const SectionData data = Gather(ThreeBoreholes(), kSectionExamples / "site.SEC");
    const SectionBorehole& kb1 = data.boreholes[0];
    ASSERT_FALSE(kb1.tests.empty());
    EXPECT_EQ(kb1.tests[0].kText.rfind("k=", 0), 0u);
    EXPECT_NE(kb1.tests[0].kText.find("×10⁻"), std::string::npos) << kb1.tests[0].kText;
    const std::string lines = SectionJsonLines(LayOutSection(data));
    for (const SectionTest& t : kb1.tests) EXPECT_NE(lines.find(t.kText), std::string::npos) << t.kText;
    int named = 0;
    for (const SectionWarning& w : data.warnings) named += w.text.find("has no coefficient") != std::string::npos;
    EXPECT_EQ(named, 2);   // KB1J02 (fit failed) and KB1J03 (not analysed)
}

// Per layer, the counts that WriteSectionDxf reports must equal that layer's JSON operations.
// ezdxf reading the file back must find the same counts by layer name.
TEST(SectionDrawing, TheDxfHoldsPerLayerAsManyEntitiesAsTheJsonLinesHaveOperations) {
    const SectionDrawing drawing = LayOutSection(Gather(ThreeBoreholes(), kSectionExamples / "site.SEC"));
    std::map<std::string, int> operations;
    for (const JsonGroup& g : Groups(SectionJsonLines(drawing)))
        for (const std::string& op : g.operations) ++operations[JsonText(op, "layer")];
    test::TempFolder folder;
    const auto file = folder / "section.DXF";
    SectionDxfCounts counts{};
    // A false result is success here, and counts is filled by layer index.
    ASSERT_FALSE(WriteSectionDxf(file, drawing, &counts));
    for (int layer = 0; layer < kSectionLayers; ++layer)
        EXPECT_EQ(counts[layer], operations[SectionLayerKey(static_cast<SectionLayer>(layer))]);

    // The script opens the DXF, asserts a cp932 encoding and an audit without errors, and prints
    // one "layer count" line per layer, sorted by name. stderr is merged into the output.
    const std::string script = "/usr/bin/python3 -c \"import sys, ezdxf, collections\n"
                               "doc = ezdxf.readfile(sys.argv[1])\n"
                               "assert doc.encoding == 'cp932' and not doc.audit().errors\n"
                               "for k, n in sorted(collections.Counter(e.dxf.layer for e in doc.modelspace()).items()): print(k, n)\" '" +
                               file.string() + "' 2>&1";
    FILE* pipe = popen(script.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // A failed run whose output reports a missing module skips the test instead of failing it. Any
    // other failure shows up in the comparison below.
    if (pclose(pipe) != 0 && out.find("No module named") != std::string::npos) GTEST_SKIP() << "python3-ezdxf is missing";
    std::string wanted;
    // The map orders the names so that the expected text lines up with the script's sorted output.
    std::map<std::string, int> byName;
    for (int layer = 0; layer < kSectionLayers; ++layer)
        byName[SectionLayerName(static_cast<SectionLayer>(layer))] = counts[layer];
    for (const auto& [name, count] : byName) wanted += name + " " + std::to_string(count) + "\n";
    EXPECT_EQ(out, wanted);
}

// The example XML with a position, under another boring name.
std::string PlacedBoring(const std::string& name, const std::string& latitudeSeconds, const std::string& system) {
    // The file bytes are CP932 and are converted to UTF-8 so the Japanese tags can be found. Only
    // the first KB-3 is replaced by the new name.
    auto bytes = ReadFileBytes(kSectionExamples / "BED0001.XML");
    std::string text = Cp932ToUtf8(std::get<std::string>(bytes));
    text.replace(text.find("KB-3"), 4, name);
    const std::string position = "<経度緯度情報><経度_度>135</経度_度><経度_分>0</経度_分><経度_秒>0.36</経度_秒>"
                                 "<緯度_度>35</緯度_度><緯度_分>0</緯度_分><緯度_秒>" + latitudeSeconds +
                                 "</緯度_秒><測地系>" + system + "</測地系></経度緯度情報>";
    // The position block is inserted just before the end of the title section. The longitude is
    // fixed at 135°0'0.36", and only the latitude seconds and the system vary.
    text.insert(text.find("</標題情報>"), position);
    return text;
}

TEST(SectionDrawing, DistancesFromCoordinatesAreTheRunningGeodesicSum) {
    test::TempFolder folder;
    test::WriteBytes(folder / "A.XML", PlacedBoring("A", "0", "2"));
    test::WriteBytes(folder / "B.XML", PlacedBoring("B", "0.36", "2"));
    // C writes its system as "02" and T as "0". A, B and C gather together, and B reads as
    // kJgd2011, so "02" counts as the same system as "2", while T's system differs.
    test::WriteBytes(folder / "C.XML", PlacedBoring("C", "3.6", "02"));
    test::WriteBytes(folder / "T.XML", PlacedBoring("T", "3.6", "0"));
    SectionPlan plan;
    // No distances are given, so they come from the coordinates.
    plan.boreholes = {{"A.XML", {}}, {"B.XML", {}}, {"C.XML", {}}};
    const SectionData data = Gather(plan, folder / "x.SEC");
    ASSERT_EQ(data.boreholes.size(), 3u);
    EXPECT_TRUE(data.distancesComputed);
    ASSERT_TRUE(data.boreholes[1].position.has_value());
    EXPECT_EQ(data.boreholes[1].position->system, GeodeticSystem::kJgd2011);
    // pyproj.Geod(ellps="GRS80").inv: 35°N 135°0'0.36"E to 35°0'0.36"N, then on to 35°0'3.6"N.
    EXPECT_NEAR(data.boreholes[0].distance, 0, 1e-9);
    EXPECT_NEAR(data.boreholes[1].distance, 11.094058, 0.001);
    // The distances add up along the line: C is the A–B distance plus the B–C distance, 11.094058
    // + 99.846526 ≈ 110.94 m.
    EXPECT_NEAR(data.boreholes[2].distance, 11.094058 + 99.846526, 0.001);

    // Replacing C by T mixes geodetic systems, which is refused.
    plan.boreholes[2].path = "T.XML";
    auto mixed = GatherSection(plan, folder / "x.SEC", StartDefaults());
    ASSERT_TRUE(std::holds_alternative<ReadError>(mixed));
    EXPECT_NE(std::get<ReadError>(mixed).reason.find("different geodetic systems"), std::string::npos);

    // Given distances need no coordinates, and one missing distance is refused.
    plan.boreholes = {{"A.XML", 0}, {"T.XML", 12}};
    EXPECT_TRUE(std::holds_alternative<SectionData>(GatherSection(plan, folder / "x.SEC", StartDefaults())));
    plan.boreholes[1].distance.reset();
    auto partly = GatherSection(plan, folder / "x.SEC", StartDefaults());
    ASSERT_TRUE(std::holds_alternative<ReadError>(partly));
    EXPECT_NE(std::get<ReadError>(partly).reason.find("for every borehole or for none"), std::string::npos);

    // The example survey has no coordinates.
    plan.boreholes = {{(kSectionExamples / "KB-1.GWA").string(), {}}, {"A.XML", {}}};
    auto without = GatherSection(plan, folder / "x.SEC", StartDefaults());
    ASSERT_TRUE(std::holds_alternative<ReadError>(without));
    EXPECT_NE(std::get<ReadError>(without).reason.find("no distance and no coordinates"), std::string::npos);
}

TEST(SectionLevel, TheChoiceTakesItsRowOfTheDrillingTable) {
    Survey survey;
    // Fills row i from the month, day, time, hole depth and level given, with 0 in DrillingRow's
    // fourth member.
    auto row = [&](int i, float month, float day, int16_t time, float hole, float level) {
        survey.rows[i] = DrillingRow{month, day, time, 0, hole, level};
    };
    row(0, 6, 9, 0, 2, kNoLevel);   // no reading
    row(1, 6, 9, 1, 4, 4);          // dry hole: "水位無し"
    row(2, 6, 10, 0, 4, 3.85f);
    row(3, 6, 10, 1, 8, -0.25f);    // artesian
    row(4, 6, 11, 0, 8, 4.05f);
    row(5, 6, 11, 1, 12, kNoLevel);
    using Level = SectionBorehole::Level;
    struct Case {
        const char* choice;
        Level kind;
        float level;
        int row;
    };
    // "last" skips row 5, which has no level, and takes row 4's 4.05. "first" passes row 0, which
    // has no reading, and takes row 1, the dry hole. A bare "6/10" takes that day's time-1 row 3
    // (−0.25), and "6/10:before" takes row 2. "6/9:before" lands on row 0, "6/11:after" on row 5
    // and "7/1" on no row, so all three give kNone and row −1.
    const Case cases[] = {
        {"last", Level::kMeasured, 4.05f, 4},        {"first", Level::kNoWater, 0, 1},
        {"6/10", Level::kMeasured, -0.25f, 3},       {"6/10:before", Level::kMeasured, 3.85f, 2},
        {"6/9:before", Level::kNone, 0, -1},         {"6/9:after", Level::kNoWater, 0, 1},
        {"6/11:after", Level::kNone, 0, -1},         {"7/1", Level::kNone, 0, -1},
    };
    for (const Case& c : cases) {
        const ChosenLevel chosen = ChooseLevel(survey, *ParseLevelChoice(c.choice));
        EXPECT_EQ(chosen.kind, c.kind) << c.choice;
        EXPECT_EQ(chosen.level, c.level) << c.choice;
        EXPECT_EQ(chosen.row, c.row) << c.choice;
    }
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// The width on paper is the span divided by the scale. 900000 m at 1/10 gives 90000.0 m and is
// refused before layout, while the same span at 1/100000 gives 9 m and is gathered.
TEST(SectionDrawing, ASectionTooLargeForAnyPaperIsRefusedBeforeItIsLaidOut) {
    SectionPlan plan;
    plan.horizontalScale = 10;
    plan.boreholes = {{"KB-1.GWA", 0}, {"KB-2.GWA", 900000}};
    auto wide = GatherSection(plan, kSectionExamples / "site.SEC", StartDefaults());
    ASSERT_TRUE(std::holds_alternative<ReadError>(wide));
    EXPECT_NE(std::get<ReadError>(wide).reason.find("90000.0 m wide on paper at 1/10"), std::string::npos)
        << std::get<ReadError>(wide).reason;
    plan.horizontalScale = 100000;
    EXPECT_TRUE(std::holds_alternative<SectionData>(GatherSection(plan, kSectionExamples / "site.SEC", StartDefaults())));
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// Each case replaces the whole position block. A complete position gives a GeoPosition and no
// warning. A partial, out-of-range, system-less or unknown-system position gives none and a
// warning, and empty degrees give neither.
TEST(BoringXmlPosition, APositionIsTakenWholeWithItsSystemOrNamedAndLeft) {
    auto withPosition = [](const std::string& inner) {
        std::string text = PlacedBoring("P", "0", "2");
        const size_t from = text.find("<経度緯度情報>"), to = text.find("</経度緯度情報>");
        // Keeps everything outside the block's tags and puts inner between them.
        return text.substr(0, from) + "<経度緯度情報>" + inner + text.substr(to);
    };
    struct Case {
        std::string inner;
        std::optional<GeoPosition> position;
        const char* warning;   // empty: none
    };
    // 35° 30' 36" is 35 + 30/60 + 36/3600 = 35.51, and 139° 45' 0" is 139.75.
    const Case cases[] = {
        {"<緯度_度>35</緯度_度><緯度_分>30</緯度_分><緯度_秒>36</緯度_秒><経度_度>139</経度_度><経度_分>45</経度_分>"
         "<経度_秒>0</経度_秒><測地系>1</測地系>",
         GeoPosition{35.51, 139.75, GeodeticSystem::kJgd2000}, ""},
        {"<緯度_度>35.25</緯度_度><経度_度>139.5</経度_度><測地系>日本測地系</測地系>",
         GeoPosition{35.25, 139.5, GeodeticSystem::kTokyo}, ""},
        {"<緯度_度>35</緯度_度><緯度_分>30</緯度_分><経度_度>139</経度_度><測地系>2</測地系>", std::nullopt, "only in part"},
        {"<緯度_度>35</緯度_度><緯度_分>61</緯度_分><緯度_秒>0</緯度_秒><経度_度>139</経度_度><経度_分>0</経度_分>"
         "<経度_秒>0</経度_秒><測地系>2</測地系>",
         std::nullopt, "is no angle"},
        {"<緯度_度>35</緯度_度><経度_度>139</経度_度>", std::nullopt, "names no 測地系"},
        {"<緯度_度>35</緯度_度><経度_度>139</経度_度><測地系>WGS84</測地系>", std::nullopt, "is not known"},
        {"<緯度_度></緯度_度><経度_度></経度_度><測地系>2</測地系>", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        auto read = ParseBoringXml(withPosition(c.inner), "P.XML");
        ASSERT_TRUE(std::holds_alternative<BoringData>(read)) << c.inner;
        const BoringData& data = std::get<BoringData>(read);
        ASSERT_EQ(data.position.has_value(), c.position.has_value()) << c.inner;
        if (c.position) {
            EXPECT_NEAR(data.position->latitude, c.position->latitude, 1e-12) << c.inner;
            EXPECT_NEAR(data.position->longitude, c.position->longitude, 1e-12) << c.inner;
            EXPECT_EQ(data.position->system, c.position->system) << c.inner;
        }
        // Only the last warning is searched for the wanted text. When no warning is wanted, the
        // whole list must be empty.
        const std::string warnings = data.warnings.empty() ? "" : data.warnings.back();
        if (*c.warning) {
            EXPECT_NE(warnings.find(c.warning), std::string::npos) << c.inner << " warned: " << warnings;
        } else {
            EXPECT_TRUE(data.warnings.empty()) << c.inner << " warned: " << warnings;
        }
    }
}

}  // namespace
}  // namespace qz
