#pragma once
// The drawing surface a chart run draws on: a printer page, a window's
// picture, an image or vector file, or a recorder. Coordinates are surface
// units: millimetres of the target measured from the origin that `SetScale`
// fixes, x to the right and y downwards. The chart itself works in chart
// millimetres and multiplies by the magnification before it calls in here.
#include <cstdint>
#include <optional>
#include <string>

namespace qz {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Line styles: the chart draws its own lines solid or dotted; the logging
// curves take any of the five.
enum DrawStyle : int { kSolid = 0, kDashed = 1, kDotted = 2, kDashDot = 3, kDashDotDot = 4 };

class Surface {
public:
    virtual ~Surface() = default;

    // Millimetre scale with the given coordinates at the top-left corner of
    // the surface: (-left, -top) is where the chart origin lands.
    virtual void SetScale(double left, double top) = 0;

    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(double points) = 0;   // points as drawn, already magnified
    virtual double FontSize() const = 0;
    // Colour of text, and of lines drawn without a colour of their own.
    virtual void SetForeColor(Rgb colour) = 0;
    virtual void SetDrawWidth(int pixels) = 0;     // device pixels
    virtual void SetDrawStyle(int style) = 0;      // DrawStyle

    // The current position: the top-left corner of the next text, and the
    // start of a line drawn from the current point.
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;

    // Draws the text with the top-left corner of its box at the current
    // position, then moves to the start of the next line.
    virtual void Print(const std::string& text) = 0;
    // The same, but the position stays at the end of the text so that the
    // next text continues the line.
    virtual void PrintContinued(const std::string& text) = 0;
    // Extent of a text in the current font, surface units.
    virtual double TextWidth(const std::string& text) = 0;
    virtual double TextHeight(const std::string& text) = 0;

    // A line from the first to the second point, in `colour` or the fore
    // colour; the current point becomes the second point.
    virtual void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) = 0;
    // A line from the current point.
    virtual void LineTo(double x2, double y2, std::optional<Rgb> colour = std::nullopt) = 0;
    // Outline of the rectangle the two points span.
    virtual void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) = 0;
    // The same rectangle filled (outline included) in the colour.
    virtual void FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) = 0;
    // Outline of a circle; the radius is in surface units.
    virtual void Circle(double x, double y, double radius, std::optional<Rgb> colour = std::nullopt) = 0;
    // The circle filled in the colour (outline included). A target that
    // cannot fill draws it as rings from the outline inwards.
    virtual void FilledCircle(double x, double y, double radius, std::optional<Rgb> colour = std::nullopt) {
        for (double r = radius; r > 0; r -= radius / 8) Circle(x, y, r, colour);
    }
    // A white knockout behind a text about to be drawn over lines: clears the
    // rectangle of whatever was drawn before, with no outline, so that the
    // text stays legible where lines cross it. A target that cannot clear a
    // part of itself (a DXF) leaves it out. The position does not move.
    virtual void Halo(double x1, double y1, double x2, double y2) = 0;
    // A single point of the current width.
    virtual void PSet(double x, double y, std::optional<Rgb> colour = std::nullopt) = 0;
    // Clears the surface to white and the current position to the origin.
    virtual void Cls() = 0;
    // Draws whatever the surface holds back to draw together (a painter
    // joins lines); a drawing calls it when it is complete.
    virtual void Flush() {}
};

}  // namespace qz
