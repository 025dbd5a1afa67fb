/*
 * Prepares the DXF settings for an export and reads its logging file. The survey decides which
 * diagrams and rows can be drawn. The dialog fill then rounds the number fields to the text those
 * fields show, so the later field events see no difference.
 */
#include "dxf/dxf_opening.h"

#include "common/number_format.h"
#include "document/file_reference.h"
#include "fielddata/field_file_cache.h"
#include "fielddata/logging_file.h"

#include <filesystem>
#include <variant>

namespace qz {

void AdjustDxfSettingsForSurvey(DxfSettings& s, const Survey& survey, bool settingsFileExists) {
    const bool tests = !survey.AqtFName.empty();
    const bool jft = !survey.JFTFname.empty();
    const bool logging = !survey.loggingFile.empty();
    if (!settingsFileExists) {
        for (int i = 0; i < kLoggingCurveRows; ++i) {
            s.logging[i].draw = survey.logging.curves[i].plot;
            s.logging[i].mark = survey.logging.curves[i].mark;
        }
        s.TxbOffset[kPermeabilityDiagram] = 0;
        // With tests, logging and no settings file, the permeability diagram sits at 0, the
        // logging diagram at 30, and the water-level diagram at 30 plus the logging width.
        s.TxbOffset[kLoggingDiagram] = tests && logging ? 30.0f : 0.0f;
        s.TxbOffset[kWaterLevelDiagram] = (tests ? 30.0f : 0.0f) + (logging ? s.TxbSDWid : 0.0f);
    }
    // These switch-offs run even when a settings file exists, so a saved setting never turns on a
    // diagram that has no data.
    if (!jft) s.permeability[kJftTest].draw = 0;
    if (!tests && !jft) s.ChkDrawON[kPermeabilityDiagram] = 0;
    if (!logging) s.ChkDrawON[kLoggingDiagram] = 0;
}

namespace {

void Show(float& value, const char* picture) { value = static_cast<float>(LeadingNumber(FormatSingle(value, picture))); }

}  // namespace

void ApplyDxfDialogFill(DxfSettings& s) {
    Show(s.TxbHosei, "0.00");
    Show(s.TxbGLX[0], "0.00");
    Show(s.TxbGLX[1], "0.00");
    for (float& offset : s.TxbOffset) Show(offset, "0.0");
    // The first three rows carry a line width and the rest a text size.
    for (int row = 0; row < kWaterLevelRows; ++row) Show(row < 3 ? s.waterLevel[row].width : s.waterLevel[row].size, "0.00");
    for (int row = 0; row < kPermeabilityRows; ++row)
        Show(row < 3 ? s.permeability[row].width : s.permeability[row].size, "0.00");
    // The scale field starts out showing "1.0": only a different text counts
    // as a change, and a change rewrites the threshold.
    const std::string scaleText = FormatSingle(s.TxbAQScl, "0.0");
    s.TxbAQScl = static_cast<float>(LeadingNumber(scaleText));
    // A scale of 2 reads "2.0", so the threshold becomes 2.5 × 2 = 5.0. It is rewritten before its
    // own rounding below.
    if (scaleText != "1.0") s.TxbAQlog0 = static_cast<float>(LeadingNumber(DxfThresholdText(s.TxbAQScl)));
    Show(s.TxbAQlog0, "0.0");
    Show(s.TxbWLPitch, "0.0");
    Show(s.TxbSDWid, "0.0");
    Show(s.CmbSDMax, "0");
    for (int row = 0; row < kLoggingTextRow; ++row) Show(s.logging[row].width, "0.0");
    for (int row = 0; row <= kLoggingTextRow; ++row) Show(s.logging[row].size, "0.0");
}

std::string DxfThresholdText(float scale) { return FormatSingle(2.5f * scale, "0.0"); }

std::optional<LoggingData> ReadDxfLoggingData(Survey& survey) {
    if (survey.loggingFile.empty()) return std::nullopt;
    const std::filesystem::path path = ResolveReference(survey.loggingFile, survey.surveyPath);
    std::error_code ec;
    // The error_code overload does not throw; a missing path or a directory gives nothing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    auto data = SharedFieldFileCache().ReadLoggingFile(path, survey);
    // Any other alternative of the cached result counts as unreadable.
    if (auto* read = std::get_if<LoggingData>(&data)) return std::move(*read);
    return std::nullopt;
}

}  // namespace qz
