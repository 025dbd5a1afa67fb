#include "settings/settings_file.h"

#include "common/number_format.h"
#include "common/text_file.h"
#include "platform/path_text.h"

#include <array>
#include <string_view>

namespace qz {
namespace {

// One key of QZRSET.INI; exactly one of the accessors is set.
struct Key {
    const char* name;
    std::string& (*text)(Settings&) = nullptr;
    int16_t& (*integer)(Settings&) = nullptr;
    float& (*single)(Settings&) = nullptr;   // written rounded to an integer, except WHeadPitch
    bool printer = false;                    // written only with the program's own printer dialog
};

#define QZ_TEXT(key, field) Key{key, [](Settings& s) -> std::string& { return s.field; }}
#define QZ_INT(key, field) Key{key, nullptr, [](Settings& s) -> int16_t& { return s.field; }}
#define QZ_SINGLE(key, field) Key{key, nullptr, nullptr, [](Settings& s) -> float& { return s.field; }}

// In the order the file is written.
const std::array kKeys = {
    QZ_TEXT("Scale", Scale),
    QZ_TEXT("Column", Column),
    QZ_TEXT("Siken0", Siken0),
    QZ_TEXT("Siken1", Siken1),
    QZ_TEXT("Tani1", Tani1),
    QZ_INT("Q-Unit", QUnit),
    QZ_TEXT("Kigou0", Kigou0),
    QZ_TEXT("Kigou1", Kigou1),
    QZ_TEXT("Kigou2", Kigou2),
    QZ_TEXT("Siken2", Siken2),
    QZ_TEXT("Siken3", Siken3),
    QZ_TEXT("Siken4", Siken4),
    QZ_TEXT("Siken5", Siken5),
    QZ_INT("k-Unit", kUnit),
    QZ_INT("KeisanShiki", KeisanShiki),
    QZ_TEXT("Zumei1", Zumei1),
    QZ_TEXT("Sagyomae", Sagyomae),
    QZ_TEXT("Sagyogo", Sagyogo),
    QZ_SINGLE("SuiiWaku0", SuiiWaku0),
    QZ_SINGLE("SuiiWaku1", SuiiWaku1),
    QZ_TEXT("Zuban1", Zuban1),
    QZ_INT("ZuIchi", ZuIchi),
    QZ_TEXT("Suiinasi", Suiinasi),
    QZ_TEXT("Datanasi", Datanasi),
    QZ_TEXT("KensoTitle0", KensoTitle[0]),
    QZ_TEXT("KensoTitle1", KensoTitle[1]),
    QZ_TEXT("KensoTitle2", KensoTitle[2]),
    QZ_TEXT("KensoTani0", KensoTani[0]),
    QZ_TEXT("KensoTani1", KensoTani[1]),
    QZ_TEXT("KensoTani2", KensoTani[2]),
    QZ_TEXT("Hantei0", Hantei0),
    QZ_INT("AQTcolor", AQTcolor),
    QZ_INT("JFTcolor", JFTcolor),
    QZ_INT("JFTKukanRed", JFTKukanRed),
    QZ_INT("JFTKukanGreen", JFTKukanGreen),
    QZ_INT("JFTKukanBlue", JFTKukanBlue),
    QZ_INT("AQTLine", AQTLine),
    QZ_INT("WLcolor1", WLcolor1),
    QZ_INT("WLcolor2", WLcolor2),
    QZ_INT("CPcolor", CPcolor),
    QZ_INT("BHcolor", BHcolor),
    QZ_INT("CPLine", CPLine),
    QZ_INT("BHLine", BHLine),
    QZ_INT("ThinLine", ThinLine),
    QZ_INT("BoldLine", BoldLine),
    QZ_INT("DefLegend", DefLegend),
    QZ_INT("CPWMargin", CPWMargin),
    QZ_INT("LegFrame", LegFrame),
    QZ_TEXT("LegWL0", LegWL0),
    QZ_TEXT("LegWL1", LegWL1),
    QZ_TEXT("LegWL2", LegWL2),
    QZ_TEXT("BeforeMark", BeforeMark),
    QZ_TEXT("AfterMark", AfterMark),
    QZ_TEXT("LegCP", LegCP),
    QZ_TEXT("LegBH", LegBH),
    QZ_TEXT("LegCSTWL0", LegCSTWL0),
    QZ_TEXT("LegCSTWL1", LegCSTWL1),
    QZ_INT("KaifukuWid", KaifukuWid),
    Key{"ApliPrinter", [](Settings& s) -> std::string& { return s.printer.ApliPrinter; }, nullptr, nullptr, true},
    Key{"ApliPSize", nullptr, [](Settings& s) -> int16_t& { return s.printer.ApliPSize; }, nullptr, true},
    Key{"ApliPBin", nullptr, [](Settings& s) -> int16_t& { return s.printer.ApliPBin; }, nullptr, true},
    Key{"ApliPOrient", nullptr, [](Settings& s) -> int16_t& { return s.printer.ApliPOrient; }, nullptr, true},
    QZ_INT("BikouranSW", BikouranSW),
    QZ_TEXT("HeadTitle", HeadTitle),
    QZ_SINGLE("HeadWidth", HeadWidth),
    QZ_SINGLE("BikouWid", BikouWid),
    QZ_INT("KijiSW", KijiSW),
    QZ_INT("WHeadSW", WHeadSW),
    QZ_INT("KijiStuckSW", KijiStuckSW),
    QZ_SINGLE("WHeadPitch", WHeadPitch),
    QZ_INT("WHeadColor", WHeadColor),
    QZ_INT("FallWLColor", FallWLColor),
    QZ_TEXT("WHeadLgd", WHeadLgd),
    QZ_TEXT("FallLgd", FallLgd),
    QZ_TEXT("DeptPosLeg", DeptPosLeg),
};

#undef QZ_TEXT
#undef QZ_INT
#undef QZ_SINGLE

constexpr float kLeastHeadPitch = 0.1f;

const Key* FindKey(std::string_view name) {
    for (const Key& key : kKeys)
        if (name == key.name) return &key;
    return nullptr;
}

void TakeValue(const Key& key, const std::string& value, Settings& settings) {
    if (key.text) {
        key.text(settings) = value;
        if (std::string_view(key.name) == "Scale")
            settings.scaleDenominator = value.size() > 2 ? RoundToInt16(LeadingNumber(std::string_view(value).substr(2))) : 0;
    } else if (key.integer) {
        key.integer(settings) = RoundToInt16(LeadingNumber(value));
    } else {
        float v = static_cast<float>(LeadingNumber(value));
        if (std::string_view(key.name) == "WHeadPitch" && v < kLeastHeadPitch) v = kLeastHeadPitch;
        key.single(settings) = v;
    }
}

std::string ValueText(const Key& key, Settings& settings) {
    if (std::string_view(key.name) == "Scale") return "1/" + std::to_string(settings.scaleDenominator);
    if (key.text) {
        // One setting per line: a line break inside a value would cut the
        // file short when it is read again.
        std::string value = key.text(settings);
        for (char& c : value)
            if (c == '\r' || c == '\n') c = ' ';
        return value;
    }
    if (key.integer) return std::to_string(key.integer(settings));
    if (std::string_view(key.name) == "WHeadPitch") return FormatSingle(key.single(settings), "0.0");
    return FormatSingle(key.single(settings), "0");
}

}  // namespace

Settings StartDefaults() { return Settings{}; }

void KeepStartOnlyValues(const Settings& from, Settings& into) {
    into.Scale = from.Scale;
    into.scaleDenominator = from.scaleDenominator;
    into.ZuIchi = from.ZuIchi;
    into.BeforeMark = from.BeforeMark;
    into.AfterMark = from.AfterMark;
    into.KaifukuWid = from.KaifukuWid;
    into.printer = from.printer;
    into.BikouranSW = from.BikouranSW;
    into.BikouWid = from.BikouWid;
    into.KijiSW = from.KijiSW;
    into.WHeadSW = from.WHeadSW;
    into.ownPrinterDialog = from.ownPrinterDialog;
}

void ApplyFactoryDefaults(Settings& settings) {
    Settings factory;
    KeepStartOnlyValues(settings, factory);
    settings = factory;
}

bool ReadSettingsFile(const std::filesystem::path& folder, Settings& settings) {
    auto content = ReadTextFile(folder / kSettingsFileName);
    if (std::holds_alternative<ReadError>(content)) return false;
    // Every line is read (the file has no fixed length); an empty line ends it.
    for (const std::string& line : SplitLines(std::get<std::string>(content))) {
        if (line.empty()) break;
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        size_t next = line.find('=', equals + 1);
        std::string value = line.substr(equals + 1, next == std::string::npos ? std::string::npos : next - equals - 1);
        if (const Key* key = FindKey(std::string_view(line).substr(0, equals))) {
            TakeValue(*key, value, settings);
            // Paper code 0 ("other") is what a machine without a printer
            // writes before any paper was chosen: nothing is remembered then.
            if (std::string_view(key->name) == "ApliPSize")
                settings.printer.paperRemembered = settings.printer.ApliPSize != 0;
        }
    }
    // The DXF export settings (QZRDXF.INI) are read by the start-up right
    // after this, only when QZRSET.INI existed (dxf/dxf_settings_file.h).
    return true;
}

std::string SettingsFileText(const Settings& settings) {
    Settings copy = settings;
    std::string text;
    for (const Key& key : kKeys) {
        if (key.printer && !settings.ownPrinterDialog) continue;
        // Without a printer and without a paper chosen there is no paper to
        // remember: the code of "other" says so, so the next start lays its
        // pages out by the drawing rather than on an A4 nobody chose.
        if (std::string_view(key.name) == "ApliPSize" && settings.printer.ApliPrinter.empty() &&
            !settings.printer.paperRemembered) {
            text += "ApliPSize=0\r\n";
            continue;
        }
        text += std::string(key.name) + "=" + ValueText(key, copy) + "\r\n";
    }
    return text;
}

std::optional<std::string> WriteSettingsFile(const std::filesystem::path& folder, const Settings& settings) {
    std::filesystem::path file = folder / kSettingsFileName;
    if (auto error = WriteTextFileAtomically(file, SettingsFileText(settings))) return Utf8FromPath(file) + ": " + *error;
    // The DXF export settings (QZRDXF.INI) are written by the exit right
    // after this, when a DXF file was written (dxf/dxf_settings_file.h).
    return std::nullopt;
}

}  // namespace qz
