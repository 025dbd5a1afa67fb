/*
 * Turns drawing requests into SectionShape records appended to the drawing, each tagged with the
 * pen's layer and colour. Texts are measured by counting half- and full-width characters.
 * StackLabels moves column labels down so they do not overlap.
 */
#include "section/section_shapes.h"

#include "chart/text_units.h"

#include <algorithm>
#include <numeric>

namespace qz {

double SectionTextWidth(const std::string& text, double points) {
    double ems = 0;
    // "A岩" at 10 points is 1.5 ems, so 1.5 × 10 × 25.4 / 72, about 5.29 mm.
    for (char32_t c : Utf8Characters(text)) ems += IsSingleByteCharacter(c) ? 0.5 : 1.0;
    return ems * points * kMillimetresPerPoint;
}

void SectionPen::Line(double x1, double y1, double x2, double y2, int style, int pixels) {
    SectionShape s;
    s.kind = SectionShape::Kind::kLine;
    s.layer = layer_;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.style = style;
    s.pixels = pixels;
    s.colour = colour_;
    drawing_.shapes.push_back(std::move(s));
}

void SectionPen::Circle(double x, double y, double radius, int pixels) {
    SectionShape s;
    s.kind = SectionShape::Kind::kCircle;
    s.layer = layer_;
    s.x1 = x, s.y1 = y;
    s.radius = radius;
    s.pixels = pixels;
    s.colour = colour_;
    drawing_.shapes.push_back(std::move(s));
}

void SectionPen::Text(double x, double top, const std::string& text, double points, const std::string& plain) {
    SectionShape s;
    s.kind = SectionShape::Kind::kText;
    s.layer = layer_;
    s.x1 = x, s.y1 = top;
    s.text = text;
    // An empty plain text stands for the text itself, so plainText is empty only when text is.
    s.plainText = plain.empty() ? text : plain;
    s.points = points;
    s.width = SectionTextWidth(text, points);
    s.height = SectionTextHeight(points);
    // x2 and y2 hold the box's far corner; y2 lies below the top because section y rises upwards.
    s.x2 = x + s.width, s.y2 = top - s.height;
    s.colour = colour_;
    drawing_.shapes.push_back(std::move(s));
}

void SectionPen::TextRightAligned(double right, double top, const std::string& text, double points, const std::string& plain) {
    // The text is measured first and then placed so its box ends at `right`.
    Text(right - SectionTextWidth(text, points), top, text, points, plain);
}

void SectionPen::TextCentred(double centre, double top, const std::string& text, double points, const std::string& plain) {
    Text(centre - SectionTextWidth(text, points) / 2, top, text, points, plain);
}

std::vector<double> StackLabels(const std::vector<double>& wantedTops, const std::vector<double>& heights, double gap) {
    std::vector<size_t> order(wantedTops.size());
    std::iota(order.begin(), order.end(), 0);
    // Works from the highest wanted top downwards; the stable sort keeps the given order among
    // equal tops.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wantedTops[a] > wantedTops[b]; });
    std::vector<double> tops(wantedTops.size());
    bool first = true;
    double below = 0;   // the bottom of the label above, less the gap
    for (size_t i : order) {
        // Example: wanted tops 10 and 9, heights 2 and gap 0.5: the first stays at 10, and the
        // second moves to min(9, 7.5) = 7.5.
        tops[i] = first ? wantedTops[i] : std::min(wantedTops[i], below);
        below = tops[i] - heights[i] - gap;
        first = false;
    }
    return tops;
}

}  // namespace qz
