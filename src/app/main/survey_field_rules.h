#pragma once
// How the main window's number fields read what is typed and show their value
// when the focus leaves them. Plain C++: the window binds its line edits to
// these rules and the rules are tested without widgets.
#include <optional>
#include <string>
#include <string_view>

namespace qz {

enum class SurveyNumberField {
    Depth,          // drilled depth, ground elevation: "0.00"
    WholeNumber,    // left margin: "0", not below 0
    GraphWidth,     // recovery-graph width: "0", above 0
    BottomMargin,   // "0", at least 13 (the title needs the room)
    TimeMin,        // "0.0" ("0.00" below 0.1); 1.0 when a log axis has no positive start
    TimeMax,        // "0.0"
};

// The value a text typed into the field stores, or nothing when the field
// refuses it: a text that is no number (empty included), or a value that can
// only break the drawing (a negative margin, a graph of no width).
std::optional<double> TypedValue(SurveyNumberField field, std::string_view typed);

// The text a field shows on leaving, from the text typed into it; nothing
// when the field refuses the text.
std::optional<std::string> ShownOnLeaving(SurveyNumberField field, std::string_view typed, bool logTimeAxis);

}  // namespace qz
