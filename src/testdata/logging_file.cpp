/*
 * Parses a logging file in a tagged layout (SDC001 to SDC003) or an untagged old one. Tagged files
 * give the last depth index, run numbers and labels, then each depth with its row of values;
 * SDC003 also adds a value unit. Old files give a point count and a run count, then each run's
 * label and value column, and their depths are computed. Only the old layout writes the boring
 * number, drilled depth and depth range into the survey.
 */
#include "testdata/logging_file.h"

#include "common/text_record.h"
#include "document/survey.h"

namespace qz {

namespace {

void SkipFields(TextRecordReader& in, int count) {
    for (int i = 0; i < count; ++i) in.text();
}

bool EndedEarly(TextRecordReader& in) { return in.overrun() || in.truncated(); }

std::string PointsBeyondStore(int count) {
    return std::to_string(count) + " depth points, more than the " + std::to_string(kLoggingMaxPointIndex + 1) +
           " the logging store holds";
}

std::variant<LoggingData, ReadError> ParseTagged(TextRecordReader& in, const std::string& tag, const std::string& file) {
    LoggingData data;
    SkipFields(in, 4);
    SkipFields(in, 3);
    const int last = in.int16();
    SkipFields(in, 6);
    for (float& number : data.runNumber) number = in.single();
    for (std::string& label : data.runLabel) label = in.text();
    if (EndedEarly(in)) return ReadError{file, "the file ends inside its header"};
    // A last index of −1 means no points. Anything below that is refused, and anything above
    // kLoggingMaxPointIndex would not fit the store.
    if (last < -1) return ReadError{file, "last depth index " + std::to_string(last) + " is below zero"};
    if (last > kLoggingMaxPointIndex) return ReadError{file, PointsBeyondStore(last + 1)};

    data.depth.resize(last + 1);
    data.value.resize(last + 1);
    for (int j = 0; j <= last; ++j) {
        data.depth[j] = in.single();
        for (float& v : data.value[j]) v = in.single();
        if (EndedEarly(in)) return ReadError{file, "the file ends at depth point " + std::to_string(j)};
    }
    if (tag == "SDC003") {
        SkipFields(in, 5 + 4 + 10 * 6 + 1);
        data.valueUnit = in.text();
        in.text();
        if (EndedEarly(in)) return ReadError{file, "the file ends before the value unit"};
    }
    return data;
}

struct OldHeader {
    std::string boringNumber;
    float drilledDepth = 0;
};

std::variant<LoggingData, ReadError> ParseOld(TextRecordReader& in, const std::string& file, OldHeader& header) {
    LoggingData data;
    header.boringNumber = in.text();
    header.drilledDepth = in.single();
    const int count = in.int16();
    const int runs = in.int16();
    data.runNumber[0] = in.single();
    const float startOffset = in.single();
    if (EndedEarly(in)) return ReadError{file, "the file ends inside its header"};
    if (count < 0) return ReadError{file, "point count " + std::to_string(count) + " is below zero"};
    if (count > kLoggingMaxPointIndex + 1) return ReadError{file, PointsBeyondStore(count)};
    if (runs < 0 || runs > kLoggingRuns)
        return ReadError{file, std::to_string(runs) + " runs; a logging file holds 0 to 10"};

    data.depth.resize(count);
    // Every row starts as a default LoggingRow, so runs beyond `runs` keep default values.
    data.value.assign(count, LoggingRow{});
    for (int r = 0; r < runs; ++r) {
        data.runLabel[r] = in.text();
        for (int j = 0; j < count; ++j) data.value[j][r] = in.single();
        if (EndedEarly(in)) return ReadError{file, "the file ends inside run " + std::to_string(r)};
    }
    // Only the first run's number comes from the file. The rest are marked missing, even when more
    // runs were read.
    for (int r = 1; r < kLoggingRuns; ++r) data.runNumber[r] = kLoggingMissingRun;
    // The old instrument logged upwards from the hole bottom every 0.25 m.
    for (int j = 0; j < count; ++j)
        data.depth[j] = header.drilledDepth - (static_cast<float>(j) + startOffset) * 0.25f;
    return data;
}

}  // namespace

std::variant<LoggingData, ReadError> ParseLoggingFile(const std::string& text, const std::string& file, Survey& survey) {
    TextRecordReader in(text);
    const std::string tag = in.text();
    // An empty text overruns on its very first field, so it is reported as empty rather than as a
    // bad header.
    if (in.overrun()) return ReadError{file, "the file is empty"};
    if (tag == "SDC001" || tag == "SDC002" || tag == "SDC003") return ParseTagged(in, tag, file);

    OldHeader header;
    auto result = ParseOld(in, file, header);
    // The survey changes only when an old file parsed completely; a failed read leaves it as it
    // was.
    if (std::holds_alternative<LoggingData>(result)) {
        survey.bvno = header.boringNumber;
        survey.BVdep = header.drilledDepth;
        survey.logging.depthRange = {0, 0, header.drilledDepth};
    }
    return result;
}

std::variant<LoggingData, ReadError> ReadLoggingFile(const std::filesystem::path& path, Survey& survey) {
    auto text = ReadTextFile(path);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    return ParseLoggingFile(std::get<std::string>(text), path.string(), survey);
}

}  // namespace qz
