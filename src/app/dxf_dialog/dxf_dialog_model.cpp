/*
 * Holds the export dialog's working copy of DxfSettings and turns each typed text, chosen item,
 * ticked box or left field into values in that copy. The constructor adjusts the copy for the
 * survey and reads the logging labels before any field shows a value. Number and Row map a field
 * or a table row to the member it edits, and most number and table-row methods write through them.
 * Refuses is asked both on typing and on leaving, so a refused text is never stored and stays in
 * its field as typed.
 */
#include "app/dxf_dialog/dxf_dialog_model.h"

#include "app/dxf_dialog/dxf_dialog_lists.h"
#include "common/number_format.h"
#include "common/typed_number.h"
#include "dxf/dxf_opening.h"

#include <algorithm>
#include <cctype>

namespace qz {

namespace {

// The display picture each number field is formatted with: two decimals for the correction, the
// base point and the water-level and permeability row boxes, and one decimal for every other
// field.
const char* PictureOf(DxfNumber control) {
    switch (control) {
    case DxfNumber::TxbHosei:
    case DxfNumber::TxbGLX:
    case DxfNumber::TxtOkisa:
    case DxfNumber::TxtAQOkisa: return "0.00";
    default: return "0.0";
    }
}

// A text that does not parse gives 0, but TypeNumber calls this only after Refuses has accepted
// the text.
float ValueOf(std::string_view text) { return static_cast<float>(ParseTypedNumber(text).value_or(0)); }

// Widths, sizes, pitches and the discharge scale: a negative one mirrors its
// part of the drawing.
bool IsExtent(DxfNumber control) {
    switch (control) {
    case DxfNumber::TxtOkisa:
    case DxfNumber::TxtAQOkisa:
    case DxfNumber::TxbAQScl:
    case DxfNumber::TxbWLPitch:
    case DxfNumber::TxbSDWid:
    case DxfNumber::TxbSdLWid:
    case DxfNumber::TxbSDMSz: return true;
    default: return false;
    }
}

}  // namespace

bool IsWholeNumber(std::string_view text) { return ParseTypedNumber(text).has_value(); }

DxfDialogModel::DxfDialogModel(const DxfSettings& programWide, Survey& survey, bool settingsFileExists)
    : copy_(programWide) {
    // The adjustment works on the copy, never on the program-wide record passed in. It runs before
    // the fill, so the fill starts from the adjusted values.
    AdjustDxfSettingsForSurvey(copy_, survey, settingsFileExists);
    if (auto logging = ReadDxfLoggingData(survey)) {
        seriesLabels_ = logging->runLabel;
        cutSeriesLabels_ = logging->warnings;
    }
    ApplyDxfDialogFill(copy_);
}

float& DxfDialogModel::Number(DxfNumberField f) {
    DxfSettings& s = copy_;
    switch (f.control) {
    case DxfNumber::TxbHosei: return s.TxbHosei;
    case DxfNumber::TxbGLX: return s.TxbGLX.at(f.index);
    case DxfNumber::TxbOffset: return s.TxbOffset.at(f.index);
    // One control covers both columns: indices 0 to 2 are row widths and 3 to 5 are row sizes, so
    // index 4 edits waterLevel[4].size.
    case DxfNumber::TxtOkisa: return f.index < 3 ? s.waterLevel.at(f.index).width : s.waterLevel.at(f.index).size;
    // The size is shown; typing sets the width too.
    case DxfNumber::TxtAQOkisa: return f.index < 3 ? s.permeability.at(f.index).width : s.permeability.at(f.index).size;
    case DxfNumber::TxbAQScl: return s.TxbAQScl;
    case DxfNumber::TxbAQlog0: return s.TxbAQlog0;
    case DxfNumber::TxbWLPitch: return s.TxbWLPitch;
    case DxfNumber::TxbSDWid: return s.TxbSDWid;
    case DxfNumber::TxbSdLWid: return s.logging.at(f.index).width;
    case DxfNumber::TxbSDMSz: return s.logging.at(f.index).size;
    }
    return s.TxbHosei;
}

float DxfDialogModel::NumberValue(DxfNumberField field) const {
    // The const_cast only lets this reader share Number's lookup; nothing is written through the
    // reference.
    return const_cast<DxfDialogModel*>(this)->Number(field);
}

DxfElement& DxfDialogModel::Row(DxfTable table, int row) {
    switch (table) {
    case DxfTable::WaterLevel: return copy_.waterLevel.at(row);
    case DxfTable::Permeability: return copy_.permeability.at(row);
    case DxfTable::Logging: return copy_.logging.at(row);
    }
    return copy_.waterLevel.at(row);
}

std::string DxfDialogModel::NumberText(DxfNumberField field) const {
    return FormatSingle(NumberValue(field), PictureOf(field.control));
}

std::string DxfDialogModel::ScaleText() const { return "1/" + FormatSingle(copy_.CmbMax, "0"); }

std::string DxfDialogModel::LoggingMaximumText() const {
    return copy_.CmbSDMax == 0 ? kDxfAutomatic : FormatSingle(copy_.CmbSDMax, "0");
}

bool DxfDialogModel::Refuses(DxfNumberField field, std::string_view text) {
    const auto value = ParseTypedNumber(text);
    if (!value) return true;
    // The overall correction multiplies every coordinate: 0 puts every
    // entity on 0,0, a negative one turns the drawing over. The discharge
    // scale divides the bars, which 0 would drop.
    if (field.control == DxfNumber::TxbHosei || field.control == DxfNumber::TxbAQScl) return !(*value > 0);
    // For example "-1" is refused in a logging width but accepted in the base point or an X
    // offset, and "0" is accepted in a width.
    return IsExtent(field.control) && *value < 0;
}

std::optional<std::string> DxfDialogModel::TypeNumber(DxfNumberField field, std::string_view text) {
    if (Refuses(field, text)) return std::nullopt;
    const float value = ValueOf(text);
    // A permeability row box sets width and size together whatever its index, unlike the
    // water-level rows, and it never returns a threshold.
    if (field.control == DxfNumber::TxtAQOkisa) {
        copy_.permeability.at(field.index).width = value;
        copy_.permeability.at(field.index).size = value;
        return std::nullopt;
    }
    Number(field) = value;
    if (field.control != DxfNumber::TxbAQScl) return std::nullopt;
    // The threshold is stored as the value read back from its own text, so the copy holds what the
    // threshold field will show.
    std::string threshold = DxfThresholdText(value);
    copy_.TxbAQlog0 = ValueOf(threshold);
    return threshold;
}

std::string DxfDialogModel::LeaveNumber(DxfNumberField field, std::string_view text) const {
    // Reformats the stored value, not the text; the two agree because TypeNumber stored every
    // accepted change.
    if (Refuses(field, text)) return std::string(text);
    return FormatSingle(NumberValue(field), PictureOf(field.control));
}

std::optional<std::string> DxfDialogModel::LeaveScaleText(std::string_view text) {
    const auto denominator = ParseTypedScale(text);
    if (!denominator) return std::nullopt;
    copy_.CmbMax = static_cast<float>(*denominator);
    return ScaleText();
}

namespace {

// "自動" and an empty box are the automatic maximum, 0.
std::optional<float> LoggingMaximumOf(std::string_view text) {
    // The automatic check runs on the text after AsciiTypedText. A typed "0" also reaches 0, the
    // automatic maximum.
    const std::string ascii = AsciiTypedText(text);
    if (ascii.empty() || ascii == kDxfAutomatic) return 0.0f;
    const auto value = ParseTypedNumber(ascii);
    if (!value || *value < 0) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace

void DxfDialogModel::TypeLoggingMaximum(std::string_view text) {
    if (const auto value = LoggingMaximumOf(text)) copy_.CmbSDMax = *value;
}

std::optional<std::string> DxfDialogModel::LeaveLoggingMaximum(std::string_view text) {
    const auto value = LoggingMaximumOf(text);
    if (!value) return std::nullopt;
    copy_.CmbSDMax = *value;
    // For example "5" is stored as 5 and shown with one decimal, while "0" or an empty box shows
    // "自動".
    return copy_.CmbSDMax == 0 ? kDxfAutomatic : FormatSingle(copy_.CmbSDMax, "0.0");
}

void DxfDialogModel::TypeLayer(int slot, std::string_view text) { copy_.layer.at(slot) = text; }

void DxfDialogModel::TypeLinePattern(int index, std::string_view text) { copy_.TxbLinePat.at(index) = text; }

void DxfDialogModel::ChooseLineType(DxfTable table, int row, std::string_view item) {
    // For example the item "3緑" stores 3, and ItemOfNumber later finds that item again from the
    // stored number.
    Row(table, row).lineType = RoundToInt16(LeadingNumber(item));
}

void DxfDialogModel::ChooseColour(DxfTable table, int row, std::string_view item) {
    Row(table, row).colour = RoundToInt16(LeadingNumber(item));
}

void DxfDialogModel::ChooseMark(DxfTable table, int row, std::string_view item) { Row(table, row).mark = item; }

std::optional<std::string> DxfDialogModel::SetDraw(DxfTable table, int row, bool on) {
    // The new state is stored first, so the check below already sees this row unticked.
    Row(table, row).draw = on ? 1 : 0;
    if (table != DxfTable::Permeability || on) return std::nullopt;
    const bool noneLeft = std::all_of(copy_.permeability.begin(), copy_.permeability.end(),
                                      [](const DxfElement& e) { return e.draw == 0; });
    if (!noneLeft) return std::nullopt;
    copy_.TxbOffset[kWaterLevelDiagram] = 0;
    return NumberText({DxfNumber::TxbOffset, kWaterLevelDiagram});
}

void DxfDialogModel::SetDiagram(int diagram, bool on) { copy_.ChkDrawON.at(diagram) = on ? 1 : 0; }
void DxfDialogModel::SetShowCoefficients(bool on) { copy_.ChkKhyoji = on ? 1 : 0; }
// The kind is stored unchecked; KeyTable clamps OptSakuzu to 0 to 2 when it picks the option that
// Enter leads to.
void DxfDialogModel::SetValueKind(int kind) { copy_.OptSakuzu = static_cast<int16_t>(kind); }
void DxfDialogModel::SetLogAxis(bool on) { copy_.ChkTaisu = on ? 1 : 0; }

}  // namespace qz
