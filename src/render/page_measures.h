#pragma once
// How much of the paper a chart or an N-up page covers when it is printed on
// a paper at a zoom: the measures the page rule (print/page_rule.h) is
// given. Each draws without pixels, with the fonts printing uses.
#include "composition/composition_list.h"
#include "print/page_rule.h"

#include <utility>
#include <vector>

namespace qz {

struct Settings;
struct Survey;

// The chart of the survey as the preview prints it at that zoom.
PageMeasure ChartPageMeasure(Survey& survey, const Settings& settings);

// Every used slot's chart as the N-up window prints the page: `slotSurveys`
// holds each readable slot with its survey.
PageMeasure NupPageMeasure(const CompositionList& list, std::vector<std::pair<int, Survey>>& slotSurveys,
                           const Settings& settings);

// Every page of the survey's record sheet as printing draws it (the sheet
// has no zoom: the measure ignores it).
PageMeasure SheetPageMeasure(const Survey& survey, const Settings& settings);

}  // namespace qz
