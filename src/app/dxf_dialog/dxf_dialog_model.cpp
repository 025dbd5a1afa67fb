#include "app/dxf_dialog/dxf_dialog_model.h"

#include "app/dxf_dialog/dxf_dialog_lists.h"
#include "common/number_format.h"
#include "dxf/dxf_opening.h"

#include <algorithm>
#include <cctype>

namespace qz {

namespace {

const char* PictureOf(DxfNumber control) {
    switch (control) {
    case DxfNumber::TxbHosei:
    case DxfNumber::TxbGLX:
    case DxfNumber::TxtOkisa:
    case DxfNumber::TxtAQOkisa: return "0.00";
    default: return "0.0";
    }
}

float ValueOf(std::string_view text) { return static_cast<float>(LeadingNumber(text)); }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool IsWholeNumber(std::string_view text) {
    size_t i = 0, end = text.size();
    while (i < end && text[i] == ' ') ++i;
    while (end > i && text[end - 1] == ' ') --end;
    if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < end && IsDigit(text[i])) ++i, ++digits;
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < end && IsDigit(text[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == end;
}

DxfDialogModel::DxfDialogModel(const DxfSettings& programWide, Survey& survey, bool settingsFileExists)
    : copy_(programWide) {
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
    return field.control == DxfNumber::TxbHosei && (!IsWholeNumber(text) || ValueOf(text) == 0);
}

std::optional<std::string> DxfDialogModel::TypeNumber(DxfNumberField field, std::string_view text) {
    if (Refuses(field, text)) return std::nullopt;
    const float value = ValueOf(text);
    if (field.control == DxfNumber::TxtAQOkisa) {
        copy_.permeability.at(field.index).width = value;
        copy_.permeability.at(field.index).size = value;
        return std::nullopt;
    }
    Number(field) = value;
    if (field.control != DxfNumber::TxbAQScl) return std::nullopt;
    std::string threshold = DxfThresholdText(value);
    copy_.TxbAQlog0 = ValueOf(threshold);
    return threshold;
}

std::string DxfDialogModel::LeaveNumber(DxfNumberField field, std::string_view text) const {
    if (!IsWholeNumber(text)) return std::string(text);
    return FormatSingle(NumberValue(field), PictureOf(field.control));
}

std::string DxfDialogModel::LeaveScaleText(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view second = text.substr(slash + 1);
        const double numerator = LeadingNumber(text.substr(0, slash));
        const double denominator = LeadingNumber(second.substr(0, second.find('/')));
        if (numerator != 0 && denominator != 0) {
            copy_.CmbMax = static_cast<float>(denominator);
            return std::string(text);
        }
    }
    copy_.CmbMax = 1;
    return "1/1";
}

void DxfDialogModel::TypeLoggingMaximum(std::string_view text) { copy_.CmbSDMax = ValueOf(text); }

std::string DxfDialogModel::LeaveLoggingMaximum() const {
    return copy_.CmbSDMax == 0 ? kDxfAutomatic : FormatSingle(copy_.CmbSDMax, "0.0");
}

void DxfDialogModel::TypeLayer(int slot, std::string_view text) { copy_.layer.at(slot) = text; }

void DxfDialogModel::TypeLinePattern(int index, std::string_view text) { copy_.TxbLinePat.at(index) = text; }

void DxfDialogModel::ChooseLineType(DxfTable table, int row, std::string_view item) {
    Row(table, row).lineType = RoundToInt16(LeadingNumber(item));
}

void DxfDialogModel::ChooseColour(DxfTable table, int row, std::string_view item) {
    Row(table, row).colour = RoundToInt16(LeadingNumber(item));
}

void DxfDialogModel::ChooseMark(DxfTable table, int row, std::string_view item) { Row(table, row).mark = item; }

std::optional<std::string> DxfDialogModel::SetDraw(DxfTable table, int row, bool on) {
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
void DxfDialogModel::SetValueKind(int kind) { copy_.OptSakuzu = static_cast<int16_t>(kind); }
void DxfDialogModel::SetLogAxis(bool on) { copy_.ChkTaisu = on ? 1 : 0; }

}  // namespace qz
