#pragma once
// A surface that passes every call on to another surface (which renders and
// measures the text) and keeps a record of every drawing operation in chart
// millimetres: x to the right from X0, y upwards from Y0, at magnification 1.
// The record sheet records with y downwards, as it lays itself out.
// The record is written as JSON lines (docs/chart-jsonl.md).
#include "chart/forwarding_surface.h"

#include <string>
#include <vector>

namespace qz {

struct RecordedOp {
    enum Kind { kLine, kBox, kFill, kCircle, kPoint, kText, kDisc, kHalo };
    Kind kind = kLine;
    // Lines, boxes, fills and halos: both corners. Circles, points and texts: x1, y1
    // (for texts the top-left corner of the text box).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double r = 0;            // circles and discs
    std::string text;        // texts
    std::string font;        // texts
    double size = 0;         // texts: points before magnification
    double w = 0, h = 0;     // texts: the box of the text in the font used, chart millimetres
    Rgb color;
    int width = 1;           // lines, boxes and circles: pixels
    int style = kSolid;      // lines, boxes and circles
};

enum class VerticalAxis { kUpwards, kDownwards };

class RecordingSurface : public ForwardingSurface {
public:
    RecordingSurface(Surface& inner, double magnification, VerticalAxis axis = VerticalAxis::kUpwards);

    const std::vector<RecordedOp>& Ops() const { return ops_; }
    // One JSON object per line, each line ended by "\n".
    std::string JsonLines() const;

    void SetFontName(const std::string& name) override;
    void SetForeColor(Rgb colour) override;
    void SetDrawWidth(int pixels) override;
    void SetDrawStyle(int style) override;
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
    // Clears the record as well: it holds what the surface shows.
    void Cls() override;

private:
    double ChartX(double x) const { return x / magnification_; }
    double ChartY(double y) const { return (axis_ == VerticalAxis::kUpwards ? -y : y) / magnification_; }
    void RecordShape(RecordedOp::Kind kind, double x1, double y1, double x2, double y2, std::optional<Rgb> colour);
    void RecordText(const std::string& text);

    double magnification_;
    VerticalAxis axis_;
    std::string fontName_;
    Rgb foreColor_;
    int drawWidth_ = 1;
    int drawStyle_ = kSolid;
    std::vector<RecordedOp> ops_;
};

// The JSON line of one operation (without the line end).
std::string JsonLine(const RecordedOp& op);

}  // namespace qz
