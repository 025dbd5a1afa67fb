#pragma once
// Small test files written for chart runs: pumping tests (AQT002), JFT tests
// (JFT001) and steady-state tests (CST002), with just the fields the chart uses.
#include "common/number_format.h"
#include "document/survey.h"
#include "platform/path_text.h"
#include "temp_folder.h"

#include <string>
#include <utility>
#include <vector>

namespace qz::test {

struct AqtFixture {
    float top = 10, bottom = 12;
    float pumpLevel = 6;
    std::vector<std::pair<float, float>> recovery;   // minutes, GL-m
    int kind = 0;                                    // 1 injection
    float window = 999;                              // 999: no coefficient
    float staticLevel = 2;
};

inline std::string Num(float v) { return FormatSingle(v); }

// Pumped 100 l in 10 minutes.
inline std::string Aqt002(const AqtFixture& s) {
    std::string text = "\"AQT002\"\r\n\"t\",\"B\"," + Num(s.top) + "," + Num(s.bottom) + "\r\n" + Num(s.staticLevel) +
                       "," + Num(s.pumpLevel) + ",2," + std::to_string(s.recovery.size()) + "," +
                       std::to_string(s.kind) + "," + Num(s.window) +
                       "\r\n0,\"\",\"\",\"\"\r\n\"a\",\"b\",\"c\",\"d\"\r\n\"\"\r\n0,0\r\n10,100\r\n";
    for (const auto& [t, level] : s.recovery) text += Num(t) + "," + Num(level) + ",0\r\n";
    return text;
}

struct JftFixture {
    float upper = 8, lower = 9;
    float gauge = 8;
    std::vector<std::pair<float, float>> points;   // seconds, head cm
    int method = 0;
    int firstPoint = 1, lastPoint = 3;             // first 0: not analysed
};

inline std::string Jft001(const JftFixture& s) {
    std::string text = "\"JFT001\"\r\n\"a\",\"b\",\"c\",\"d\",\"e\"," + std::to_string(s.method) + "\r\n" + Num(s.upper) +
                       "," + Num(s.lower) + ",0,0\r\n0," + Num(s.gauge) + ",6.6,5\r\n0,\"\",0\r\n0,0," +
                       std::to_string(s.firstPoint) + "," + std::to_string(s.lastPoint) + "\r\n\"c\"\r\n";
    for (const auto& [t, head] : s.points) text += Num(t) + "," + Num(head) + "\r\n";
    return text;
}

// A steady-state test in metres: interval, natural level and final level GL-m.
inline std::string Cst002(float top, float bottom, float natural, float final) {
    return "\"CST002\"\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n" + Num(-top) + "," + Num(-bottom) + ",0,0.05,0\r\n" +
           Num(-natural) + ",0,\"x\",0,1,1\r\n0,0\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n\"h\"\r\n20,10," + Num(-final) +
           "\r\n";
}

// A survey 20 m deep at 1/200 whose test sets live in `folder`: the
// pumping or steady-state set P00.<ext>…, the JFT set J00.JFE….
inline Survey SurveyWithTests(const TempFolder& folder, const std::string& extension, bool pumpSet, bool jftSet) {
    Survey survey;
    survey.BVdep = 20;
    survey.scaleDenominator = 200;
    survey.scaleText = "1/200";
    survey.surveyPath = Utf8FromPath(folder / "S.GWA");
    survey.AqtPath = Utf8FromPath(folder.path());
    survey.AqtFName = pumpSet ? "P" : "";
    survey.ExtTxt = extension;
    survey.JFTpath = Utf8FromPath(folder.path());
    survey.JFTFname = jftSet ? "J" : "";
    survey.ExtJft = "JFE";
    return survey;
}

inline void WriteTest(const TempFolder& folder, const std::string& name, const std::string& text) {
    WriteBytes(folder / name, text);
}

}  // namespace qz::test
