/*
 * Builds a large survey folder for benchmarks and tests. It generates pumping-test (AQT002), JFT
 * (JFT003) and logging (SDC003) texts with CRLF line ends, plus optional filler files, and writes
 * each one through WriteTextFileAtomically. It then loads the example KB-1.GWA and overwrites its
 * first drilling rows with made-up dates and depths. The survey's test paths and prefixes are
 * pointed at the generated files before it is saved as HEAVY.GWA and read back. Every text depends
 * only on the test index and the sizes, so repeated calls write the same bytes. Any write or read
 * failure throws std::runtime_error naming the file.
 */
#include "heavy_survey.h"

#include "common/text_file.h"
#include "document/survey_file.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace qz::bench {

namespace {

constexpr const char* kCrlf = "\r\n";

// Formats with a fixed number of decimals, so Fixed(2.9, 2) gives "2.90" and Fixed(150, 0) gives
// "150".
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// A returned failure text means the write failed, and it becomes an exception prefixed with the
// path.
void Write(const std::filesystem::path& path, const std::string& utf8) {
    if (auto failure = WriteTextFileAtomically(path, utf8))
        throw std::runtime_error(Utf8FromPath(path) + ": " + *failure);
}

// Pads the number to two digits: Numbered("HV", 7, "AQT") gives "HV07.AQT". The heavy sizes' 100
// tests give HV00 to HV99, matching the prefix and extension stored in the survey below.
std::string Numbered(const char* base, int number, const char* extension) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02d.%s", base, number, extension);
    return buffer;
}

// Test n stands 1.9 m below test n - 1, one metre long.
double TestTop(int n) { return 1.0 + 1.9 * n; }

// An AQT002 pumping test with `rows` pumping and recovery rows.
std::string PumpTestText(int n, int rows) {
    // For n = 2 the tested interval is 4.80 to 5.80 m.
    const double top = TestTop(n);
    std::string t = "\"AQT002\"" + std::string(kCrlf);
    t += "\"揚水試験\",\"HV-" + std::to_string(n) + "\"," + Fixed(top, 2) + "," + Fixed(top + 1, 2) + kCrlf;
    // Static level, pumped level, pumping rows, recovery rows, kind, fit window.
    t += "3.20,4.33," + std::to_string(rows) + "," + std::to_string(rows) + "," + std::to_string(n % 2) + ",4" + kCrlf;
    t += "0,\"Q= 5.00\",\"2.29\",\"-3\"" + std::string(kCrlf);
    t += "\"2024/05/14\",\"山田\",\"晴\",\"水中ポンプ\"" + std::string(kCrlf);
    t += "\"GL-" + Fixed(top, 2) + "～" + Fixed(top + 1, 2) + "m 砂礫層\"" + kCrlf;
    // Pumping rows step 5 in time, and their second value rises by 5 every ten rows: i = 12 writes
    // "60,30".
    for (int i = 0; i < rows; ++i) t += std::to_string(i * 5) + "," + std::to_string(25 + (i / 10) * 5) + kCrlf;
    for (int i = 1; i <= rows; ++i) {
        // Recovery decays toward the static level 3.20. Row i = 1 gives 3.2 + 1.1·e^-0.05 ≈ 4.25
        // at time 0.5, and only the first two rows carry flag 1.
        const double level = 3.2 + 1.1 * std::exp(-0.05 * i);
        t += Fixed(0.5 * i, 1) + "," + Fixed(level, 2) + "," + (i < 3 ? "1" : "0") + kCrlf;
    }
    return t;
}

// A JFT003 test: depths upwards (negative), heads in metres.
std::string JftTestText(int n, int points) {
    // The JFT interval lies 0.5 m below the pumping test of the same n, written as negative
    // depths: n = 0 gives "-1.50" and "-2.50".
    const double top = TestTop(n) + 0.5;
    const std::string upper = Fixed(-top, 2), lower = Fixed(-(top + 1), 2);
    std::string t = "\"JFT003\"" + std::string(kCrlf);
    t += "\"HV\",\"2024/10/06\",\"JFT-" + std::to_string(n) + "\",\"砂質土\",\"田中\"," + std::to_string(n % 2) + kCrlf;
    t += upper + "," + lower + "," + upper + ",0.00,25.00,3.50" + kCrlf;
    t += "0," + upper + ",6.6,1.00" + kCrlf;
    t += "-350,\"GL-m\",0" + std::string(kCrlf);
    t += "1,15,2,12" + std::string(kCrlf);
    t += "\"ｽﾜﾌﾞ後回復\"" + std::string(kCrlf);
    t += "\"晴\",\"記録間隔可変\"" + std::string(kCrlf);
    t += "0,0,5.0,1.0,\"cm\"" + std::string(kCrlf);
    for (int i = 0; i < points; ++i) {
        const double time = 30.0 * i;
        // Head rises from 0.9 toward 4.4 with a time constant of 2000. Time 2000 gives 0.9 +
        // 3.5·(1 − e^-1) ≈ 3.112.
        const double head = 0.9 + 3.5 * (1 - std::exp(-time / 2000.0));
        t += Fixed(time, 0) + "," + Fixed(head, 3) + kCrlf;
    }
    return t;
}

// An SDC003 logging file with `points` depth points every 0.25 m, ten runs.
std::string LoggingText(int points) {
    std::string t;
    auto line = [&t](const std::string& text) {
        t += text;
        t += kCrlf;
    };
    line("\"SDC003\"");
    line("\"HEAVY地下水調査\",\"2024/10/15\",0,0");
    // The header carries points − 1, which is 800 for the default 801 points.
    line("\"HEAVY\",0,0.25," + std::to_string(points - 1));
    line("\"調査件名\",\"○○地区地下水調査\"");
    line("\"測定者\",\"田中\"");
    line("\"備考\",\"食塩投入量 2kg\"");
    line("-1,0,10,30,60,120,180,240,300,360");
    line("\"投入前\",\"0分\",\"10分\",\"30分\",\"60分\",\"120分\",\"180分\",\"240分\",\"300分\",\"360分\"");
    for (int j = 0; j < points; ++j) {
        std::string row = Fixed(0.25 * j, 2);
        // Ten run values per depth, each run shifted by 5; depth 0, run 0 gives 100.00.
        for (int r = 0; r < 10; ++r) row += "," + Fixed(100 + 40 * std::sin(0.05 * j + r) + 5 * r, 2);
        line(row);
    }
    line("0,0,0,0,0");
    line("0,0,0,0");
    // One trailer line per run, matching the ten value columns above.
    for (int r = 0; r < 10; ++r) line(std::to_string(r) + ",0,2,\"なし\",6,1");
    line("0,\"kΩ･cm\",0");
    return t;
}

}  // namespace

HeavySurveySizes HeavySizes() { return {}; }

// Small tables and few points, with only the filler count left to the caller.
HeavySurveySizes LightSizes(int unrelatedFiles) {
    HeavySurveySizes s;
    s.drillingRows = 30;
    s.pumpTests = 10;
    s.pumpRows = 10;
    s.jftTests = 10;
    s.jftPoints = 20;
    s.loggingPoints = 101;
    s.unrelatedFiles = unrelatedFiles;
    return s;
}

Survey WriteHeavySurvey(const std::filesystem::path& folder, const std::filesystem::path& examplesFolder,
                        const HeavySurveySizes& sizes) {
    std::filesystem::create_directories(folder);
    Settings settings;
    Survey survey;
    // The example survey supplies every field not overwritten below.
    if (auto error = ReadSurveyFile(examplesFolder / "KB-1.GWA", survey, settings))
        throw std::runtime_error(error->file + ": " + error->reason);

    for (int n = 0; n < sizes.pumpTests; ++n) Write(folder / Numbered("HV", n, "AQT"), PumpTestText(n, sizes.pumpRows));
    for (int n = 0; n < sizes.jftTests; ++n) Write(folder / Numbered("HJ", n, "JFE"), JftTestText(n, sizes.jftPoints));
    Write(folder / "HEAVY.SDT", LoggingText(sizes.loggingPoints));
    for (int n = 0; n < sizes.unrelatedFiles; ++n)
        Write(folder / ("SITE-" + std::to_string(n) + ".TXT"), "unrelated" + std::string(kCrlf));

    // Fills at most as many rows as the example has. depthStep spreads the depths evenly down to
    // 200 m: with 201 rows the last row's depth is exactly 200. The max(1, …) keeps zero rows from
    // dividing by zero.
    const int rows = std::min<int>(sizes.drillingRows, static_cast<int>(survey.rows.size()));
    const float depthStep = 200.0f / static_cast<float>(std::max(1, rows));
    for (int i = 0; i < rows; ++i) {
        DrillingRow& row = survey.rows[i];
        // Month cycles every 28 rows and day runs 1 to 28: i = 30 gives month 2, day 3.
        row.Bmonth = static_cast<float>(1 + (i / 28) % 12);
        row.Bday = static_cast<float>(1 + i % 28);
        row.YuChk = static_cast<int16_t>(i % 2);
        row.Bbdep = depthStep * static_cast<float>(i + 1);
        row.Bcpdep = row.Bbdep * 0.8f;
        // Water level repeats from 3.00 to 3.49 every 50 rows.
        row.Bwl = 3.0f + 0.01f * static_cast<float>(i % 50);
    }
    // Records the index of the last row filled here; with zero rows this is −1.
    survey.lastRowIndex = static_cast<int16_t>(rows - 1);
    survey.BVdep = 200;
    // The path fields take the folder with a trailing '/'. The name fields take the same prefixes
    // and extensions used for the generated files above.
    const std::string folderText = Utf8FromPath(folder) + "/";
    survey.AqtPath = folderText;
    survey.AqtFName = "HV";
    survey.ExtTxt = "AQT";
    survey.JFTpath = folderText;
    survey.JFTFname = "HJ";
    survey.ExtJft = "JFE";
    survey.loggingFile = Utf8FromPath(folder / "HEAVY.SDT");

    const std::filesystem::path surveyPath = folder / "HEAVY.GWA";
    if (auto failure = WriteSurveyFile(surveyPath, survey, settings))
        throw std::runtime_error(Utf8FromPath(surveyPath) + ": " + *failure);
    // The returned survey is what the reader makes of HEAVY.GWA, not the edited copy in memory.
    Survey readBack;
    if (auto error = ReadSurveyFile(surveyPath, readBack, settings))
        throw std::runtime_error(error->file + ": " + error->reason);
    return readBack;
}

}  // namespace qz::bench
