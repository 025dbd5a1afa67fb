#include "dxf/dxf_settings_file.h"

#include "common/number_format.h"
#include "common/text_record.h"
#include "platform/path_text.h"

#include <cctype>
#include <variant>

namespace qz {

namespace {

// Hands out fields in sequence and fails for good at the first missing field
// or a number field holding something else; a failed read leaves its target
// untouched, so the record keeps everything read before the fault.
class FieldSource {
public:
    explicit FieldSource(std::string text) : reader_(std::move(text)) {}

    bool ok() const { return ok_; }

    FieldSource& text(std::string& target) {
        if (!ok_) return *this;
        std::string value = reader_.text();
        if (reader_.overrun() || reader_.truncated()) {
            ok_ = false;
            return *this;
        }
        target = std::move(value);
        return *this;
    }
    FieldSource& single(float& target) {
        double value;
        if (number(value)) target = static_cast<float>(value);
        return *this;
    }
    FieldSource& int16(int16_t& target) {
        double value;
        if (number(value)) target = RoundToInt16(value);
        return *this;
    }

private:
    bool number(double& value) {
        std::string field;
        text(field);
        if (!ok_) return false;
        if (!IsNumber(field)) {
            ok_ = false;
            return false;
        }
        value = LeadingNumber(field);
        return true;
    }
    // An empty field reads as 0; anything else must begin with a number.
    static bool IsNumber(const std::string& field) {
        size_t i = 0;
        while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
        if (i == field.size()) return true;
        if (field[i] == '+' || field[i] == '-') ++i;
        if (i < field.size() && field[i] == '.') ++i;
        return i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]));
    }

    TextRecordReader reader_;
    bool ok_ = true;
};

void ReadElement(FieldSource& in, DxfElement& e) {
    in.int16(e.lineType).int16(e.colour).single(e.width).text(e.mark).single(e.size).int16(e.draw);
}

void WriteElement(TextRecordWriter& out, const DxfElement& e) {
    out.int16(e.lineType).int16(e.colour).single(e.width).text(e.mark).single(e.size).int16(e.draw).endLine();
}

}  // namespace

std::filesystem::path DxfSettingsFilePath(const std::filesystem::path& settingsFolder) {
    return settingsFolder / kDxfSettingsFileName;
}

bool ReadDxfSettingsText(const std::string& text, DxfSettings& s) {
    FieldSource in(text);
    std::string first;
    in.text(first);
    if (!in.ok()) return false;
    const bool current = first == kDxfSettingsTag;
    if (current) {
        in.single(s.CmbMax);
    } else {
        // The older layout starts right away with the scale denominator.
        FieldSource denominator(first);
        denominator.single(s.CmbMax);
        if (!denominator.ok()) return false;
    }
    in.single(s.TxbHosei).single(s.TxbGLX[0]).single(s.TxbGLX[1]);
    for (int i = 0; i < 3; ++i) in.int16(s.ChkDrawON[i]).single(s.TxbOffset[i]);
    for (int i = 1; i < kDxfLineTypes; ++i) in.text(s.TxbLinePat[i]);
    for (int slot = 0; slot < kDxfLayerSlots; ++slot) {
        // The older layout has no JFT layer.
        if (!current && slot == 10 + kJftTest) continue;
        // Slots 6 to 9 belong to no row and stay empty whatever the file says.
        std::string unused;
        in.text(slot >= 6 && slot <= 9 ? unused : s.layer[slot]);
    }
    for (DxfElement& e : s.waterLevel) ReadElement(in, e);
    in.single(s.TxbAQScl).single(s.TxbAQlog0).single(s.TxbWLPitch);
    if (current) in.int16(s.ChkKhyoji);
    for (int row = 0; row < kPermeabilityRows; ++row) {
        if (!current && row == kJftTest) continue;
        ReadElement(in, s.permeability[row]);
    }
    in.single(s.TxbSDWid).int16(s.OptSakuzu).single(s.CmbSDMax).int16(s.ChkTaisu);
    for (DxfElement& e : s.logging) ReadElement(in, e);
    // The older layout has no tag: only a file that holds all its fields is one.
    return current || in.ok();
}

std::optional<ReadError> ReadDxfSettingsFile(const std::filesystem::path& file, DxfSettings& settings) {
    auto text = ReadTextFile(file);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    if (!ReadDxfSettingsText(std::get<std::string>(text), settings))
        return ReadError{Utf8FromPath(file), "not a DXF settings file"};
    return std::nullopt;
}

std::string DxfSettingsFileText(const DxfSettings& s) {
    TextRecordWriter out;
    out.text(kDxfSettingsTag).endLine();
    out.single(s.CmbMax).single(s.TxbHosei).single(s.TxbGLX[0]).single(s.TxbGLX[1]).endLine();
    for (int i = 0; i < 3; ++i) out.int16(s.ChkDrawON[i]).single(s.TxbOffset[i]).endLine();
    for (int i = 1; i < kDxfLineTypes; ++i) out.text(s.TxbLinePat[i]).endLine();
    for (int slot = 0; slot < kDxfLayerSlots; ++slot) out.text(s.layer[slot]).endLine();
    for (const DxfElement& e : s.waterLevel) WriteElement(out, e);
    out.single(s.TxbAQScl).single(s.TxbAQlog0).single(s.TxbWLPitch).int16(s.ChkKhyoji).endLine();
    for (const DxfElement& e : s.permeability) WriteElement(out, e);
    out.single(s.TxbSDWid).int16(s.OptSakuzu).single(s.CmbSDMax).int16(s.ChkTaisu).endLine();
    for (const DxfElement& e : s.logging) WriteElement(out, e);
    return out.str();
}

std::optional<std::string> WriteDxfSettingsFile(const std::filesystem::path& file, const DxfSettings& settings) {
    return WriteTextFileAtomically(file, DxfSettingsFileText(settings));
}

}  // namespace qz
