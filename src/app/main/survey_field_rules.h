#pragma once
// How the main window's number fields show their value when the focus leaves
// them. Plain C++: the window binds its line edits to these rules and the
// rules are tested without widgets.
#include <string>
#include <string_view>

namespace qz {

enum class SurveyNumberField {
    Depth,          // drilled depth, ground elevation: "0.00"
    WholeNumber,    // left margin, recovery-graph width: "0"
    BottomMargin,   // "0", at least 13 (the title needs the room)
    TimeMin,        // "0.0" ("0.00" below 0.1); 1.0 when a log axis has no positive start
    TimeMax,        // "0.0"
};

// The text a field shows on leaving, from the text typed into it.
std::string ShownOnLeaving(SurveyNumberField field, std::string_view typed, bool logTimeAxis);

}  // namespace qz
