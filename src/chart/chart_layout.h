#pragma once
// The page layout of a chart run: which tests the chart shows, the column
// edges X0 to X7 and the row levels Y0 to Y2 that every section draws into,
// all in chart millimetres.
#include <string>

namespace qz {

struct Settings;
struct Survey;

// Which kinds of test the chart shows; the values are the stored ones.
enum class ContentCase : int { AqOnly = 0, NoTests = 1, JftOnly = 2, AqJft = 3, CsJft = 4, CsOnly = 5 };

ContentCase ContentCaseOf(const std::string& AqtFName, const std::string& JFTFname, const std::string& ExtTxt);

struct DrillingScan {
    int plottedRowCount = 0;   // R
    int afterWorkCount = 0;    // scanned rows marked after work
    float smallestLevel = 0;   // smallest water level of the scanned rows, taken together with 0
};

// Scans the drilling table up to its last row index, stopping at the first
// empty row; with Check2 the after-work rows do not count as plotted.
DrillingScan ScanDrillingTable(const Survey& survey);

struct ChartLayout {
    // Column edges. Later sections re-assign X3 to X7 for their own columns
    // to the right; the frame is drawn to the final X7.
    double X0 = 0, X1 = 10, X2 = 20, X3 = 20, X4 = 20, X5 = 20, X6 = 20, X7 = 20;
    double Y0 = 0;   // base line: the drilled depth
    double Y1 = 0;   // ground line: depth 0
    double Y2 = 0;   // chart top
    int N = 200;     // scale denominator
    ContentCase contentCase = ContentCase::NoTests;
    DrillingScan scan;
    double Dtop = 0;        // shallowest whole metre of the chart, 0 or negative
    double timePitch = 0;   // millimetres per time unit of the linear recovery axis

    double y(double depth) const { return Y1 - depth * 1000.0 / N; }
};

ChartLayout ComputeLayout(const Survey& survey, const Settings& settings);

}  // namespace qz
