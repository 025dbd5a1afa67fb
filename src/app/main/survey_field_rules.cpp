/*
 * Turns the text typed into a main-window number field into its stored value and into the text
 * shown when the focus leaves; ShownOnLeaving runs TypedValue first, so a refused text shows
 * nothing.
 */
#include "app/main/survey_field_rules.h"

#include "common/number_format.h"
#include "common/typed_number.h"

namespace qz {

std::optional<double> TypedValue(SurveyNumberField field, std::string_view typed) {
    const auto value = ParseTypedNumber(typed);
    if (!value) return std::nullopt;
    // Rounded as the field shows it, so a value that rounds to 0 is judged as 0.
    if (field == SurveyNumberField::WholeNumber && RoundToInt16(*value) < 0) return std::nullopt;
    if (field == SurveyNumberField::GraphWidth && RoundToInt16(*value) <= 0) return std::nullopt;
    return value;
}

std::optional<std::string> ShownOnLeaving(SurveyNumberField field, std::string_view typed, bool logTimeAxis) {
    const auto read = TypedValue(field, typed);
    if (!read) return std::nullopt;
    const double value = *read;
    switch (field) {
    case SurveyNumberField::Depth: return FormatNumber(value, "0.00");
    case SurveyNumberField::WholeNumber:
    case SurveyNumberField::GraphWidth: return FormatNumber(value, "0");
    case SurveyNumberField::BottomMargin: {
        std::string shown = FormatNumber(value, "0");
        // Compared after rounding, as the shown text is: 12.4 rounds to 12 and becomes "13".
        if (RoundToInt16(value) < 13) shown = "13";
        return shown;
    }
    case SurveyNumberField::TimeMin:
        // On a log axis, a start of zero or below is replaced by 1.0.
        if (logTimeAxis && value <= 0) return "1.0";
        // 0.05 keeps two decimals and shows "0.05"; 0.1 and above show one decimal.
        return FormatNumber(value, value < 0.1 ? "0.00" : "0.0");
    case SurveyNumberField::TimeMax: return FormatNumber(value, "0.0");
    }
    return std::nullopt;
}

}  // namespace qz
