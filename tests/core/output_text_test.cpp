// Texts as they leave the program: valid UTF-8 whatever bytes came in, no
// control characters, and no cell a spreadsheet would run as a formula.
#include "common/output_text.h"
#include "common/text_escape.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(OutputText, EveryTextBecomesValidUtf8AndShiftJisNamesReadAsJapanese) {
    struct Case {
        std::string bytes, expected;
    } cases[] = {
        {"KB-1.GWA", "KB-1.GWA"},
        {"地点A.GWA", "地点A.GWA"},                          // UTF-8 as it is
        {"\x92\x6E\x93\x5F" "A.GWA", "地点A.GWA"},            // Shift-JIS bytes of a name unpacked on Linux
        {"a\x81 b", "a\xEF\xBF\xBD b"},                       // neither: the bad byte shows
        {"\xEF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},             // a cut sequence
        {"\x85\x40\xC0\xAF", "\xEF\xBF\xBD@\xEF\xBF\xBD\xEF\xBF\xBD"},   // an overlong "/" is no UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidUtf8(c.bytes), c.expected) << c.bytes;
        EXPECT_TRUE(IsValidUtf8(ValidUtf8(c.bytes)));
    }
    EXPECT_EQ(CellText(std::string("run\0A\tB\r\nC\x7F", 11)), "run\xEF\xBF\xBD" "A B  C\xEF\xBF\xBD");
    EXPECT_EQ(JsonString("\x92\x6E\x93\x5F"), "\"地点\"");
    EXPECT_EQ(JsonString(std::string("a\0b\n", 4)), "\"a\xEF\xBF\xBD" "b\\n\"");
}

TEST(OutputText, FormulaLookingTextCellsGetAnApostropheAndNumbersStayAsTheyAre) {
    struct Case {
        std::string text, field;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcmd", "' cmd"},
        {"-3", "-3"},
        {"+1.5E-3", "+1.5E-3"},
        {"KB-1", "KB-1"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvTextField(c.text), c.field) << c.text;
    EXPECT_EQ(CsvField("=1+1"), "=1+1") << "a number column is written as it is";
}

}  // namespace
}  // namespace qz
