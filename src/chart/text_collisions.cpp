/*
 * Finds collisions in a recorded drawing, using rectangles with y upwards, so top is the larger
 * value. Each text with positive width and height becomes an ink rectangle through CollisionInk,
 * which narrows InkOfText's box by half of kTouchMm at the left and right only. FindTextCollisions
 * checks each text against every later text and against every line and box outline, whatever the
 * drawing order. FindLineTouches leaves out lines painted before the last halo that covers the
 * text. DescribeCollisions turns either result into text.
 */
#include "chart/text_collisions.h"

#include <algorithm>
#include <utility>

namespace qz {
namespace {

constexpr double kTouchMm = 0.1;

using Rect = InkBox;

Rect InkOf(const RecordedOp& text) { return CollisionInk(text.x1, text.y1, text.w, text.h); }

// The intersection needs positive width and height, so boxes that only share an edge do not
// overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > 0 &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > 0;
}

// Whether the segment passes through the inside of the rectangle (clipping
// the segment's parameter range against each side).
bool Crosses(double x1, double y1, double x2, double y2, const Rect& r) {
    // t runs from 0 at the first point to 1 at the second. Each side either narrows t0 and t1, or
    // rejects the segment when it is parallel (p is 0) and outside (q not positive). The tests use
    // <= and >=, so a segment that only touches an edge, or runs along one, does not cross.
    // Example: (0,5) to (20,5) against left 5, right 10, bottom 0, top 10 gives t0 0.25 and t1
    // 0.5, so it crosses.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const std::pair<double, double> sides[] = {
        {-dx, x1 - r.left}, {dx, r.right - x1}, {-dy, y1 - r.bottom}, {dy, r.top - y1}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q <= 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

}  // namespace

InkBox CollisionInk(double left, double top, double width, double height) {
    const InkBox ink = InkOfText(left, top, width, height);
    return {ink.left + kTouchMm / 2, ink.right - kTouchMm / 2, ink.bottom, ink.top};
}

bool SegmentCrossesInk(double x1, double y1, double x2, double y2, const InkBox& ink) {
    return Crosses(x1, y1, x2, y2, ink);
}

namespace {

bool LineCrosses(const RecordedOp& op, const Rect& r) {
    // A box is tested as its four outline edges, so a text lying wholly inside a box crosses
    // nothing; every other kind never counts.
    if (op.kind == RecordedOp::kLine) return Crosses(op.x1, op.y1, op.x2, op.y2, r);
    if (op.kind != RecordedOp::kBox) return false;
    return Crosses(op.x1, op.y1, op.x2, op.y1, r) || Crosses(op.x2, op.y1, op.x2, op.y2, r) ||
           Crosses(op.x2, op.y2, op.x1, op.y2, r) || Crosses(op.x1, op.y2, op.x1, op.y1, r);
}

}  // namespace

std::vector<TextCollision> FindTextCollisions(const std::vector<RecordedOp>& ops) {
    std::vector<size_t> texts;
    for (size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == RecordedOp::kText && ops[i].w > 0 && ops[i].h > 0) texts.push_back(i);
    std::vector<TextCollision> found;
    for (size_t a = 0; a < texts.size(); ++a) {
        const Rect ink = InkOf(ops[texts[a]]);
        for (size_t b = a + 1; b < texts.size(); ++b)
            if (Overlap(ink, InkOf(ops[texts[b]])))
                found.push_back({TextCollision::kTextOverText, texts[a], texts[b]});
        for (size_t i = 0; i < ops.size(); ++i)
            if (LineCrosses(ops[i], ink)) found.push_back({TextCollision::kLineThroughText, texts[a], i});
    }
    return found;
}

std::vector<TextCollision> FindLineTouches(const std::vector<RecordedOp>& ops) {
    std::vector<TextCollision> found;
    for (size_t t = 0; t < ops.size(); ++t) {
        const RecordedOp& text = ops[t];
        if (text.kind != RecordedOp::kText || !(text.w > 0) || !(text.h > 0)) continue;
        const Rect ink = InkOf(text);
        // The last halo before the text that covers its letters hides every
        // line drawn before that halo.
        size_t hiddenBefore = 0;
        // Walks back from the operation just before the text; the post-decrement keeps the
        // unsigned index from wrapping. With no covering halo, hiddenBefore stays 0 and every line
        // counts, including lines drawn after the text.
        for (size_t i = t; i-- > 0;) {
            const RecordedOp& halo = ops[i];
            if (halo.kind != RecordedOp::kHalo) continue;
            if (std::min(halo.x1, halo.x2) <= ink.left && std::max(halo.x1, halo.x2) >= ink.right &&
                std::min(halo.y1, halo.y2) <= ink.bottom && std::max(halo.y1, halo.y2) >= ink.top) {
                hiddenBefore = i;
                break;
            }
        }
        for (size_t i = hiddenBefore; i < ops.size(); ++i)
            if (i != t && LineCrosses(ops[i], ink)) found.push_back({TextCollision::kLineThroughText, t, i});
    }
    return found;
}

// Each index in the collisions must be valid in ops; an empty list gives an empty string.
std::string DescribeCollisions(const std::vector<RecordedOp>& ops, const std::vector<TextCollision>& collisions) {
    std::string out;
    for (const TextCollision& c : collisions) {
        const std::string text = "\"" + ops[c.text].text + "\"";
        if (c.kind == TextCollision::kTextOverText)
            out += text + " over \"" + ops[c.other].text + "\"\n";
        else
            out += std::string(ops[c.other].kind == RecordedOp::kBox ? "box" : "line") + " through " + text + "\n";
    }
    return out;
}

}  // namespace qz
