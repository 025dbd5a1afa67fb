#include "chart/text_layer_surface.h"

#include "chart/text_collisions.h"

#include <algorithm>

namespace qz {

void TextLayerSurface::SetScale(double left, double top) {
    scaleLeft_ = left;
    inner().SetScale(left, top);
}

void TextLayerSurface::SetFontName(const std::string& name) {
    fontName_ = name;
    inner().SetFontName(name);
}

void TextLayerSurface::SetForeColor(Rgb colour) {
    foreColor_ = colour;
    inner().SetForeColor(colour);
}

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
    segments_.push_back({x1, -y1, x2, -y2});
}

void TextLayerSurface::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    NoteSegment(x1, y1, x2, y2);
    inner().Line(x1, y1, x2, y2, colour);
}

void TextLayerSurface::LineTo(double x2, double y2, std::optional<Rgb> colour) {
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

bool TextLayerSurface::Crossed(const HeldText& text) const {
    const InkBox ink = CollisionInk(text.x, -text.y, text.width, text.height);
    return std::any_of(segments_.begin(), segments_.end(), [&ink](const Segment& s) {
        // Most lines lie well away from a text: the bounds tell first.
        if (std::max(s.x1, s.x2) < ink.left || std::min(s.x1, s.x2) > ink.right ||
            std::max(s.y1, s.y2) < ink.bottom || std::min(s.y1, s.y2) > ink.top)
            return false;
        return SegmentCrossesInk(s.x1, s.y1, s.x2, s.y2, ink);
    });
}

void TextLayerSurface::Flush() {
    if (!texts_.empty()) {
        for (const HeldText& text : texts_) {
            if (!Crossed(text)) continue;
            const InkBox ink = InkOfText(text.x, -text.y, text.width, text.height);
            inner().Halo(ink.left - kHaloMarginMm, -(ink.top + kHaloMarginMm), ink.right + kHaloMarginMm,
                         -(ink.bottom - kHaloMarginMm));
        }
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
    segments_.clear();
    inner().Flush();
}

}  // namespace qz
