#include "app/main/survey_field_rules.h"

#include "common/number_format.h"

namespace qz {

std::string ShownOnLeaving(SurveyNumberField field, std::string_view typed, bool logTimeAxis) {
    const double value = LeadingNumber(typed);
    switch (field) {
    case SurveyNumberField::Depth: return FormatNumber(value, "0.00");
    case SurveyNumberField::WholeNumber: return FormatNumber(value, "0");
    case SurveyNumberField::BottomMargin: {
        std::string shown = FormatNumber(value, "0");
        if (RoundToInt16(LeadingNumber(shown)) < 13) shown = "13";
        return shown;
    }
    case SurveyNumberField::TimeMin:
        if (logTimeAxis && value <= 0) return "1.0";
        return FormatNumber(value, value < 0.1 ? "0.00" : "0.0");
    case SurveyNumberField::TimeMax: return FormatNumber(value, "0.0");
    }
    return std::string(typed);
}

}  // namespace qz
