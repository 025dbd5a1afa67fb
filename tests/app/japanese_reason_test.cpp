/*
 * Checks that JapaneseReason turns the English reasons shown to users into Japanese. Known reasons
 * come back fully translated, including those with a quoted value, a reason nested in brackets, or
 * Japanese text inside them. An unknown reason keeps its English text after a Japanese lead-in.
 */
#include "app/common/japanese_reason.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Each case holds the whole expected Japanese sentence. A translation that left any English
// behind, such as a field name, or lost a quoted value, fails the comparison.
TEST(JapaneseReason, KnownReasonsAreTranslatedWholeFieldNamesIncluded) {
    struct Case {
        const char* english;
        const char* japanese;
    };
    const Case cases[] = {
        {"file not found", "ファイルが見つかりません。"},
        {"not a survey file", "地下水解析図のデータファイルではありません。"},
        {"the drilled depth is not a number: \"abc\"", "掘進長が数値ではありません: \"abc\""},
        {"the file ends before the month of a table row", "表の月の前でファイルが終わっています。"},
        {"the left margin is out of range", "左余白が範囲外の値です。"},
        {"not a survey file (the scale denominator is not a number: \"IHDR\")",
         "地下水解析図のデータファイルではありません。（縮尺が数値ではありません: \"IHDR\"）"},
        {"Permission denied", "アクセスが許可されていません。"},
        {"the character \"☃\" cannot be stored in Shift-JIS", "文字 \"☃\" はシフトJISで保存できません。"},
        {"remark 1 (0.00\u20131.20 m) does not fit; 礫混じり is not drawn",
         "備考欄の記事 1（0.00\u20131.20 m）が欄に収まりません。「礫混じり」は描かれていません。"},
        {"the name of stratum 3 (1.00\u20131.50 m) does not fit; 礫 (2) is not drawn",
         "地層 3 の名前（1.00\u20131.50 m）が欄に収まりません。「礫 (2)」は描かれていません。"},
    };
    for (const Case& c : cases) EXPECT_EQ(JapaneseReason(c.english).toStdString(), c.japanese) << c.english;
}

// The check is loose on purpose. It asks only for the lead-in at the start and the English
// somewhere after it, so the text joining them may change freely.
TEST(JapaneseReason, UnknownReasonKeepsItsTextAfterAJapaneseLeadIn) {
    const QString shown = JapaneseReason("something new went wrong");
    EXPECT_TRUE(shown.startsWith("読み込みまたは書き込みができませんでした")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("something new went wrong"));
}

}  // namespace
}  // namespace qz
