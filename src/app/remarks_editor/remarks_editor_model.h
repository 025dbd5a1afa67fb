#pragma once
// The rules of the remarks-column editor FrmBikou without its widgets. The
// ten remarks entries are edited as working copies (the depths as the texts
// of their boxes) and reach the survey only on OK. The column width and the
// two switches take effect at once; Cancel puts back their values at opening.
#include "document/survey.h"
#include "settings/settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qz {

class RemarksEditorModel {
public:
    static constexpr int kEntries = kRemarksEntries;
    static constexpr float kNarrowestWidth = 10;   // mm; a narrower column is refused
    static constexpr float kStandardWidth = 30;    // mm; what a refused width becomes

    // Opening: keeps the switches and the width for Cancel, copies the
    // entries, and widens a column narrower than 10 mm to 30 mm.
    RemarksEditorModel(Survey& survey, Settings& settings);

    // The entry whose font size and text are shown (the selected option).
    int current() const { return current_; }
    void Choose(int entry);

    // Depth boxes: their texts are the working copy of the depths.
    const std::string& UpperText(int entry) const { return upper_[entry]; }
    const std::string& LowerText(int entry) const { return lower_[entry]; }
    void TypeUpper(int entry, std::string_view text) { upper_[entry] = std::string(text); }
    void TypeLower(int entry, std::string_view text) { lower_[entry] = std::string(text); }
    // "0.00" of the typed depth (empty is 0); nothing for a text that is no
    // number, which the box refuses.
    static std::optional<std::string> DepthOnLeaving(std::string_view typed);

    // The current entry's font size (as "文字の大きさ" shows it, in its shortest
    // form) and text.
    float FontSize() const { return fontSize_[current_]; }
    std::string FontSizeShown() const;
    const std::string& Text() const { return text_[current_]; }
    // A size that is no positive number (0, empty, not a number) would draw
    // nothing: it is refused (false) and the size stays.
    static bool RefusesFontSize(std::string_view typed);
    bool LeaveFontSize(std::string_view typed);
    void LeaveComment(std::string_view text) { text_[current_] = std::string(text); }

    // "記事を表示" and "水頭分布図と重ねる", at once.
    void SetKijiSW(bool on) { survey_.KijiSW = on ? 1 : 0; }
    void SetKijiStuckSW(bool on) { survey_.KijiStuckSW = on ? 1 : 0; }
    bool KijiSW() const { return survey_.KijiSW != 0; }
    bool KijiStuckSW() const { return survey_.KijiStuckSW != 0; }

    // "備考欄の幅": a typed width of 10 mm or more is the column width at once;
    // a smaller one changes nothing (returns false). Leaving the box with a
    // width below 10 puts "30" into it (returned), which then takes effect.
    bool TypeWidth(std::string_view text);
    static std::optional<std::string> WidthOnLeaving(std::string_view typed);
    float Width() const { return settings_.BikouWid; }
    std::string WidthShown() const;

    // The comment box shows the column at about its paper width, in twips:
    // it follows the width both ways; the window and the centimetre ruler
    // beside the box move only for columns wider than 30 mm.
    static double CommentBoxTwips(double widthMm);
    static double WindowTwips(double widthMm);
    static double RulerTwips(double widthMm);

    // "クリア": depths "0.00", font sizes 10, texts empty, entry 0 current.
    void Clear();
    // "OK": the working copies become the survey's entries.
    void Accept();
    // "キャンセル": the switches and the width as they were at opening.
    void Cancel();

private:
    Survey& survey_;
    Settings& settings_;
    const int16_t openingKijiSW_;
    const int16_t openingKijiStuckSW_;
    const float openingWidth_;
    int current_ = 0;
    std::array<std::string, kEntries> upper_, lower_, text_;
    std::array<float, kEntries> fontSize_{};
};

}  // namespace qz
