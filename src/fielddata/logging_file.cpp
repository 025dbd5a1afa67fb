/*
 * Reads groundwater logging files in two families. Tagged SDC files give the last depth index, run
 * numbers, run labels, then one row per point (its depth and ten values), and SDC003 adds a value
 * unit. The untagged old layout gives a borehole header with point and run counts, then values run
 * by run, and its depths are computed from the drilled depth. Both families check every depth
 * before succeeding. Only the old layout yields a LoggingBorehole, which the Survey overloads
 * write into the survey through ApplyLoggingBorehole. Texts cut during reading become warnings on
 * success.
 */
#include "fielddata/logging_file.h"

#include "common/depth_limit.h"
#include "document/survey.h"
#include "fielddata/test_fields.h"
#include "platform/path_text.h"

namespace qz {

namespace {

// For example, 900 points gives "900 depth points, more than the 801 the logging store holds".
std::string PointsBeyondStore(int count) {
    return std::to_string(count) + " depth points, more than the " + std::to_string(kLoggingMaxPointIndex + 1) +
           " the logging store holds";
}

FieldName Indexed(const char* field, int i) { return FieldName(field, i, ")"); }
FieldName ValueName(int j, int r) { return FieldName("value(", j, ", ", r, ")"); }

std::variant<LoggingData, ReadError> ParseTagged(TestFieldReader& in, const std::string& tag, const std::string& file) {
    LoggingData data;
    // Seven fields precede the last depth index.
    in.skip(4 + 3, "the last depth index");
    // This is N, the last index, not a count: -1 means no points.
    const int last = in.int16("the last depth index");
    in.skip(6, "the run numbers");
    for (int r = 0; r < kLoggingRuns; ++r) data.runNumber[r] = in.single(Indexed("run number(", r));
    for (int r = 0; r < kLoggingRuns; ++r) data.runLabel[r] = in.keptText(Indexed("run label(", r), "a run label");
    // The header is checked before the vectors are sized from `last`.
    if (in.failed()) return ReadError{file, in.failure()};
    if (last < -1) return ReadError{file, "last depth index " + std::to_string(last) + " is below zero"};
    // A last index of 800 (801 points) is accepted; 801 is reported as 802 points.
    if (last > kLoggingMaxPointIndex) return ReadError{file, PointsBeyondStore(last + 1)};

    // A last index of -1 gives empty vectors.
    data.depth.resize(last + 1);
    data.value.resize(last + 1);
    // The loop stops at the first failure; the error is returned after the SDC003 trailer.
    for (int j = 0; j <= last && !in.failed(); ++j) {
        data.depth[j] = in.single(Indexed("depth(", j));
        for (int r = 0; r < kLoggingRuns; ++r) data.value[j][r] = in.single(ValueName(j, r));
    }
    if (tag == "SDC003") {
        // 70 fields lie between the last row and the unit.
        in.skip(5 + 4 + 10 * 6 + 1, "the value unit");
        data.valueUnit = in.keptText("the value unit", "the value unit");
        in.skip(1, "the number after the value unit");
    }
    if (in.failed()) return ReadError{file, in.failure()};
    // Warnings are collected only for a file that parsed.
    data.warnings = in.CutTextWarnings(file);
    return data;
}

struct OldHeader {
    std::string boringNumber;
    float drilledDepth = 0;
};

std::variant<LoggingData, ReadError> ParseOld(TestFieldReader& in, const std::string& file, OldHeader& header) {
    LoggingData data;
    // The header is filled in even when a later read fails; the caller uses it only on success.
    header.boringNumber = in.keptText("the boring number", "the boring number");
    header.drilledDepth = in.single("the drilled depth");
    // Unlike the tagged last index, this is a count, so up to 801 is allowed.
    const int count = in.int16("the point count");
    const int runs = in.int16("the run count");
    data.runNumber[0] = in.single("run number(0)");
    const float startOffset = in.single("the start offset");
    if (in.failed()) return ReadError{file, in.failure()};
    if (count < 0) return ReadError{file, "point count " + std::to_string(count) + " is below zero"};
    if (count > kLoggingMaxPointIndex + 1) return ReadError{file, PointsBeyondStore(count)};
    if (runs < 0 || runs > kLoggingRuns)
        return ReadError{file, std::to_string(runs) + " runs; a logging file holds 0 to " + std::to_string(kLoggingRuns)};

    data.depth.resize(count);
    // Values start at zero, and runs at or beyond `runs` keep empty labels, so hasRun is false for
    // them.
    data.value.assign(count, LoggingRow{});
    // Values are stored run after run, each run covering every point, unlike the row-per-point
    // tagged layout.
    for (int r = 0; r < runs && !in.failed(); ++r) {
        data.runLabel[r] = in.keptText(Indexed("run label(", r), "a run label");
        for (int j = 0; j < count; ++j) data.value[j][r] = in.single(ValueName(j, r));
    }
    if (in.failed()) return ReadError{file, in.failure()};
    // Runs 1 to 9 all get kLoggingMissingRun, including those with labels.
    for (int r = 1; r < kLoggingRuns; ++r) data.runNumber[r] = kLoggingMissingRun;
    // The old instrument logged upwards from the hole bottom every 0.25 m.
    for (int j = 0; j < count; ++j)
        data.depth[j] = header.drilledDepth - (static_cast<float>(j) + startOffset) * 0.25f;
    data.warnings = in.CutTextWarnings(file);
    return data;
}


// The depths a logging file gives (the old layout's drilled depth becomes
// the survey's) must lie within what the drawings can show.
std::optional<std::string> LoggingDepthProblemIn(const LoggingData& data) {
    // The first depth that cannot be drawn is reported.
    for (size_t j = 0; j < data.depth.size(); ++j)
        if (!IsDrawableDepth(data.depth[j]))
            return DepthProblem(data.depth[j], Indexed("depth", static_cast<int>(j)).str());
    return std::nullopt;
}

}  // namespace

std::variant<LoggingData, ReadError> ParseLoggingFile(const std::string& text, const std::string& file,
                                                      std::optional<LoggingBorehole>& borehole) {
    // Resetting first means a failed parse never leaves a borehole from an earlier call.
    borehole.reset();
    TestFieldReader in(text);
    const std::string tag = in.text("the first field");
    if (in.failed()) return ReadError{file, in.failure()};
    // Tagged files name no borehole, so `borehole` stays empty for them.
    if (tag == "SDC001" || tag == "SDC002" || tag == "SDC003") {
        auto result = ParseTagged(in, tag, file);
        if (auto* data = std::get_if<LoggingData>(&result))
            if (auto problem = LoggingDepthProblemIn(*data)) return ReadError{file, *problem};
        return result;
    }

    OldHeader header;
    auto result = ParseOld(in, file, header);
    if (auto* data = std::get_if<LoggingData>(&result)) {
        // The drilled depth is checked before the computed depths. The borehole is set only after
        // both checks pass.
        if (auto problem = DepthProblem(header.drilledDepth, "the drilled depth")) return ReadError{file, *problem};
        if (auto problem = LoggingDepthProblemIn(*data)) return ReadError{file, *problem};
        borehole = LoggingBorehole{header.boringNumber, header.drilledDepth};
    }
    return result;
}

void ApplyLoggingBorehole(const LoggingBorehole& borehole, Survey& survey) {
    survey.bvno = borehole.bvno;
    survey.BVdep = borehole.drilledDepth;
    // The depth range runs from 0 to the drilled depth.
    survey.logging.depthRange = {0, 0, borehole.drilledDepth};
}

std::variant<LoggingData, ReadError> ParseLoggingFile(const std::string& text, const std::string& file, Survey& survey) {
    std::optional<LoggingBorehole> borehole;
    auto result = ParseLoggingFile(text, file, borehole);
    // The survey changes only for an old-format file that parsed and passed the depth checks.
    if (borehole) ApplyLoggingBorehole(*borehole, survey);
    return result;
}

std::variant<LoggingData, ReadError> ReadLoggingFile(const std::filesystem::path& path,
                                                     std::optional<LoggingBorehole>& borehole) {
    // Reset here as well, so a file that cannot be read leaves no borehole.
    borehole.reset();
    auto text = ReadTestFileText(path);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    return ParseLoggingFile(std::get<std::string>(text), Utf8FromPath(path), borehole);
}

std::variant<LoggingData, ReadError> ReadLoggingFile(const std::filesystem::path& path, Survey& survey) {
    std::optional<LoggingBorehole> borehole;
    auto result = ReadLoggingFile(path, borehole);
    if (borehole) ApplyLoggingBorehole(*borehole, survey);
    return result;
}

}  // namespace qz
