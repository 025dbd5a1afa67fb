#include "common/cp932.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Field files are mostly ASCII with CP932 texts between; two-byte
// characters whose second byte is an ASCII value ("表" is 95 5C, "ソ" 83 5C)
// must not be split where the ASCII passes through.
TEST(Cp932, MixedTextsComeBackWhole) {
    const std::string texts[] = {
        "plain ASCII \\ ~ 0,1.5\r\n",
        "\"表\",\"ソ\",\"能\",12.5\r\n\"ｽﾜﾌﾞ後回復\"\r\n",
        "表",
        "a表b",
        "ｿ\\ソ\\",
        "○○地区地下水調査,\"kΩ･cm\",①",
        "",
    };
    for (const std::string& utf8 : texts) {
        const std::optional<std::string> cp932 = Utf8ToCp932(utf8);
        ASSERT_TRUE(cp932) << utf8;
        EXPECT_EQ(Cp932ToUtf8(*cp932), utf8);
    }
}

// ASCII is passed over in whole words: a character found at any place
// within or after the first words, and at the very end, comes back whole.
TEST(Cp932, CharactersAtEveryPlaceAfterLongAsciiRuns) {
    for (size_t before = 0; before <= 17; ++before)
        for (size_t after : {0, 1, 7, 8, 9}) {
            const std::string utf8 = std::string(before, 'a') + "表" + std::string(after, 'z') + "ソ";
            const std::optional<std::string> cp932 = Utf8ToCp932(utf8);
            ASSERT_TRUE(cp932);
            EXPECT_EQ(Cp932ToUtf8(*cp932), utf8) << before << " " << after;
        }
}

TEST(Cp932, BadBytesBecomeReplacementCharactersAndTheRestSurvives) {
    const std::string replacement = "\xEF\xBF\xBD";
    // A lead byte before a line end, a lead byte at the very end, a byte no
    // character starts with.
    EXPECT_EQ(Cp932ToUtf8("a\x81\r\nb"), "a" + replacement + "\r\nb");
    EXPECT_EQ(Cp932ToUtf8("1,2\x95"), "1,2" + replacement);
    EXPECT_EQ(Cp932ToUtf8("x\xFF" "y"), "x" + replacement + "y");
    // A bad pair whose second byte starts a good pair.
    EXPECT_EQ(Cp932ToUtf8("\x81\x7F\x95\x5C!"), replacement + "\x7F" "表!");
}

// Where one character has several codes, or a character has none of its
// own, the code written is the one Windows writes; the codes read back are
// the characters Windows reads.
TEST(Cp932, WindowsChoicesOfCodes) {
    const struct {
        const char* utf8;
        const char* cp932;
    } written[] = {
        {"ⅰ", "\xFA\x40"},        // IBM extension, not the NEC-selected copy in row 0xEE
        {"纊", "\xFA\x5C"},        // likewise a kanji, whose trail byte is "\\"
        {"∵", "\x81\xE6"},        // the JIS code, not its NEC or IBM copies
        {"￢", "\x81\xCA"},
        {"¬", "\x81\xCA"},
        {"～", "\x81\x60"},
        {"〜", "\x81\x60"},
        {"¥", "\x5C"},
        {"‾", "\x7E"},
        {"—", "\x81\x5C"},
        {"―", "\x81\x5C"},
        {"ｱ", "\xB1"},
        {"\xEE\x80\x80", "\xF0\x40"},   // U+E000, the first user-defined character
    };
    for (const auto& c : written) EXPECT_EQ(Utf8ToCp932(c.utf8), std::string(c.cp932)) << c.utf8;

    const struct {
        const char* cp932;
        const char* utf8;
    } read[] = {
        {"\xEE\xEF", "ⅰ"}, {"\xFA\x40", "ⅰ"}, {"\x87\x9A", "∵"}, {"\x81\x60", "～"}, {"\x81\x5C", "―"},
        {"\x5C\x7E", "\\~"}, {"\xF0\x40", "\xEE\x80\x80"},
    };
    for (const auto& c : read) EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;

    // Single bytes that are no characters of their own.
    const std::string replacement = "\xEF\xBF\xBD";
    for (const char* bad : {"\x80", "\xA0", "\xFD", "\xFE", "\xFF"}) EXPECT_EQ(Cp932ToUtf8(bad), replacement);
}

// Characters without a code, and bytes that are no UTF-8, are refused and
// named, never dropped (a language tag too, which converters often drop).
TEST(Cp932, CharactersWithoutACodeAreRefusedAndNamed) {
    const struct {
        std::string utf8;
        std::string bad;
    } cases[] = {
        {"ab\xF3\xA0\x80\x81" "c", "\xF3\xA0\x80\x81"},   // U+E0001 LANGUAGE TAG
        {"表€", "€"},
        {"x\xC0\x80", "\xC0\x80"},                      // an overlong NUL
        {"x\xED\xA0\x80", "\xED\xA0\x80"},              // a surrogate
        {"x\xE3\x81", "\xE3\x81"},                      // cut off at the end
        {"x\xFF", "\xFF"},
    };
    for (const auto& c : cases) {
        std::string bad;
        EXPECT_FALSE(Utf8ToCp932(c.utf8, &bad)) << c.utf8;
        EXPECT_EQ(bad, c.bad) << c.utf8;
    }
}

}  // namespace
}  // namespace qz
