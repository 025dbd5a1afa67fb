// ChartRun::PlaceLabel: labels that give way to earlier ones.
#include "chart/chart_run.h"

#include <cmath>

namespace qz {
namespace {

// The leader runs this far left of the label's letters.
constexpr double kLeaderGapMm = 0.5;

}  // namespace

// Returns without noting anything when the magnification is not positive (NaN included) or the
// text is empty. The ink box is taken at the surface's current position, converted to chart
// millimetres with y negated, so it must be noted after the position is set and before Print moves
// it.
void ChartRun::NoteText(const std::string& text) {
    if (!(M() > 0) || text.empty()) return;
    labels.AddText(InkOfText(surface.CurrentX() / M(), -surface.CurrentY() / M(), surface.TextWidth(text) / M(),
                             surface.TextHeight(text) / M()));
}

void ChartRun::PlaceLabel(const std::string& text, const Across& across, const Down& down) {
    const double width = surface.TextWidth(text), height = surface.TextHeight(text);
    const double x = PlacedX(across, width), y = PlacedY(down, height);
    // Without a positive magnification, surface units cannot be turned back into chart
    // millimetres, so the label prints where its rules put it, unchecked and unrecorded on the
    // board.
    if (!(M() > 0)) {
        surface.SetCurrentX(x);
        surface.SetCurrentY(y);
        surface.Print(text);
        return;
    }
    const InkBox ink = InkOfText(x / M(), -y / M(), width / M(), height / M());
    const double shift = labels.ClearingShift(ink);
    surface.SetCurrentX(x);
    // The shift is in chart millimetres, positive upwards; subtracting it from the downward
    // surface y raises the text.
    surface.SetCurrentY(y - shift * M());
    surface.Print(text);
    // The board keeps the shifted box, where the label actually printed, so later labels keep off
    // that spot.
    labels.AddLabel({ink.left, ink.right, ink.bottom + shift, ink.top + shift});
    // A 3 mm high label shifted 4 mm gets a leader from the middle of its original place to the
    // same height shifted, 0.5 mm left of its letters.
    if (std::abs(shift) > height / M()) {
        const double leaderX = ink.left - kLeaderGapMm;
        const double named = (ink.bottom + ink.top) / 2;
        Line(leaderX, named, leaderX, named + shift);
    }
}

}  // namespace qz
