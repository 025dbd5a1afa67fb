/*
 * Ties each control of the options dialog to one Settings member and its kind, and keeps the
 * working copy that those members are read from and written to. A control's text passes through
 * Refuses while it is typed, Type to be stored and Leave to be reformatted, and numbers are judged
 * as their picture shows them. The interval colour is separate: its text is held pending and
 * parsed only when the field is left or at CommitTo. Until CommitTo the caller's Settings is never
 * written.
 */
#include "app/options/graph_options_model.h"

#include "common/number_format.h"
#include "common/typed_number.h"
#include "settings/settings_file.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace qz {
namespace {

// Each macro builds an OptionField with exactly one accessor, a capture-less lambda that converts
// to the function pointer. QZ_WHOLE's optional trailing argument fills `picture`, so switches,
// choices and colours get none.
#define QZ_TEXT(control, field) \
    OptionField { control, OptionKind::Text, [](Settings& s) -> std::string& { return s.field; } }
#define QZ_WHOLE(control, kind, field, ...) \
    OptionField { control, kind, nullptr, [](Settings& s) -> int16_t& { return s.field; }, nullptr, __VA_ARGS__ }
#define QZ_SINGLE(control, field, picture) \
    OptionField { control, OptionKind::Number, nullptr, nullptr, [](Settings& s) -> float& { return s.field; }, picture }

// FindOptionField returns the first entry whose name matches, so each control name must appear
// once. The order here is also the order OptionFields hands out.
const std::vector<OptionField> kFields = {
    // 全般(&W)
    QZ_TEXT("TxbLineWidth_0", Zuban1),
    QZ_WHOLE("TxbLineWidth_1", OptionKind::Number, ThinLine, "0"),
    QZ_WHOLE("TxbLineWidth_2", OptionKind::Number, BoldLine, "0"),
    QZ_TEXT("TxbLineWidth_3", Column),
    QZ_TEXT("TxbLineWidth_4", Hantei0),
    QZ_WHOLE("ChkKijiStack", OptionKind::Switch, KijiStuckSW),
    QZ_TEXT("TxbLineWidth_5", HeadTitle),
    QZ_SINGLE("TxbLineWidth_6", HeadWidth, "0.0"),
    QZ_SINGLE("TxbLineWidth_7", WHeadPitch, "0.0"),
    QZ_WHOLE("CmbLineColor_0", OptionKind::Colour, WHeadColor),
    QZ_WHOLE("CmbLineColor_1", OptionKind::Colour, FallWLColor),
    QZ_TEXT("TxbLineWidth_8", WHeadLgd),
    QZ_TEXT("TxbLineWidth_9", FallLgd),
    QZ_TEXT("TxbLineWidth_10", DeptPosLeg),
    // 透水試験(&A)
    QZ_TEXT("TxbTousui_0", Siken0),
    QZ_TEXT("TxbTousui_1", Siken1),
    QZ_TEXT("TxbTousui_2", Kigou0),
    QZ_WHOLE("OptQunit", OptionKind::Choice, QUnit),
    QZ_TEXT("TxbTousui_3", Tani1),
    QZ_WHOLE("OptKUnit", OptionKind::Choice, kUnit),
    QZ_TEXT("TxbTousui_4", Kigou1),
    QZ_TEXT("TxbTousui_5", Kigou2),
    QZ_TEXT("TxbTousui_6", Siken2),
    QZ_TEXT("TxbTousui_7", Siken3),
    QZ_WHOLE("CmbLineColor_2", OptionKind::Colour, AQTcolor),
    QZ_WHOLE("TxbTousui_13", OptionKind::Number, AQTLine, "0"),
    QZ_WHOLE("OptKeisan", OptionKind::Choice, KeisanShiki),
    QZ_TEXT("TxbTousui_8", Siken4),
    QZ_TEXT("TxbTousui_9", Siken5),
    QZ_WHOLE("CmbLineColor_3", OptionKind::Colour, JFTcolor),
    QZ_TEXT("TxbTousui_11", LegCSTWL0),
    QZ_TEXT("TxbTousui_12", LegCSTWL1),
    // 掘削中水位(&B)
    QZ_TEXT("TxbKussaku_0", Zumei1),
    QZ_TEXT("TxbKussaku_1", Sagyomae),
    QZ_TEXT("TxbKussaku_2", Sagyogo),
    QZ_SINGLE("TxbKussaku_3", SuiiWaku0, "0.0"),
    QZ_SINGLE("TxbKussaku_4", SuiiWaku1, "0.0"),
    QZ_TEXT("TxbKussaku_5", Suiinasi),
    QZ_TEXT("TxbKussaku_6", Datanasi),
    QZ_WHOLE("CmbWLColor_0", OptionKind::Colour, WLcolor1),
    QZ_WHOLE("CmbWLColor_1", OptionKind::Colour, WLcolor2),
    QZ_WHOLE("CmbWLColor_2", OptionKind::Colour, CPcolor),
    QZ_WHOLE("TxbKussaku_7", OptionKind::Number, CPLine, "0"),
    QZ_WHOLE("CmbWLColor_3", OptionKind::Colour, BHcolor),
    QZ_WHOLE("TxbKussaku_8", OptionKind::Number, BHLine, "0"),
    QZ_WHOLE("ChkWLLegd_0", OptionKind::Switch, DefLegend),
    QZ_WHOLE("TxbKussaku_14", OptionKind::Number, CPWMargin, "0"),
    QZ_WHOLE("ChkWLLegd_1", OptionKind::Switch, LegFrame),
    QZ_TEXT("TxbKussaku_9", LegWL0),
    QZ_TEXT("TxbKussaku_10", LegWL1),
    QZ_TEXT("TxbKussaku_11", LegWL2),
    QZ_TEXT("TxbKussaku_12", LegCP),
    QZ_TEXT("TxbKussaku_13", LegBH),
    // 地下水検層(&S)
    QZ_TEXT("TxbKenso_0", KensoTani[0]),
    QZ_TEXT("TxbKenso_1", KensoTitle[0]),
    QZ_TEXT("TxbKenso_2", KensoTani[1]),
    QZ_TEXT("TxbKenso_3", KensoTitle[1]),
    QZ_TEXT("TxbKenso_4", KensoTani[2]),
    QZ_TEXT("TxbKenso_5", KensoTitle[2]),
};

#undef QZ_TEXT
#undef QZ_WHOLE
#undef QZ_SINGLE

// kColourCount is the 16 names of kOptionColourNames. The two bounds hold each part of the
// interval colour to 1..255.
constexpr int kColourCount = static_cast<int>(std::size(kOptionColourNames));
constexpr double kLeastColourPart = 1;
constexpr double kGreatestColourPart = 255;

// QUnit is found by its control name because choosing it also rewrites the unit text Tani1.
bool IsQUnit(const OptionField& field) { return std::string_view(field.control) == "OptQunit"; }

// Only spaces and tabs are trimmed, at both ends, so an all-blank text becomes empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A part of the interval colour is a number when it is one as a whole: an
// optional sign, digits and at most one decimal point ("12a" is not).
bool IsNumberText(std::string_view text) {
    text = Trimmed(text);
    // One sign is allowed after trimming, so "+-1" fails at the second sign.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    bool digits = false, point = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit is needed, so "", "." and "-" alone are refused.
    return digits;
}

// The part's leading number is clamped before rounding, so "0" gives 1, "300" gives 255 and "12.6"
// gives 13.
int16_t ColourPart(std::string_view text) {
    return RoundToInt16(std::clamp(LeadingNumber(Trimmed(text)), kLeastColourPart, kGreatestColourPart));
}

}  // namespace

const std::vector<OptionField>& OptionFields() { return kFields; }

// The search is linear and compares contents, not pointers. It gives null when no entry carries
// the name.
const OptionField* FindOptionField(std::string_view control) {
    for (const OptionField& field : kFields)
        if (control == field.control) return &field;
    return nullptr;
}

// The caller's settings are copied, so edits stay in working_ until CommitTo.
GraphOptionsModel::GraphOptionsModel(const Settings& current) : working_(current) {}

std::string GraphOptionsModel::Shown(const OptionField& field) const {
    // The accessors take a non-const Settings, and here they are only read.
    Settings& s = const_cast<Settings&>(working_);
    switch (field.kind) {
    case OptionKind::Text: return field.text(s);
    case OptionKind::Number:
        // int16 fields are formatted by FormatNumber and float fields by FormatSingle, each with
        // the field's picture.
        return field.whole ? FormatNumber(field.whole(s), field.picture) : FormatSingle(field.single(s), field.picture);
    case OptionKind::Colour: {
        const int index = field.whole(s);
        // An index outside 0..15, such as -1 or 16, shows an empty text.
        return index >= 0 && index < kColourCount ? kOptionColourNames[index] : "";
    }
    case OptionKind::Switch:
    case OptionKind::Choice: return std::to_string(field.whole(s));
    }
    return {};
}

int GraphOptionsModel::Index(const OptionField& field) const {
    // Text fields and float numbers have no int16 accessor and give -1.
    if (!field.whole) return -1;
    const int value = field.whole(const_cast<Settings&>(working_));
    // Colours outside the list give -1, matching the empty text that Shown gives them.
    if (field.kind == OptionKind::Colour && (value < 0 || value >= kColourCount)) return -1;
    return value;
}

namespace {

// The head-distribution diagram's width and pitch divide its drawing: at 0 it
// collapses and its legend falls into the remarks column.
bool MustBePositive(const OptionField& field) {
    // These are the head-distribution width and pitch (HeadWidth, WHeadPitch) in the field table.
    const std::string_view control = field.control;
    return control == "TxbLineWidth_6" || control == "TxbLineWidth_7";
}

}  // namespace

std::optional<double> GraphOptionsModel::TypedValue(const OptionField& field, std::string_view text) {
    if (field.kind != OptionKind::Number) return std::nullopt;
    const auto typed = ParseTypedNumber(text);
    if (!typed) return std::nullopt;
    // Judged as the field shows it: 0.04 in a "0.0" field is 0.
    const double value = LeadingNumber(FormatNumber(*typed, field.picture));
    if (value < 0 || (value == 0 && MustBePositive(field))) return std::nullopt;
    // The unformatted typed value is returned; Leave is where it gets formatted.
    return *typed;
}

bool GraphOptionsModel::Refuses(const OptionField& field, std::string_view text) {
    // Only number fields can be refused; every other kind passes.
    return field.kind == OptionKind::Number && !TypedValue(field, text);
}

void GraphOptionsModel::Type(const OptionField& field, std::string_view text) {
    switch (field.kind) {
    case OptionKind::Text: field.text(working_) = std::string(text); return;
    case OptionKind::Number:
        // A refused number leaves the working value unchanged.
        if (const auto value = TypedValue(field, text)) {
            if (field.whole)
                field.whole(working_) = RoundToInt16(*value);
            else
                field.single(working_) = static_cast<float>(*value);
        }
        return;
    // A colour stores the number its name starts with, so "3 シアン" stores 3. No range check is made
    // here, so Shown may later give an empty text.
    case OptionKind::Colour: field.whole(working_) = RoundToInt16(LeadingNumber(text)); return;
    case OptionKind::Switch:
    // Switches and choices go through Choose, so a switch is reduced to 0 or 1 and QUnit also
    // resets its unit text.
    case OptionKind::Choice: Choose(field, RoundToInt16(LeadingNumber(text))); return;
    }
}

void GraphOptionsModel::Choose(const OptionField& field, int index) {
    // Fields without an int16 accessor are ignored.
    if (!field.whole) return;
    if (IsQUnit(field)) {
        ChooseQUnit(index);
        return;
    }
    // A switch stores 1 for any nonzero index (2 gives 1). A choice stores the index as given.
    field.whole(working_) = static_cast<int16_t>(field.kind == OptionKind::Switch ? (index != 0 ? 1 : 0) : index);
}

std::optional<std::string> GraphOptionsModel::Leave(const OptionField& field, std::string_view text) {
    if (field.kind != OptionKind::Number) return std::string(text);
    const auto value = TypedValue(field, text);
    if (!value) return std::nullopt;
    // The shown text is passed back through Type, so the stored value is what the displayed text
    // parses to, not the raw typed one.
    const std::string shown = FormatNumber(*value, field.picture);
    Type(field, shown);
    return shown;
}

std::string GraphOptionsModel::ChooseQUnit(int unit) {
    // Any unit but 1 gives 0, so 2 picks "(l/min)". Tani1 is overwritten, replacing any unit text
    // the user typed.
    working_.QUnit = unit == 1 ? 1 : 0;
    working_.Tani1 = kQUnitTexts[working_.QUnit];
    return working_.Tani1;
}

std::string GraphOptionsModel::IntervalColourText() const {
    // For example, "255,255,255".
    return std::to_string(working_.JFTKukanRed) + "," + std::to_string(working_.JFTKukanGreen) + "," +
           std::to_string(working_.JFTKukanBlue);
}

void GraphOptionsModel::TypeIntervalColour(std::string_view text) {
    // Only the text is held; the three values change when it is left or committed.
    pendingIntervalColour_ = std::string(text);
    intervalColourPending_ = true;
}

std::optional<std::string> GraphOptionsModel::LeaveIntervalColour(std::string_view typed) {
    // The pending flag is cleared first, so a refused text is not tried again at CommitTo.
    intervalColourPending_ = false;
    // The typed text goes through AsciiTypedText before it is split.
    const std::string ascii = AsciiTypedText(typed);
    const std::string_view text = ascii;
    if (Trimmed(text).empty()) {
        // A blank field means white.
        working_.JFTKukanRed = working_.JFTKukanGreen = working_.JFTKukanBlue = 255;
        return IntervalColourText();
    }
    std::vector<std::string_view> parts;
    // A text without commas gives one part. "1,2,3," gives four parts and "1,,3" an empty middle
    // part, and both are refused below.
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // On refusal the three stored values stay as they were.
    if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), IsNumberText)) return std::nullopt;
    // For example, "0, 128.4, 300" stores 1, 128 and 255.
    working_.JFTKukanRed = ColourPart(parts[0]);
    working_.JFTKukanGreen = ColourPart(parts[1]);
    working_.JFTKukanBlue = ColourPart(parts[2]);
    return IntervalColourText();
}

void GraphOptionsModel::RestoreFactoryDefaults() {
    ApplyFactoryDefaults(working_);
    // The pending interval colour is discarded so that OK does not reapply it on top of the
    // defaults.
    intervalColourPending_ = false;
}

void GraphOptionsModel::CommitTo(Settings& settings) {
    // A pending interval colour is settled first. A refused one is dropped without notice, and the
    // previous values stay.
    if (intervalColourPending_) (void)LeaveIntervalColour(pendingIntervalColour_);
    Settings result = working_;
    // KeepStartOnlyValues sees both the current settings and the result before `settings` is
    // replaced as a whole.
    KeepStartOnlyValues(settings, result);
    settings = result;
}

}  // namespace qz
