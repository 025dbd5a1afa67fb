#pragma once
// A surface that passes every call on to another and keeps the extent of
// what was drawn, in the units of the surface measured from its top-left
// corner: whether a chart stays on its page can then be told without
// recording every operation.
#include "chart/forwarding_surface.h"

#include <limits>

namespace qz {

struct DrawnExtent {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    bool empty() const { return left > right; }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
    // Whether everything drawn lies on a surface of this size (a twentieth of
    // a millimetre of slack for rounding).
    bool Within(double surfaceWidth, double surfaceHeight) const;
};

class ExtentSurface : public ForwardingSurface {
public:
    explicit ExtentSurface(Surface& inner) : ForwardingSurface(inner) {}

    const DrawnExtent& Extent() const { return extent_; }

    void SetScale(double left, double top) override;
    void Print(const std::string& text) override;
    void PrintContinued(const std::string& text) override;
    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void LineTo(double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void Circle(double x, double y, double radius, std::optional<Rgb> colour = std::nullopt) override;
    void FilledCircle(double x, double y, double radius, std::optional<Rgb> colour = std::nullopt) override;
    void PSet(double x, double y, std::optional<Rgb> colour = std::nullopt) override;
    void Halo(double x1, double y1, double x2, double y2) override;
    // Clears the extent as well: it describes what the surface shows.
    void Cls() override;

private:
    void Take(double x, double y);
    void TakeText(const std::string& text);

    double scaleLeft_ = 0, scaleTop_ = 0;
    DrawnExtent extent_;
};

}  // namespace qz
