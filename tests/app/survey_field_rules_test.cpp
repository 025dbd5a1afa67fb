/*
 * Checks what ShownOnLeaving returns when a number field is left after typing: the text the field
 * then shows, or nothing when the entry is refused. The cases cover full-width digits, signs and
 * stops, spaces around the number, whole-number rounding, and the log-axis flag of the time
 * limits.
 */
#include "app/main/survey_field_rules.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(SurveyFieldRules, NumberFieldsShowTheirPictureOnLeaving) {
    struct Case {
        SurveyNumberField field;
        const char* typed;
        bool logAxis;
        const char* shown;   // nullptr: refused
    };
    // On a log axis a TimeMin of 0 comes back as 1.0. The same field on a linear axis keeps -2 as
    // -2.00.
    const Case cases[] = {
        {SurveyNumberField::Depth, "25", false, "25.00"},
        {SurveyNumberField::Depth, "12.345m", false, nullptr},
        {SurveyNumberField::Depth, "abc", false, nullptr},
        {SurveyNumberField::Depth, "", false, nullptr},
        {SurveyNumberField::Depth, "２５．５", false, "25.50"},
        {SurveyNumberField::Depth, "－１．２", false, "-1.20"},
        {SurveyNumberField::Depth, "ー１。２", false, "-1.20"},
        {SurveyNumberField::Depth, " 2.5 ", false, "2.50"},
        {SurveyNumberField::WholeNumber, "-3", false, nullptr},
        {SurveyNumberField::WholeNumber, "０", false, "0"},
        {SurveyNumberField::GraphWidth, "0", false, nullptr},
        {SurveyNumberField::GraphWidth, "0.4", false, nullptr},
        {SurveyNumberField::GraphWidth, "７０", false, "70"},
        {SurveyNumberField::WholeNumber, "30.4", false, "30"},
        {SurveyNumberField::BottomMargin, "20", false, "20"},
        {SurveyNumberField::BottomMargin, "12.4", false, "13"},
        {SurveyNumberField::BottomMargin, "12.6", false, "13"},
        {SurveyNumberField::TimeMin, "0.05", false, "0.05"},
        {SurveyNumberField::TimeMin, "0.5", false, "0.5"},
        {SurveyNumberField::TimeMin, "0", true, "1.0"},
        {SurveyNumberField::TimeMin, "-2", false, "-2.00"},
        {SurveyNumberField::TimeMax, "120", false, "120.0"},
    };
    for (const Case& c : cases) {
        // Each case passes its field kind, typed text and log-axis flag. The typed text goes into
        // any failure message so the failing case can be told apart.
        const auto shown = ShownOnLeaving(c.field, c.typed, c.logAxis);
        // A null expected text stands for refusal and is compared against std::nullopt, not
        // against an empty string.
        if (c.shown)
            EXPECT_EQ(shown, std::optional<std::string>(c.shown)) << c.typed;
        else
            EXPECT_EQ(shown, std::nullopt) << c.typed;
    }
}

}  // namespace
}  // namespace qz
