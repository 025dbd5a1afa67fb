/*
 * Tests the reader of boring exchange XML and the survey built from its result. The reader is
 * checked across four DTD generations, each as Shift-JIS bytes and as UTF-8 bytes whose
 * declaration says Shift_JIS. Further tests cover errors that name the element path, warnings for
 * doubtful values, the caps of 20 strata and 200 readings, and encoding detection. The rest check
 * ApplyBoringData, SurveyFromBoringData with its legend corner, and NameStrataFileBeside. Parse
 * and Problem unwrap ParseBoringXml's variant result; Minimal, kTitle and Reading build the
 * smallest documents a case needs.
 */
#include "boring_xml_fixtures.h"

#include "boringxml/boring_survey.h"
#include "boringxml/boring_xml.h"
#include "boringxml/xml_bytes.h"
#include "chart/water_level_legend.h"
#include "document/strata_file.h"
#include "document/strata_reference.h"
#include "settings/settings.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::XmlBytes;

// On a ReadError this records a non-fatal failure with the reason and returns a default
// BoringData. The test then keeps running and compares against empty fields instead of throwing
// from std::get.
BoringData Parse(const std::string& bytes) {
    auto read = ParseBoringXml(bytes, "BED.XML");
    if (auto* error = std::get_if<ReadError>(&read)) ADD_FAILURE() << error->reason;
    return std::holds_alternative<BoringData>(read) ? std::get<BoringData>(read) : BoringData{};
}

// Returns the ReadError reason for the case table to compare. It also checks that the error
// carries the file name passed in. A parse that succeeds yields a sentence that can never equal a
// reason, so the mismatch shows plainly.
std::string Problem(const std::string& utf8) {
    auto read = ParseBoringXml(utf8, "BED.XML");
    if (!std::holds_alternative<ReadError>(read)) return "read without a problem";
    EXPECT_EQ(std::get<ReadError>(read).file, "BED.XML");
    return std::get<ReadError>(read).reason;
}

// Casing depth comes before hole depth here. Row(1, 5, 0, 0, 4, -0.35f) is a before-work reading
// with no casing, a 4 m hole and a level 0.35 m above ground.
DrillingRow Row(float month, float day, int16_t after, float casing, float hole, float level) {
    return DrillingRow{month, day, after, casing, hole, level};
}

// One expected result per DTD generation. name is also the expected dtdVersion. xml refers to a
// fixture string, and warnings defaults to none.
struct Generation {
    const char* name;
    const std::string& xml;
    std::string bvno;
    float GLHigt, BVdep;
    std::vector<Stratum> strata;
    std::vector<DrillingRow> rows;
    std::vector<std::string> warnings = {};
};

TEST(BoringXml, EveryGenerationReadsFromShiftJisAndFromMislabelledUtf8) {
    const Generation generations[] = {
        {"1.10", test::kBoringXml110, "No.1 ", 12.34f, 15.0f,
         {{1.2f, "表土"}, {6.5f, "砂 礫"}, {15.0f, "泥岩"}},
         // Date order; the hole depth comes with the reading; after work; -99.99: dry to the hole depth.
         {Row(9, 30, 1, 0, 5, 2.5f), Row(10, 2, 1, 0, 8, 3.1f), Row(10, 3, 1, 0, 12, 12)}},
        {"2.10", test::kBoringXml210, "B-2", -1.5f, 10.0f,
         {{2.4f, "　シルト混じり砂 "}, {10.0f, "粘土"}},
         {Row(9, 28, 0, 0, 0, kNoLevel),     // before work on the first day: no progress yet, a dry hole of no depth
          Row(9, 29, 1, 0, 6, 6),            // after work: that day's progress, casing left empty; dry (type 91)
          Row(9, 30, 1, 0, 6, 2.9f),         // during work (2), no progress that day: the latest before
          Row(10, 2, 0, 0, 6, 2.8f),         // before work: the latest day strictly before
          Row(10, 2, 1, 6, 10, 3.05f)},      // same day, file order kept
         {"コア情報/掘削工程 #2/掘削工程_ケーシング下端深度 is empty; 0 is taken"}},
        {"3.00", test::kBoringXml300, "H3-1", 105.2f, 9.5f,
         {{3.1f, "礫混り砂"}, {9.5f, "砂岩"}},
         {Row(1, 5, 0, 0, 4, -0.35f),        // above ground stays negative; no casing element
          Row(1, 5, 1, 8, 9.5f, -0.2f),      // status 4: after work
          Row(1, 6, 1, 8, 9.5f, 1.25f)}},    // status 9: after work, kept
        {"4.00", test::kBoringXml400, "R6-No.4", 48.35f, 11.0f,
         {{0.8f, "盛土"}, {11.0f, "風化花崗岩"}},
         {Row(11, 11, 1, 2, 5, 0.8f), Row(11, 12, 0, 2, 5, 1.5f), Row(11, 12, 1, 9, 11, 11),
          Row(11, 13, 0, 9, 11, kNoLevel)}},
    };
    // Four generations in two byte forms make eight parses, all held to the same expectations.
    for (const Generation& g : generations) {
        // Utf8DeclaredShiftJis feeds UTF-8 bytes under a Shift_JIS declaration. Both forms must
        // read alike, so the encoding is judged from the bytes, as EncodingIsTakenFromTheBytes
        // checks directly.
        for (XmlBytes kind : {XmlBytes::ShiftJis, XmlBytes::Utf8DeclaredShiftJis}) {
            // Labels each failure with the generation and byte form, since both forms share one
            // set of expectations.
            SCOPED_TRACE(std::string(g.name) + (kind == XmlBytes::ShiftJis ? " Shift-JIS" : " UTF-8"));
            const BoringData data = Parse(test::BoringXmlBytes(g.xml, kind));
            EXPECT_EQ(data.dtdVersion, g.name);
            EXPECT_EQ(data.bvno, g.bvno);
            EXPECT_FLOAT_EQ(data.GLHigt, g.GLHigt);
            EXPECT_FLOAT_EQ(data.BVdep, g.BVdep);
            EXPECT_EQ(data.strata, g.strata);
            EXPECT_EQ(data.rows, g.rows);
            EXPECT_EQ(data.warnings, g.warnings);
        }
    }
}

// Wraps a title section and optional core contents in the root element with the given DTD_version.
// Each case then differs only in the part it tests.
std::string Minimal(const std::string& version, const std::string& title, const std::string& core = "") {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ボーリング情報 DTD_version=\"" + version + "\">" + title +
           "<コア情報>" + core + "</コア情報></ボーリング情報>";
}
// The smallest title section: name B, elevation 1, total length 2. Generation 4.00 asks for 総削孔長
// instead of 総掘進長, which the problem table uses to get a missing-element error.
const std::string kTitle =
    "<標題情報><調査基本情報><ボーリング名>B</ボーリング名></調査基本情報>"
    "<ボーリング基本情報><孔口標高>1</孔口標高><総掘進長>2</総掘進長></ボーリング基本情報></標題情報>";
// Builds one water reading from a date, a status code and a level, any of which may be empty.
std::string Reading(const std::string& date, const std::string& status, const std::string& level) {
    return "<孔内水位><孔内水位_測定年月日>" + date + "</孔内水位_測定年月日><孔内水位_掘削状況コード>" + status +
           "</孔内水位_掘削状況コード><孔内水位_孔内水位>" + level + "</孔内水位_孔内水位></孔内水位>";
}

TEST(BoringXml, ProblemsNameTheElementAndWhatIsWrong) {
    struct Case {
        std::string xml, reason;
    };
    // The first two reasons come from the XML parser and carry a line number. The later ones name
    // the path, with a 1-based index per repeated element such as #2. The undated-looking
    // "2023-5-1" in the first reading is accepted, so the date error points at the second
    // reading's February 30. For 1.10 the year, month and day elements are joined into one date in
    // the message.
    const Case cases[] = {
        {"", "not an XML file: No document element found (line 1)"},
        {"<?xml version=\"1.0\"?>\n<ボーリング情報>\n<標題情報>", "not an XML file: Start-end tags mismatch (line 3)"},
        {"<?xml version=\"1.0\"?><DXF/>", "not boring exchange data: the root element is DXF, not ボーリング情報"},
        {"<ボーリング情報/>", "ボーリング情報 has no DTD_version attribute"},
        {Minimal("5.00", kTitle),
         "DTD version \"5.00\" is not known (known: 1.10, 2.00, 2.01, 2.10, 3.00, 4.00)"},
        {Minimal("2.00", "<標題情報><調査基本情報/><ボーリング基本情報/></標題情報>"),
         "標題情報/調査基本情報/ボーリング名 is missing"},
        {Minimal("4.00", kTitle), "標題情報/ボーリング基本情報/総削孔長 is missing"},
        {Minimal("2.01", kTitle, "<土質岩種区分><土質岩種区分_下端深度>2,5</土質岩種区分_下端深度></土質岩種区分>"),
         "コア情報/土質岩種区分 #1/土質岩種区分_下端深度 is not a number: \"2,5\""},
        {Minimal("3.00", kTitle, "<岩石土区分><岩石土区分_岩石土名>砂</岩石土区分_岩石土名></岩石土区分>"),
         "コア情報/岩石土区分 #1/岩石土区分_下端深度 is missing"},
        {Minimal("2.10", kTitle, Reading("2023-5-1", "1", "") + Reading("2023-02-30", "1", "")),
         "コア情報/孔内水位 #2/孔内水位_測定年月日 is not a date (YYYY-MM-DD): \"2023-02-30\""},
        {Minimal("2.10", kTitle, "<掘削工程><掘削工程_測定年月日>2023-5-1</掘削工程_測定年月日></掘削工程>"),
         "コア情報/掘削工程 #1/掘削工程_掘進深度 is missing"},
        {Minimal("1.10", kTitle,
                 "<孔内水位><孔内水位_測定年>1999</孔内水位_測定年><孔内水位_測定月>13</孔内水位_測定月>"
                 "<孔内水位_測定日>1</孔内水位_測定日></孔内水位>"),
         "コア情報/孔内水位 #1: 1999-13-1 is not a date"},
    };
    // Streams the input so a failing case shows which document it came from.
    for (const Case& c : cases) EXPECT_EQ(Problem(c.xml), c.reason) << c.xml;
}

// Each doubtful value is read with a default and one warning, in document order.
TEST(BoringXml, DoubtfulValuesAreTakenWithAWarning) {
    const std::string title =
        "<標題情報><調査基本情報><ボーリング名>B</ボーリング名></調査基本情報>"
        "<ボーリング基本情報><孔口標高> </孔口標高><総掘進長>2</総掘進長></ボーリング基本情報></標題情報>";
    const BoringData data = Parse(Minimal(
        "2.00", title,
        "<土質岩種区分><土質岩種区分_下端深度>0</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>表土</土質岩種区分_土質岩種区分1></土質岩種区分>" +
            Reading("2023-5-1", "5", "1.5") +
            "<孔内水位><孔内水位_測定年月日>2023-5-2</孔内水位_測定年月日><孔内水位_孔内水位>1.6</孔内水位_孔内水位></孔内水位>"));
    // A blank elevation, here a single space, counts as empty and becomes 0.
    EXPECT_EQ(data.GLHigt, 0);
    EXPECT_TRUE(data.strata.empty());
    // No drilling progress is given, so both readings have hole and casing 0. The unknown code 5
    // and the missing code both give the after-work flag 1.
    EXPECT_EQ(data.rows, (std::vector<DrillingRow>{Row(5, 1, 1, 0, 0, 1.5f), Row(5, 2, 1, 0, 0, 1.6f)}));
    EXPECT_EQ(data.warnings, (std::vector<std::string>{
                                 "標題情報/ボーリング基本情報/孔口標高 is empty; 0 is taken",
                                 "コア情報/土質岩種区分 #1: a lower boundary of 0 m cannot be kept; the stratum \"表土\" is left out",
                                 "コア情報/孔内水位 #1/孔内水位_掘削状況コード \"5\" is no known code; the reading counts as taken after work",
                                 "コア情報/孔内水位 #2/孔内水位_掘削状況コード is missing; the reading counts as taken after work",
                             }));
}

// The survey name and the scale the delivered log was drawn at.
TEST(BoringXml, SurveyNameAndDisplayScaleAreTakenWhereGiven) {
    // basics goes into 調査基本情報 before the name, and scale goes after 総掘進長. A denominator of 0
    // leaves the scale to the settings.
    struct Case {
        std::string basics, scale;
        std::string surveyName;
        int denominator;
        std::string warning;
    };
    // Accepted forms are "1/100", " 1:250 " under 柱状図縮尺 (trimmed) and a bare "50". An empty or
    // absent scale gives 0 silently. A scale outside 50 to 500, a fraction like 12.5 or a prefixed
    // text gives 0 with a warning. A name of only a full-width space reads as empty.
    const Case cases[] = {
        {"<調査名>○○川改修地質調査</調査名>", "<表示縮尺>1/100</表示縮尺>", "○○川改修地質調査", 100, ""},
        {"<調査名>　</調査名>", "<柱状図縮尺> 1:250 </柱状図縮尺>", "", 250, ""},
        {"", "<表示縮尺>50</表示縮尺>", "", 50, ""},
        {"", "<表示縮尺></表示縮尺>", "", 0, ""},
        {"", "", "", 0, ""},
        {"", "<表示縮尺>1/1000</表示縮尺>", "", 0,
         "標題情報/ボーリング基本情報/表示縮尺 \"1/1000\" is no scale from 1/50 to 1/500; the scale of the settings is taken"},
        {"", "<表示縮尺>1/12.5</表示縮尺>", "", 0,
         "標題情報/ボーリング基本情報/表示縮尺 \"1/12.5\" is no scale from 1/50 to 1/500; the scale of the settings is taken"},
        {"", "<表示縮尺>S=1/100</表示縮尺>", "", 0,
         "標題情報/ボーリング基本情報/表示縮尺 \"S=1/100\" is no scale from 1/50 to 1/500; the scale of the settings is taken"},
    };
    for (const Case& c : cases) {
        const std::string title = "<標題情報><調査基本情報>" + c.basics +
                                  "<ボーリング名>B</ボーリング名></調査基本情報><ボーリング基本情報><孔口標高>1</孔口標高>"
                                  "<総掘進長>2</総掘進長>" + c.scale + "</ボーリング基本情報></標題情報>";
        const BoringData data = Parse(Minimal("3.00", title));
        EXPECT_EQ(data.surveyName, c.surveyName) << c.basics;
        EXPECT_EQ(data.scaleDenominator, c.denominator) << c.scale;
        EXPECT_EQ(data.warnings, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    }
}

TEST(BoringXml, ReadingsAndStrataBeyondTheTableAreNamedInAWarning) {
    std::string core;
    // Boundaries 1 to 23 m in increasing order, so only the count cap can drop strata.
    for (int i = 1; i <= 23; ++i) {
        core += "<土質岩種区分><土質岩種区分_下端深度>" + std::to_string(i) +
                "</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>L" + std::to_string(i) +
                "</土質岩種区分_土質岩種区分1></土質岩種区分>";
    }
    // 205 readings in reverse date order: the earliest 200 are kept.
    for (int i = 205; i >= 1; --i) {
        // 28 days per month keeps every date valid. i = 200 gives month 1 + 199/28 = 8 and day 1 +
        // 199%28 = 4, matching rows.back(). i = 205 gives August 9, the last date in the warning.
        const int month = 1 + (i - 1) / 28, day = 1 + (i - 1) % 28;
        core += Reading("2022-" + std::to_string(month) + "-" + std::to_string(day), "3", "1");
    }
    const BoringData data = Parse(Minimal("2.00", kTitle, core));
    // ASSERT stops the test before strata[19] or rows.front() could index past the end.
    ASSERT_EQ(data.strata.size(), 20u);
    EXPECT_EQ(data.strata[19].name, "L20");
    ASSERT_EQ(data.rows.size(), 200u);
    EXPECT_EQ(data.rows.front(), Row(1, 1, 1, 0, 0, 1));
    EXPECT_EQ(data.rows.back(), Row(8, 4, 1, 0, 0, 1));
    // Readings are written in reverse, yet the kept ones start at January 1. The reader therefore
    // sorts by date before it cuts at 200, and the warning names the dropped date range.
    EXPECT_EQ(data.warnings, (std::vector<std::string>{
                                 "3 strata after the first 20 are left out: \"L21\" to 21 m, \"L22\" to 22 m, \"L23\" to 23 m",
                                 "5 water readings after the first 200 are left out: 2022-08-05 to 2022-08-09",
                             }));
}

TEST(BoringXml, ThousandsOfStrataLeftOutMakeOneShortLineEach) {
    std::string core;
    for (int i = 1; i <= 5000; ++i) {
        // Odd i keeps boundary i, so kept depths keep rising. Even i gets 0, which the reader
        // drops with a warning.
        const bool kept = i % 2 == 1;   // every other one has a boundary of 0, which cannot be kept
        core += "<土質岩種区分><土質岩種区分_下端深度>" + std::to_string(kept ? i : 0) +
                "</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>L" + std::to_string(i) +
                "</土質岩種区分_土質岩種区分1></土質岩種区分>";
    }
    // 2500 zero boundaries and 2500 usable strata. Three zero strata get their own line (#2 is the
    // first), and the remaining 2500 − 3 = 2497 share one summary line, giving 5 warnings. Of the
    // usable strata, L1 to L39 fill the 20 places and 2480 are dropped. That warning lists three
    // of them and ends with an ellipsis.
    const BoringData data = Parse(Minimal("2.00", kTitle, core));
    ASSERT_EQ(data.strata.size(), 20u);
    ASSERT_EQ(data.warnings.size(), 5u);
    EXPECT_EQ(data.warnings[0], "コア情報/土質岩種区分 #2: a lower boundary of 0 m cannot be kept; the stratum \"L2\" is left out");
    EXPECT_EQ(data.warnings[3], "2497 more strata with a lower boundary of 0 m or less are left out");
    EXPECT_EQ(data.warnings[4], "2480 strata after the first 20 are left out: \"L41\" to 41 m, \"L43\" to 43 m, "
                                "\"L45\" to 45 m, \u2026");
}

TEST(BoringXml, EncodingIsTakenFromTheBytes) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    // Each invalid case breaks a different UTF-8 rule. The CP932 form of katakana must also be
    // rejected, so such bytes are read as Shift-JIS.
    const Case cases[] = {
        {"plain ASCII", true},
        {"ボーリング", true},
        {*Utf8ToCp932("ボーリング"), false},
        {"\xC0\xAF", false},            // overlong "/"
        {"\xED\xA0\x80", false},        // a surrogate
        {"\xE3\x83", false},            // cut short
        {"\xF4\x90\x80\x80", false},    // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.utf8) << c.bytes;
    // A UTF-8 byte order mark is dropped, and CP932 bytes are converted to UTF-8.
    EXPECT_EQ(XmlBytesAsUtf8("\xEF\xBB\xBF<a/>"), "<a/>");
    EXPECT_EQ(XmlBytesAsUtf8(*Utf8ToCp932("<a>孔内水位</a>")), "<a>孔内水位</a>");
}

TEST(BoringXml, ReadsAFileAndNamesAMissingOne) {
    test::TempFolder folder;
    // The file is written as Shift-JIS, so reading from disk goes through the conversion too.
    test::WriteBoringXml(folder / "BED0001.XML", test::kBoringXml300, XmlBytes::ShiftJis);
    auto read = ReadBoringXml(folder / "BED0001.XML");
    ASSERT_TRUE(std::holds_alternative<BoringData>(read));
    EXPECT_EQ(std::get<BoringData>(read).bvno, "H3-1");
    auto missing = ReadBoringXml(folder / "none.XML");
    ASSERT_TRUE(std::holds_alternative<ReadError>(missing));
    // The error names the full path as given, not only the file name.
    EXPECT_EQ(std::get<ReadError>(missing).file, (folder / "none.XML").string());
    EXPECT_EQ(std::get<ReadError>(missing).reason, "file not found");
}

// The example README imports: delivered as Shift-JIS, DTD 4.00, three days
// of progress, and a dry hole after the first day standing at its bottom.
TEST(BoringXml, ExampleFileReadsAsReadmeDescribesIt) {
    // QUZERIN_EXAMPLES is a compile-time path to the examples folder.
    const std::filesystem::path example = std::filesystem::path(QUZERIN_EXAMPLES) / "BED0001.XML";
    const std::string bytes = test::ReadBytes(example);
    // Guards the premise: were the example re-saved as UTF-8, the Shift-JIS path would go untested
    // here.
    EXPECT_FALSE(IsValidUtf8(bytes)) << "the example is stored in Shift-JIS";
    EXPECT_NE(Cp932ToUtf8(bytes).find("<ボーリング情報 DTD_version=\"4.00\">"), std::string::npos);
    auto read = ReadBoringXml(example);
    // gtest evaluates the streamed reason only when the assertion fails, which is exactly when
    // read holds a ReadError.
    ASSERT_TRUE(std::holds_alternative<BoringData>(read)) << std::get<ReadError>(read).reason;
    const BoringData& data = std::get<BoringData>(read);
    EXPECT_EQ(data.dtdVersion, "4.00");
    EXPECT_EQ(data.bvno, "KB-3");
    EXPECT_FLOAT_EQ(data.BVdep, 12.0f);
    EXPECT_TRUE(data.warnings.empty());
    ASSERT_EQ(data.strata.size(), 4u);
    EXPECT_EQ(data.strata[2], (Stratum{7.8f, "砂礫"}));
    // This local Row hides the helper of the same name inside the test. The first day has only an
    // after-work reading, while days 10 and 11 each have a before-work and an after-work one, all
    // in month 6.
    struct Row {
        float day;
        int16_t afterWork;
        float hole, casing, level;
    } expected[] = {{9, 1, 4, 3, 4}, {10, 0, 4, 3, 3.85f}, {10, 1, 8, 6, 4.2f}, {11, 0, 8, 6, 4.05f}, {11, 1, 12, 10, 4.6f}};
    ASSERT_EQ(data.rows.size(), std::size(expected));
    for (size_t i = 0; i < data.rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data.rows[i].Bmonth, 6);
        EXPECT_EQ(data.rows[i].Bday, expected[i].day);
        EXPECT_EQ(data.rows[i].YuChk, expected[i].afterWork);
        EXPECT_FLOAT_EQ(data.rows[i].Bbdep, expected[i].hole);
        EXPECT_FLOAT_EQ(data.rows[i].Bcpdep, expected[i].casing);
        EXPECT_FLOAT_EQ(data.rows[i].Bwl, expected[i].level);
    }
}

TEST(BoringSurvey, ImportedDataReplacesTheTableAndTheStrata) {
    Settings settings;
    Survey survey;
    survey.Reset(settings);
    survey.strataFile = "other.CLM";
    // Row 20 holds earlier data that the import must clear, since B-2 fills only five rows.
    survey.rows[20] = Row(1, 1, 0, 0, 0, 1);
    BoringData data = Parse(test::kBoringXml210);
    ApplyBoringData(data, survey);
    EXPECT_EQ(survey.bvno, "B-2");
    EXPECT_FLOAT_EQ(survey.GLHigt, -1.5f);
    EXPECT_FLOAT_EQ(survey.BVdep, 10);
    EXPECT_EQ(survey.FilledRowCount(), 5);
    EXPECT_TRUE(survey.rows[20].isEmpty());
    // With five rows lastRowIndex stays at 14, while the 17-row and 200-row imports below raise it
    // to the row count.
    EXPECT_EQ(survey.lastRowIndex, 14);
    EXPECT_EQ(survey.strata[1], (Stratum{10, "粘土"}));
    EXPECT_EQ(survey.strata[2], Stratum{});
    EXPECT_TRUE(survey.strataLoadedOrEdited);
    // A strata file kept from the earlier survey would describe other strata, so the import clears
    // the name.
    EXPECT_EQ(survey.strataFile, "") << "the kept reference names another survey's strata";

    // The editor offers every imported row.
    data.rows.assign(kMostImportedReadings, Row(4, 1, 1, 0, 1, 0.5f));
    // kMostImportedReadings rows push lastRowIndex to 200, the same cap the reader keeps.
    ApplyBoringData(data, survey);
    EXPECT_EQ(survey.lastRowIndex, 200);
    data.rows.resize(17);
    ApplyBoringData(data, survey);
    EXPECT_EQ(survey.lastRowIndex, 17);
}

// Whatever survey was open before, an import starts from the settings; the
// file's scale and survey name are taken; the legend goes where it hides no
// reading.
TEST(BoringSurvey, AnImportedSurveyStartsFromTheSettingsAndKeepsItsLegendClear) {
    Settings settings;
    settings.Scale = "1/200";
    settings.scaleDenominator = 200;
    settings.DefLegend = 1;
    BoringData data = Parse(test::kBoringXml210);
    // Builds a new survey from the settings, so fields like the article, logging file, remarks and
    // title start from their defaults.
    Survey survey = SurveyFromBoringData(data, settings);
    EXPECT_EQ(survey.scaleText, "1/200");
    EXPECT_EQ(survey.TxtKiji, kNewSurveyArticle);
    EXPECT_EQ(survey.loggingFile, "");
    EXPECT_EQ(survey.remarks[0], RemarksEntry{});
    EXPECT_EQ(survey.surveyTitle, kNewSurveyTitle);
    // B-2 is 10 m deep; at 1/200 the holes of 6 and 10 m of its second and
    // fifth readings reach down to where the lower-left legend stands.
    EXPECT_EQ(ReadingsUnderLegend(survey, settings, 1), 2);
    // ReadingsUnderLegend counts readings hidden behind the legend in the given corner. Corner 1
    // hides two and corner 2 none, so OptHIchi moves from the settings' 1 to 2.
    EXPECT_EQ(ReadingsUnderLegend(survey, settings, 2), 0);
    EXPECT_EQ(survey.OptHIchi, 2);

    // A nonzero denominator from the file overrides the settings' 1/200, and the survey name
    // becomes the article.
    data.scaleDenominator = 100;
    data.surveyName = "○○川改修地質調査";
    survey = SurveyFromBoringData(data, settings);
    EXPECT_EQ(survey.scaleText, "1/100");
    EXPECT_EQ(survey.scaleDenominator, 100);
    EXPECT_EQ(survey.TxtKiji, "○○川改修地質調査");

    // Shallow readings leave the lower corners free: the settings' corner stays.
    for (DrillingRow& row : data.rows) {
        row.Bcpdep = 0;
        row.Bbdep = std::min(row.Bbdep, 1.0f);
        row.Bwl = 0.5f;
    }
    // No reading reaches a lower corner, so the settings' corner 1 stays.
    EXPECT_EQ(SurveyFromBoringData(data, settings).OptHIchi, 1);
    settings.DefLegend = 0;   // no legend stays no legend
    EXPECT_EQ(SurveyFromBoringData(data, settings).OptHIchi, 0);
}

TEST(StrataReference, SurveyWithStrataButNoStrataFileGetsTheFileBesideIt) {
    test::TempFolder folder;
    Survey survey;
    survey.strata[0] = {3, "砂"};
    survey.strataLoadedOrEdited = true;
    // The stem of the survey path gets ".CLM" even when the survey's own extension is lower case.
    EXPECT_EQ(NameStrataFileBeside(survey, folder / "b1.gwa"), std::nullopt);
    EXPECT_EQ(survey.strataFile, "b1.CLM");

    survey.strataFile = "kept.CLM";   // a survey that names its file keeps it
    EXPECT_EQ(NameStrataFileBeside(survey, folder / "b2.GWA"), std::nullopt);
    EXPECT_EQ(survey.strataFile, "kept.CLM");

    survey.strataFile.clear();
    test::WriteBytes(folder / "b3.CLM", "not strata at all\r\n");
    // A file of that name already exists and is not strata. The call returns a value other than
    // nullopt and leaves the name empty.
    EXPECT_NE(NameStrataFileBeside(survey, folder / "b3.GWA"), std::nullopt);
    EXPECT_EQ(survey.strataFile, "");

    survey.strata[0] = {};   // nothing to keep, nothing named
    EXPECT_EQ(NameStrataFileBeside(survey, folder / "b4.GWA"), std::nullopt);
    EXPECT_EQ(survey.strataFile, "");
}

}  // namespace
}  // namespace qz
