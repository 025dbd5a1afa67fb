// The drilling water-level table: display, entry and change rules, scrolling
// and the row commands.
#include "app/main/drilling_table.h"
#include "main_window_fixture.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QSignalSpy>

namespace qz {
namespace {

class DrillingTableTest : public MainWindowTest {
protected:
    Survey& survey() { return window->survey(); }
    // VScroll1's value is the top row plus 14, as the tests below show: 15 gives top row 1 and 200
    // gives 186.
    QScrollBar* scrollBar() { return Find<QScrollBar>("VScroll1"); }
    // Rows 0 to count - 1 hold month 5, day r + 1 and depths that grow with r.
    void FillRows(int count, int lastRowIndex) {
        // Every row is emptied first, so rows from count on hold nothing; row 3, for example,
        // becomes month 5, day 4, check 1, Bcpdep 3, Bbdep 3.5, Bwl 0.75.
        survey().rows.fill(DrillingRow{});
        for (int r = 0; r < count; ++r)
            survey().rows[r] = {5, float(r + 1), int16_t(r % 2), float(r), float(r) + 0.5f, float(r) * 0.25f};
        survey().lastRowIndex = int16_t(lastRowIndex);
        ShowTable();
    }
    void ShowTable() { window->findChild<DrillingTable*>()->ShowFromTop(); }
};

// Depths show two decimals, rounded (3.456 shows 3.46), kNoLevel shows empty, a day of 0 under a
// month shows "0", and a row with nothing shows empty cells.
TEST_F(DrillingTableTest, RowsAreShownWithTheirFormats) {
    survey().rows[0] = {4, 12, 1, 2.5f, 3.456f, kNoLevel};
    survey().rows[1] = {4, 0, 0, 1, 2, 1.5f};   // month without day: empty, but still shown
    ShowTable();
    EXPECT_EQ(Text(Cell("Bmonth", 0)), "4");
    EXPECT_EQ(Text(Cell("Bday", 0)), "12");
    EXPECT_TRUE(Find<QCheckBox>(Cell("YuChk", 0))->isChecked());
    EXPECT_EQ(Text(Cell("Bcpdep", 0)), "2.50");
    EXPECT_EQ(Text(Cell("Bbdep", 0)), "3.46");
    EXPECT_EQ(Text(Cell("Bwl", 0)), "");
    EXPECT_EQ(Text(Cell("Bday", 1)), "0");
    EXPECT_EQ(Text(Cell("Bwl", 1)), "1.50");
    EXPECT_EQ(Text(Cell("Bmonth", 2)), "");
    // Shown values are taken back as shown.
    EXPECT_FLOAT_EQ(survey().rows[0].Bbdep, 3.46f);
    // All rows fit on the lines, so the scroll bar is disabled.
    EXPECT_FALSE(scrollBar()->isEnabled());
}

TEST_F(DrillingTableTest, EnteringEmptyCellsCopiesFromTheLineAbove) {
    Type(Cell("Bmonth", 2), "6");
    Type(Cell("Bcpdep", 2), "1.5");
    Type(Cell("Bbdep", 2), "3");
    Focus(Cell("Bmonth", 3));
    Focus(Cell("Bcpdep", 3));
    Focus(Cell("Bbdep", 3));
    EXPECT_EQ(Text(Cell("Bmonth", 3)), "6");
    EXPECT_EQ(Text(Cell("Bcpdep", 3)), "1.50");
    EXPECT_EQ(Text(Cell("Bbdep", 3)), "3.00");
    EXPECT_FLOAT_EQ(survey().rows[3].Bbdep, 3);
    // Line 0 has nothing above it.
    Focus(Cell("Bcpdep", 0));
    EXPECT_EQ(Text(Cell("Bcpdep", 0)), "");
}

struct DayCase {
    const char* line1;
    const char* line2;
    const char* line3;
};

TEST_F(DrillingTableTest, DayFollowsTheTwoLinesAbove) {
    // Worked cases: 5 then 5 gives 6, 5 then 6 gives 6, 31 then 31 gives 1, and two empty days
    // give 1.
    const DayCase cases[] = {{"5", "5", "6"}, {"5", "6", "6"}, {"31", "31", "1"}, {"", "", "1"}};
    for (const DayCase& c : cases) {
        // FillRows(0, 14) empties the table between cases, so no case sees the previous one's
        // days.
        FillRows(0, 14);
        for (int line = 1; line <= 3; ++line) Type(Cell("Bmonth", line), "7");
        Type(Cell("Bday", 1), c.line1);
        Type(Cell("Bday", 2), c.line2);
        Focus(Cell("Bday", 3));
        EXPECT_EQ(Text(Cell("Bday", 3)), c.line3) << c.line1 << "," << c.line2;
    }
    // Without a month the day is cleared.
    Type(Cell("Bday", 5), "9");
    Focus(Cell("Bday", 6));
    Focus(Cell("Bday", 5));
    EXPECT_EQ(Text(Cell("Bday", 5)), "");
}

TEST_F(DrillingTableTest, WaterLevelRules) {
    Type(Cell("Bbdep", 0), "4.5");
    // "*" copies the line's own Bbdep, 4.50, into the level.
    Type(Cell("Bwl", 0), "*");
    EXPECT_EQ(Text(Cell("Bwl", 0)), "4.50");
    EXPECT_FLOAT_EQ(survey().rows[0].Bwl, 4.5f);
    // The spy counts the table's Refused signals; each carries the reason as its first argument.
    QSignalSpy refused(window->findChild<DrillingTable*>(), &DrillingTable::Refused);
    Type(Cell("Bwl", 0), "5");   // deeper than the hole
    EXPECT_EQ(Text(Cell("Bwl", 0)), "");
    EXPECT_FLOAT_EQ(survey().rows[0].Bwl, kNoLevel);
    ASSERT_EQ(refused.count(), 1);   // and the window says why
    EXPECT_TRUE(refused.at(0).at(0).toString().contains("掘削深さ 4.50 m より深い"));
    Type(Cell("Bwl", 0), "-0.8");   // above ground
    Leave();
    EXPECT_EQ(Text(Cell("Bwl", 0)), "-0.80");
    EXPECT_FLOAT_EQ(survey().rows[0].Bwl, -0.8f);
    // Delete on the entered level clears it back to kNoLevel.
    Focus(Cell("Bwl", 0));
    Key(Qt::Key_Delete);
    EXPECT_FLOAT_EQ(survey().rows[0].Bwl, kNoLevel);
}

TEST_F(DrillingTableTest, EnterWalksTheLineThenOpensTheNextRowAtTheBottom) {
    Focus(Cell("Bmonth", 13));
    for (const char* expected : {"Bday_13", "YuChk_13", "Bcpdep_13", "Bbdep_13", "Bwl_13", "Bmonth_14"}) {
        Key(Qt::Key_Return);
        EXPECT_EQ(Focused(), expected);
    }
    Focus(Cell("Bwl", 14));
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), "Bmonth_14");
    EXPECT_EQ(survey().lastRowIndex, 15);
    EXPECT_TRUE(scrollBar()->isEnabled());
    EXPECT_EQ(scrollBar()->value(), 15);
    EXPECT_EQ(window->findChild<DrillingTable*>()->TopRow(), 1);
}

TEST_F(DrillingTableTest, EnterAtTheBottomKeepsALargerTable) {
    FillRows(30, 40);
    Focus(Cell("Bwl", 14));
    Key(Qt::Key_Return);
    EXPECT_EQ(survey().lastRowIndex, 40);
    EXPECT_EQ(Text(Cell("Bday", 14)), "16");   // row 15 on line 14
}

TEST_F(DrillingTableTest, ArrowsScrollOnlyWithinTheTable) {
    FillRows(17, 16);
    Focus(Cell("Bbdep", 14));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);   // the table offers rows up to 16 only
    EXPECT_EQ(Focused(), "Bbdep_14");
    EXPECT_EQ(Text(Cell("Bday", 14)), "17");
    EXPECT_EQ(window->findChild<DrillingTable*>()->TopRow(), 2);
    Focus(Cell("Bbdep", 1));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), "Bbdep_0");
    EXPECT_EQ(Text(Cell("Bday", 0)), "1");
    scrollBar()->setValue(16);
    EXPECT_EQ(Text(Cell("Bday", 0)), "3");
}

TEST_F(DrillingTableTest, InsertAndDeleteRowsAtTheCurrentLine) {
    FillRows(20, 20);
    Focus(Cell("Bday", 2));
    Click("CmdIns");
    EXPECT_EQ(survey().lastRowIndex, 21);
    EXPECT_TRUE(survey().rows[2].isEmpty());
    EXPECT_FLOAT_EQ(survey().rows[3].Bday, 3);
    EXPECT_FLOAT_EQ(survey().rows[20].Bday, 20);
    EXPECT_EQ(Focused(), "Bmonth_2");
    EXPECT_EQ(Text(Cell("Bmonth", 2)), "5");   // entered again: month from above

    // The first delete removes the inserted empty row and the second removes old row 2, so row 2
    // shows day 4 and the freed last row is emptied.
    Focus(Cell("Bday", 2));
    Click("CmdDel");
    Focus(Cell("Bday", 2));
    Click("CmdDel");
    EXPECT_EQ(survey().lastRowIndex, 19);
    EXPECT_FLOAT_EQ(survey().rows[2].Bday, 4);
    EXPECT_TRUE(survey().rows[20].isEmpty());
}

TEST_F(DrillingTableTest, DeletingFromTheSmallestTableKeepsItsSize) {
    // In the smallest table (lastRowIndex 14), delete shifts the rows up but keeps the size,
    // emptying row 14.
    FillRows(15, 14);
    Focus(Cell("Bday", 0));
    Click("CmdDel");
    EXPECT_EQ(survey().lastRowIndex, 14);
    EXPECT_FLOAT_EQ(survey().rows[0].Bday, 2);
    EXPECT_EQ(survey().rows[14].Bmonth, 0);
}

TEST_F(DrillingTableTest, TableNeverGrowsBeyondRow200) {
    // 201 rows fill rows 0 to 200, the most the table holds.
    FillRows(201, 200);
    auto* table = window->findChild<DrillingTable*>();
    scrollBar()->setValue(200);
    EXPECT_EQ(table->TopRow(), 186);
    Focus(Cell("Bwl", 14));
    Key(Qt::Key_Return);
    EXPECT_EQ(survey().lastRowIndex, 200);
    EXPECT_EQ(table->TopRow(), 186);
    Focus(Cell("Bday", 3));
    Click("CmdIns");   // row 200 holds a reading: nothing is pushed out
    EXPECT_EQ(survey().lastRowIndex, 200);
    EXPECT_FLOAT_EQ(survey().rows[189].Bday, 190);
    EXPECT_FLOAT_EQ(survey().rows[200].Bday, 201);
    // With row 200 empty, the next insert at row 189 shifts rows 189 to 199 down one, so old row
    // 199 (day 200) becomes row 200.
    survey().rows[200] = {};
    Focus(Cell("Bday", 3));
    Click("CmdIns");
    EXPECT_EQ(survey().lastRowIndex, 200);
    EXPECT_TRUE(survey().rows[189].isEmpty());
    EXPECT_FLOAT_EQ(survey().rows[200].Bday, 200);
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// One typed entry, with the cell's text after leaving it and the value then stored in row 0.
struct CellCase {
    const char* column;
    const char* typed;
    const char* shown;   // after leaving
    float stored;
};

TEST_F(DrillingTableTest, CellsTakeFullWidthInputAndRefuseWhatIsNoNumber) {
    FillRows(1, 14);   // row 0: 5/1, casing 0.00, hole 0.50, level 0.00
    // Picks row 0's field by column name; any name other than the first four gives Bwl.
    auto stored = [this](const QString& column) {
        const DrillingRow& row = survey().rows[0];
        return column == "Bmonth" ? row.Bmonth : column == "Bday" ? row.Bday : column == "Bcpdep" ? row.Bcpdep
             : column == "Bbdep"  ? row.Bbdep  : row.Bwl;
    };
    // The cases run in order on one row, each from what the one before left: "abc" and "2.5m" keep
    // 2.55, "＊" copies the 25.50 the first case stored, and "1.2.3" keeps -1.20. Full-width digits
    // and signs read like ASCII ones, and spaces around a number are ignored.
    const CellCase cases[] = {
        {"Bbdep", "２５．５", "25.50", 25.5f},   {"Bwl", "２．５５", "2.55", 2.55f},
        {"Bwl", "abc", "2.55", 2.55f},         {"Bwl", "2.5m", "2.55", 2.55f},
        {"Bwl", "", "", kNoLevel},             {"Bwl", "＊", "25.50", 25.5f},
        {"Bcpdep", "－１．２", "-1.20", -1.2f}, {"Bcpdep", "1.2.3", "-1.20", -1.2f},
        {"Bbdep", " 3 ", "3.00", 3},           {"Bmonth", "１２", "12", 12},
        {"Bday", "abc", "1", 1},               {"Bday", "３", "3", 3},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.typed);
        Focus(Cell(c.column, 0));   // selects the text: what is typed replaces it
        // For the empty case, Delete clears the selected text, since typing nothing would leave it
        // in place.
        if (!*c.typed) Key(Qt::Key_Delete);
        test::TypeText(QApplication::focusWidget(), QString::fromUtf8(c.typed));
        Leave();
        QApplication::processEvents();
        EXPECT_EQ(Text(Cell(c.column, 0)), QString::fromUtf8(c.shown));
        EXPECT_FLOAT_EQ(stored(c.column), c.stored);
    }
}

// A Bbdep of "abc" is refused once: the focus returns to the cell, which shows its old 0.50, and
// the row keeps 0.5.
TEST_F(DrillingTableTest, RefusedCellRestoresTheRowAndIsSelectedAgain) {
    FillRows(1, 14);
    QSignalSpy refused(window->findChild<DrillingTable*>(), &DrillingTable::Refused);
    Type(Cell("Bbdep", 0), "abc");
    Leave();
    QApplication::processEvents();
    EXPECT_EQ(Focused(), Cell("Bbdep", 0));
    EXPECT_EQ(Text(Cell("Bbdep", 0)), "0.50");
    EXPECT_FLOAT_EQ(survey().rows[0].Bbdep, 0.5f);
    EXPECT_EQ(refused.count(), 1);
}

}  // namespace
}  // namespace qz
