/*
 * Holds Survey's helpers: default logging curve rows, reading the scale denominator from a scale
 * text, counting rows of the drilling table, returning a document to its new state, and exchanging
 * switches with the settings. Reset clears the content, the strata, the file references and the
 * path, but leaves the scale, the legend and the display switches alone. TakeStartSettings copies
 * those from the settings, and StoreSharedSettings writes four of the switches back. Both Reset
 * and TakeStartSettings set KeisanShiki from the settings.
 */
#include "document/survey.h"

#include "common/number_format.h"
#include "settings/settings.h"

#include <cmath>

namespace qz {

std::array<LoggingCurveRow, kLoggingCurveRows> LoggingDisplay::DefaultCurves() {
    // One colour per row. The first two rows get plot 0 and the rest get plot 1, which Reset
    // repeats.
    static constexpr int16_t kColours[kLoggingCurveRows] = {0, 1, 3, 2, 6, 4, 9, 11, 10, 12};
    std::array<LoggingCurveRow, kLoggingCurveRows> rows{};
    for (int i = 0; i < kLoggingCurveRows; ++i) {
        rows[i].colour = kColours[i];
        rows[i].plot = i < 2 ? 0 : 1;
    }
    return rows;
}

int16_t Survey::ScaleDenominatorOf(const std::string& scaleText) {
    // The first two characters are skipped: "1:100" gives 100, and a text of two characters or
    // fewer gives 0.
    if (scaleText.size() <= 2) return 0;
    return RoundToInt16(LeadingNumber(std::string_view(scaleText).substr(2)));
}

int Survey::FilledRowCount() const {
    int n = 0;
    while (n <= lastRowIndex && n < kTableRows && !rows[n].isEmpty()) ++n;
    return n;
}

int Survey::RowsBelowFirstGap() const {
    int count = 0;
    // Starts just past the empty row that ended FilledRowCount; in the example above, this counts
    // row 3 and returns 1.
    for (int i = FilledRowCount() + 1; i <= lastRowIndex && i < kTableRows; ++i)
        if (!rows[i].isEmpty()) ++count;
    return count;
}

void Survey::Reset(const Settings& settings) {
    bvno.clear();
    BVdep = 0;
    GLHigt = 0;
    LftMgn = 40;
    BtmMgn = 30;
    AqtPath.clear();
    AqtFName.clear();
    JFTpath.clear();
    JFTFname.clear();
    ChkTaisu = 0;
    OptMorS = 0;
    TimeMin = 0;
    TimeMax = 120;
    ZuBan1 = settings.Zuban1;
    TxtKiji = kNewSurveyArticle;
    // The calculation method is a setting that the survey file never
    // overrides, so the document simply follows the settings.
    KeisanShiki = settings.KeisanShiki;
    Check1 = 0;
    Check2 = 0;

    rows.fill(DrillingRow{});
    // The row limit returns to its starting value, which bounds both row counts above.
    lastRowIndex = kFirstLastRowIndex;
    strata.fill(Stratum{});
    // The list is empty now; saving must not write it over the file that the
    // kept reference still names.
    strataLoadedOrEdited = false;

    logging.plotKind = 0;
    logging.maximum = 0;
    logging.depthRange = {0, 0, BVdep};   // the drilled depth, 0 by now
    logging.scaleIntervals = {10, 1, 5};
    logging.legendPosition = 3;
    for (int i = 0; i < kLoggingCurveRows; ++i) {
        // Only the mark, its size and the plot are reset; curve colours stay as they were.
        logging.curves[i].mark = "なし";
        logging.curves[i].markSize = 6;
        logging.curves[i].plot = i < 2 ? 0 : 1;
    }

    // With the path cleared, relative references count from the current folder until the survey is
    // saved.
    surveyPath.clear();
    surveyTitle = kNewSurveyTitle;
    dirty = false;
}

void Survey::TakeStartSettings(const Settings& settings) {
    // The scale text and its denominator are both taken from the settings, so they agree as the
    // settings hold them.
    scaleText = settings.Scale;
    scaleDenominator = settings.scaleDenominator;
    OptHIchi = settings.DefLegend;
    BikouranSW = settings.BikouranSW;
    KijiSW = settings.KijiSW;
    WHeadSW = settings.WHeadSW;
    KijiStuckSW = settings.KijiStuckSW;
    KeisanShiki = settings.KeisanShiki;
}

// Only these four switches go back; the legend position and the scale stay with the survey.
void Survey::StoreSharedSettings(Settings& settings) const {
    settings.BikouranSW = BikouranSW;
    settings.KijiSW = KijiSW;
    settings.WHeadSW = WHeadSW;
    settings.KijiStuckSW = KijiStuckSW;
}

}  // namespace qz
