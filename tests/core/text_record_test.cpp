/*
 * Checks the comma-separated record reader and writer and the CP932 conversions. The reader hands
 * out one field per call as text, single or int16, and sets an overrun flag when asked for a field
 * past the end. The writer chains field calls and ends each line with CR LF.
 */
#include "common/cp932.h"
#include "common/text_record.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(TextRecord, QuotedTextsRunAcrossLineBreaksAndCommas) {
    TextRecordReader r("\"QZR004\",\"B-1\",25.5,.5\r\n\"line one,\r\nline two\",3\r\n");
    EXPECT_EQ(r.text(), "QZR004");
    EXPECT_EQ(r.text(), "B-1");
    EXPECT_FLOAT_EQ(r.single(), 25.5f);
    EXPECT_FLOAT_EQ(r.single(), 0.5f);
    EXPECT_EQ(r.text(), "line one,\r\nline two");
    EXPECT_EQ(r.int16(), 3);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.overrun());
    // Being at the end does not set overrun. One read past the last field does.
    r.text();
    EXPECT_TRUE(r.overrun());
}

TEST(TextRecord, UnquotedFieldsDropSurroundingBlanks) {
    TextRecordReader r(" 1.5E+1 , -2 ,\"\"\r\n");
    EXPECT_FLOAT_EQ(r.single(), 15.0f);
    EXPECT_EQ(r.int16(), -2);
    EXPECT_EQ(r.text(), "");
}

TEST(TextRecord, WriterEndsLinesWithCrLfAndReplacesQuotes) {
    TextRecordWriter w;
    w.text("a\"b").single(2.5f).int16(7).endLine().text("").endLine();
    EXPECT_EQ(w.str(), "\"a＂b\",2.5,7\r\n\"\"\r\n");
}

TEST(Cp932, RoundTripsWindowsCharacters) {
    std::string text = "～－①ｱ髙";
    auto bytes = Utf8ToCp932(text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Cp932ToUtf8(*bytes), text);
    std::string bad;
    EXPECT_FALSE(Utf8ToCp932("ok😀", &bad));
    EXPECT_EQ(bad, "😀");
}

}  // namespace
}  // namespace qz
