#pragma once
// Every page of the record sheet as recorded drawing operations: JSON lines
// (docs/chart-jsonl.md) in sheet millimetres, y downwards, each page opened by
// {"op":"page","page":p,"count":n}.
#include "sheet/record_sheet.h"

#include <string>

namespace qz {

// `measuring` renders nothing that is kept; it only gives the text extents
// the drawing needs.
std::string RecordSheetJsonLines(const Survey& survey, const Settings& settings, Surface& measuring,
                                 const SheetParameters& parameters);

}  // namespace qz
