#pragma once
// A surface that holds every text back until the drawing is complete and
// then paints the texts over everything else, each one that a line or a box
// outline crosses on a thin white halo of its own: the way map labels stay
// legible over the lines they name. Texts keep their positions; only the
// order of painting changes. The halos all come before the texts, so that no
// halo covers a neighbouring text.
#include "chart/forwarding_surface.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qz {

class TextLayerSurface : public ForwardingSurface {
public:
    // White room around a halo's letters, in surface units (millimetres of
    // the target).
    static constexpr double kHaloMarginMm = 0.2;

    explicit TextLayerSurface(Surface& inner) : ForwardingSurface(inner) {}

    void SetScale(double left, double top) override;
    void SetFontName(const std::string& name) override;
    void SetForeColor(Rgb colour) override;
    // The position moves as if the text had been drawn.
    void Print(const std::string& text) override;
    void PrintContinued(const std::string& text) override;
    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void LineTo(double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    // Drops the texts held: they were drawn on what is cleared.
    void Cls() override;
    // Paints the halos and the texts held, then flushes the inner surface.
    void Flush() override;

private:
    struct HeldText {
        std::string text;
        std::string font;
        double size = 0;
        Rgb colour;
        double x = 0, y = 0, width = 0, height = 0;   // surface units, y downwards
        bool continued = false;
    };
    struct Segment {
        double x1, y1, x2, y2;   // surface units, y upwards
    };
    // The segments by the square cells of the drawing they pass over, so
    // that a text is checked against the lines near it only; a segment over
    // very many cells (a frame line) is checked against every text instead.
    struct SegmentIndex {
        std::unordered_map<std::int64_t, std::vector<std::size_t>> cells;
        std::vector<std::size_t> long_;
    };
    void Hold(const std::string& text, bool continued);
    void NoteSegment(double x1, double y1, double x2, double y2);
    SegmentIndex IndexSegments() const;
    bool Crossed(const HeldText& text, const SegmentIndex& index) const;

    double scaleLeft_ = 0;
    std::string fontName_;
    Rgb foreColor_{};
    std::vector<HeldText> texts_;
    std::vector<Segment> segments_;
};

}  // namespace qz
