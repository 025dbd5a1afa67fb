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

}  // namespace qz
