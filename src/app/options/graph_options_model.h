#pragma once
// FrmGrOption ("グラフオプション") without its widgets: the working copy of the
// settings it edits, what each control shows, what a typed text or a choice
// stores, how a field is shown when it is left, the factory defaults and
// what OK hands back. The settings themselves change only through CommitTo.
#include "settings/settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

enum class OptionKind {
    Text,     // stored as typed
    Number,   // the leading value (int16 settings rounded), shown with its picture
    Colour,   // one of the sixteen colour names, stored as the number that starts it
    Switch,   // a check box: 0 or 1
    Choice,   // a group of option buttons: the index of the chosen one
};

// One control that edits one setting. Exactly one accessor is set.
struct OptionField {
    const char* control;   // object name of the control (of the group for choices)
    OptionKind kind;
    std::string& (*text)(Settings&) = nullptr;
    int16_t& (*whole)(Settings&) = nullptr;
    float& (*single)(Settings&) = nullptr;
    const char* picture = nullptr;   // numbers: the format on filling and leaving
};

// Every control of the four tabs that edits one setting. The interval colour
// (three settings in one text) has rules of its own below.
const std::vector<OptionField>& OptionFields();
// Null for a control that is not in the table.
const OptionField* FindOptionField(std::string_view control);

// The names of the colour lists, palette indices 0 to 15.
inline constexpr const char* kOptionColourNames[] = {
    "0 黒", "1 青", "2 緑", "3 シアン", "4 赤", "5 マゼンタ", "6 黄", "7 白",
    "8 灰色", "9 明るい青", "10 明るい緑", "11 明るいシアン", "12 明るい赤", "13 明るいマゼンタ", "14 明るい黄", "15 明るい白"};

// The discharge-unit texts that OptQunit(0) and (1) put into the unit box.
inline constexpr const char* kQUnitTexts[] = {"(l/min)", "(l/min/m)"};

class GraphOptionsModel {
public:
    explicit GraphOptionsModel(const Settings& current);

    const Settings& WorkingCopy() const { return working_; }

    // The text the control shows: a text as it stands, a number with its
    // picture, a colour by its name (empty for an index outside the list).
    std::string Shown(const OptionField& field) const;
    // Switches and choices: the stored value; colours: the index in the list.
    int Index(const OptionField& field) const;

    // Every number of the dialog is a width, a pitch or a line thickness: a
    // text that is no number, a negative value and a head-distribution width
    // or pitch of 0 can only break the drawing and are refused where typed.
    // Full-width input is the same number as its ASCII form.
    static bool Refuses(const OptionField& field, std::string_view text);
    // The value a number field's text stores; nothing when refused.
    static std::optional<double> TypedValue(const OptionField& field, std::string_view text);
    // A typed text or a chosen colour name; a refused number is not stored.
    void Type(const OptionField& field, std::string_view text);
    // A switch set or an option chosen.
    void Choose(const OptionField& field, int index);
    // The text a field shows when the focus leaves it; a number is stored as
    // it is shown then. Nothing for a refused number: the field takes back
    // the text it had before (and leaves with that one).
    std::optional<std::string> Leave(const OptionField& field, std::string_view text);

    // OptQunit(unit): the unit itself and, at once, its unit text (returned).
    std::string ChooseQUnit(int unit);

    // The interval colour: "red,green,blue" as integers.
    std::string IntervalColourText() const;
    // Held until it is settled by leaving the field or by OK.
    void TypeIntervalColour(std::string_view text);
    // Empty gives 255,255,255; three numbers are each held to 1..255 and
    // rounded; anything else (fewer or more parts, a part that is no number)
    // is refused: nothing, and the three values held before stay.
    std::optional<std::string> LeaveIntervalColour(std::string_view text);

    // "初期値に戻す(&D)": the factory defaults into the working copy only.
    void RestoreFactoryDefaults();
    // OK: the edited settings take their working values (a pending interval
    // colour is settled first); nothing else in `settings` changes.
    void CommitTo(Settings& settings);

private:
    Settings working_;
    std::string pendingIntervalColour_;
    bool intervalColourPending_ = false;
};

}  // namespace qz
