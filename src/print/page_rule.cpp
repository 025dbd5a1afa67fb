#include "print/page_rule.h"

#include "common/number_format.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace qz {
namespace {

constexpr std::array<Paper, 4> kPapers = {{
    {"A4 portrait", 210, 297},
    {"A4 landscape", 297, 210},
    {"A3 portrait", 297, 420},
    {"A3 landscape", 420, 297},
}};

bool Holds(const Paper& paper, const DrawnExtent& extent) { return extent.Within(paper.widthMm, paper.heightMm); }

std::string Millimetres(double value) { return FormatNumber(value, "0"); }

std::string JapanesePaperName(const Paper& paper) {
    for (const Paper& standard : kPapers)
        if (std::string(standard.name) == paper.name)
            return std::string(paper.name).substr(0, 2) + (paper.landscape() ? " 横" : " 縦");
    return Millimetres(paper.widthMm) + " × " + Millimetres(paper.heightMm) + " mm の用紙";
}

}  // namespace

const std::array<Paper, 4>& StandardPapers() { return kPapers; }

Paper PaperOf(bool a3, bool landscape) { return kPapers[(a3 ? 2 : 0) + (landscape ? 1 : 0)]; }

Paper PaperOfSize(double widthMm, double heightMm) {
    for (const Paper& paper : kPapers)
        if (std::abs(paper.widthMm - widthMm) < 1 && std::abs(paper.heightMm - heightMm) < 1) return paper;
    return {"paper", widthMm, heightMm};
}

double NeededWidthMm(const DrawnExtent& extent) {
    if (extent.empty()) return 0;
    return extent.right - std::min(0.0, extent.left);
}

double NeededHeightMm(const DrawnExtent& extent, const Paper& paper) {
    if (extent.empty()) return 0;
    return std::max(extent.bottom, paper.heightMm) - std::min(extent.top, paper.heightMm);
}

int LargestFittingZoom(const Paper& paper, const PageMeasure& measure, int highest) {
    // The drawing grows with the zoom, so the zooms that fit run from 1 up to
    // the largest one. Each measurement draws the chart, so the search starts
    // where the drawing at `highest` says the edge lies (it grows nearly in
    // proportion to the zoom) and halves only if that guess is off.
    const DrawnExtent atHighest = measure(paper, highest);
    if (Holds(paper, atHighest)) return highest;
    int low = 0, high = highest - 1;
    double shrink = 1;
    if (atHighest.right > paper.widthMm) shrink = std::min(shrink, paper.widthMm / atHighest.right);
    if (atHighest.bottom > paper.heightMm) shrink = std::min(shrink, paper.heightMm / atHighest.bottom);
    const int guess = std::clamp(static_cast<int>(std::floor(highest * shrink)), 1, std::max(high, 1));
    if (guess <= high) {
        if (Holds(paper, measure(paper, guess))) {
            if (guess == high || !Holds(paper, measure(paper, guess + 1))) return guess;
            low = guess + 1;
        } else {
            high = guess - 1;
            if (high >= 1 && Holds(paper, measure(paper, high))) return high;
            high = std::max(low, high - 1);
        }
    }
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (Holds(paper, measure(paper, middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

Paper ChoosePaper(const PageRequest& request, const PageMeasure& measure) {
    if (request.paper) return *request.paper;
    // The page is chosen at the zoom asked for, a fitting zoom at full size.
    const double choosingZoom = request.zoom.value_or(100);
    for (const Paper& paper : kPapers) {
        if (request.landscapeOnly && !paper.landscape()) continue;
        if (Holds(paper, measure(paper, choosingZoom))) return paper;
    }
    return kPapers.back();
}

std::optional<bool> SurelyHolds(const Paper& paper, const ZoomedExtent& known) {
    const DrawnExtent& e = known.extent;
    if (known.exact || e.empty()) return Holds(paper, e);
    // The drawing lies somewhere between the estimate shrunk and grown by
    // the uncertainty on every side; the page rule's own slack applies to both.
    auto widened = [&e](double by) {
        DrawnExtent w = e;
        w.left -= by;
        w.top -= by;
        w.right += by;
        w.bottom += by;
        return w;
    };
    if (Holds(paper, widened(known.uncertaintyMm))) return true;
    if (!Holds(paper, widened(-known.uncertaintyMm))) return false;
    return std::nullopt;
}

int DerivedFittingZoom(const Paper& paper, const PageEstimate& estimate, const PageMeasure& measure, int highest) {
    // Each pass measures one zoom that the estimates cannot settle; the
    // measured zoom is exact from then on, so the passes end.
    for (;;) {
        int fitting = 0;
        for (int zoom = highest; zoom >= 1; --zoom)
            if (Holds(paper, estimate(paper, zoom).extent)) {
                fitting = zoom;
                break;
            }
        // Settled when the fitting zoom surely holds and the next one surely does not.
        int unsettled = 0;
        if (fitting >= 1 && !SurelyHolds(paper, estimate(paper, fitting)).has_value())
            unsettled = fitting;
        else if (fitting < highest && !SurelyHolds(paper, estimate(paper, fitting + 1)).has_value())
            unsettled = fitting + 1;
        if (unsettled == 0) return fitting;
        measure(paper, unsettled);
        if (!estimate(paper, unsettled).exact) return LargestFittingZoom(paper, measure, highest);
    }
}

PageDecision DecidePage(const PageRequest& request, const std::string& outputName, const PageMeasure& drawnExtent) {
    return DecidePage(request, outputName, drawnExtent, nullptr);
}

PageDecision DecidePage(const PageRequest& request, const std::string& outputName, const PageMeasure& drawnExtent,
                        const PageEstimate& estimate) {
    // Every measurement draws the chart once; none is drawn twice.
    std::map<std::tuple<double, double, double>, DrawnExtent> measured;
    const PageMeasure measure = [&](const Paper& paper, double zoom) {
        const auto key = std::make_tuple(paper.widthMm, paper.heightMm, zoom);
        if (auto found = measured.find(key); found != measured.end()) return found->second;
        return measured.emplace(key, drawnExtent(paper, zoom)).first->second;
    };
    auto fittingZoom = [&](const Paper& paper, int highest) {
        return estimate ? DerivedFittingZoom(paper, estimate, measure, highest)
                        : LargestFittingZoom(paper, measure, highest);
    };
    PageDecision decision;
    decision.paper = ChoosePaper(request, measure);

    if (request.zoom) {
        decision.zoom = *request.zoom;
    } else {
        const int fitting = fittingZoom(decision.paper, 1000);
        decision.zoom = std::max(fitting, 1);
    }

    // A derived fitting zoom that surely holds needs no measurement to say so.
    if (estimate && SurelyHolds(decision.paper, estimate(decision.paper, decision.zoom)) == true) return decision;
    const DrawnExtent extent = measure(decision.paper, decision.zoom);
    if (!Holds(decision.paper, extent)) {
        PageWarning warning;
        warning.output = outputName;
        warning.neededWidthMm = NeededWidthMm(extent);
        warning.neededHeightMm = NeededHeightMm(extent, decision.paper);
        warning.paper = decision.paper;
        warning.zoom = decision.zoom;
        // The zoom asked for does not fit, so a fitting one lies below it.
        warning.fittingZoom =
            request.zoom ? fittingZoom(decision.paper, std::max(1, static_cast<int>(std::ceil(*request.zoom)) - 1))
                         : 0;
        decision.warnings.push_back(warning);
    }
    return decision;
}

std::string PageWarning::Text() const {
    const std::string advice = fittingZoom > 0 ? "--zoom " + std::to_string(fittingZoom) + " (or --zoom fit) fits it"
                                               : "no zoom fits it";
    return output + ": the drawing needs " + Millimetres(neededWidthMm) + " x " + Millimetres(neededHeightMm) +
           " mm with its margins at " + ZoomText(zoom) + " %, more than its page, " + paper.name + " (" +
           Millimetres(paper.widthMm) + " x " + Millimetres(paper.heightMm) + " mm), holds; it is cut; " + advice;
}

std::string PageWarning::JapaneseText() const {
    const std::string advice = fittingZoom > 0 ? "収まる倍率は " + std::to_string(fittingZoom) + " % です（「用紙に合わせる」）。"
                                               : "収まる倍率はありません。";
    return (output.empty() ? "" : output + "：") + "図は余白を含めて " + Millimetres(neededWidthMm) + " × " + Millimetres(neededHeightMm) +
           " mm（" + ZoomText(zoom) + " %）で、" + JapanesePaperName(paper) + "（" + Millimetres(paper.widthMm) +
           " × " + Millimetres(paper.heightMm) + " mm）からはみ出します。" + advice;
}

std::string ZoomText(double zoom) { return FormatNumber(zoom, "0.##"); }

std::string ScaleNote(double zoom, int scaleDenominator) {
    if (std::abs(zoom - 100) < 1e-9 || scaleDenominator <= 0 || !(zoom > 0)) return "";
    return "at " + ZoomText(zoom) + " % the paper scale is no longer the survey's 1/" +
           std::to_string(scaleDenominator) + " but about 1/" +
           FormatNumber(scaleDenominator * 100.0 / zoom, "0");
}

std::string JapaneseScaleNote(double zoom, int scaleDenominator) {
    if (ScaleNote(zoom, scaleDenominator).empty()) return "";
    return "倍率 " + ZoomText(zoom) + " % では、用紙上の縮尺は調査の 1/" + std::to_string(scaleDenominator) +
           " ではなく約 1/" + FormatNumber(scaleDenominator * 100.0 / zoom, "0") + " です。";
}

}  // namespace qz
