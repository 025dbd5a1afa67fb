// The JFT rows of the results listing.
#include "document/survey.h"
#include "fielddata/field_file_cache.h"
#include "fielddata/jft_analysis.h"
#include "fielddata/jft_file.h"
#include "fielddata/level_store.h"
#include "fielddata/test_file_set.h"
#include "fielddata/test_results.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <cmath>

namespace qz {

namespace {

// Why the chart passes over a test it has read; empty when it draws it.
std::string JftSkipReason(const JftTest& test, float BVdep) {
    // An interval of 0 to 0 is taken to mean the test has no interval.
    if (test.upperDepth == 0 && test.lowerDepth == 0) return "the test interval is 0 to 0";
    // An interval that starts exactly at the drilled depth is still drawn.
    if (test.upperDepth > BVdep) return "the test interval starts below the drilled depth";
    return {};
}

// Every point as log10 of its head difference against time; the fitted ones
// are those of a fitted line.
PlotReadings JftReadings(const JftTest& test, const JftResult& result) {
    PlotReadings plot;
    plot.kind = PlotKind::kJft;
    // Counting from 1 matches HeadDifference and the row numbers in LineFit.
    for (int i = 1; i <= static_cast<int>(test.points.size()); ++i) {
        const float h = HeadDifference(test, i);
        // log10 needs a positive finite value. `!(h > 0)` also catches NaN, so zero, negative and
        // NaN differences are only counted in `unplotted`.
        if (!(h > 0) || !std::isfinite(h)) {
            ++plot.unplotted;
            continue;
        }
        // Both ends are included: a fit over rows 3 to 7 marks points 3, 4, 5, 6 and 7.
        const bool fitted = result.fit && i >= result.fit->firstRow && i <= result.fit->lastRow;
        plot.points.push_back({test.points[i - 1].time, std::log10(static_cast<double>(h)), i, fitted});
    }
    return plot;
}

}  // namespace

// Gives one row for each file number whose file is found: unreadable, skipped, or analysed. A
// number without a file gives no row.
std::vector<TestResultRow> JftSetResults(const Survey& survey, const Settings& settings) {
    std::vector<TestResultRow> rows;
    const TestFileSet set = JftSetOf(survey);
    // A set without a name gives no rows.
    if (!set.named()) return rows;

    // The level readings that reading appends land in this local store and are dropped on return.
    LevelStore levels;   // the listing draws no head profile
    TestFileFinder finder(&SharedFieldFileCache().Listings());
    for (int number = 0; number < kTestFileNumbers; ++number) {
        auto path = finder.Find(set.FilePath(number, survey.surveyPath));
        if (!path) continue;
        TestResultRow row;
        row.set = "jft";
        row.number = number;
        row.path = Utf8FromPath(*path);
        auto read = SharedFieldFileCache().ReadJftTest(*path, levels);
        if (auto* error = std::get_if<ReadError>(&read)) {
            row.status = kStatusUnreadable;
            row.reason = error->reason;
            rows.push_back(std::move(row));
            continue;
        }
        const JftTest& test = *std::get<std::shared_ptr<const JftTest>>(read);
        row.top = test.upperDepth;
        row.bottom = test.lowerDepth;
        row.kind = test.methodFlag;
        row.reason = JftSkipReason(test, survey.BVdep);
        if (!row.reason.empty()) {
            row.status = kStatusSkipped;
        } else {
            const JftResult result = AnalyseJftTest(test, settings.kUnit);
            row.window = result.fittedCount;
            row.kMantissa = result.kMantissa;
            row.kExponent = result.kExponent;
            if (result.hasK) row.k = result.k;
            row.fit = result.fit;
            if (result.hasK) {
                row.status = kStatusOk;
                // `*result.fit` is dereferenced, so a coefficient must always come with a fit.
                row.kInterval = KIntervalOf(result.k, *result.fit, true);
                row.checks = FitChecksOf(*result.fit, std::nullopt, result.lengthOverDiameter);
            } else {
                // A first point of 0 gives kJftNotAnalysed. A fitted line without a coefficient is
                // kStatusNoCoefficient, and no line at all is kStatusFitFailed.
                row.status = result.fittedCount == kJftNotAnalysed ? kStatusNotAnalysed
                             : result.fit                          ? kStatusNoCoefficient
                                                                   : kStatusFitFailed;
                row.reason = result.failure;
            }
            // Analysed tests get a plot even without a coefficient; skipped and unreadable rows
            // have none.
            row.plot = JftReadings(test, result);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qz
