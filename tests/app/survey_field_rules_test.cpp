#include "app/main/survey_field_rules.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(SurveyFieldRules, NumberFieldsShowTheirPictureOnLeaving) {
    struct Case {
        SurveyNumberField field;
        const char* typed;
        bool logAxis;
        const char* shown;
    };
    const Case cases[] = {
        {SurveyNumberField::Depth, "25", false, "25.00"},
        {SurveyNumberField::Depth, "12.345m", false, "12.35"},
        {SurveyNumberField::Depth, "abc", false, "0.00"},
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
    for (const Case& c : cases)
        EXPECT_EQ(ShownOnLeaving(c.field, c.typed, c.logAxis), c.shown) << c.typed;
}

}  // namespace
}  // namespace qz
