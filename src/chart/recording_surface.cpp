/*
 * Wraps another surface so that each drawing call is forwarded and also kept as a RecordedOp in
 * chart millimetres, then written out as JSON lines. The setters keep their own copies of font,
 * colour, width and style, because each record is filled from them when its shape or text is
 * drawn. Each drawing method records first and forwards second, so a record taken from the inner
 * current position sees the position from before the call. Cls empties the record together with
 * the surface, and JsonLines writes the record in drawing order.
 */
#include "chart/recording_surface.h"
#include "common/text_escape.h"

#include "common/number_format.h"

#include <cstdio>

namespace qz {

namespace {

const char* KindName(RecordedOp::Kind kind) {
    switch (kind) {
    case RecordedOp::kLine: return "line";
    case RecordedOp::kBox: return "box";
    case RecordedOp::kFill: return "fill";
    case RecordedOp::kCircle: return "circle";
    case RecordedOp::kDisc: return "disc";
    case RecordedOp::kPoint: return "point";
    case RecordedOp::kText: return "text";
    case RecordedOp::kHalo: return "halo";
    }
    // A value outside the enumeration falls through the switch and is written as a line.
    return "line";
}

// Millimetres to a ten-thousandth; a value that rounds to zero loses its sign.
std::string JsonNumber(double value) {
    std::string text = FormatNumber(value, "0.####");
    // A tiny negative value such as -0.00003 formats as "-0", and is written as "0".
    return text == "-0" ? "0" : text;
}


}  // namespace

// A magnification of 0 or below is replaced by 1, so the record is never divided by zero or
// mirrored; at magnification 2, a surface x of 40 is recorded as 20 mm.
RecordingSurface::RecordingSurface(Surface& inner, double magnification, VerticalAxis axis)
    : ForwardingSurface(inner), magnification_(magnification > 0 ? magnification : 1), axis_(axis) {}

void RecordingSurface::SetFontName(const std::string& name) {
    // The cached copy is what later text records carry, while the inner surface still receives the
    // call, so the drawing itself is unchanged.
    fontName_ = name;
    inner().SetFontName(name);
}

void RecordingSurface::SetForeColor(Rgb colour) {
    foreColor_ = colour;
    inner().SetForeColor(colour);
}

void RecordingSurface::SetDrawWidth(int pixels) {
    drawWidth_ = pixels;
    inner().SetDrawWidth(pixels);
}

void RecordingSurface::SetDrawStyle(int style) {
    drawStyle_ = style;
    inner().SetDrawStyle(style);
}

void RecordingSurface::RecordText(const std::string& text) {
    // An empty text draws nothing; it only moves the position.
    if (text.empty()) return;
    RecordedOp op;
    op.kind = RecordedOp::kText;
    // The position is read before the inner Print or PrintContinued moves it, so x1 and y1 are
    // where the text starts.
    op.x1 = ChartX(inner().CurrentX());
    op.y1 = ChartY(inner().CurrentY());
    op.text = text;
    op.font = fontName_;
    // Size, width and height are divided by the magnification to give magnification 1; a 21 pt
    // font at magnification 2 is recorded as 10.5.
    op.size = inner().FontSize() / magnification_;
    op.w = inner().TextWidth(text) / magnification_;
    op.h = inner().TextHeight(text) / magnification_;
    op.color = foreColor_;
    op.width = drawWidth_;
    op.style = drawStyle_;
    ops_.push_back(op);
}

void RecordingSurface::Print(const std::string& text) {
    // Recording must come before forwarding, because the inner Print moves the current position
    // down to the next line.
    RecordText(text);
    inner().Print(text);
}

void RecordingSurface::PrintContinued(const std::string& text) {
    RecordText(text);
    inner().PrintContinued(text);
}

void RecordingSurface::RecordShape(RecordedOp::Kind kind, double x1, double y1, double x2, double y2,
                                   std::optional<Rgb> colour) {
    RecordedOp op;
    op.kind = kind;
    op.x1 = ChartX(x1);
    op.y1 = ChartY(y1);
    op.x2 = ChartX(x2);
    op.y2 = ChartY(y2);
    // An explicit colour wins over the current fore colour. Width and style come from the setters
    // for every kind, but they are written out only for some kinds.
    op.color = colour.value_or(foreColor_);
    op.width = drawWidth_;
    op.style = drawStyle_;
    ops_.push_back(op);
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    RecordShape(RecordedOp::kLine, x1, y1, x2, y2, colour);
    inner().Line(x1, y1, x2, y2, colour);
}

void RecordingSurface::LineTo(double x2, double y2, std::optional<Rgb> colour) {
    // The start point is the inner current position, taken before the inner LineTo moves it.
    RecordShape(RecordedOp::kLine, inner().CurrentX(), inner().CurrentY(), x2, y2, colour);
    inner().LineTo(x2, y2, colour);
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    RecordShape(RecordedOp::kBox, x1, y1, x2, y2, colour);
    inner().Box(x1, y1, x2, y2, colour);
}

void RecordingSurface::FilledBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    RecordShape(RecordedOp::kFill, x1, y1, x2, y2, colour);
    inner().FilledBox(x1, y1, x2, y2, colour);
}

void RecordingSurface::Circle(double x, double y, double radius, std::optional<Rgb> colour) {
    // A circle keeps its centre in both corners. The radius, in chart millimetres, is then set on
    // the operation just pushed.
    RecordShape(RecordedOp::kCircle, x, y, x, y, colour);
    ops_.back().r = radius / magnification_;
    inner().Circle(x, y, radius, colour);
}

void RecordingSurface::FilledCircle(double x, double y, double radius, std::optional<Rgb> colour) {
    RecordShape(RecordedOp::kDisc, x, y, x, y, colour);
    ops_.back().r = radius / magnification_;
    inner().FilledCircle(x, y, radius, colour);
}

void RecordingSurface::PSet(double x, double y, std::optional<Rgb> colour) {
    RecordShape(RecordedOp::kPoint, x, y, x, y, colour);
    inner().PSet(x, y, colour);
}

void RecordingSurface::Halo(double x1, double y1, double x2, double y2) {
    // A halo is always recorded in white, whatever the fore colour is; the inner Halo gets no
    // colour.
    RecordShape(RecordedOp::kHalo, x1, y1, x2, y2, Rgb{255, 255, 255});
    inner().Halo(x1, y1, x2, y2);
}

void RecordingSurface::Cls() {
    ops_.clear();
    inner().Cls();
}

namespace {

// One operation's JSON line appended to `out`, field by field: a drawing of
// many thousand operations is written without a string per field or line.
void AppendRecordedOpJson(std::string& out, const RecordedOp& op) {
    out += "{\"op\":\"";
    out += KindName(op.kind);
    out += '"';
    auto field = [&out](const char* name, const std::string& value) {
        out += ",\"";
        out += name;
        out += "\":";
        out += value;
    };
    switch (op.kind) {
    case RecordedOp::kLine:
    case RecordedOp::kBox:
    case RecordedOp::kFill:
    case RecordedOp::kHalo:
        field("x1", JsonNumber(op.x1));
        field("y1", JsonNumber(op.y1));
        field("x2", JsonNumber(op.x2));
        field("y2", JsonNumber(op.y2));
        break;
    case RecordedOp::kCircle:
    case RecordedOp::kDisc:
        field("x", JsonNumber(op.x1));
        field("y", JsonNumber(op.y1));
        field("r", JsonNumber(op.r));
        break;
    case RecordedOp::kPoint:
        field("x", JsonNumber(op.x1));
        field("y", JsonNumber(op.y1));
        break;
    case RecordedOp::kText:
        field("x", JsonNumber(op.x1));
        field("y", JsonNumber(op.y1));
        field("text", JsonString(op.text));
        field("font", JsonString(op.font));
        field("size", JsonNumber(op.size));
        field("w", JsonNumber(op.w));
        field("h", JsonNumber(op.h));
        break;
    }
    // Colour is written for every kind, as three integer components.
    out += ",\"color\":[";
    out += std::to_string(op.color.r);
    out += ',';
    out += std::to_string(op.color.g);
    out += ',';
    out += std::to_string(op.color.b);
    out += ']';
    // Only outlines carry width and style; fills, discs, points, halos and texts leave them out.
    if (op.kind == RecordedOp::kLine || op.kind == RecordedOp::kBox || op.kind == RecordedOp::kCircle) {
        field("width", std::to_string(op.width));
        field("style", std::to_string(op.style));
    }
    out += '}';
}

}  // namespace

std::string JsonLine(const RecordedOp& op) {
    std::string line;
    // Gives the same text as one line of JsonLines, without the '\n'.
    AppendRecordedOpJson(line, op);
    return line;
}

std::string RecordingSurface::JsonLines() const {
    std::string out;
    // Reserving space up front keeps appends to a large record from reallocating over and over.
    out.reserve(ops_.size() * 128);   // about the length of a line's JSON
    for (const RecordedOp& op : ops_) {
        AppendRecordedOpJson(out, op);
        out += '\n';
    }
    return out;
}

}  // namespace qz
