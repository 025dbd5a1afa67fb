/*
 * Works out the chart's page layout from a survey and the settings. It classifies which tests the
 * chart shows from the test file names and the extension text, and scans the drilling table for
 * the count of plotted rows and the shallowest water level. From these it sets the column edges X3
 * to X7 and the row levels Y0 to Y2 in chart millimetres. ComputeLayout calls ContentCaseOf and
 * ScanDrillingTable itself, so a caller supplies only the survey and the settings.
 */
#include "chart/chart_layout.h"

#include "document/survey.h"
#include "settings/settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qz {

namespace {

// Only the text is upper-cased, so the prefix must be given in upper case to match. A text shorter
// than the prefix fails, and an empty prefix always matches.
bool BeginsWith(const std::string& text, const char* prefix) {
    // The main window keeps the extension in upper case; a file edited by hand may not.
    for (size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

// When a pumping-test file is named, the extension decides between pumping (AQ) and steady (CS).
// An extension that is neither gives NoTests, even when a JFT file is named. For example, AqtFName
// "a", ExtTxt "cs1" and an empty JFTFname give CsOnly.
ContentCase ContentCaseOf(const std::string& AqtFName, const std::string& JFTFname, const std::string& ExtTxt) {
    bool pumping = BeginsWith(ExtTxt, "AQ");
    bool steady = BeginsWith(ExtTxt, "CS");
    if (!AqtFName.empty()) {
        if (!pumping && !steady) return ContentCase::NoTests;
        if (JFTFname.empty()) return pumping ? ContentCase::AqOnly : ContentCase::CsOnly;
        return pumping ? ContentCase::AqJft : ContentCase::CsJft;
    }
    return JFTFname.empty() ? ContentCase::NoTests : ContentCase::JftOnly;
}

DrillingScan ScanDrillingTable(const Survey& survey) {
    DrillingScan scan;
    // Clamping keeps every index into survey.rows within 0 to kMaxRowIndex. When no empty row is
    // met, the count stays at this clamped last index; an empty row at index 3 makes it 3.
    int last = std::clamp<int>(survey.lastRowIndex, 0, kMaxRowIndex);
    scan.plottedRowCount = last;
    for (int i = 0; i <= last; ++i) {
        const DrillingRow& row = survey.rows[i];
        if (row.isEmpty()) {
            scan.plottedRowCount = i;
            break;
        }
        if (row.YuChk == 1) ++scan.afterWorkCount;
        // The smallest level starts at 0, so it is never above 0. After-work rows take part in it
        // even when Check2 later drops them from the count.
        scan.smallestLevel = std::min(scan.smallestLevel, row.Bwl);
    }
    // Only the after-work rows that lie before the first empty row are subtracted.
    if (survey.Check2 != 0) scan.plottedRowCount -= scan.afterWorkCount;
    return scan;
}

ChartLayout ComputeLayout(const Survey& survey, const Settings& settings) {
    ChartLayout layout;
    // A scale text without a usable denominator would put every depth at
    // infinity; such a chart is drawn at the default scale instead.
    layout.N = survey.scaleDenominator > 0 ? survey.scaleDenominator : 200;
    // The default of 200 gives 5 mm per metre.
    const double mmPerMetre = 1000.0 / layout.N;

    // When TimeMax is not above TimeMin, timePitch stays 0. A KaifukuWid of 100 mm over times 0 to
    // 50 gives 2 mm per time unit.
    if (survey.TimeMax > survey.TimeMin)
        layout.timePitch = settings.KaifukuWid / (static_cast<double>(survey.TimeMax) - survey.TimeMin);

    layout.scan = ScanDrillingTable(survey);
    // A negative level lies above ground. A smallest level of −1.3 gives a Dtop of −2;
    // all-positive levels give 0.
    layout.Dtop = std::floor(std::min(0.0f, layout.scan.smallestLevel));
    layout.contentCase = ContentCaseOf(survey.AqtFName, survey.JFTFname, survey.ExtTxt);

    const double recoveryWidth = settings.KaifukuWid;
    // Each case sets X3 to X6 from fixed offsets. The recovery width enters X5 in every case
    // except NoTests and CsOnly.
    switch (layout.contentCase) {
    case ContentCase::AqOnly:
        layout.X3 = 45;
        layout.X4 = layout.X3 + 15;
        layout.X5 = layout.X4 + recoveryWidth + 10;
        layout.X6 = layout.X5 + settings.SuiiWaku0;
        break;
    case ContentCase::NoTests:
        layout.X3 = layout.X4 = layout.X5 = 20;
        layout.X6 = layout.X5 + settings.SuiiWaku1;
        break;
    case ContentCase::JftOnly:
        layout.X3 = 26;
        layout.X4 = layout.X3 + 20;
        layout.X5 = layout.X4 + recoveryWidth + 10;
        layout.X6 = layout.X5 + settings.SuiiWaku0;
        break;
    case ContentCase::AqJft:
    case ContentCase::CsJft:
        layout.X3 = 45;
        layout.X4 = layout.X3 + 20;
        layout.X5 = layout.X4 + recoveryWidth + 10;
        layout.X6 = layout.X5 + settings.SuiiWaku0;
        break;
    case ContentCase::CsOnly:
        layout.X3 = 45;
        layout.X4 = layout.X3 + 15;
        layout.X5 = layout.X4;
        layout.X6 = layout.X5 + settings.SuiiWaku0;
        break;
    }
    // The CPWMargin is added only when DefLegend is 1 and OptHIchi is 2.
    if (settings.DefLegend == 1 && survey.OptHIchi == 2) layout.X6 += settings.CPWMargin;
    // The water-level change diagram gets at least 5 mm per plotted reading and 10 mm more.
    layout.X6 = std::max(layout.X6, layout.X5 + 5.0 * (layout.scan.plottedRowCount + 2));
    // X7 starts at X6; later sections may move it to the right.
    layout.X7 = layout.X6;

    layout.Y0 = 0;
    // With BVdep 30 m at 1:200, the ground line lies 150 mm above the base line.
    layout.Y1 = layout.Y0 + survey.BVdep * mmPerMetre;
    // The top is 20 mm above the ground line, plus room for levels above ground. A Dtop of −2 at
    // 1:200 adds 10 mm.
    layout.Y2 = layout.Y1 + 20 - layout.Dtop * mmPerMetre;
    return layout;
}

}  // namespace qz
