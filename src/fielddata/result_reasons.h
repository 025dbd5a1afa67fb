#pragma once
// The reasons the results listing gives for a test without a coefficient are
// English (csv, json and the text table print them as they are); the fit
// plots and the results window show them in Japanese.
#include <string>

namespace qz {

// The Japanese of a reason the analyses or the chart's skip rules give;
// "" for a reason of another kind (a reader's), which the caller words itself.
std::string JapaneseResultReason(const std::string& reason);

}  // namespace qz
