#pragma once
// What tells whether the field files a survey's chart reads have changed:
// the stamps of every numbered test file its two sets can name, of the sets'
// folders (a file of another letter case copied in) and of its logging file.
// Equal stamps: a chart drawn again would read the same data.
#include "fielddata/file_stamp.h"

#include <optional>
#include <vector>

namespace qz {

struct Survey;

std::vector<std::optional<FileStamp>> FieldFileStamps(const Survey& survey);

}  // namespace qz
