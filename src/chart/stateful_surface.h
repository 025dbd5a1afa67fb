#pragma once
// A surface that keeps its own state (scale origin, font, colour, width,
// style, current position) and moves the position the way the chart expects;
// a concrete target only renders and measures.
#include "chart/surface.h"

namespace qz {

class StatefulSurface : public Surface {
public:
    void SetScale(double left, double top) override;
    void SetFontName(const std::string& name) override;
    void SetFontSize(double points) override;
    double FontSize() const override { return fontSize_; }
    void SetForeColor(Rgb colour) override { foreColor_ = colour; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
    void SetDrawStyle(int style) override { drawStyle_ = style; }
    void SetCurrentX(double x) override { currentX_ = x; }
    void SetCurrentY(double y) override { currentY_ = y; }
    double CurrentX() const override { return currentX_; }
    double CurrentY() const override { return currentY_; }

    void Print(const std::string& text) override;
    void PrintContinued(const std::string& text) override;
    double TextWidth(const std::string& text) override { return MeasureWidth(text); }
    double TextHeight(const std::string& text) override { return MeasureHeight(text); }

    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void LineTo(double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt) override;
    void Circle(double x, double y, double radius, std::optional<Rgb> colour = std::nullopt) override;
    void FilledCircle(double x, double y, double radius, std::optional<Rgb> colour = std::nullopt) override;
    void PSet(double x, double y, std::optional<Rgb> colour = std::nullopt) override;
    void Halo(double x1, double y1, double x2, double y2) override { DrawHalo(x1, y1, x2, y2); }
    void Cls() override;

    const std::string& FontName() const { return fontName_; }
    Rgb ForeColor() const { return foreColor_; }
    int DrawWidth() const { return drawWidth_; }
    int DrawStyle() const { return drawStyle_; }
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }

protected:
    // The target's part, in surface units; state is read through the getters.
    virtual void DrawText(double x, double y, const std::string& text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    virtual void DrawRectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) = 0;
    virtual void DrawCircle(double x, double y, double radius, Rgb colour) = 0;
    // A target that cannot fill a circle draws rings from the outline inwards.
    virtual void DrawFilledCircle(double x, double y, double radius, Rgb colour) {
        for (double r = radius; r > 0; r -= radius / 8) DrawCircle(x, y, r, colour);
    }
    virtual void DrawPoint(double x, double y, Rgb colour) = 0;
    // A target that draws nothing has nothing to clear.
    virtual void DrawHalo(double, double, double, double) {}
    virtual void Clear() = 0;
    virtual double MeasureWidth(const std::string& text) = 0;
    virtual double MeasureHeight(const std::string& text) = 0;
    // Called after the font name or size changed.
    virtual void FontChanged() {}

private:
    double scaleLeft_ = 0, scaleTop_ = 0;
    std::string fontName_;
    double fontSize_ = 9;
    Rgb foreColor_{};
    int drawWidth_ = 1;
    int drawStyle_ = kSolid;
    double currentX_ = 0, currentY_ = 0;
};

}  // namespace qz
