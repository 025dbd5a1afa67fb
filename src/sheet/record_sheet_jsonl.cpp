/*
 * Draws each page of the record sheet on its own recording surface and joins the recordings, each
 * one after a page line that gives the page and the count.
 */
#include "sheet/record_sheet_jsonl.h"

#include "chart/recording_surface.h"

namespace qz {

std::string RecordSheetJsonLines(const Survey& survey, const Settings& settings, Surface& measuring,
                                 const SheetParameters& parameters) {
    std::string lines;
    const int count = SheetPageCount(survey);
    for (int page = 1; page <= count; ++page) {
        // A fresh recorder per page keeps each page's operations apart.
        RecordingSurface recorder(measuring, parameters.magnification, VerticalAxis::kDownwards);
        DrawRecordSheet(survey, settings, recorder, parameters, page);
        lines += "{\"op\":\"page\",\"page\":" + std::to_string(page) + ",\"count\":" + std::to_string(count) + "}\n";
        lines += recorder.JsonLines();
    }
    return lines;
}

}  // namespace qz
