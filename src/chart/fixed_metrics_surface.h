#pragma once
// A surface that draws nothing and measures text by a fixed rule: a full-width
// character is one em wide (the font size in millimetres), a single-byte
// character half of that, and a line is one em high. It gives headless runs
// and tests text extents that do not depend on installed fonts.
#include "chart/stateful_surface.h"

namespace qz {

class FixedMetricsSurface : public StatefulSurface {
public:
    static constexpr double kMillimetresPerPoint = 25.4 / 72.0;

    double Em() const { return FontSize() * kMillimetresPerPoint; }

protected:
    void DrawText(double, double, const std::string&) override {}
    void DrawLine(double, double, double, double, Rgb) override {}
    void DrawRectangle(double, double, double, double, Rgb, bool) override {}
    void DrawCircle(double, double, double, Rgb) override {}
    void DrawPoint(double, double, Rgb) override {}
    void Clear() override {}
    double MeasureWidth(const std::string& text) override;
    double MeasureHeight(const std::string&) override { return Em(); }
};

}  // namespace qz
