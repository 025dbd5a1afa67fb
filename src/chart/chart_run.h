#pragma once
// The chart run: everything one drawing of the analysis chart reads, lays out
// and draws on, handed by reference to every section. Sections place their
// texts and lines in chart millimetres (x to the right from X0, y upwards
// from the base line Y0) through the helpers here, which apply the
// magnification and turn y downwards for the surface.
#include "chart/chart_layout.h"
#include "chart/label_board.h"
#include "chart/surface.h"
#include "chart/test_list.h"
#include "common/file_warning.h"
#include "fielddata/field_file_cache.h"
#include "fielddata/level_store.h"
#include "fielddata/logging_data.h"
#include "fielddata/profile_grid.h"

#include <optional>
#include <string>

namespace qz {

struct Settings;
struct Survey;

// Line widths in device pixels.
struct LineWidthSet {
    int WidthThin = 1;     // thin lines
    int WidthBold = 2;     // outer frame
    int WidthHole = 1;     // open-hole interval
    int WidthTest = 1;     // recovery curves and test leader lines
    int WidthCasing = 2;   // casing interval

    // The fixed widths of drawing on screen.
    static LineWidthSet Screen() { return {}; }
    // The widths of the settings, used when printing.
    static LineWidthSet Printing(const Settings& settings);
};

// What the caller prepares before a run.
struct SurfaceParameters {
    double magnification = 1;   // surface units per chart millimetre, also the factor of font sizes
    double LeftOffset = 0;      // chart millimetres from the surface's left edge to X0
    double BaseOffset = 0;      // chart millimetres from the surface's top edge down to Y0
    LineWidthSet widths;
};

// What a window keeps from one run to the next: a zoom or move redraw draws
// the logging diagram from the data the previous full run read.
struct ChartCarryOver {
    std::optional<LoggingData> loggingData;
    // The field files are read through this cache (never null): the
    // process's own unless a caller hands another.
    FieldFileCache* fieldFiles = &SharedFieldFileCache();
    // What the field files drawn had to give up (texts cut where they were
    // read), each once however often the chart is drawn: the caller names
    // them once per output.
    std::vector<FileWarning> warnings;
};

// Horizontal placement of a text (W its width).
struct Across {
    enum Rule { kCentredBetween, kCentredOn, kRightAlignedAt, kFrom } rule;
    double a = 0, b = 0;
};
inline Across CentredBetween(double xa, double xb) { return {Across::kCentredBetween, xa, xb}; }
inline Across CentredOn(double x) { return {Across::kCentredOn, x, 0}; }
inline Across RightAlignedAt(double x) { return {Across::kRightAlignedAt, x, 0}; }
inline Across From(double x) { return {Across::kFrom, x, 0}; }

// Vertical placement of a text (H its height).
struct Down {
    enum Rule { kTopAt, kCentredOn, kBottomAt, kJustAbove } rule;
    double y = 0;
};
inline Down TopAt(double y) { return {Down::kTopAt, y}; }
inline Down VerticallyCentredOn(double y) { return {Down::kCentredOn, y}; }
inline Down BottomAt(double y) { return {Down::kBottomAt, y}; }
// The text's bottom a tenth of its height above y.
inline Down JustAbove(double y) { return {Down::kJustAbove, y}; }

// When a fitted text counts as fitting its width.
enum class Fit { kNarrower, kNotWider };

struct ChartRun {
    ChartRun(Survey& survey, const Settings& settings, Surface& surface, const SurfaceParameters& parameters,
             ChartCarryOver& carryOver, bool redraw);

    Survey& survey;             // the run normalises the test folders and fills strata slot 20
    const Settings& settings;
    Surface& surface;
    SurfaceParameters parameters;
    ChartLayout layout;
    TestList tests;
    // The level readings of the head-distribution diagram: cleared and sized
    // at the start of every run, filled by the test loops, turned into the
    // profile by the remarks section.
    LevelStore levels;
    ProfileGrid profile;
    ChartCarryOver& carryOver;
    bool redraw;                // zoom or move redraw: reuse the carried-over logging data
    LabelBoard labels;          // the labels placed so far (PlaceLabel)

    // Notes what a file drawn from had to give up (see ChartCarryOver).
    void Warn(const std::vector<FileWarning>& fileWarnings) { AddWarningsOnce(carryOver.warnings, fileWarnings); }
    // Notes a text of the survey that the chart leaves partly undrawn for
    // want of room: "WHAT (FROM–TO m) does not fit; REST is not drawn", under
    // the survey's file (its boring number while it has none).
    void WarnNotDrawn(const std::string& what, float fromDepth, float toDepth, const std::string& rest);

    double M() const { return parameters.magnification; }
    const LineWidthSet& widths() const { return parameters.widths; }
    // Depth level of a depth d (m below ground).
    double y(double depth) const { return layout.y(depth); }
    // Chart millimetres to surface units.
    double SurfaceX(double x) const { return x * M(); }
    double SurfaceY(double y) const { return -y * M(); }

    // Surface state, in chart terms.
    void SetFontPoints(double points);      // sets points × M
    double FontPoints() const;              // the current size before magnification
    void SetColour(Rgb colour) { surface.SetForeColor(colour); }
    void SetPaletteColour(int index);
    void SetWidth(int pixels) { surface.SetDrawWidth(pixels); }
    void SetStyle(int style) { surface.SetDrawStyle(style); }

    // Drawing in chart millimetres.
    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt);
    void LineTo(double x2, double y2, std::optional<Rgb> colour = std::nullopt);
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt);
    void FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt);
    void Circle(double x, double y, double radiusMm, std::optional<Rgb> colour = std::nullopt);
    void Point(double x, double y, std::optional<Rgb> colour = std::nullopt);

    // Text extents in surface units (chart millimetres × M).
    double TextWidth(const std::string& text) { return surface.TextWidth(text); }
    double TextHeight(const std::string& text) { return surface.TextHeight(text); }
    // CurrentX / CurrentY of a placement rule for a text of the given extent.
    double PlacedX(const Across& across, double width) const;
    double PlacedY(const Down& down, double height) const;
    // Places the text by the rules and prints it (the position then moves to the next line).
    void PlaceText(const std::string& text, const Across& across, const Down& down);
    // The same, with the vertical rule applied to the height of `heightOf`
    // (headings centred by the height of "あ" whatever they hold).
    void PlaceText(const std::string& text, const Across& across, const Down& down, const std::string& heightOf);
    // Places a label that names a point (a curve's end, a water level) by
    // the rules, unless an earlier label stands there: it then moves up or
    // down the least distance that clears every earlier label, and where it
    // moves further than its own height a short leader joins it to its place.
    void PlaceLabel(const std::string& text, const Across& across, const Down& down);
    // Puts the text about to be printed at the current position on the
    // label board, for later labels to keep off.
    void NoteText(const std::string& text);
    // The same, but the position stays at the end of the text.
    void PlaceTextContinued(const std::string& text, const Across& across, const Down& down);

    // Fitted font size: tries start, start − step, … down to end and keeps the
    // first size at which the text fits `widthMm`; the end size when none fits.
    // The chosen size (points, before magnification) stays set and is returned.
    double FitFontSize(const std::string& text, double start, double end, double step, double widthMm, Fit fit);
};

// The number of integer digits of |v| (1 below 10, up to 8 at 10 000 000 and
// more), one more when v is negative: right-aligned numbers step left by it.
int Digits(double v);

}  // namespace qz
