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

}  // namespace
}  // namespace qz
