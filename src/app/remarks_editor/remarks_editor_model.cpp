/*
 * Keeps working copies of the remarks entries, with depths held as display text, and writes them
 * to the survey only in Accept. A typed width is written to the settings at once, and Cancel
 * restores the width and switches read at construction. Static helpers judge texts when a field is
 * left and turn a column width in millimetres into the twip sizes of the dialog's comment box,
 * window and ruler.
 */
#include "app/remarks_editor/remarks_editor_model.h"

#include "common/number_format.h"
#include "common/typed_number.h"

#include <algorithm>

namespace qz {
namespace {

// Sizes in twips at a 30-mm column, to which Growth adds.
constexpr double kCommentBoxAt30 = 1950;   // twips
constexpr double kWindowAt30 = 5850;
constexpr double kRulerAt30 = 5025;
// 30 mm of paper take 1695 twips on the screen.
constexpr double kTwipsPer30Mm = 1695;

// Extra twips for a column wider than 30 mm, negative for a narrower one: 60 mm gives 1695, and 15
// mm gives −847.5.
double Growth(double widthMm) { return kTwipsPer30Mm * (widthMm - 30) / 30; }

}  // namespace

RemarksEditorModel::RemarksEditorModel(Survey& survey, Settings& settings)
    : survey_(survey),
      settings_(settings),
      openingKijiSW_(survey.KijiSW),
      openingKijiStuckSW_(survey.KijiStuckSW),
      openingWidth_(settings.BikouWid) {
    for (int i = 0; i < kEntries; ++i) {
        const RemarksEntry& entry = survey_.remarks[i];
        upper_[i] = FormatSingle(entry.upperDepth, "0.00");
        lower_[i] = FormatSingle(entry.lowerDepth, "0.00");
        fontSize_[i] = entry.fontSize;
        text_[i] = entry.text;
    }
    // A stored width below the narrowest is replaced by the standard one, while openingWidth_
    // keeps the stored value for Cancel.
    if (settings_.BikouWid < kNarrowestWidth) settings_.BikouWid = kStandardWidth;
}

// An out-of-range entry is clamped to the first or last.
void RemarksEditorModel::Choose(int entry) { current_ = std::clamp(entry, 0, kEntries - 1); }

std::optional<std::string> RemarksEditorModel::DepthOnLeaving(std::string_view typed) {
    // An empty box is the depth 0 of an entry not in use.
    if (AsciiTypedText(typed).empty()) return "0.00";
    const auto depth = ParseTypedNumber(typed);
    if (!depth) return std::nullopt;
    return FormatNumber(*depth, "0.00");
}

std::string RemarksEditorModel::FontSizeShown() const { return FormatSingle(fontSize_[current_]); }

// A text that is no number counts as 0, so it is refused like 0 and negative sizes.
bool RemarksEditorModel::RefusesFontSize(std::string_view typed) { return !(ParseTypedNumber(typed).value_or(0) > 0); }

bool RemarksEditorModel::LeaveFontSize(std::string_view typed) {
    if (RefusesFontSize(typed)) return false;
    fontSize_[current_] = static_cast<float>(*ParseTypedNumber(typed));
    return true;
}

bool RemarksEditorModel::TypeWidth(std::string_view text) {
    const double width = ParseTypedNumber(text).value_or(0);
    // The negated test also refuses NaN; a refused width leaves the setting unchanged.
    if (!(width >= kNarrowestWidth)) return false;
    settings_.BikouWid = static_cast<float>(width);
    return true;
}

std::optional<std::string> RemarksEditorModel::WidthOnLeaving(std::string_view typed) {
    const double width = ParseTypedNumber(typed).value_or(0);
    if (width < kNarrowestWidth) return FormatSingle(kStandardWidth, "0");
    // A width typed with the input method shows in its ASCII form.
    const std::string shown = FormatSingle(static_cast<float>(width));
    // Nothing is returned when the box already shows the width's own form, so the box is not
    // rewritten.
    if (shown == typed) return std::nullopt;
    return shown;
}

std::string RemarksEditorModel::WidthShown() const { return FormatSingle(settings_.BikouWid, "0"); }

// Only the comment box also narrows below 30 mm; the window and ruler keep their 30-mm sizes.
double RemarksEditorModel::CommentBoxTwips(double widthMm) { return kCommentBoxAt30 + Growth(widthMm); }

double RemarksEditorModel::WindowTwips(double widthMm) {
    return widthMm > 30 ? kWindowAt30 + Growth(widthMm) : kWindowAt30;
}

double RemarksEditorModel::RulerTwips(double widthMm) {
    return widthMm > 30 ? kRulerAt30 + Growth(widthMm) : kRulerAt30;
}

// The width and switches are untouched; only the entries and the choice of entry reset.
void RemarksEditorModel::Clear() {
    for (int i = 0; i < kEntries; ++i) {
        upper_[i] = lower_[i] = "0.00";
        fontSize_[i] = 10;
        text_[i].clear();
    }
    current_ = 0;
}

void RemarksEditorModel::Accept() {
    for (int i = 0; i < kEntries; ++i) {
        RemarksEntry& entry = survey_.remarks[i];
        // A depth text that is no number is stored as 0.
        entry.upperDepth = static_cast<float>(ParseTypedNumber(upper_[i]).value_or(0));
        entry.lowerDepth = static_cast<float>(ParseTypedNumber(lower_[i]).value_or(0));
        entry.fontSize = fontSize_[i];
        entry.text = text_[i];
    }
}

void RemarksEditorModel::Cancel() {
    survey_.KijiSW = openingKijiSW_;
    survey_.KijiStuckSW = openingKijiStuckSW_;
    settings_.BikouWid = openingWidth_;
}

}  // namespace qz
