/*
 * Keeps the state that Surface calls imply (scale origin, font, fore colour, current position) and
 * turns each call into a drawing primitive. Text advances the position: Print moves it to the next
 * line, PrintContinued to the right. Lines, boxes, circles and points leave it at their end point,
 * so LineTo and PrintContinued carry on from there. FilledCircle leaves the position unchanged.
 */
#include "chart/stateful_surface.h"

namespace qz {

void StatefulSurface::SetScale(double left, double top) {
    scaleLeft_ = left;
    scaleTop_ = top;
}

void StatefulSurface::SetFontName(const std::string& name) {
    fontName_ = name;
    // FontChanged runs after each font setting so that later measuring uses the new font.
    FontChanged();
}

void StatefulSurface::SetFontSize(double points) {
    fontSize_ = points;
    FontChanged();
}

void StatefulSurface::Print(const std::string& text) {
    DrawText(currentX_, currentY_, text);
    // The next line starts at the left edge of the surface, one text height lower.
    currentY_ += MeasureHeight(text);
    currentX_ = scaleLeft_;
}

void StatefulSurface::PrintContinued(const std::string& text) {
    DrawText(currentX_, currentY_, text);
    // Text 12 wide printed at x 30 leaves the next text starting at x 42.
    currentX_ += MeasureWidth(text);
}

void StatefulSurface::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    DrawLine(x1, y1, x2, y2, colour.value_or(foreColor_));
    currentX_ = x2;
    currentY_ = y2;
}

void StatefulSurface::LineTo(double x2, double y2, std::optional<Rgb> colour) {
    // Going through Line means LineTo also moves the current position to its end point.
    Line(currentX_, currentY_, x2, y2, colour);
}

void StatefulSurface::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    DrawRectangle(x1, y1, x2, y2, colour.value_or(foreColor_), false);
    currentX_ = x2;
    currentY_ = y2;
}

void StatefulSurface::FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    DrawRectangle(x1, y1, x2, y2, colour.value_or(foreColor_), true);
    currentX_ = x2;
    currentY_ = y2;
}

void StatefulSurface::FilledCircle(double x, double y, double radius, std::optional<Rgb> colour) {
    DrawFilledCircle(x, y, radius, colour.value_or(foreColor_));
}

void StatefulSurface::Circle(double x, double y, double radius, std::optional<Rgb> colour) {
    DrawCircle(x, y, radius, colour.value_or(foreColor_));
    currentX_ = x;
    currentY_ = y;
}

void StatefulSurface::PSet(double x, double y, std::optional<Rgb> colour) {
    DrawPoint(x, y, colour.value_or(foreColor_));
    currentX_ = x;
    currentY_ = y;
}

void StatefulSurface::Cls() {
    Clear();
    // Clearing puts the position at 0, 0 rather than at the scale origin.
    currentX_ = 0;
    currentY_ = 0;
}

}  // namespace qz
