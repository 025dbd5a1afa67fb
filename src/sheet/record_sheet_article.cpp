// The survey's article below the table, flowed character by character over
// the article area and cut where the area ends.
#include "chart/text_units.h"
#include "document/survey.h"
#include "sheet/sheet_run.h"

namespace qz {
namespace {

constexpr double kPoints = 10.5;
constexpr double kLeft = 3, kTop = 214;
constexpr double kRightLimit = 147;    // a character is not started right of this
constexpr double kBottomLimit = 237.5; // nor on a line whose top is below this
constexpr double kLineStep = 4.5;

}  // namespace

void DrawSheetArticle(SheetRun& run) {
    Surface& surface = run.surface;
    const double S = run.S();
    run.SetFontPoints(kPoints);
    surface.SetCurrentX(kLeft * S);
    surface.SetCurrentY(kTop * S);
    auto newLine = [&] {
        surface.SetCurrentX(kLeft * S);
        surface.SetCurrentY(surface.CurrentY() + kLineStep * S);
    };
    // The document holds each line break of the article as one "\n".
    for (char32_t c : Utf8Characters(run.survey.TxtKiji)) {
        if (c == U'\n') {
            newLine();
            continue;
        }
        if (surface.CurrentX() > kRightLimit * S) newLine();
        if (surface.CurrentY() > kBottomLimit * S) return;
        surface.PrintContinued(Utf8FromCharacter(c));
    }
}

}  // namespace qz
