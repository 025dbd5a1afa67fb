// The section plan: the level choices the user types and the section file
// that keeps the plan.
#include "section/section_file.h"
#include "temp_folder.h"

#include "common/cp932.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using Pick = LevelChoice::Pick;
using Time = LevelChoice::Time;

// Accepts "last", "first" with surrounding spaces trimmed, and "month/day" with an optional
// ":before" or ":after". Keywords keep their case, so "Last" is refused. Days are checked against
// the month, which lets 2/29 pass and refuses 2/30. The empty text, other separators and other
// suffixes are refused. A default LevelChoice is "last".
TEST(SectionLevelChoice, ReadsTheFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<LevelChoice> choice;
    };
    const Case cases[] = {
        {"last", LevelChoice{}},
        {" first ", LevelChoice{Pick::kFirst, 0, 0, Time::kAny}},
        {"7/12", LevelChoice{Pick::kDay, 7, 12, Time::kAny}},
        {"7/12:before", LevelChoice{Pick::kDay, 7, 12, Time::kBeforeWork}},
        {"12/31:after", LevelChoice{Pick::kDay, 12, 31, Time::kAfterWork}},
        {"2/29", LevelChoice{Pick::kDay, 2, 29, Time::kAny}},
        {"2/30", std::nullopt},
        {"13/1", std::nullopt},
        {"7/12:noon", std::nullopt},
        {"7-12", std::nullopt},
        {"Last", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLevelChoice(c.text), c.choice) << c.text;
        if (c.choice) {
            // Every accepted choice must survive being written by LevelChoiceText and parsed
            // again.
            EXPECT_EQ(ParseLevelChoice(LevelChoiceText(*c.choice)), c.choice) << c.text;
        }
    }
}

SectionPlan ExamplePlan() {
    SectionPlan plan;
    plan.title = "A測線 地下水位断面図";
    plan.horizontalScale = 500;
    plan.verticalScale = 100;
    plan.level = *ParseLevelChoice("6/10:before");
    // The entries cover a backslash path, a fractional distance, and a name holding a comma and
    // space that has no distance.
    plan.boreholes = {{"KB-1.GWA", 0}, {"sub\\KB-2.GWA", 35.25}, {"BED, 0001.XML", std::nullopt}};
    return plan;
}

TEST(SectionFile, WritesTheDocumentedLinesAndReadsThemBack) {
    const SectionPlan plan = ExamplePlan();
    const std::string text = SectionFileText(plan);
    // Lines end in CRLF. They are the quoted tag QZRSEC1, the quoted title, the horizontal and
    // vertical scales, the quoted level choice, then one line per borehole with its quoted name, a
    // comma and its distance. A missing distance leaves the field after the comma empty.
    EXPECT_EQ(text,
              "\"QZRSEC1\"\r\n\"A測線 地下水位断面図\"\r\n500,100\r\n\"6/10:before\"\r\n\"KB-1.GWA\",0\r\n"
              "\"sub\\KB-2.GWA\",35.25\r\n\"BED, 0001.XML\",\r\n");
    auto read = ParseSectionText(text, "x.SEC");
    ASSERT_TRUE(std::holds_alternative<SectionPlan>(read)) << std::get<ReadError>(read).reason;
    EXPECT_EQ(std::get<SectionPlan>(read), plan);

    test::TempFolder folder;
    // A successful write returns no error. The copy holds the same text encoded as CP932 by hand,
    // so both files must read back to the same plan.
    ASSERT_FALSE(WriteSectionFile(folder / "現場.SEC", plan));
    test::WriteBytes(folder / "copy.SEC", *Utf8ToCp932(text));
    auto fromFile = ReadSectionFile(folder / "現場.SEC");
    ASSERT_TRUE(std::holds_alternative<SectionPlan>(fromFile));
    EXPECT_EQ(std::get<SectionPlan>(fromFile), plan);
    EXPECT_EQ(std::get<SectionPlan>(ReadSectionFile(folder / "copy.SEC")), plan);
}

TEST(SectionFile, RefusesWhatIsNoSectionFileOrBreaksOne) {
    const std::string head = "\"QZRSEC1\"\r\n\"t\"\r\n1000,200\r\n\"last\"\r\n";
    struct Case {
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"10,15,\"KB-1.GWA\",1\r\n", "not a section file"},
        {"\"QZRSEC1\"\r\n\"t\"\r\n", "ends before"},
        {"\"QZRSEC1\"\r\n\"t\"\r\n1000\r\n\"last\"\r\n", "two whole scales"},
        {"\"QZRSEC1\"\r\n\"t\"\r\n1000,5\r\n\"last\"\r\n", "vertical scale 1/5"},
        {"\"QZRSEC1\"\r\n\"t\"\r\n1000,200\r\n\"latest\"\r\n", "no level choice"},
        {head + "\"KB-1.GWA\",12m\r\n", "distance \"12m\""},
        {head + "\"KB-1.GWA\",nan\r\n", "distance \"nan\""},
        {head + "\"KB-1.GWA\",1,2\r\n", "line 5"},
        {head + "\"KB-1.GW", "ends inside a quoted text"},
    };
    for (const Case& c : cases) {
        auto read = ParseSectionText(c.text, "x.SEC");
        ASSERT_TRUE(std::holds_alternative<ReadError>(read)) << c.text;
        EXPECT_NE(std::get<ReadError>(read).reason.find(c.reason), std::string::npos)
            << c.text << " gave: " << std::get<ReadError>(read).reason;
    }
}

TEST(SectionFile, EntriesAreTakenFromTheSectionFilesFolder) {
    // A relative entry, with backslash as its separator, is joined to the section file's folder.
    // An absolute entry is kept as it is.
    EXPECT_EQ(ResolveSectionEntry("sub\\KB-2.GWA", "/site/line/A.SEC"), std::filesystem::path("/site/line/sub/KB-2.GWA"));
    EXPECT_EQ(ResolveSectionEntry("/data/KB-1.GWA", "/site/A.SEC"), std::filesystem::path("/data/KB-1.GWA"));
}

}  // namespace
}  // namespace qz
