/*
 * Passes each drawing call on to the inner surface after widening a running bounding box with the
 * points the call touches. Points are shifted by the origin given to SetScale, so the box is
 * measured from the surface's top-left corner. A fresh box, or one reset by Cls, has infinite
 * bounds, and the first point taken replaces them.
 */
#include "chart/extent_surface.h"

#include <algorithm>

namespace qz {

bool DrawnExtent::Within(double surfaceWidth, double surfaceHeight) const {
    // An empty extent always fits; otherwise each edge may pass the surface by this much.
    constexpr double kSlack = 0.05;
    return empty() || (left >= -kSlack && top >= -kSlack && right <= surfaceWidth + kSlack &&
                       bottom <= surfaceHeight + kSlack);
}

// The origin must be kept before drawing: with SetScale(-10, -5), a point at x = 0 is taken as 10
// from the left.
void ExtentSurface::SetScale(double left, double top) {
    scaleLeft_ = left;
    scaleTop_ = top;
    inner().SetScale(left, top);
}

void ExtentSurface::Take(double x, double y) {
    const double fromLeft = x - scaleLeft_, fromTop = y - scaleTop_;
    extent_.left = std::min(extent_.left, fromLeft);
    extent_.right = std::max(extent_.right, fromLeft);
    extent_.top = std::min(extent_.top, fromTop);
    extent_.bottom = std::max(extent_.bottom, fromTop);
}

// Taken from the current position before printing moves it, spanning the text's width and height;
// empty text adds nothing.
void ExtentSurface::TakeText(const std::string& text) {
    if (text.empty()) return;
    const double x = inner().CurrentX(), y = inner().CurrentY();
    Take(x, y);
    Take(x + inner().TextWidth(text), y + inner().TextHeight(text));
}

void ExtentSurface::Print(const std::string& text) {
    TakeText(text);
    inner().Print(text);
}

void ExtentSurface::PrintContinued(const std::string& text) {
    TakeText(text);
    inner().PrintContinued(text);
}

void ExtentSurface::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    Take(x1, y1);
    Take(x2, y2);
    inner().Line(x1, y1, x2, y2, colour);
}

void ExtentSurface::LineTo(double x2, double y2, std::optional<Rgb> colour) {
    // The start of the line is the inner surface's current point, read before the call moves it.
    Take(inner().CurrentX(), inner().CurrentY());
    Take(x2, y2);
    inner().LineTo(x2, y2, colour);
}

void ExtentSurface::Halo(double x1, double y1, double x2, double y2) {
    Take(x1, y1);
    Take(x2, y2);
    inner().Halo(x1, y1, x2, y2);
}

void ExtentSurface::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    Take(x1, y1);
    Take(x2, y2);
    inner().Box(x1, y1, x2, y2, colour);
}

void ExtentSurface::FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    Take(x1, y1);
    Take(x2, y2);
    inner().FilledBox(x1, y1, x2, y2, colour);
}

void ExtentSurface::Circle(double x, double y, double radius, std::optional<Rgb> colour) {
    // A circle is taken by its bounding square.
    Take(x - radius, y - radius);
    Take(x + radius, y + radius);
    inner().Circle(x, y, radius, colour);
}

void ExtentSurface::FilledCircle(double x, double y, double radius, std::optional<Rgb> colour) {
    Take(x - radius, y - radius);
    Take(x + radius, y + radius);
    inner().FilledCircle(x, y, radius, colour);
}

void ExtentSurface::PSet(double x, double y, std::optional<Rgb> colour) {
    Take(x, y);
    inner().PSet(x, y, colour);
}

void ExtentSurface::Cls() {
    extent_ = DrawnExtent{};
    inner().Cls();
}

}  // namespace qz
