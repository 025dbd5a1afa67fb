/*
 * Wraps an inner surface so that texts are painted last. Line, LineTo and Box draw at once, but
 * they also record their edges as segments with y negated to run upwards. Print and PrintContinued
 * only hold the text with its font, size, colour and position, and move the inner position as
 * drawing would. Flush indexes the segments in 10 mm cells, puts a halo under each held text that
 * a segment crosses, prints every held text, restores the inner state and clears both lists; Cls
 * drops them unpainted.
 */
#include "chart/text_layer_surface.h"

#include "chart/text_collisions.h"

#include <algorithm>
#include <cmath>

namespace qz {

// Only the left edge is kept: a held text that ends its line sends x back to it.
void TextLayerSurface::SetScale(double left, double top) {
    scaleLeft_ = left;
    inner().SetScale(left, top);
}

// Surface has no getter for the font name or the fore colour, so both are cached here for held
// texts and for restoring them after Flush.
void TextLayerSurface::SetFontName(const std::string& name) {
    fontName_ = name;
    inner().SetFontName(name);
}

void TextLayerSurface::SetForeColor(Rgb colour) {
    foreColor_ = colour;
    inner().SetForeColor(colour);
}

// Measures in the inner surface's current font before anything moves. An empty text is not held,
// but it still moves the position by its measured extent. Example: at (10, 20) with width 8 and
// height 3.5, a continued text leaves x at 18; otherwise x goes back to scaleLeft_ and y becomes
// 23.5.
void TextLayerSurface::Hold(const std::string& text, bool continued) {
    HeldText held;
    held.x = inner().CurrentX();
    held.y = inner().CurrentY();
    held.width = inner().TextWidth(text);
    held.height = inner().TextHeight(text);
    if (!text.empty()) {
        held.text = text;
        held.font = fontName_;
        held.size = inner().FontSize();
        held.colour = foreColor_;
        held.continued = continued;
        texts_.push_back(held);
    }
    // Where the drawn text would leave the position: on along the line, or
    // at the left edge one text height lower.
    if (continued) {
        inner().SetCurrentX(held.x + held.width);
    } else {
        inner().SetCurrentX(scaleLeft_);
        inner().SetCurrentY(held.y + held.height);
    }
}

void TextLayerSurface::Print(const std::string& text) { Hold(text, false); }

void TextLayerSurface::PrintContinued(const std::string& text) { Hold(text, true); }

void TextLayerSurface::NoteSegment(double x1, double y1, double x2, double y2) {
    // y is negated so that segments share the y-up convention of CollisionInk and
    // SegmentCrossesInk.
    segments_.push_back({x1, -y1, x2, -y2});
}

void TextLayerSurface::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    NoteSegment(x1, y1, x2, y2);
    inner().Line(x1, y1, x2, y2, colour);
}

void TextLayerSurface::LineTo(double x2, double y2, std::optional<Rgb> colour) {
    // The start is read from the inner surface before LineTo moves it.
    NoteSegment(inner().CurrentX(), inner().CurrentY(), x2, y2);
    inner().LineTo(x2, y2, colour);
}

void TextLayerSurface::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    NoteSegment(x1, y1, x2, y1);
    NoteSegment(x2, y1, x2, y2);
    NoteSegment(x2, y2, x1, y2);
    NoteSegment(x1, y2, x1, y1);
    inner().Box(x1, y1, x2, y2, colour);
}

void TextLayerSurface::Cls() {
    texts_.clear();
    segments_.clear();
    inner().Cls();
}

namespace {

constexpr double kIndexCellMm = 10;
// A segment over more cells than this is a long one.
constexpr long long kMostCellsOfASegment = 64;

// floor puts a negative coordinate in the cell below: -0.5 gives -1 and 25 gives 2. The clamp
// keeps the conversion to long long in range.
long long IndexCellOf(double v) {
    const double cell = std::floor(v / kIndexCellMm);
    // Far-off coordinates (a typed depth of 1E+9 m) share the outermost cells.
    return static_cast<long long>(std::clamp(cell, -1e9, 1e9));
}

std::int64_t IndexCellKey(long long column, long long row) {
    // Columns and rows clamped to ±1e9 fit in 32 bits, so a column in the high half and a row in
    // the low half give each cell its own key.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(column) << 32) ^ static_cast<std::uint32_t>(row));
}

}  // namespace

TextLayerSurface::SegmentIndex TextLayerSurface::IndexSegments() const {
    SegmentIndex index;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const Segment& s = segments_[i];
        const double left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2);
        const double bottom = std::min(s.y1, s.y2), top = std::max(s.y1, s.y2);
        // A NaN bound fails v == v, and the segment goes to the long list, which every text is
        // checked against.
        if (!(left == left) || !(bottom == bottom) || !(right == right) || !(top == top)) {
            index.long_.push_back(i);
            continue;
        }
        const long long c0 = IndexCellOf(left), c1 = IndexCellOf(right);
        const long long r0 = IndexCellOf(bottom), r1 = IndexCellOf(top);
        // A segment is filed in every cell of its bounding box. A line from x 0 to 700 mm covers
        // 71 columns, more than 64, so it goes to the long list; a 30 by 30 mm diagonal covers at
        // most 16 cells.
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMostCellsOfASegment) {
            index.long_.push_back(i);
            continue;
        }
        for (long long c = c0; c <= c1; ++c)
            for (long long r = r0; r <= r1; ++r) index.cells[IndexCellKey(c, r)].push_back(i);
    }
    return index;
}

bool TextLayerSurface::Crossed(const HeldText& text, const SegmentIndex& index) const {
    // Negating the text's y turns its y-down top into the top of a y-up box. A segment filed in
    // several cells may be tested more than once, with the same result.
    const InkBox ink = CollisionInk(text.x, -text.y, text.width, text.height);
    auto crosses = [&](std::size_t i) {
        const Segment& s = segments_[i];
        // Most lines lie well away from a text: the bounds tell first.
        if (std::max(s.x1, s.x2) < ink.left || std::min(s.x1, s.x2) > ink.right ||
            std::max(s.y1, s.y2) < ink.bottom || std::min(s.y1, s.y2) > ink.top)
            return false;
        return SegmentCrossesInk(s.x1, s.y1, s.x2, s.y2, ink);
    };
    if (std::any_of(index.long_.begin(), index.long_.end(), crosses)) return true;
    const long long c0 = IndexCellOf(ink.left), c1 = IndexCellOf(ink.right);
    const long long r0 = IndexCellOf(ink.bottom), r1 = IndexCellOf(ink.top);
    // A text over more than 4096 cells, or one with a NaN edge, is checked against every segment;
    // the pointer difference recovers each segment's index.
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMostCellsOfASegment * kMostCellsOfASegment ||
        !(ink.left == ink.left) || !(ink.bottom == ink.bottom))
        return std::any_of(segments_.begin(), segments_.end(), [&](const Segment& s) {
            return crosses(static_cast<std::size_t>(&s - segments_.data()));
        });
    for (long long c = c0; c <= c1; ++c)
        for (long long r = r0; r <= r1; ++r) {
            auto found = index.cells.find(IndexCellKey(c, r));
            if (found != index.cells.end() && std::any_of(found->second.begin(), found->second.end(), crosses))
                return true;
        }
    return false;
}

void TextLayerSurface::Flush() {
    // Every halo is painted before any text, so no halo covers an earlier text. A halo uses
    // InkOfText, not the narrowed collision ink, widened by kHaloMarginMm and turned back to y
    // downwards: ink top -20 and bottom -23.5 give a halo from y 19.8 to 23.7.
    if (!texts_.empty()) {
        const SegmentIndex index = IndexSegments();
        for (const HeldText& text : texts_) {
            if (!Crossed(text, index)) continue;
            const InkBox ink = InkOfText(text.x, -text.y, text.width, text.height);
            inner().Halo(ink.left - kHaloMarginMm, -(ink.top + kHaloMarginMm), ink.right + kHaloMarginMm,
                         -(ink.bottom - kHaloMarginMm));
        }
        // Position and size come from the inner surface, font and colour from the cache. A setting
        // is sent only when it differs from the last one sent, and all are put back afterwards
        // because printing moved them.
        const double x = inner().CurrentX(), y = inner().CurrentY(), size = inner().FontSize();
        std::string font = fontName_;
        double setSize = size;
        Rgb colour = foreColor_;
        for (const HeldText& text : texts_) {
            if (text.font != font) inner().SetFontName(font = text.font);
            if (text.size != setSize) inner().SetFontSize(setSize = text.size);
            if (!(text.colour == colour)) inner().SetForeColor(colour = text.colour);
            inner().SetCurrentX(text.x);
            inner().SetCurrentY(text.y);
            if (text.continued)
                inner().PrintContinued(text.text);
            else
                inner().Print(text.text);
        }
        // The surface goes on as the drawing left it.
        if (font != fontName_) inner().SetFontName(fontName_);
        if (setSize != size) inner().SetFontSize(size);
        if (!(colour == foreColor_)) inner().SetForeColor(foreColor_);
        inner().SetCurrentX(x);
        inner().SetCurrentY(y);
        texts_.clear();
    }
    // Segments are cleared even when no text is held, so lines of one drawing never bring a halo
    // to texts of the next.
    segments_.clear();
    inner().Flush();
}

}  // namespace qz
