#pragma once
// The one rule every printed output follows for its page: the chart, a page
// of a book, the N-up page, the record sheet and the windows that show them.
//
// A page given or remembered is kept. Without one the drawing goes on the
// smallest of A4 portrait, A4 landscape, A3 portrait and A3 landscape that
// holds everything drawn, margins included (A3 landscape when none does).
// A zoom of "fit" is the largest whole zoom at which the drawing lies on the
// page. A drawing that still runs off its page is written all the same, and
// the decision carries one warning naming the output, the size the drawing
// needs, the page and the zoom that would fit.
#include "chart/extent_surface.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qz {

struct Paper {
    const char* name;   // "A4 portrait", ...
    double widthMm, heightMm;
    bool landscape() const { return widthMm > heightMm; }
};

// A4 portrait, A4 landscape, A3 portrait, A3 landscape: smallest first.
const std::array<Paper, 4>& StandardPapers();
Paper PaperOf(bool a3, bool landscape);
// The standard paper of that size, else a paper named by its millimetres.
Paper PaperOfSize(double widthMm, double heightMm);

// What the drawing covers when it is drawn on `paper` at `zoom` per cent,
// in millimetres from the paper's top-left corner.
using PageMeasure = std::function<DrawnExtent(const Paper& paper, double zoom)>;

// What the drawing covers at a zoom as far as it is known without drawing:
// exact where it was measured at that zoom, else derived from a measurement
// at another zoom (the drawing grows nearly, not exactly, in proportion).
struct ZoomedExtent {
    DrawnExtent extent;
    bool exact = false;
    // How far (mm) the drawing's edges may lie from the estimate's.
    double uncertaintyMm = 0;
};
using PageEstimate = std::function<ZoomedExtent(const Paper& paper, double zoom)>;

struct PageRequest {
    std::optional<Paper> paper;       // given or remembered; without it the smallest that holds the drawing
    bool landscapeOnly = false;       // without a paper: only the landscape ones
    std::optional<double> zoom = 100; // per cent; empty: the largest whole zoom that fits
};

// A drawing that runs off its page: what (the output), where (the page and
// the size it needs) and the fix (the zoom that fits).
struct PageWarning {
    std::string output;
    double neededWidthMm = 0, neededHeightMm = 0;   // the drawing with its margins from the paper's edges
    Paper paper{"", 0, 0};
    double zoom = 100;
    int fittingZoom = 0;   // the largest whole zoom that fits the page; 0: none does

    // One line for standard error, without the program's prefix.
    std::string Text() const;
    // The same for the window, in Japanese (UTF-8); without the output's
    // name when it is empty (the window is the output).
    std::string JapaneseText() const;
};

struct PageDecision {
    Paper paper{"", 0, 0};
    double zoom = 100;
    std::vector<PageWarning> warnings;   // at most one
};

PageDecision DecidePage(const PageRequest& request, const std::string& outputName, const PageMeasure& measure);
// The paper alone: the one given, else the smallest that holds the drawing.
Paper ChoosePaper(const PageRequest& request, const PageMeasure& measure);
// The same for a drawing whose extent at one zoom tells where it lies at
// another: a fitting zoom is derived and measured only to confirm it.
PageDecision DecidePage(const PageRequest& request, const std::string& outputName, const PageMeasure& measure,
                        const PageEstimate& estimate);

// The size the drawing needs on `paper` with its margins: it is placed from
// the paper's left and bottom edges, so the margins there count, and any part
// left of or below the paper adds to it.
double NeededWidthMm(const DrawnExtent& extent);
double NeededHeightMm(const DrawnExtent& extent, const Paper& paper);

// The largest whole zoom from 1 to `highest` at which the drawing lies on
// the paper, 0 when none does (the drawing shrinks as the zoom does).
int LargestFittingZoom(const Paper& paper, const PageMeasure& measure, int highest = 1000);

// The same zoom as LargestFittingZoom, derived from the estimate: the
// largest zoom the estimate holds, measured (and the search gone on from the
// measurement) only where an estimate lies too close to the paper's edge to
// tell it from the drawing.
int DerivedFittingZoom(const Paper& paper, const PageEstimate& estimate, const PageMeasure& measure,
                       int highest = 1000);

// Whether the extent lies on the paper, when that is certain: an estimate
// within its uncertainty of an edge may be on either side of it.
std::optional<bool> SurelyHolds(const Paper& paper, const ZoomedExtent& known);

// A zoom as the preview's zoom box and the command line show it: "70", "72.5".
std::string ZoomText(double zoom);

// The note that a zoom other than 100 % takes the chart off the survey's
// scale: empty at 100 %.
std::string ScaleNote(double zoom, int scaleDenominator);
// The same note for the windows' warning line, in Japanese (UTF-8).
std::string JapaneseScaleNote(double zoom, int scaleDenominator);

}  // namespace qz
