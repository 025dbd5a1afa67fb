#pragma once
// The charts of an N-up page: each used slot is one complete chart run over
// a survey of its own, read from the slot's file, so that no slot sees what
// another slot (or the open document) holds.
#include "chart/chart_run.h"
#include "common/file_warning.h"
#include "common/text_file.h"
#include "composition/composition_list.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace qz {

struct SlotFailure {
    int slot = 0;           // 0 to 7
    std::string file;       // the file as it was read
    std::string reason;
};

// The survey of slot `slot`: a copy of `newSurvey` (a survey in its new
// state, as Open starts from) with the slot's file read into it, then the
// list's remarks switch and the slot's legend position. Relative slot paths
// are taken from the folder of `listFile` (the current folder when empty).
// Texts of the file that were cut are added to `warnings`, each once.
std::variant<Survey, ReadError> ReadSlotSurvey(const CompositionList& list, int slot, const Survey& newSurvey,
                                               const Settings& settings, const std::filesystem::path& listFile = {},
                                               std::vector<FileWarning>* warnings = nullptr);

// Visits every used slot in slot order with its survey; a slot whose survey
// cannot be read is left out and returned.
std::vector<SlotFailure> ForEachSlotSurvey(const CompositionList& list, const Survey& newSurvey,
                                           const Settings& settings, const std::filesystem::path& listFile,
                                           const std::function<void(int slot, Survey& survey)>& visit,
                                           std::vector<FileWarning>* warnings = nullptr);

using SlotParameters = std::function<SurfaceParameters(const CompositionSlot& slot)>;

// Draws the chart of every used slot on the one surface, each with the
// parameters `parametersOf` gives for its slot. Returns the slots left out.
// What the slots' surveys and field files had to give up is added to
// `warnings`, each once.
std::vector<SlotFailure> DrawNupPage(const CompositionList& list, const Survey& newSurvey, const Settings& settings,
                                     Surface& surface, const SlotParameters& parametersOf,
                                     const std::filesystem::path& listFile = {},
                                     std::vector<FileWarning>* warnings = nullptr);

}  // namespace qz
