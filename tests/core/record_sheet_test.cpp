/*
 * Checks the drawing of the water-level record sheet by recording every call that DrawRecordSheet
 * makes on a RecordingSurface. The surface wraps a FixedMetricsSurface, so text widths are
 * predictable. Recorded coordinates are in millimetres with y growing downwards and are the same
 * at any magnification. The helpers below pick text ops by content or by their top edge; table row
 * j of a page has its top at 33.5 + 6j. The tests cover the fixed form, the 30-row pages, which
 * cells a reading fills, water-level alignment, the article area, the print prompt and the
 * JSON-lines export.
 */
#include "sheet/record_sheet.h"

#include "chart/fixed_metrics_surface.h"
#include "chart/recording_surface.h"
#include "document/survey.h"
#include "settings/settings.h"
#include "sheet/record_sheet_jsonl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qz {
namespace {

constexpr double kMmPerPoint = FixedMetricsSurface::kMillimetresPerPoint;
// The width of a text of single-byte characters at 10.5 pt by the fixed rule.
double HalfWidthText(int characters) { return characters * 10.5 * kMmPerPoint / 2; }

// Holds one page's recorded ops and answers queries about them in drawing order.
struct RecordedSheet {
    std::vector<RecordedOp> ops;

    std::vector<RecordedOp> Texts(const std::string& text) const {
        std::vector<RecordedOp> found;
        for (const RecordedOp& op : ops)
            if (op.kind == RecordedOp::kText && op.text == text) found.push_back(op);
        return found;
    }
    // The texts whose top is at `top`, left to right as drawn.
    std::vector<RecordedOp> TextsOnLine(double top) const {
        std::vector<RecordedOp> found;
        for (const RecordedOp& op : ops)
            if (op.kind == RecordedOp::kText && std::fabs(op.y1 - top) < 1e-6) found.push_back(op);
        return found;
    }
    // Row 0 of a page is at 33.5 and row 29 at 207.5; only the strings are kept, so a test can
    // compare a whole row at once.
    std::vector<std::string> TextsOnRow(int j) const {
        std::vector<std::string> texts;
        for (const RecordedOp& op : TextsOnLine(33.5 + 6 * j)) texts.push_back(op.text);
        return texts;
    }
    int Count(RecordedOp::Kind kind) const {
        int n = 0;
        // Adds the comparison as 0 or 1.
        for (const RecordedOp& op : ops) n += op.kind == kind;
        return n;
    }
};

// The recorder divides by the parameters' magnification and keeps y downwards, so printed and
// preview sheets give comparable ops; the default is printing with a printer offset of 0.
RecordedSheet Record(const Survey& survey, const Settings& settings, int page,
                     const SheetParameters& parameters = SheetParameters::Printing(0)) {
    FixedMetricsSurface metrics;
    RecordingSurface recorder(metrics, parameters.magnification, VerticalAxis::kDownwards);
    DrawRecordSheet(survey, settings, recorder, parameters, page);
    return {recorder.Ops()};
}

// A survey of 25 m whose table holds the given rows (month, day, after work,
// casing depth, hole depth, level), offering rows 0 to `lastRowIndex`.
Survey SheetSurvey(std::initializer_list<DrillingRow> rows, int lastRowIndex = kFirstLastRowIndex) {
    Survey survey;
    survey.bvno = "KB-1";
    survey.BVdep = 25;
    survey.GLHigt = 0;
    survey.TxtKiji = "";
    int i = 0;
    // Fills rows from index 0 in the order given and leaves the rest of the table as it was.
    for (const DrillingRow& row : rows) survey.rows[i++] = row;
    survey.lastRowIndex = static_cast<int16_t>(lastRowIndex);
    return survey;
}

// `n` readings at the finished depth, one a day, through month boundaries
// every 30 days (days 1 to 30).
Survey ReadingsSurvey(int n, int lastRowIndex) {
    Survey survey = SheetSurvey({}, lastRowIndex);
    for (int i = 0; i < n; ++i)
        survey.rows[i] = {static_cast<float>(4 + i / 30), static_cast<float>(1 + i % 30), 0, 0, 25, 2};
    return survey;
}

TEST(RecordSheet, FixedFormAtPrintingParameters) {
    Survey survey = SheetSurvey({});
    survey.GLHigt = 48.35f;
    auto sheet = Record(survey, Settings{}, 1);

    auto title = sheet.Texts("孔内水位測定記録");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_DOUBLE_EQ(title[0].x1, 55);
    EXPECT_DOUBLE_EQ(title[0].y1, -8);
    EXPECT_DOUBLE_EQ(title[0].size, 16);
    EXPECT_EQ(title[0].font, "ＭＳ ゴシック");

    // Frames at the printing frame width; every other line 1 pixel.
    std::vector<RecordedOp> boxes, thick, thin;
    for (const RecordedOp& op : sheet.ops) {
        if (op.kind == RecordedOp::kBox) boxes.push_back(op);
        // A width of 3 marks the thick rules; all other lines are counted as thin.
        if (op.kind == RecordedOp::kLine) (op.width == 3 ? thick : thin).push_back(op);
    }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(std::vector<double>({boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
              std::vector<double>({0, 0, 150, 18}));
    EXPECT_EQ(std::vector<double>({boxes[1].x1, boxes[1].y1, boxes[1].x2, boxes[1].y2}),
              std::vector<double>({0, 20, 150, 241}));
    EXPECT_EQ(boxes[0].width, 3);
    // The thick rules close the column headings at 32 and the table body at 212.
    ASSERT_EQ(thick.size(), 2u);
    EXPECT_DOUBLE_EQ(thick[0].y1, 32);
    EXPECT_DOUBLE_EQ(thick[1].y1, 212);
    // Two header rules, the header's value column, 29 row lines, 5 column dividers.
    ASSERT_EQ(thin.size(), 2u + 1 + 29 + 5);
    // Index 3 is the first row line at 38. The 29 row lines step 6 mm up to 206 at index 31. Index
    // 32 is the first column divider, at x 15 from 20 to 212.
    EXPECT_DOUBLE_EQ(thin[3].y1, 38);
    EXPECT_DOUBLE_EQ(thin[31].y1, 206);
    EXPECT_DOUBLE_EQ(thin[32].x1, 15);
    EXPECT_DOUBLE_EQ(thin[32].y1, 20);
    EXPECT_DOUBLE_EQ(thin[32].y2, 212);

    // Centred texts start 1.75 mm per character left of their centre.
    const struct { const char* text; double x, top; } placed[] = {
        {"ボーリング番号", 22.5 - 1.75 * 7, 1.5}, {"掘　削　深　さ", 22.5 - 1.75 * 7, 7.5},
        {"孔　口　標　高", 22.5 - 1.75 * 7, 13.5}, {"月", 7.5 - 1.75, 22},
        {"日", 22.5 - 1.75, 22},                  {"作業の前後", 42.5 - 1.75 * 5, 22},
        {"ケーシング深度", 70 - 1.75 * 7, 22},     {"孔底深度", 100 - 1.75 * 4, 22},
        {"孔内水位", 132.5 - 1.75 * 4, 22},        {"KB-1", 55, 1.5},
        {"25.00 ｍ", 60 - 1.83 * 2, 7.5},          {"48.35 ｍ", 60 - 1.83 * 2, 13.5},
        {"(1/1)", 140, -4},
    };
    for (const auto& p : placed) {
        auto found = sheet.Texts(p.text);
        ASSERT_EQ(found.size(), 1u) << p.text;
        EXPECT_NEAR(found[0].x1, p.x, 1e-9) << p.text;
        EXPECT_NEAR(found[0].y1, p.top, 1e-9) << p.text;
        EXPECT_DOUBLE_EQ(found[0].size, 10.5) << p.text;
    }
    // The unit label heads the casing, hole and level columns; the third is centred on 132.5 with
    // six full-width characters, on the heading's second line at 27.
    auto units = sheet.Texts("（ＧＬ－ｍ）");
    ASSERT_EQ(units.size(), 3u);
    EXPECT_NEAR(units[2].x1, 132.5 - 1.75 * 6, 1e-9);
    EXPECT_DOUBLE_EQ(units[2].y1, 27);
}

TEST(RecordSheet, ElevationOfZeroIsLeftBlank) {
    auto sheet = Record(SheetSurvey({}), Settings{}, 1);
    EXPECT_TRUE(sheet.Texts("0.00 ｍ").empty());
    // The elevation line holds just its label once the value is blank.
    EXPECT_TRUE(sheet.TextsOnLine(13.5).size() == 1u);   // only the label
}

TEST(RecordSheet, PreviewDrawsTheSameSheetMagnifiedWithThinnerFrames) {
    Survey survey = ReadingsSurvey(3, 14);
    auto printed = Record(survey, Settings{}, 1);
    auto preview = Record(survey, Settings{}, 1, SheetParameters::Preview(0.5));
    // Op for op, the preview must match the printed sheet in position and size, so magnification
    // only changes frame width.
    ASSERT_EQ(preview.ops.size(), printed.ops.size());
    for (size_t i = 0; i < printed.ops.size(); ++i) {
        EXPECT_NEAR(preview.ops[i].x1, printed.ops[i].x1, 1e-9);
        EXPECT_NEAR(preview.ops[i].y1, printed.ops[i].y1, 1e-9);
        EXPECT_NEAR(preview.ops[i].size, printed.ops[i].size, 1e-9);
    }
    // The second op is a frame box, drawn 2 wide in preview against 3 when printing.
    EXPECT_EQ(preview.ops[1].kind, RecordedOp::kBox);
    EXPECT_EQ(preview.ops[1].width, 2);
}

TEST(RecordSheet, PrintingMovesTheOriginByTheWholeMillimetresOfThePrinterOffset) {
    EXPECT_DOUBLE_EQ(SheetParameters::Printing(0).LeftOffset, 40);
    // Only whole millimetres of the offset count: 3.7 moves the left edge from 40 to 37.
    EXPECT_DOUBLE_EQ(SheetParameters::Printing(3.7).LeftOffset, 37);
    EXPECT_DOUBLE_EQ(SheetParameters::Printing(3.7).BaseOffset, 25);
    EXPECT_EQ(SheetParameters::Printing(3.7).frameWidth, 3);
    EXPECT_DOUBLE_EQ(SheetParameters::Preview(0.4).LeftOffset, 40);
}

TEST(RecordSheet, PageCountFollowsTheRowsTheTableOffers) {
    // Each page holds 30 rows, so the count is lastRowIndex / 30 + 1; for example, index 200
    // offers 201 rows and gives 7 pages.
    const struct { int lastRowIndex, pages; } cases[] = {{14, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 3}, {200, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(SheetPageCount(SheetSurvey({}, c.lastRowIndex)), c.pages) << c.lastRowIndex;
    }
    EXPECT_EQ(PageIndicator(1, 2), "(1/2)");
}

TEST(RecordSheet, ThirtyReadingsFillOnePageAndTheSecondShowsTheFormOnly) {
    // Index 30 is offered, so there are two pages even though only indices 0 to 29 hold readings.
    Survey survey = ReadingsSurvey(30, 30);
    auto first = Record(survey, Settings{}, 1);
    EXPECT_EQ(first.TextsOnRow(0), (std::vector<std::string>{"4", "1", "前", "2.00"}));
    // Row 29 keeps month 4 and is alone, finished, uncased and unchanged, so only its day and
    // level appear.
    EXPECT_EQ(first.TextsOnRow(29), (std::vector<std::string>{"30", "2.00"}));
    EXPECT_EQ(first.Texts("(1/2)").size(), 1u);

    auto second = Record(survey, Settings{}, 2);
    EXPECT_EQ(second.Texts("(2/2)").size(), 1u);
    // The second page still draws both frames and its indicator, but no row text.
    for (int j = 0; j < 30; ++j) EXPECT_TRUE(second.TextsOnRow(j).empty()) << j;
    EXPECT_EQ(second.Count(RecordedOp::kBox), 2);
}

TEST(RecordSheet, ReadingThirtyOneOpensPageTwoWithItsMonthAgain) {
    Survey survey = ReadingsSurvey(31, 30);
    // Forces month 4 so the only reason to show the month is that the row opens a page.
    survey.rows[30].Bmonth = 4;   // the same month as the reading before it
    auto second = Record(survey, Settings{}, 2);
    auto row = second.TextsOnLine(33.5);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].text, "4");
    // Month and day are right-aligned at 9.5 and 24.5, one 1.83 mm step per digit.
    EXPECT_NEAR(row[0].x1, 9.5 - 1.83, 1e-9);
    EXPECT_EQ(row[1].text, "1");
    EXPECT_NEAR(row[1].x1, 24.5 - 1.83, 1e-9);
}

TEST(RecordSheet, MonthIsShownWhereItChanges) {
    Survey survey = SheetSurvey({{4, 29, 0, 0, 25, 2}, {4, 30, 0, 0, 25, 2}, {5, 1, 0, 0, 25, 2}, {10, 2, 0, 0, 25, 2}});
    auto sheet = Record(survey, Settings{}, 1);
    // Row 1 shares row 0's month, so the month is omitted; row 2 changes to 5 and shows it.
    EXPECT_EQ(sheet.TextsOnRow(1), (std::vector<std::string>{"30", "2.00"}));
    EXPECT_EQ(sheet.TextsOnRow(2), (std::vector<std::string>{"5", "1", "2.00"}));
    auto october = sheet.Texts("10");
    ASSERT_EQ(october.size(), 1u);
    // The two-digit month 10 starts two steps left of 9.5.
    EXPECT_NEAR(october[0].x1, 9.5 - 1.83 * 2, 1e-9);
}

TEST(RecordSheet, WorkLabelsAndDepthsOnlyWhereTheReadingNeedsThem) {
    Survey survey = SheetSurvey({
        {4, 1, 0, 0, 10, 1},      // row 0: always labelled; unfinished hole: depths
        {4, 1, 1, 0, 10, 2},      // same day as row 0: labelled; unfinished: depths
        {4, 2, 0, 0, 25, 3},      // depths changed: label and depths
        {4, 3, 0, 0, 25, 4},      // alone, finished, uncased, unchanged: nothing
        {4, 4, 0, 0, 25, 5},      // same day as the next row: label only
        {4, 4, 1, 0, 25, 6},      // same day as the previous row: label only
        {4, 5, 1, 3.5f, 25, 7},   // cased: label and depths
    });
    auto sheet = Record(survey, Settings{}, 1);
    using Row = std::vector<std::string>;
    EXPECT_EQ(sheet.TextsOnRow(0), (Row{"4", "1", "前", "0.00", "10.00", "1.00"}));
    EXPECT_EQ(sheet.TextsOnRow(1), (Row{"1", "後", "0.00", "10.00", "2.00"}));
    EXPECT_EQ(sheet.TextsOnRow(2), (Row{"2", "前", "0.00", "25.00", "3.00"}));
    EXPECT_EQ(sheet.TextsOnRow(3), (Row{"3", "4.00"}));
    EXPECT_EQ(sheet.TextsOnRow(4), (Row{"4", "前", "5.00"}));
    EXPECT_EQ(sheet.TextsOnRow(5), (Row{"4", "後", "6.00"}));
    EXPECT_EQ(sheet.TextsOnRow(6), (Row{"5", "後", "3.50", "25.00", "7.00"}));

    // The work label is centred on 42.5, 1.75 mm per full-width character.
    auto label = sheet.TextsOnLine(33.5 + 6 * 4)[1];
    EXPECT_NEAR(label.x1, 42.5 - 1.75, 1e-9);
    auto casing = sheet.TextsOnLine(33.5 + 6 * 6)[2];
    // Depths align on their integer digits: "3.50" starts one step left of 72 and "25.00" two
    // steps left of 102, so the decimal points line up.
    EXPECT_NEAR(casing.x1, 72 - 1.83, 1e-9);
    auto hole = sheet.TextsOnLine(33.5 + 6 * 6)[3];
    EXPECT_NEAR(hole.x1, 102 - 1.83 * 2, 1e-9);
}

TEST(RecordSheet, WaterLevelTexts) {
    Settings settings;
    settings.Datanasi = "－";
    settings.Suiinasi = "なし";
    Survey survey = SheetSurvey({
        {4, 1, 0, 0, 25, -0.25f},
        {4, 2, 0, 0, 25, kNoLevel},
        {4, 3, 0, 0, 12.5f, 12.5f},
        {4, 4, 0, 0, 25, 1.5f},
        {4, 5, 0, 0, 25, 123.45f},
    });
    auto sheet = Record(survey, settings, 1);
    // Full-width text measures one em at 10.5 pt and half-width text half an em; each level must
    // end at x 138.
    const double em = 10.5 * kMmPerPoint;
    const struct { int row; const char* text; double width; } cases[] = {
        {0, "0.25+", HalfWidthText(5)},
        {1, "－", em},
        {2, "なし", 2 * em},
        {3, "1.50", HalfWidthText(4)},
        {4, "123.45", HalfWidthText(6)},   // as wide as "000.00": still right-aligned
    };
    for (const auto& c : cases) {
        auto row = sheet.TextsOnLine(33.5 + 6 * c.row);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.back().text, c.text);
        EXPECT_NEAR(row.back().x1, 138 - c.width, 1e-9) << c.text;
    }
}

TEST(RecordSheet, WaterLevelWiderThanAnyNumberStartsHalfwayOut) {
    Settings settings;
    settings.Datanasi = "データなし";
    Survey survey = SheetSurvey({{4, 1, 0, 0, 25, kNoLevel}});
    auto sheet = Record(survey, settings, 1);
    auto level = sheet.Texts("データなし");
    ASSERT_EQ(level.size(), 1u);
    // Five full-width characters; the start is 138 minus the mean of this width and
    // HalfWidthText(5), for example 138 − (18.52 + 9.26) / 2 ≈ 124.11 mm.
    const double width = 5 * 10.5 * kMmPerPoint;
    EXPECT_NEAR(level[0].x1, 138 - (width + HalfWidthText(5)) / 2, 1e-9);
}

TEST(RecordSheet, PageEndsAtTheFirstEmptyRow) {
    // Day 0 marks row 1 empty, so drawing stops there and row 2 is skipped despite its data.
    Survey survey = SheetSurvey({{4, 1, 0, 0, 25, 1}, {4, 0, 0, 0, 25, 2}, {4, 3, 0, 0, 25, 3}});
    auto sheet = Record(survey, Settings{}, 1);
    EXPECT_FALSE(sheet.TextsOnRow(0).empty());
    EXPECT_TRUE(sheet.TextsOnRow(1).empty());
    EXPECT_TRUE(sheet.TextsOnRow(2).empty());
}

TEST(RecordSheet, LastPageOfAFullTableStopsAtRowTwoHundred) {
    Survey survey = ReadingsSurvey(kTableRows, kMaxRowIndex);
    auto last = Record(survey, Settings{}, 7);
    // Page 7 starts at index 180, so its row 20 is index 200 and row 21 lies past the table.
    EXPECT_FALSE(last.TextsOnRow(20).empty());   // row 200
    EXPECT_TRUE(last.TextsOnRow(21).empty());
}

TEST(RecordSheet, ArticleFlowsByCharacterAndIsCutAtTheBottomOfItsArea) {
    Survey survey = SheetSurvey({});
    // A first line ended by a break, then far more than the area holds.
    survey.TxtKiji = "記事\n" + std::string(400, 'a');
    auto sheet = Record(survey, Settings{}, 1);
    std::vector<RecordedOp> characters;
    for (const RecordedOp& op : sheet.ops)
        if (op.kind == RecordedOp::kText && op.y1 >= 214) characters.push_back(op);
    ASSERT_GE(characters.size(), 3u);
    EXPECT_EQ(characters[0].text, "記");
    EXPECT_DOUBLE_EQ(characters[0].x1, 3);
    EXPECT_DOUBLE_EQ(characters[0].y1, 214);
    // A full-width character advances one em; the line break then moves "a" to x 3 on the next
    // line, 4.5 mm lower.
    EXPECT_NEAR(characters[1].x1, 3 + 10.5 * kMmPerPoint, 1e-9);
    EXPECT_EQ(characters[2].text, "a");
    EXPECT_DOUBLE_EQ(characters[2].x1, 3);
    EXPECT_DOUBLE_EQ(characters[2].y1, 218.5);

    const double step = HalfWidthText(1);
    // No character starts right of 147; six lines of 4.5 mm fit, the seventh would start at 241.
    double lastTop = 0;
    int lastLine = 0;
    for (const RecordedOp& c : characters) {
        EXPECT_LE(c.x1, 147 + 1e-9);
        lastTop = std::max(lastTop, c.y1);
        lastLine += c.y1 == 218.5;
    }
    EXPECT_DOUBLE_EQ(lastTop, 236.5);
    // A line of "a" holds every character that starts at or left of 147.
    EXPECT_EQ(lastLine, static_cast<int>(std::floor((147 - 3) / step)) + 1);
    // The area is cut after six lines, so fewer than the 400 characters are drawn.
    EXPECT_LT(characters.size() - 2, 400u);
}

TEST(RecordSheet, PrintQuestionAsksForA4PortraitUnlessSet) {
    const struct { int paper, orientation; const char* text; } cases[] = {
        {9, 1, "Ａ４サイズ(縦)で印刷します。(1/2)"},
        {9, 2, "用紙設定をしてください(Ａ４縦)。このまま印刷しますか。(1/2)"},
        {8, 1, "用紙設定をしてください(Ａ４縦)。このまま印刷しますか。(1/2)"},
    };
    // Only paper 9 with orientation 1 gets the plain notice; any other pair asks for A4 portrait
    // first, and both end with the page indicator.
    for (const auto& c : cases) EXPECT_EQ(SheetPrintQuestion(c.paper, c.orientation, 1, 2), c.text);
}

TEST(RecordSheet, JsonLinesOpenEveryPageAndKeepYDownwards) {
    Survey survey = ReadingsSurvey(31, 30);
    FixedMetricsSurface metrics;
    const std::string lines = RecordSheetJsonLines(survey, Settings{}, metrics, SheetParameters::Printing(0));
    // Each page opens with a page op carrying its number and the page count, the first at the very
    // start.
    const size_t first = lines.find(R"({"op":"page","page":1,"count":2})");
    const size_t second = lines.find(R"({"op":"page","page":2,"count":2})");
    EXPECT_EQ(first, 0u);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(lines.find(R"x("text":"(1/2)")x"), second);
    EXPECT_GT(lines.find(R"x("text":"(2/2)")x"), second);
    // The title keeps y −8 and the table box 20 to 241, so the export does not flip y; whole
    // numbers print without decimals.
    EXPECT_NE(lines.find(R"({"op":"text","x":55,"y":-8,"text":"孔内水位測定記録","font":"ＭＳ ゴシック","size":16,)"),
              std::string::npos);
    EXPECT_NE(lines.find(R"({"op":"box","x1":0,"y1":20,"x2":150,"y2":241,"color":[0,0,0],"width":3,"style":0})"),
              std::string::npos);
}

}  // namespace
}  // namespace qz
