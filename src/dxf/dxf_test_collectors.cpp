/*
 * Turns the survey's test files into the entries of the permeability-test diagram. Both collectors
 * build paths for file numbers 0 to kTestFileNumbers - 1 from the named test set. They look each
 * path up through the shared field-file cache's listings. A file is skipped when it is missing,
 * fails to read or is filtered out. Pumping and steady-state tests are filtered through
 * ChartSkipReason with the drilled depth; JFT tests are analysed with the settings' unit for k.
 */
#include "dxf/dxf_test_collectors.h"

#include "common/number_format.h"
#include "fielddata/field_file_cache.h"
#include "fielddata/jft_analysis.h"
#include "fielddata/jft_file.h"
#include "fielddata/level_store.h"
#include "fielddata/pump_analysis.h"
#include "fielddata/pump_test.h"
#include "fielddata/steady_test.h"
#include "fielddata/test_file_set.h"

#include <algorithm>
#include <variant>

namespace qz {

std::string DxfKText(bool hasCoefficient, float k) {
    return hasCoefficient ? "k=" + FormatSingle(k, "0.00E-0") : "k=－";
}

namespace {

std::optional<DxfTestEntry> PumpEntry(const std::filesystem::path& path, const Survey& survey, const Settings& settings) {
    LevelStore unused;   // the head-distribution diagram is not part of the drawing
    auto read = SharedFieldFileCache().ReadPumpTest(path, settings, unused);
    auto* test = std::get_if<CurrentTest>(&read);
    // A read that yields no CurrentTest drops the file, and so does any non-empty skip reason.
    if (!test || !ChartSkipReason(*test, true, survey.BVdep).empty()) return std::nullopt;
    // The analysis runs before any field is copied into the entry.
    AnalysePumpTest(*test, settings);
    DxfTestEntry entry;
    entry.top = test->TopDepth;
    entry.bottom = test->BottomDepth;
    // Any TestKind other than 0 counts as injection.
    entry.kind = test->TestKind == 0 ? 0 : 1;
    // RecRows is clamped to 0 to kMaxRecoveryRows before indexing RecLevel: a count of -1 reads
    // entry 0, and a count past the limit reads entry kMaxRecoveryRows.
    const int last = std::clamp(static_cast<int>(test->RecRows), 0, kMaxRecoveryRows);
    entry.level = test->RecLevel[last];
    entry.discharge = test->Discharge;
    entry.kText = DxfKText(test->hasCoefficient(), test->KValue);
    return entry;
}

std::optional<DxfTestEntry> SteadyEntry(const std::filesystem::path& path, const Survey& survey, const Settings& settings) {
    auto read = SharedFieldFileCache().ReadSteadyTest(path, settings);
    auto* test = std::get_if<CurrentTest>(&read);
    if (!test || !ChartSkipReason(*test, false, survey.BVdep).empty()) return std::nullopt;
    DxfTestEntry entry;
    entry.top = test->TopDepth;
    entry.bottom = test->BottomDepth;
    // An injection test is labelled and drawn as the chart labels it.
    entry.kind = test->SteadyKind == 0 ? 0 : 1;
    entry.level = test->PumpLevel;   // the final level of the last step
    entry.discharge = test->Discharge;
    entry.kText = DxfKText(test->hasCoefficient(), test->KValue);
    return entry;
}

}  // namespace

std::vector<DxfTestEntry> CollectDxfPumpTests(const Survey& survey, const Settings& settings) {
    std::vector<DxfTestEntry> entries;
    const TestFileSet set = PumpingSetOf(survey);
    const TestSetKind kind = TestSetKindOf(set.extension);
    // An unnamed set, or an extension of no known kind, yields no entries.
    if (!set.named() || kind == TestSetKind::None) return entries;
    TestFileFinder finder(&SharedFieldFileCache().Listings());
    for (int n = 0; n < kTestFileNumbers; ++n) {
        auto path = finder.Find(set.FilePath(n, survey.surveyPath));
        if (!path) continue;
        // Every kind other than Pumping is read as a steady-state file.
        auto entry = kind == TestSetKind::Pumping ? PumpEntry(*path, survey, settings) : SteadyEntry(*path, survey, settings);
        if (entry) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<DxfTestEntry> CollectDxfJftTests(const Survey& survey, const Settings& settings) {
    std::vector<DxfTestEntry> entries;
    const TestFileSet set = JftSetOf(survey);
    if (!set.named()) return entries;
    TestFileFinder finder(&SharedFieldFileCache().Listings());
    for (int n = 0; n < kTestFileNumbers; ++n) {
        auto path = finder.Find(set.FilePath(n, survey.surveyPath));
        if (!path) continue;
        LevelStore unused;
        auto read = SharedFieldFileCache().ReadJftTest(*path, unused);
        auto* shared = std::get_if<std::shared_ptr<const JftTest>>(&read);
        if (!shared) continue;
        const JftTest* test = shared->get();
        if (test->upperDepth == 0 && test->lowerDepth == 0) continue;
        // Only a start strictly below BVdep drops the test; one starting exactly at the drilled
        // depth is kept.
        if (test->upperDepth > survey.BVdep) continue;
        const JftResult result = AnalyseJftTest(*test, settings.kUnit);
        DxfTestEntry entry;
        entry.top = test->upperDepth;
        entry.bottom = test->lowerDepth;
        // kind stays 0 and discharge stays empty for every JFT entry.
        entry.level = test->FinalLevel();
        entry.kText = DxfKText(result.hasK, result.k);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace qz
