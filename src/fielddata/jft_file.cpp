/*
 * Reads one JFT test file into a JftTest and records its closing water level in a LevelStore.
 * ParseJftTest checks the tag, then reads the header by position: fields it does not keep are
 * passed over with skip, and the layout varies with the tag. It then reads time and head pairs
 * until the text ends, checks the three depths, and turns JFT003 values into positive depths and
 * centimetre heads. A reading is appended to source 2 only after every check has passed, so a
 * ReadError leaves `levels` unchanged. ReadJftTest loads the text from disk and hands it to
 * ParseJftTest.
 */
#include "fielddata/jft_file.h"

#include "common/depth_limit.h"
#include "common/text_escape.h"
#include "fielddata/level_store.h"
#include "fielddata/test_fields.h"
#include "platform/path_text.h"

#include <algorithm>

namespace qz {

namespace {

// A depth written upwards as a downward depth; a written 0 stays +0 so that
// it never shows as "-0".
float Downwards(float written) { return written == 0 ? 0.0f : -written; }

}  // namespace

std::variant<JftTest, ReadError> ParseJftTest(const std::string& text, const std::string& file, LevelStore& levels) {
    TestFieldReader in(text);
    const std::string tag = in.text("the first field");
    if (in.failed()) return ReadError{file, in.failure()};
    const bool v3 = tag == "JFT003";
    // Any other tag is rejected before a field of the header is stored.
    if (!v3 && tag != "JFT001" && tag != "JFT002") return ReadError{file, "not a JFT test file (tag " + QuotedExcerpt(tag) + ")"};

    JftTest test;
    in.skip(5, "the method flag");
    test.methodFlag = in.int16("the method flag");
    test.upperDepth = in.single("the upper depth");
    test.lowerDepth = in.single("the lower depth");
    // Four fields precede the gauge depth's extra skip in JFT003 and two in the older layouts, so
    // five or three fields are passed over in all.
    in.skip(v3 ? 4 : 2, "the gauge depth");
    in.skip(1, "the gauge depth");
    test.gaugeDepth = in.single("the gauge depth");
    test.holeDiameter = in.single("the hole diameter");
    // JFT003 keeps an unused field where the older layouts hold the pipe diameter; its pipe
    // diameter comes after the last point (see below).
    if (v3)
        in.skip(1, "the head offset");
    else
        test.pipeDiameter = in.single("the pipe diameter");
    test.headOffset = in.single("the head offset");
    in.skip(1, "the shape flag");
    test.shapeFlag = in.int16("the shape flag");
    in.skip(2, "the first point");
    test.firstPoint = in.int16("the first point");
    test.lastPoint = in.int16("the last point");
    in.skip(1, "the data");
    // JFT002 and JFT003 hold two more fields before the data than JFT001.
    if (tag != "JFT001") in.skip(2, "the data");
    if (v3) {
        in.skip(2, "the pipe diameter");
        test.pipeDiameter = in.single("the pipe diameter");
        in.skip(2, "the data");
    }

    // A data line is at least "0,0" and its line end.
    test.points.reserve(std::min<size_t>(text.size() / 5, kJftMaxPoints));
    // Reader errors are not checked inside the header; the first failure there also stops this
    // loop and is reported below.
    while (!in.failed() && !in.atEnd()) {
        const size_t number = test.points.size() + 1;
        // The check runs before point 2001 is read, so a file of exactly 2000 points is accepted.
        if (number > static_cast<size_t>(kJftMaxPoints))
            return ReadError{file, "more than " + std::to_string(kJftMaxPoints) + " data points"};
        JftPoint point;
        point.time = in.single(FieldName("the time of point ", static_cast<long>(number)));
        point.head = in.single(FieldName("the pressure head of point ", static_cast<long>(number)));
        // The instrument writes heads in metres.
        if (v3) point.head *= 100.0f;
        test.points.push_back(point);
    }
    if (in.failed()) return ReadError{file, in.failure()};
    // Depths are checked as written, before JFT003's change of sign.
    if (auto problem = DepthProblem(test.upperDepth, "the upper depth")) return ReadError{file, *problem};
    if (auto problem = DepthProblem(test.lowerDepth, "the lower depth")) return ReadError{file, *problem};
    if (auto problem = DepthProblem(test.gaugeDepth, "the gauge depth")) return ReadError{file, *problem};
    if (v3) {
        // For example, a written -12.5 becomes 12.5.
        test.upperDepth = Downwards(test.upperDepth);
        test.lowerDepth = Downwards(test.lowerDepth);
        test.gaugeDepth = Downwards(test.gaugeDepth);
    }
    // The direction is the method flag. For example, a gauge at 10 m with a last head of 250 cm
    // gives a level of 7.5.
    levels.Append(kJftSource, test.upperDepth, test.lowerDepth, test.methodFlag, test.FinalLevel());
    return test;
}

std::variant<JftTest, ReadError> ReadJftTest(const std::filesystem::path& path, LevelStore& levels) {
    auto text = ReadTestFileText(path);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    // The path is passed in UTF-8 so that it can name the file in error messages.
    return ParseJftTest(std::get<std::string>(text), Utf8FromPath(path), levels);
}

}  // namespace qz
