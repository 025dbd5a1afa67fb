/*
 * Implements the ChartRun helpers that sections draw through, along with the printing widths and
 * Digits. Every drawing call turns chart millimetres into surface units through SurfaceX and
 * SurfaceY: it multiplies by the magnification and negates y. Text placement computes the current
 * position from a rule, notes the text on the label board, then prints, in that order, because
 * noting reads the position and printing moves it. FitFontSize leaves its chosen size set on the
 * surface for the text that follows.
 */
#include "chart/chart_run.h"

#include "chart/palette.h"
#include "common/number_format.h"
#include "document/survey.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>

namespace qz {

// Copies the five widths from the settings.
LineWidthSet LineWidthSet::Printing(const Settings& settings) {
    LineWidthSet widths;
    widths.WidthThin = settings.ThinLine;
    widths.WidthBold = settings.BoldLine;
    widths.WidthHole = settings.BHLine;
    widths.WidthTest = settings.AQTLine;
    widths.WidthCasing = settings.CPLine;
    return widths;
}

// The parameters are held as a copied member. The survey, settings, surface and carry-over are
// held as references, so they must outlive the run.
ChartRun::ChartRun(Survey& survey, const Settings& settings, Surface& surface, const SurfaceParameters& parameters,
                   ChartCarryOver& carryOver, bool redraw)
    : survey(survey), settings(settings), surface(surface), parameters(parameters), carryOver(carryOver),
      redraw(redraw) {}

void ChartRun::WarnNotDrawn(const std::string& what, float fromDepth, float toDepth, const std::string& rest) {
    // The warning is named by the survey path, else the boring number, else "chart".
    const std::string name = !survey.surveyPath.empty() ? survey.surveyPath
                             : !survey.bvno.empty()       ? survey.bvno
                                                          : std::string("chart");
    // Depths are shown to two decimals and joined by an en dash; Warn adds each warning only once.
    Warn({{name, what + " (" + FormatSingle(fromDepth, "0.00") + "\u2013" + FormatSingle(toDepth, "0.00") +
                     " m) does not fit; " + rest + " is not drawn",
           true}});
}

void ChartRun::SetFontPoints(double points) { surface.SetFontSize(points * M()); }

// Font sizes are kept on the surface in magnified units. With a magnification of 0, the raw
// surface size is returned so that nothing is divided by zero.
double ChartRun::FontPoints() const { return M() != 0 ? surface.FontSize() / M() : surface.FontSize(); }

void ChartRun::SetPaletteColour(int index) { surface.SetForeColor(PaletteColour(index)); }

void ChartRun::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    surface.Line(SurfaceX(x1), SurfaceY(y1), SurfaceX(x2), SurfaceY(y2), colour);
}

void ChartRun::LineTo(double x2, double y2, std::optional<Rgb> colour) {
    surface.LineTo(SurfaceX(x2), SurfaceY(y2), colour);
}

void ChartRun::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    surface.Box(SurfaceX(x1), SurfaceY(y1), SurfaceX(x2), SurfaceY(y2), colour);
}

void ChartRun::FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    surface.FilledBox(SurfaceX(x1), SurfaceY(y1), SurfaceX(x2), SurfaceY(y2), colour);
}

void ChartRun::Circle(double x, double y, double radiusMm, std::optional<Rgb> colour) {
    // Only the radius is scaled; a radius has no direction, so it is not negated.
    surface.Circle(SurfaceX(x), SurfaceY(y), radiusMm * M(), colour);
}

void ChartRun::Point(double x, double y, std::optional<Rgb> colour) {
    surface.PSet(SurfaceX(x), SurfaceY(y), colour);
}

// Widths come in surface units, so positions are multiplied by M before the width is taken off.
// Centred between 10 and 30 mm at M 2 with width 8, the result is (80 − 8) / 2 = 36.
double ChartRun::PlacedX(const Across& across, double width) const {
    switch (across.rule) {
    case Across::kCentredBetween: return ((across.a + across.b) * M() - width) / 2;
    case Across::kCentredOn: return across.a * M() - width / 2;
    case Across::kRightAlignedAt: return across.a * M() - width;
    case Across::kFrom: return across.a * M();
    }
    // A rule outside the enumeration falls back to placing the text from a.
    return across.a * M();
}

// The surface's y grows downwards, so subtracting the height raises the text. For kJustAbove at y
// 5 with M 1 and height 10, the top is at −16 and the bottom at −6, one tenth of the height above
// −5.
double ChartRun::PlacedY(const Down& down, double height) const {
    switch (down.rule) {
    case Down::kTopAt: return -down.y * M();
    case Down::kCentredOn: return -down.y * M() - height / 2;
    case Down::kBottomAt: return -down.y * M() - height;
    case Down::kJustAbove: return -down.y * M() - 1.1 * height;
    }
    return -down.y * M();
}

// NoteText must come between setting the position and printing, since Print moves the position.
void ChartRun::PlaceText(const std::string& text, const Across& across, const Down& down) {
    surface.SetCurrentX(PlacedX(across, surface.TextWidth(text)));
    surface.SetCurrentY(PlacedY(down, surface.TextHeight(text)));
    NoteText(text);
    surface.Print(text);
}

void ChartRun::PlaceText(const std::string& text, const Across& across, const Down& down,
                         const std::string& heightOf) {
    surface.SetCurrentX(PlacedX(across, surface.TextWidth(text)));
    // The width still comes from the text itself; only the vertical rule uses the height of
    // heightOf.
    surface.SetCurrentY(PlacedY(down, surface.TextHeight(heightOf)));
    NoteText(text);
    surface.Print(text);
}

void ChartRun::PlaceTextContinued(const std::string& text, const Across& across, const Down& down) {
    surface.SetCurrentX(PlacedX(across, surface.TextWidth(text)));
    surface.SetCurrentY(PlacedY(down, surface.TextHeight(text)));
    NoteText(text);
    surface.PrintContinued(text);
}

// With start 12, end 8 and step 1.5, (12 − 8) / 1.5 rounds to 3 steps, giving sizes 12, 10.5, 9,
// then 8 rather than 7.5. A start below the end gives 0 steps.
double ChartRun::FitFontSize(const std::string& text, double start, double end, double step, double widthMm,
                             Fit fit) {
    // Sizes are counted in whole steps so that the end size is always tried.
    const int steps = std::max(0, static_cast<int>(std::lround((start - end) / step)));
    auto sizeAt = [&](int i) { return i == steps ? end : start - i * step; };
    const double limit = widthMm * M();
    // kNarrower needs a width strictly below the limit; kNotWider also accepts a width equal to
    // it.
    auto fitsWidth = [&](double width) { return fit == Fit::kNarrower ? width < limit : width <= limit; };
    auto fitsAt = [&](int i) {
        SetFontPoints(sizeAt(i));
        return fitsWidth(surface.TextWidth(text));
    };
    // The first size that fits is the one a scan from the start would keep.
    // A text's width grows with the font size, so one measurement at the
    // start tells near which step it fits; measuring every step instead
    // costs a long text dearly. The search then settles the exact step
    // between one that is too wide (`wide`) and one that fits or ends the
    // scale (`kept`).
    if (steps == 0) {
        // With no steps, the end size is set and returned without measuring.
        SetFontPoints(end);
        return end;
    }
    SetFontPoints(start);
    const double startWidth = surface.TextWidth(text);
    if (fitsWidth(startWidth)) return start;
    // From here, the size at wide is too wide, and the size at kept either fits or is the end
    // size.
    int wide = 0, kept = steps;
    if (startWidth > 0 && start > 0) {
        // The step at which the width in proportion to the size first fits.
        const double fittingSize = start * limit / startWidth;
        // The small epsilon keeps an exact whole number of steps from rounding up through
        // floating-point error.
        int guess = static_cast<int>(std::ceil((start - fittingSize) / step - 1e-9));
        guess = std::clamp(guess, 1, steps);
        // The last step counts as kept without measuring, since the end size is returned whether
        // it fits or not.
        if (guess == steps || fitsAt(guess)) kept = guess;
        else wide = guess;
        // The proportion is near, not exact: one step to the other side
        // usually settles it.
        if (kept == guess && guess - 1 > wide) {
            if (fitsAt(guess - 1)) kept = guess - 1;
            else wide = guess - 1;
        } else if (wide == guess && guess + 1 < kept) {
            if (fitsAt(guess + 1)) kept = guess + 1;
            else wide = guess + 1;
        }
    }
    // The search halves the gap between a too-wide step and a kept one until they are adjacent.
    // Because width grows with size, kept is then the first step that fits.
    while (kept - wide > 1) {
        const int middle = wide + (kept - wide) / 2;
        if (fitsAt(middle)) kept = middle;
        else wide = middle;
    }
    // The size must be set again, because the last size measured may have been a too-wide one.
    SetFontPoints(sizeAt(kept));
    return sizeAt(kept);
}

// Counts the integer digits by comparing against powers of ten. For example, −1234.5 has 4 digits,
// plus one for the sign, giving 5.
int Digits(double v) {
    double a = std::fabs(v);
    int digits = 1;
    for (double bound = 10; digits < 8 && a >= bound; bound *= 10) ++digits;
    return v < 0 ? digits + 1 : digits;
}

}  // namespace qz
