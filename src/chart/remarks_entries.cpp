#include "chart/remarks_entries.h"

#include "chart/chart_run.h"
#include "chart/remarks_head_columns.h"
#include "chart/text_units.h"
#include "document/survey.h"

#include <cmath>
#include <string>

namespace qz {

namespace {

// Sets the text into the box below its upper depth, one character after the
// other: a line break or a character that would start less than one "あ"
// before the right edge begins a new line, and the text ends where a line no
// longer has the height of "あ" above the bottom of the box. Nothing shrinks.
// The characters from `from` on, as the warning names them: line breaks
// shown as "／", none at either end.
std::string UndrawnRemark(const std::vector<char32_t>& characters, size_t from) {
    std::string rest;
    bool breakPending = false;
    for (size_t i = from; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == U'\r' || c == U'\n') {
            breakPending = !rest.empty();
            continue;
        }
        if (breakPending) rest += "／";
        breakPending = false;
        rest += Utf8FromCharacter(c);
    }
    return rest;
}

void FlowText(ChartRun& run, const RemarksEntry& entry, int number) {
    const ChartLayout& l = run.layout;
    Surface& surface = run.surface;
    run.SetFontPoints(entry.fontSize);
    const double cw = run.TextWidth("あ");
    const double ch = run.TextHeight("あ");
    const double left = run.SurfaceX(l.X6 + 1);
    const double lastStart = run.SurfaceX(l.X7) - cw;
    const double bottom = run.SurfaceY(entry.lowerDepth != 0 ? RemarksLevel(run, entry.lowerDepth) : l.Y0);
    double top = run.SurfaceY(RemarksLevel(run, entry.upperDepth) - 1);
    auto newLine = [&] {
        top += 1.1 * ch;
        surface.SetCurrentX(left);
        surface.SetCurrentY(top);
    };
    surface.SetCurrentX(left);
    surface.SetCurrentY(top);
    const std::vector<char32_t> characters = Utf8Characters(entry.text);
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        // Line breaks are held as "\n"; a CR LF pair counts once.
        if (c == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n') continue;
        if (c == U'\n' || c == U'\r') {
            newLine();
            continue;
        }
        if (surface.CurrentX() > lastStart) newLine();
        if (bottom - top < ch) {
            const std::string rest = UndrawnRemark(characters, i);
            if (!rest.empty())
                run.WarnNotDrawn("remark " + std::to_string(number), entry.upperDepth,
                                 entry.lowerDepth != 0 ? entry.lowerDepth : run.survey.BVdep, rest);
            return;
        }
        surface.PrintContinued(Utf8FromCharacter(c));
    }
}

}  // namespace

void DrawRemarksEntries(ChartRun& run) {
    const ChartLayout& l = run.layout;
    run.SetWidth(run.widths().WidthThin);
    run.SetStyle(kSolid);
    int number = 0;
    for (const RemarksEntry& entry : run.survey.remarks) {
        ++number;
        run.SetColour(Rgb{});
        for (float depth : {entry.upperDepth, entry.lowerDepth}) {
            if (depth == 0) continue;
            const double y = RemarksLevel(run, depth);
            run.Line(l.X6, y, l.X7, y);
        }
        // A size of 0 or below has no characters to set.
        if (!entry.text.empty() && entry.fontSize > 0) FlowText(run, entry, number);
    }
}

}  // namespace qz
