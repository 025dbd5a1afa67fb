/*
 * Turns each existing file of the survey's pumping or steady-state set into a TestResultRow for
 * the results listing. PumpingSetResults walks numbers 0 to 99 and finds each file through a
 * finder that shares the field-file cache's folder listings. It reads each file through that cache
 * and runs the pump analysis only on pumping tests the chart would not skip. RowOf copies depths,
 * coefficient, fit and status. RecoveryReadings or SteadyReadings turns the readings into plot
 * points.
 */
#include "fielddata/test_results.h"

#include "document/survey.h"
#include "fielddata/field_file_cache.h"
#include "fielddata/level_store.h"
#include "fielddata/pump_analysis.h"
#include "fielddata/pump_test.h"
#include "fielddata/steady_test.h"
#include "fielddata/test_file_set.h"
#include "platform/path_text.h"
#include "settings/settings.h"

#include <cmath>

namespace qz {

namespace {

// Method 1 gives plot method 1, any other value 0. Rows run 1-based up to recoveryRowCount into
// PrepareRecovery's arrays. The abscissa is plotted as log10, so 0, a negative value or NaN is
// counted unplotted, while 100 plots at 2; drawdown is multiplied by 100.
PlotReadings RecoveryReadings(const CurrentTest& test) {
    PlotReadings plot;
    plot.kind = PlotKind::kRecovery;
    plot.method = test.Method == 1 ? 1 : 0;
    const RecoveryPoints points = PrepareRecovery(test);
    for (int i = 1; i <= test.recoveryRowCount(); ++i) {
        const double a = points.abscissa[i];
        if (!(a > 0) || !std::isfinite(a)) {
            ++plot.unplotted;
            continue;
        }
        // A point is fitted only inside the fit's first-to-last row range and not skipped by
        // RecSkip; with no fit, no point is fitted.
        const bool fitted = test.recoveryFit && i >= test.recoveryFit->firstRow && i <= test.recoveryFit->lastRow &&
                            test.RecSkip[i] == 0;
        plot.points.push_back({std::log10(a), 100.0 * points.drawdown[i], i, fitted});
    }
    return plot;
}

PlotReadings SteadyReadings(const CurrentTest& test) {
    PlotReadings plot;
    plot.kind = PlotKind::kSteady;
    plot.steady = test.steadyInputs;
    // Levels are stored negative below ground, in cm (CST001) or m (CST002).
    const bool metres = test.steadyInputs && test.steadyInputs->metres;
    // E.g. a level of -250 in cm and one of -2.5 in m both plot as 2.5 m; without steadyInputs,
    // centimetres are assumed.
    const double toMetres = metres ? -1.0 : -0.01;
    plot.staticLevel = test.StaticLevel;
    // Every step advances the row, also one left unplotted, so each point keeps its step's 1-based
    // position.
    int row = 0;
    for (const CurrentTest::SteadyStep& step : test.steadySteps) {
        ++row;
        if (std::isfinite(step.time) && std::isfinite(step.level))
            plot.points.push_back({step.time, step.level * toMetres, row, false});
        else
            ++plot.unplotted;
    }
    return plot;
}

TestResultRow RowOf(const CurrentTest& test, TestSetKind kind, float BVdep) {
    const bool pumping = kind == TestSetKind::Pumping;
    TestResultRow row;
    row.top = test.TopDepth;
    row.bottom = test.BottomDepth;
    // A steady-state test keeps TestKind 0; its kind shows in the discharge text.
    row.kind = pumping ? test.TestKind : (test.SteadyKind == 0 ? 0 : 1);
    if (pumping) {
        row.method = test.Method;
        row.window = test.FitWindow;
    }
    // A non-empty reason marks the test skipped; the row then keeps depths, kind and reason but
    // gets no discharge, coefficient or plot.
    row.reason = ChartSkipReason(test, pumping, BVdep);
    if (!row.reason.empty()) {
        // The chart analyses nothing it passes over.
        row.status = kStatusSkipped;
        return row;
    }
    row.qText = test.QText;
    row.discharge = test.Discharge;
    row.kMantissa = test.KMantissa;
    row.kExponent = test.KExponent;
    if (test.hasCoefficient()) row.k = test.KValue;
    row.fit = test.recoveryFit;
    // Interval, window spread and checks need a fitted line; a coefficient without one is still
    // ok, without them.
    if (test.hasCoefficient()) {
        row.status = kStatusOk;
        if (row.fit) {
            row.kInterval = KIntervalOf(test.KValue, *row.fit, false);
            row.windowSpread = test.windowSpread;
            row.checks = FitChecksOf(*row.fit, row.windowSpread, std::nullopt);
        }
    } else {
        // The order decides the status: not analysed first, then a pumping test without a fit; a
        // steady test without a coefficient is never fit_failed.
        row.status = test.notAnalysed ? kStatusNotAnalysed
                     : (pumping && !row.fit) ? kStatusFitFailed
                                             : kStatusNoCoefficient;
        row.reason = test.noCoefficientReason.empty() ? "the coefficient is not a positive number"
                                                      : test.noCoefficientReason;
    }
    row.plot = pumping ? RecoveryReadings(test) : SteadyReadings(test);
    return row;
}

}  // namespace

std::vector<TestResultRow> PumpingSetResults(const Survey& survey, const Settings& settings) {
    std::vector<TestResultRow> rows;
    const TestFileSet set = PumpingSetOf(survey);
    const TestSetKind kind = TestSetKindOf(set.extension);
    // An empty base name, or an extension starting with neither "AQ" nor "CS", gives no rows.
    if (!set.named() || kind == TestSetKind::None) return rows;

    LevelStore levels;   // the listing draws no head profile
    FieldFileCache& files = SharedFieldFileCache();
    // Sharing the cache's FolderListings lists the folder once for all 100 numbers, and later
    // calls reuse that listing while the folder's stamp is unchanged.
    TestFileFinder finder(&files.Listings());
    for (int number = 0; number < kTestFileNumbers; ++number) {
        auto path = finder.Find(set.FilePath(number, survey.surveyPath));
        // An absent or ambiguous number gives no row, so the row numbers can have gaps.
        if (!path) continue;
        std::variant<CurrentTest, ReadError> read = kind == TestSetKind::Pumping
                                                        ? files.ReadPumpTest(*path, settings, levels)
                                                        : files.ReadSteadyTest(*path, settings);
        TestResultRow row;
        // A file that cannot be read still gets a row, with the reader's reason.
        if (auto* error = std::get_if<ReadError>(&read)) {
            row.status = kStatusUnreadable;
            row.reason = error->reason;
        } else {
            CurrentTest& test = std::get<CurrentTest>(read);
            // Only pumping tests the chart would draw are analysed; steady-state tests go to RowOf
            // as read.
            if (kind == TestSetKind::Pumping && ChartSkipReason(test, true, survey.BVdep).empty())
                AnalysePumpTest(test, settings);
            row = RowOf(test, kind, survey.BVdep);
            row.warnings = test.warnings;
        }
        // Set, number and path are filled after both branches, since RowOf replaces the whole row.
        row.set = kind == TestSetKind::Pumping ? "pumping" : "steady";
        row.number = number;
        row.path = Utf8FromPath(*path);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qz
