#pragma once
// A survey started from boring exchange data.
#include "boringxml/boring_xml.h"
#include "document/survey.h"

namespace qz {

// Puts the boring name, elevation, drilled depth, drilling rows and strata
// into a survey that was just reset. The strata list counts as edited, so
// saving writes it; the strata file reference is cleared, since the one the
// reset keeps names the strata of another survey.
void ApplyBoringData(const BoringData& data, Survey& survey);

// The survey an import starts, the same in the window and on the command
// line whatever was open before: a new survey with the settings' start
// values, the data applied, the scale from the file's display scale where it
// gives a usable one (else the settings'), the article from its survey name
// (else the new-survey article) and the legend in the lower corner that
// covers no reading (else the one covering fewer, the settings' corner on a
// tie; a settings' legend position of none stays none).
Survey SurveyFromBoringData(const BoringData& data, const Settings& settings);

}  // namespace qz
