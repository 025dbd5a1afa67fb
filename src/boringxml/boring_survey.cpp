/*
 * Moves read boring data into a survey. SurveyFromBoringData first resets a new survey from the
 * settings, then applies the data. It then replaces the scale and the article only where the data
 * gives them, and places the legend last, once the readings it must avoid are in the survey.
 */
#include "boringxml/boring_survey.h"

#include "chart/water_level_legend.h"
#include "settings/settings.h"

#include <algorithm>

namespace qz {

void ApplyBoringData(const BoringData& data, Survey& survey) {
    survey.bvno = data.bvno;
    survey.GLHigt = data.GLHigt;
    survey.BVdep = data.BVdep;

    // Clearing first leaves no rows from the reset survey behind a shorter import.
    survey.rows.fill(DrillingRow{});
    const int rowCount = std::min<int>(static_cast<int>(data.rows.size()), kMostImportedReadings);
    std::copy_n(data.rows.begin(), rowCount, survey.rows.begin());
    // The editor offers the imported rows and at least its usual 15 lines.
    survey.lastRowIndex = static_cast<int16_t>(std::clamp(rowCount, kFirstLastRowIndex, kMaxRowIndex));

    // Slots past the imported strata stay default entries.
    survey.strata.fill(Stratum{});
    const int strataCount = std::min<int>(static_cast<int>(data.strata.size()), kMostImportedStrata);
    std::copy_n(data.strata.begin(), strataCount, survey.strata.begin());
    survey.strataLoadedOrEdited = true;
    survey.strataFile.clear();
}

Survey SurveyFromBoringData(const BoringData& data, const Settings& settings) {
    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    ApplyBoringData(data, survey);
    // A denominator of 0 means none was usable, so the scale from the reset stays; 200 gives the
    // text "1/200".
    if (data.scaleDenominator > 0) {
        survey.scaleText = "1/" + std::to_string(data.scaleDenominator);
        survey.TakeScaleFromText();
    }
    if (!data.surveyName.empty()) survey.TxtKiji = data.surveyName;
    survey.OptHIchi = LegendCornerClearOfReadings(survey, settings, survey.OptHIchi);
    return survey;
}

}  // namespace qz
