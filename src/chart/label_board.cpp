#include "chart/label_board.h"

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

// Two labels closer than the clearance by less than this still count as clear,
// so a shift computed to the clearance is not undone by rounding.
constexpr double kRoundingMm = 1e-6;
// What a moved label keeps from a text that is no label: just off its ink.
constexpr double kOffTextMm = 0.05;

// How far the two boxes reach into each other's clearance along one axis.
double Intrusion(double lowA, double highA, double lowB, double highB, double clearance) {
    return std::min(highA, highB) - std::max(lowA, lowB) + clearance;
}

}  // namespace

InkBox InkOfText(double left, double top, double width, double height) {
    return {left, left + width, top - height * (1 - kInkLeadingBelow), top - height * kInkLeadingAbove};
}

bool LabelBoard::Beside(const InkBox& box, const Placed& other) {
    return Intrusion(box.left, box.right, other.box.left, other.box.right, other.label ? kSideClearanceMm : 0) >
           kRoundingMm;
}

bool LabelBoard::Meets(const InkBox& box, const Placed& other) {
    return Beside(box, other) &&
           Intrusion(box.bottom, box.top, other.box.bottom, other.box.top, other.label ? kStackClearanceMm : 0) >
               kRoundingMm;
}

double LabelBoard::ClearingShift(const InkBox& box) const {
    if (std::none_of(placed_.begin(), placed_.end(), [&](const Placed& other) { return Meets(box, other); }))
        return 0;
    // A clearing shift puts the label just above or just below one of the
    // others; the nearest of those places that is clear of all of them wins.
    // A shift up or down can only meet the texts beside the label.
    std::vector<const Placed*> beside;
    std::vector<double> shifts;
    for (const Placed& other : placed_) {
        if (Beside(box, other)) beside.push_back(&other);
        const double gap = other.label ? kStackClearanceMm : kOffTextMm;
        shifts.push_back(other.box.top + gap - box.bottom);
        shifts.push_back(other.box.bottom - gap - box.top);
    }
    std::stable_sort(shifts.begin(), shifts.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
    for (double shift : shifts) {
        const InkBox moved{box.left, box.right, box.bottom + shift, box.top + shift};
        if (std::none_of(beside.begin(), beside.end(), [&](const Placed* other) { return Meets(moved, *other); }))
            return shift;
    }
    return 0;   // not reached: above the highest label is always clear
}

}  // namespace qz
