/*
 * Each override of ForwardingSurface hands its arguments unchanged to the inner surface and
 * returns what that surface returns, keeping no state of its own. The pen position, font size,
 * colour and width all live in the inner surface, so a read such as CurrentX or FontSize reports
 * whatever the inner surface holds. Derived surfaces that override a call and still want it drawn
 * reach the inner surface through inner().
 */
#pragma once
// A surface that passes every call on to another. Surfaces that watch a
// drawing (its extent, a record of it) derive from it and take over only the
// calls they watch, so that a call added to the interface reaches the inner
// surface through all of them.
#include "chart/surface.h"

namespace qz {

class ForwardingSurface : public Surface {
public:
    // The inner surface is held by reference, not owned, so it must outlive this object.
    explicit ForwardingSurface(Surface& inner) : inner_(inner) {}

    void SetScale(double left, double top) override { inner_.SetScale(left, top); }
    void SetFontName(const std::string& name) override { inner_.SetFontName(name); }
    void SetFontSize(double points) override { inner_.SetFontSize(points); }
    // A derived class that overrides SetFontSize without calling through still reads the inner
    // surface's size here.
    double FontSize() const override { return inner_.FontSize(); }
    void SetForeColor(Rgb colour) override { inner_.SetForeColor(colour); }
    void SetDrawWidth(int pixels) override { inner_.SetDrawWidth(pixels); }
    void SetDrawStyle(int style) override { inner_.SetDrawStyle(style); }
    void SetCurrentX(double x) override { inner_.SetCurrentX(x); }
    void SetCurrentY(double y) override { inner_.SetCurrentY(y); }
    double CurrentX() const override { return inner_.CurrentX(); }
    double CurrentY() const override { return inner_.CurrentY(); }
    void Print(const std::string& text) override { inner_.Print(text); }
    void PrintContinued(const std::string& text) override { inner_.PrintContinued(text); }
    double TextWidth(const std::string& text) override { return inner_.TextWidth(text); }
    double TextHeight(const std::string& text) override { return inner_.TextHeight(text); }
    // Default arguments follow the static type of a call, so a call made through a Surface
    // reference takes the defaults declared in Surface, not these.
    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override {
        inner_.Line(x1, y1, x2, y2, colour);
    }
    void LineTo(double x2, double y2, std::optional<Rgb> colour = std::nullopt) override {
        inner_.LineTo(x2, y2, colour);
    }
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override {
        inner_.Box(x1, y1, x2, y2, colour);
    }
    void FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override {
        inner_.FilledBox(x1, y1, x2, y2, colour);
    }
    void Circle(double x, double y, double radius, std::optional<Rgb> colour = std::nullopt) override {
        inner_.Circle(x, y, radius, colour);
    }
    void FilledCircle(double x, double y, double radius, std::optional<Rgb> colour = std::nullopt) override {
        inner_.FilledCircle(x, y, radius, colour);
    }
    void Halo(double x1, double y1, double x2, double y2) override { inner_.Halo(x1, y1, x2, y2); }
    void PSet(double x, double y, std::optional<Rgb> colour = std::nullopt) override { inner_.PSet(x, y, colour); }
    void Cls() override { inner_.Cls(); }
    void Flush() override { inner_.Flush(); }

protected:
    // Lets a derived surface issue calls straight to the inner surface, bypassing its own
    // overrides.
    Surface& inner() { return inner_; }
    const Surface& inner() const { return inner_; }

private:
    // A reference member leaves the class without copy assignment.
    Surface& inner_;
};

}  // namespace qz
