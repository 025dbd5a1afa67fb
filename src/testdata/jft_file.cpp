/*
 * Parses a JFT test file as text records. The tag picks the layout, the header is read by fixed
 * field positions with unread fields skipped, and then time and head pairs run to the end of the
 * text. JFT003 keeps the pipe diameter later in the header. Its heads come in metres and are
 * scaled here by 100. Its depths are negated once all points are read.
 */
#include "testdata/jft_file.h"

#include "common/text_record.h"

namespace qz {

namespace {

void SkipFields(TextRecordReader& in, int count) {
    for (int i = 0; i < count; ++i) in.text();
}

// A depth written upwards as a downward depth; a written 0 stays +0 so that
// it never shows as "-0".
float Downwards(float written) { return written == 0 ? 0.0f : -written; }

}  // namespace

std::variant<JftTest, ReadError> ParseJftTest(const std::string& text, const std::string& file) {
    TextRecordReader in(text);
    const std::string tag = in.text();
    const bool v3 = tag == "JFT003";
    if (!v3 && tag != "JFT001" && tag != "JFT002") return ReadError{file, "not a JFT test file (tag \"" + tag + "\")"};

    JftTest test;
    SkipFields(in, 5);
    test.methodFlag = in.int16();
    test.upperDepth = in.single();
    test.lowerDepth = in.single();
    SkipFields(in, v3 ? 4 : 2);
    SkipFields(in, 1);
    test.gaugeDepth = in.single();
    test.holeDiameter = in.single();
    if (v3)
        SkipFields(in, 1);
    else
        test.pipeDiameter = in.single();
    test.headOffset = in.single();
    SkipFields(in, 1);
    test.shapeFlag = in.int16();
    SkipFields(in, 2);
    test.firstPoint = in.int16();
    test.lastPoint = in.int16();
    SkipFields(in, 1);
    // JFT002 and JFT003 both carry two more fields here than JFT001.
    if (tag != "JFT001") SkipFields(in, 2);
    if (v3) {
        SkipFields(in, 2);
        test.pipeDiameter = in.single();
        SkipFields(in, 2);
    }
    // Overrun and truncation are checked once, after the whole header, so a short header is
    // reported here rather than at the field where it ran out.
    if (in.overrun() || in.truncated()) return ReadError{file, "the file ends inside its header"};

    while (!in.atEnd()) {
        // The count is checked before a point is read, so a file with exactly kJftMaxPoints points
        // is accepted.
        if (static_cast<int>(test.points.size()) == kJftMaxPoints)
            return ReadError{file, "more than " + std::to_string(kJftMaxPoints) + " data points"};
        JftPoint point;
        point.time = in.single();
        point.head = in.single();
        if (in.overrun() || in.truncated())
            return ReadError{file, "data point " + std::to_string(test.points.size() + 1) + " has no pressure head"};
        // The instrument writes depths upwards from the ground and heads in metres.
        if (v3) point.head *= 100.0f;
        test.points.push_back(point);
    }
    // With Downwards, a written −12.5 becomes 12.5 and a written 0 stays +0.
    if (v3) {
        test.upperDepth = Downwards(test.upperDepth);
        test.lowerDepth = Downwards(test.lowerDepth);
        test.gaugeDepth = Downwards(test.gaugeDepth);
    }
    return test;
}

std::variant<JftTest, ReadError> ReadJftTest(const std::filesystem::path& path) {
    auto text = ReadTextFile(path);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    return ParseJftTest(std::get<std::string>(text), path.string());
}

}  // namespace qz
