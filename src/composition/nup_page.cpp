/*
 * Builds the charts of an N-up page from a composition list. ReadSlotSurvey copies a survey in its
 * new state, reads the slot's file into it, and then sets the list's remarks switch and the slot's
 * legend on it. ForEachSlotSurvey runs slots 0 to 7 in order, skips unused ones, and passes each
 * survey that was read to a visitor. It gathers the slots that failed rather than stopping at
 * them. DrawNupPage's visitor draws each survey on the shared surface. Warnings from reading and
 * drawing are merged through AddWarningsOnce, so a repeated warning appears only once.
 */
#include "composition/nup_page.h"

#include "chart/draw_chart.h"
#include "composition/composition_file.h"
#include "document/survey_file.h"
#include "platform/path_text.h"

namespace qz {

std::variant<Survey, ReadError> ReadSlotSurvey(const CompositionList& list, int slot, const Survey& newSurvey,
                                               const Settings& settings, const std::filesystem::path& listFile,
                                               std::vector<FileWarning>* warnings) {
    // at() throws std::out_of_range for a slot outside 0 to 7, where operator[] would read past
    // the array.
    const CompositionSlot& entry = list.entries.at(slot);
    // Each slot starts from its own copy, so nothing read for one slot is carried into the next.
    Survey survey = newSurvey;
    const std::filesystem::path file = ResolveSlotPath(entry.path, listFile);
    SurveyReadInfo info;
    if (auto error = ReadSurveyFile(file, survey, settings, &info)) return *error;
    if (warnings)
        for (const std::string& warning : info.warnings) AddWarningsOnce(*warnings, {{Utf8FromPath(file), warning}});
    // These are set after the read, so they override whatever the slot's file stored for the
    // remarks switch and the legend.
    survey.BikouranSW = list.BikouranSW();
    survey.OptHIchi = entry.legend;
    return survey;
}

std::vector<SlotFailure> ForEachSlotSurvey(const CompositionList& list, const Survey& newSurvey,
                                           const Settings& settings, const std::filesystem::path& listFile,
                                           const std::function<void(int slot, Survey& survey)>& visit,
                                           std::vector<FileWarning>* warnings) {
    std::vector<SlotFailure> failures;
    for (int slot = 0; slot < kCompositionSlots; ++slot) {
        if (!list.entries[slot].used()) continue;
        auto read = ReadSlotSurvey(list, slot, newSurvey, settings, listFile, warnings);
        // A slot that fails is recorded and skipped, and the remaining slots are still read and
        // visited.
        if (auto* error = std::get_if<ReadError>(&read)) {
            failures.push_back({slot, error->file, error->reason});
            continue;
        }
        visit(slot, std::get<Survey>(read));
    }
    return failures;
}

std::vector<SlotFailure> DrawNupPage(const CompositionList& list, const Survey& newSurvey, const Settings& settings,
                                     Surface& surface, const SlotParameters& parametersOf,
                                     const std::filesystem::path& listFile, std::vector<FileWarning>* warnings) {
    return ForEachSlotSurvey(
        list, newSurvey, settings, listFile,
        [&](int slot, Survey& survey) {
            // A fresh carry-over for each slot keeps one chart run's state out of the next slot's
            // chart.
            ChartCarryOver slotRun;
            DrawChart(survey, settings, surface, parametersOf(list.entries[slot]), slotRun);
            if (warnings) AddWarningsOnce(*warnings, slotRun.warnings);
        },
        warnings);
}

}  // namespace qz
