// The window's import names what it could not read, and what it changed, in
// Japanese; element paths stay as the file writes them.
#include "app/common/japanese_import_reason.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Each English reason or warning of the reader gets a Japanese sentence; element paths, quoted
// values, dates and numbers carry over unchanged, while the sentence around them is reordered, so
// "3 strata after the first 20" becomes "最初の 20 層より後の 3 層".
TEST(JapaneseImportReason, EveryReasonAndWarningOfTheReaderIsJapanese) {
    struct Case {
        const char *english, *japanese;
    };
    // Errors come first, then warnings, as the comment inside the list marks.
    const Case cases[] = {
        {"not an XML file: Start-end tags mismatch (line 3)", "XMLファイルではありません（3行目: Start-end tags mismatch）。"},
        {"not boring exchange data: the root element is svg, not ボーリング情報",
         "ボーリング交換用データではありません（ルート要素が ボーリング情報 ではなく svg です）。"},
        {"ボーリング情報 has no DTD_version attribute", "ボーリング情報 に DTD_version 属性がありません。"},
        {"標題情報/調査基本情報/ボーリング名 is missing", "標題情報/調査基本情報/ボーリング名 がありません。"},
        {"コア情報/岩石土区分 #1/岩石土区分_下端深度 is empty", "コア情報/岩石土区分 #1/岩石土区分_下端深度 が空欄です。"},
        {"コア情報/土質岩種区分 #1/土質岩種区分_下端深度 is not a number: \"2,5\"",
         "コア情報/土質岩種区分 #1/土質岩種区分_下端深度 が数値ではありません: \"2,5\""},
        {"コア情報/孔内水位 #2/孔内水位_測定年月日 is not a date (YYYY-MM-DD): \"2023-02-30\"",
         "コア情報/孔内水位 #2/孔内水位_測定年月日 が日付（YYYY-MM-DD）ではありません: \"2023-02-30\""},
        {"コア情報/孔内水位 #1/孔内水位_測定月 is not a whole number: \"x\"",
         "コア情報/孔内水位 #1/孔内水位_測定月 が整数ではありません: \"x\""},
        {"コア情報/孔内水位 #1: 1999-13-1 is not a date", "コア情報/孔内水位 #1: 1999-13-1 は日付ではありません。"},
        {"the elevation is not a finite number", "孔口標高が有限の数値ではありません。"},
        {"the hole depth of water reading 3 200000 m is beyond ±100000 m",
         "3番目の水位測定の掘削深度 200000 m は ±100000 m を超えています。"},
        {"file not found", "ファイルが見つかりません。"},
        {"cannot be opened", "開けません。"},
        // Warnings.
        {"標題情報/ボーリング基本情報/孔口標高 is empty; 0 is taken", "標題情報/ボーリング基本情報/孔口標高 が空欄のため、0 としました。"},
        {"コア情報/孔内水位 #2/孔内水位_掘削状況コード is missing; the reading counts as taken after work",
         "コア情報/孔内水位 #2/孔内水位_掘削状況コード がないため、作業後の測定としました。"},
        {"コア情報/孔内水位 #1/孔内水位_掘削状況コード \"5\" is no known code; the reading counts as taken after work",
         "コア情報/孔内水位 #1/孔内水位_掘削状況コード の \"5\" は不明なコードのため、作業後の測定としました。"},
        {"3 strata after the first 20 are left out: \"L21\" to 21 m, \"L22\" to 22 m",
         "最初の 20 層より後の 3 層を除きました: \"L21\"（下端 21 m）, \"L22\"（下端 22 m）"},
        {"5 water readings after the first 200 are left out: 2022-08-05 to 2022-08-09",
         "最初の 200 件より後の水位測定 5 件（2022-08-05～2022-08-09）を除きました。"},
        {"標題情報/ボーリング基本情報/表示縮尺 \"1/1000\" is no scale from 1/50 to 1/500; the scale of the settings is taken",
         "標題情報/ボーリング基本情報/表示縮尺 の \"1/1000\" は 1/50～1/500 の縮尺ではないため、設定の縮尺としました。"},
    };
    // toStdString gives UTF-8, comparable with the literals; the English text is printed when a
    // case fails.
    for (const Case& c : cases) EXPECT_EQ(JapaneseImportReason(c.english).toStdString(), c.japanese) << c.english;
}

}  // namespace
}  // namespace qz
