/*
 * Holds the dialog's edits in a working copy of the survey's logging display, which Commit writes
 * back. Typed text falls back to the last accepted maximum or interval when it is not a usable
 * number, and the Leave methods settle a field on the value its box then shows. The file name and
 * the log-scale switch go into the survey at once. Reading the file stores the run labels and
 * value unit the dialog shows.
 */
#include "app/logging_settings/logging_settings_model.h"

#include "chart/logging_axis.h"
#include "common/number_format.h"
#include "common/typed_number.h"
#include "document/file_reference.h"
#include "fielddata/logging_file.h"
#include "fielddata/logging_values.h"

#include <filesystem>

namespace qz {
namespace {

// The unit shown while the recovery rate is plotted, in place of the file's unit.
constexpr const char* kRecoveryUnit = "×100%";

// A number typed into a field; nothing for a text that is no number, which
// the field does not take (its last accepted value comes back on leaving).
std::optional<float> FieldValue(std::string_view text) {
    const auto value = ParseTypedNumber(text);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace

// The accepted maximum and intervals start from the survey's values, the fallbacks for bad typing.
LoggingSettingsModel::LoggingSettingsModel(Survey& survey)
    : survey_(survey),
      working_(survey.logging),
      acceptedMaximum_(survey.logging.maximum),
      acceptedIntervals_(survey.logging.scaleIntervals) {}

void LoggingSettingsModel::TypeFileName(std::string_view text) { survey_.loggingFile = std::string(text); }

LoggingFileRead LoggingSettingsModel::ReadNamedFile() {
    // An empty name or a missing file gives an empty result: no error and nothing read.
    if (survey_.loggingFile.empty()) return {};
    const std::filesystem::path path = ResolveReference(survey_.loggingFile, survey_.surveyPath);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    auto read = ReadLoggingFile(path, survey_);
    // On a failed read the labels and unit of an earlier read stay.
    if (auto* failure = std::get_if<ReadError>(&read)) return {false, failure->reason, {}};
    const LoggingData& data = std::get<LoggingData>(read);
    runLabels_ = data.runLabel;
    valueUnit_ = data.valueUnit;
    return {true, {}, data.warnings};
}

LoggingFileRead LoggingSettingsModel::ChooseFile(std::string_view path) {
    TypeFileName(path);
    return ReadNamedFile();
}

void LoggingSettingsModel::ChoosePlotKind(int kind) {
    working_.plotKind = static_cast<int16_t>(kind);
    // Run 2 is the reference of the change and run 1 that of the recovery
    // rate: plotted against themselves they say nothing.
    if (kind == kLoggingChange || kind == kLoggingRecovery) working_.curves[1].plot = 0;
    if (kind == kLoggingRecovery) {
        working_.curves[0].plot = 0;
        // Recovery turns the log scale off in the survey itself and fixes the maximum at 1, also
        // as the accepted fallback.
        SetLogScale(false);
        working_.maximum = acceptedMaximum_ = 1;
    }
}

std::string LoggingSettingsModel::UnitLabel() const {
    return working_.plotKind == kLoggingRecovery ? kRecoveryUnit : valueUnit_;
}

std::string LoggingSettingsModel::MaximumText() const {
    return working_.maximum == 0 ? kAutomaticMaximum : FormatSingle(working_.maximum, "0.0");
}

void LoggingSettingsModel::TypeMaximum(std::string_view text) {
    const std::string ascii = AsciiTypedText(text);
    // An empty box or the automatic text gives 0, which means automatic. A negative or non-numeric
    // text such as "-3" keeps acceptedMaximum_.
    const auto value = ascii.empty() || ascii == kAutomaticMaximum ? std::optional<float>(0.0f) : FieldValue(ascii);
    working_.maximum = value && *value >= 0 ? *value : acceptedMaximum_;
}

std::string LoggingSettingsModel::LeaveMaximum(std::string_view text) {
    TypeMaximum(text);
    // What the box shows is what is kept: 0.04 shows "0.0" and is automatic.
    working_.maximum = FieldValue(MaximumText()).value_or(0);
    acceptedMaximum_ = working_.maximum;
    return MaximumText();
}

void LoggingSettingsModel::SetLogScale(bool on) {
    // Written to the survey at once and also to the working copy; Commit keeps the survey's value.
    survey_.logging.logScale = on ? 1 : 0;
    working_.logScale = survey_.logging.logScale;
}

std::string LoggingSettingsModel::IntervalText(int i) const { return FormatSingle(working_.scaleIntervals[i]); }

void LoggingSettingsModel::TypeInterval(int i, std::string_view text) {
    const auto value = FieldValue(text);
    // Zero, negative or non-numeric text keeps the last accepted interval for that box.
    working_.scaleIntervals[i] = value && *value > 0 ? *value : acceptedIntervals_[i];
}

std::string LoggingSettingsModel::LeaveInterval(int i, std::string_view text) {
    TypeInterval(i, text);
    // The main grid and the depth labels step in whole metres; the box shows
    // (and keeps) the step the chart draws. The auxiliary grid takes any step.
    if (i != 1) working_.scaleIntervals[i] = DrawnWholeMetreInterval(working_.scaleIntervals[i]);
    // The rounded step becomes the new fallback for this box.
    acceptedIntervals_[i] = working_.scaleIntervals[i];
    return IntervalText(i);
}

void LoggingSettingsModel::ChooseLineType(int run, std::string_view name) {
    // Only the item's first character is read for the number.
    working_.curves[run].lineType = RoundToInt16(LeadingNumber(name.substr(0, 1)));
}

void LoggingSettingsModel::ChooseColour(int run, std::string_view name) {
    working_.curves[run].colour = RoundToInt16(LeadingNumber(name.substr(0, 2)));
}

void LoggingSettingsModel::ChooseMark(int run, std::string_view mark) { working_.curves[run].mark = std::string(mark); }

void LoggingSettingsModel::SetPlot(int run, bool on) { working_.curves[run].plot = on ? 1 : 0; }

std::string LoggingSettingsModel::WidthText(int run) const { return FormatNumber(working_.curves[run].width, "0"); }

void LoggingSettingsModel::TypeWidth(int run, std::string_view text) {
    // A negative or non-numeric width leaves the stored width as it was.
    if (const auto value = FieldValue(text); value && *value >= 0) working_.curves[run].width = RoundToInt16(*value);
}

std::string LoggingSettingsModel::LeaveWidth(int run, std::string_view text) {
    TypeWidth(run, text);
    return WidthText(run);
}

std::string LoggingSettingsModel::MarkSizeText(int run) const {
    return FormatSingle(working_.curves[run].markSize, "0.0");
}

void LoggingSettingsModel::TypeMarkSize(int run, std::string_view text) {
    if (const auto value = FieldValue(text); value && *value >= 0) working_.curves[run].markSize = *value;
}

// Keeps exactly what it shows: 1.26 shows as one decimal, and that shown text is parsed back into
// the stored size.
std::string LoggingSettingsModel::LeaveMarkSize(int run, std::string_view text) {
    TypeMarkSize(run, text);
    const std::string shown = MarkSizeText(run);
    TypeMarkSize(run, shown);
    return shown;
}

// -1 for the last row or when the following run has no label.
int LoggingSettingsModel::RunAfterPlotBox(int run) const {
    return run + 1 < kLoggingCurveRows && HasRun(run + 1) ? run + 1 : -1;
}

// The depth range and the log scale come from the survey, not the working copy: the range is not
// edited here, and the log scale was already written to the survey.
void LoggingSettingsModel::Commit() {
    LoggingDisplay taken = working_;
    taken.depthRange = survey_.logging.depthRange;
    taken.logScale = survey_.logging.logScale;
    survey_.logging = taken;
}

}  // namespace qz
