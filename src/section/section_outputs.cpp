/*
 * Writes a SectionDrawing in two forms: JSON lines, one object per shape, with a borehole object
 * just before each column's shapes, and DXF text with one layer per SectionLayer. Colours are
 * written as lowercase hex in the JSON and mapped to DXF colour numbers in the DXF. Both DXF entry
 * points fill the optional per-layer counts and compose the same DxfDrawing; only WriteSectionDxf
 * stores it, through an atomic write.
 */
#include "section/section_outputs.h"

#include "common/number_format.h"
#include "common/text_escape.h"
#include "common/text_file.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_settings.h"
#include "dxf/dxf_tables.h"

namespace qz {
namespace {

std::string SectionNumber(double value) {
    std::string text = FormatNumber(value, "0.###");
    // A rounded text of "-0" is written as "0", so a value that rounds to zero from below prints
    // the same as zero.
    return text == "-0" ? std::string("0") : text;
}

const char* StyleName(int style) {
    if (style == kDashed) return "dashed";
    if (style == kDotted) return "dotted";
    return "solid";
}

std::string ColourText(Rgb c) {
    static const char* kHex = "0123456789abcdef";
    std::string text = "#";
    // Each channel becomes two hex digits, high nibble first: r 255, g 128, b 0 gives "#ff8000".
    for (uint8_t v : {c.r, c.g, c.b}) text += {kHex[v >> 4], kHex[v & 15]};
    return text;
}

// Each shape is one JSON object ending in a newline: lines carry both ends, style, pixel width and
// colour; circles their centre and radius; texts their top-left corner, box, size and painted
// text.
std::string ShapeLine(const SectionShape& s) {
    const std::string layer = std::string(",\"layer\":\"") + SectionLayerKey(s.layer) + "\"";
    switch (s.kind) {
        case SectionShape::Kind::kLine:
            return "{\"op\":\"line\"" + layer + ",\"x1\":" + SectionNumber(s.x1) + ",\"y1\":" + SectionNumber(s.y1) +
                   ",\"x2\":" + SectionNumber(s.x2) + ",\"y2\":" + SectionNumber(s.y2) + ",\"style\":\"" + StyleName(s.style) +
                   "\",\"width\":" + std::to_string(s.pixels) + ",\"color\":\"" + ColourText(s.colour) + "\"}\n";
        case SectionShape::Kind::kCircle:
            return "{\"op\":\"circle\"" + layer + ",\"x\":" + SectionNumber(s.x1) + ",\"y\":" + SectionNumber(s.y1) +
                   ",\"r\":" + SectionNumber(s.radius) + ",\"color\":\"" + ColourText(s.colour) + "\"}\n";
        case SectionShape::Kind::kText:
            return "{\"op\":\"text\"" + layer + ",\"x\":" + SectionNumber(s.x1) + ",\"y\":" + SectionNumber(s.y1) +
                   ",\"w\":" + SectionNumber(s.width) + ",\"h\":" + SectionNumber(s.height) + ",\"size\":" + SectionNumber(s.points) +
                   ",\"text\":" + JsonString(s.text) + ",\"color\":\"" + ColourText(s.colour) + "\"}\n";
    }
    // Reached only for a kind outside the enum; the empty string adds nothing to the output.
    return "";
}

std::string BoreholeLine(const SectionColumnMark& mark) {
    // A borehole without a level writes JSON null for it.
    return "{\"op\":\"borehole\",\"name\":" + JsonString(mark.name) + ",\"x\":" + SectionNumber(mark.x) +
           ",\"top\":" + SectionNumber(mark.top) + ",\"bottom\":" + SectionNumber(mark.bottom) +
           ",\"level\":" + (mark.level ? SectionNumber(*mark.level) : std::string("null")) + "}\n";
}

// DXF colour numbers of the shapes' colours: blue water, red tests, black the rest.
int16_t DxfColourOf(Rgb c) {
    // Strong blue gives 5 and strong red 1; a grey above 100 in every channel gives 8; all else,
    // black included, gives 7. Example: (0, 0, 255) gives 5, (200, 200, 200) gives 8, (0, 0, 0)
    // gives 7.
    if (c.b > 128 && c.r < 64) return 5;
    if (c.r > 128 && c.b < 64) return 1;
    if (c.r == c.g && c.g == c.b && c.r > 100) return 8;
    return 7;
}

DxfDrawing ComposeSection(const SectionDrawing& drawing) {
    DxfSettings settings;
    DxfDrawing dxf{BuildHeaderAndTables(settings, 1), DxfEntityList(1)};
    std::vector<std::string> names;
    for (int layer = 0; layer < kSectionLayers; ++layer) names.push_back(SectionLayerName(static_cast<SectionLayer>(layer)));
    dxf.tables.layers = DxfLayerTable(names);
    for (const SectionShape& s : drawing.shapes) {
        // The DXF line type follows the shape's style: 1 for dashed, 2 for dotted and 0 otherwise.
        DxfPen pen{SectionLayerName(s.layer), static_cast<int16_t>(s.style == kDashed ? 1 : s.style == kDotted ? 2 : 0),
                   DxfColourOf(s.colour)};
        auto at = [](double x, double y) { return DxfPoint{static_cast<float>(x), static_cast<float>(y)}; };
        switch (s.kind) {
            case SectionShape::Kind::kLine: dxf.entities.WriteLine(pen, at(s.x1, s.y1), at(s.x2, s.y2)); break;
            case SectionShape::Kind::kCircle: dxf.entities.WriteCircle(pen, at(s.x1, s.y1), static_cast<float>(s.radius)); break;
            // Example: a box 5 mm tall with its top at y = 100 puts the baseline at 95.75 with a
            // text height of 4 mm.
            case SectionShape::Kind::kText:
                // TEXT stands on its baseline; the cap height is about 0.8 of the em.
                dxf.entities.WriteText(pen, at(s.x1, s.y1 - s.height * 0.85), static_cast<float>(s.height * 0.8), 0,
                                       s.plainText);
                break;
        }
    }
    return dxf;
}

void CountSectionShapes(const SectionDrawing& drawing, SectionDxfCounts* counts) {
    if (!counts) return;
    // The counts are reset first, then each shape adds one to its layer's slot; a null pointer
    // skips the counting.
    counts->fill(0);
    for (const SectionShape& s : drawing.shapes) ++(*counts)[static_cast<int>(s.layer)];
}

}  // namespace

std::string SectionJsonLines(const SectionDrawing& drawing) {
    std::string lines;
    size_t next = 0;
    // A mark comes out just before the shape at its firstShape; marks whose first shape is at or
    // past the end, such as a last borehole without shapes, follow the last shape.
    for (size_t i = 0; i < drawing.shapes.size(); ++i) {
        while (next < drawing.columns.size() && drawing.columns[next].firstShape == i) lines += BoreholeLine(drawing.columns[next++]);
        lines += ShapeLine(drawing.shapes[i]);
    }
    while (next < drawing.columns.size()) lines += BoreholeLine(drawing.columns[next++]);
    return lines;
}

std::string SectionDxfText(const SectionDrawing& drawing, SectionDxfCounts* counts) {
    CountSectionShapes(drawing, counts);
    return DxfFileText(ComposeSection(drawing));
}

std::optional<std::string> WriteSectionDxf(const std::filesystem::path& path, const SectionDrawing& drawing,
                                           SectionDxfCounts* counts) {
    CountSectionShapes(drawing, counts);
    // The text is the same as SectionDxfText's and goes through WriteTextFileAtomically, as the
    // section file does.
    return WriteTextFileAtomically(path, DxfFileText(ComposeSection(drawing)));
}

}  // namespace qz
