#pragma once
// What opening the DXF export does to its working copy of the settings, so
// that the export dialog and the command line start from the same record.
//
// The dialog copies the program-wide record, calls AdjustDxfSettingsForSurvey,
// then ApplyDxfDialogFill before it fills its controls (its own change events
// then find nothing left to change). The command line calls both the same way.
#include "document/survey.h"
#include "dxf/dxf_settings.h"
#include "fielddata/logging_data.h"

#include <optional>
#include <string>

namespace qz {

// Survey-dependent adjustments. Without a QZRDXF.INI (`settingsFileExists`
// false) the logging series take their draw boxes and marks from the survey's
// logging display settings and the diagrams are placed side by side: the
// permeability diagram at 0, the logging diagram 30 mm right of it when both
// are present, the water-level diagram after both. In every case a diagram or
// the JFT row without data is switched off.
void AdjustDxfSettingsForSurvey(DxfSettings& settings, const Survey& survey, bool settingsFileExists);

// The values as the dialog's fields show them: every number field holds the
// value of its text ("0.00" or "0.0"; the logging maximum a whole number), and
// a discharge scale shown as anything but "1.0" sets the logarithmic threshold
// to 2.5 times the scale. Filling a permeability size box is not an edit: the
// JFT row keeps its own interval-box width until the user types a size.
void ApplyDxfDialogFill(DxfSettings& settings);

// The logarithmic threshold the dialog sets whenever the discharge scale
// changes: 2.5 times the scale, with one decimal.
std::string DxfThresholdText(float scale);

// Reads the logging file the survey names when it exists, as opening the
// export does: the dialog shows its series labels, and an old-format file
// also gives the survey its boring number and drilled depth. Nothing when no
// file is named, none exists or it cannot be read.
std::optional<LoggingData> ReadDxfLoggingData(Survey& survey);

}  // namespace qz
