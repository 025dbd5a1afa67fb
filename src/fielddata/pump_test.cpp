/*
 * Parses a pumping or injection test file field by field through TestFieldReader, and its first
 * field decides the layout. The header fields come first, then the row counts are checked, then
 * the tables are read. Only a file read to its end with valid depths goes on to append to the
 * level store, so a file that fails leaves the store unchanged. Last, PumpRows is turned into the
 * index of the last pumping row.
 */
#include "fielddata/pump_test.h"

#include "common/depth_limit.h"
#include "common/number_format.h"
#include "fielddata/level_store.h"
#include "fielddata/test_fields.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <cmath>

namespace qz {

namespace {

// A stored row count must be a whole number the table can hold.
bool CheckRowCount(TestFieldReader& in, float count, int capacity, const char* name) {
    // A failure from an earlier field is kept as the reported one, rather than overwritten by a
    // message about the count.
    if (in.failed()) return false;
    // This rejects NaN, negative and fractional counts and counts above the capacity, such as 2.5
    // or capacity + 1.
    if (!(count >= 0) || count != std::floor(count) || count > capacity) {
        in.fail(std::string(name) + " " + FormatSingle(count) + " is not a row count from 0 to " +
                std::to_string(capacity));
        return false;
    }
    return true;
}

}  // namespace

std::variant<CurrentTest, ReadError> ParsePumpTest(const std::string& text, const std::string& file,
                                                   const Settings& settings, LevelStore& levels) {
    TestFieldReader in(text);
    CurrentTest t;
    const std::string tag = in.text("the first field");
    const bool aqt002 = tag == "AQT002";
    const bool aqt001 = tag == "AQT001";
    // Any other first field means the untagged layout, in which that field was the test name and
    // is simply passed over.
    const bool tagged = aqt002 || aqt001;

    // In an untagged file the first field was the test name; tagged files
    // follow their tag with the title and the name.
    if (tagged) in.skip(2, "the title and name");
    t.TopDepth = in.single("TopDepth");
    t.BottomDepth = in.single("BottomDepth");
    t.StaticLevel = in.single("StaticLevel");
    t.PumpLevel = in.single("PumpLevel");
    t.PumpRows = in.single("PumpRows");
    t.RecRows = in.single("RecRows");
    t.TestKind = in.int16("TestKind");
    t.FitWindow = in.single("FitWindow");
    if (tagged) {
        t.Method = in.int16("Method");
        t.QText = in.keptText("QText", "the discharge text");
        t.KMantissa = in.keptText("KMantissa", "the coefficient mantissa");
        t.KExponent = in.keptText("KExponent", "the coefficient exponent");
        in.skip(4, "the four texts of line 5");
        in.skip(1, "the comment");
    } else {
        // Untagged files hold no method, so the calculation method comes from the settings.
        t.Method = settings.KeisanShiki;
    }
    // The counts bound the loops below, so they are checked before any table is read and a bad
    // count cannot index past a table.
    if (!CheckRowCount(in, t.PumpRows, kPumpTableRows, "PumpRows") ||
        !CheckRowCount(in, t.RecRows, kMaxRecoveryRows, "RecRows"))
        return ReadError{file, in.failure()};

    const int pumpRows = static_cast<int>(t.PumpRows);
    // Pumping rows are indexed from 0 and recovery rows from 1, matching how PrepareRecovery reads
    // them.
    for (int i = 0; i < pumpRows; ++i) {
        t.PumpTime[i] = in.single(FieldName("PumpTime(", i, ")"));
        t.PumpVolume[i] = in.single(FieldName("PumpVolume(", i, ")"));
    }
    const int recRows = static_cast<int>(t.RecRows);
    for (int i = 1; i <= recRows; ++i) {
        t.RecTime[i] = in.single(FieldName("RecTime(", i, ")"));
        t.RecLevel[i] = in.single(FieldName("RecLevel(", i, ")"));
        // Only AQT002 stores a skip flag per recovery row; other layouts leave RecSkip as the
        // fresh test holds it.
        if (aqt002) t.RecSkip[i] = in.int16(FieldName("RecSkip(", i, ")"));
    }
    // A field that failed inside the tables is reported before the depth checks run.
    if (in.failed()) return ReadError{file, in.failure()};
    if (auto problem = DepthProblem(t.TopDepth, "TopDepth")) return ReadError{file, *problem};
    if (auto problem = DepthProblem(t.BottomDepth, "BottomDepth")) return ReadError{file, *problem};

    // Only the older layouts feed the head-distribution profile. A test
    // without recovery rows has no final level to give.
    if (!aqt002 && recRows > 0) {
        // The level given is the final recovery level. TestKind 1 (injection) is marked falling
        // and any other kind rising.
        levels.Append(kPumpTestSource, t.TopDepth, t.BottomDepth, t.TestKind == 1 ? kFalling : kRising,
                      t.RecLevel[recRows]);
    }
    // For example, 5 pumping rows become 4, so PumpTime[4] is the duration; a file with no pumping
    // rows ends with -1.
    t.PumpRows -= 1;
    t.warnings = in.CutTextWarnings(file);
    return t;
}

std::variant<CurrentTest, ReadError> ReadPumpTest(const std::filesystem::path& path, const Settings& settings,
                                                  LevelStore& levels) {
    auto text = ReadTestFileText(path);
    // A file that cannot be read is returned as its error without parsing.
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    return ParsePumpTest(std::get<std::string>(text), Utf8FromPath(path), settings, levels);
}

}  // namespace qz
