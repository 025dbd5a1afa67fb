/*
 * Serializes drawing entities as DXF group-code and value line pairs into one growing string, with
 * CR LF after every line. Each Write method emits the entity's type pair, then its layer, its line
 * type (texts have none) and its colour, then its coordinates, and bumps the matching counter.
 * Coordinates, widths and heights go through coordinate(), which multiplies them by the correction
 * fixed at construction; text rotation does not. The free helpers produce the same pieces as
 * separate strings.
 */
#include "dxf/dxf_entities.h"

#include "common/number_format.h"
#include "dxf/dxf_tables.h"

#include <charconv>
#include <cstring>

namespace qz {

std::string DxfCoordinate(float value, float correction) {
    std::string text;
    AppendSingleFixed(text, value * correction, 3);
    return text;
}

std::string DxfGroupCode(const char* code) {
    std::string text(code);
    // Pads on the left to three characters, so "8" becomes "  8" and "62" becomes " 62"; a code of
    // three or more characters is returned unchanged.
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

std::string DxfValueLine(std::string value) {
    for (char& c : value)
        if (c == '\r' || c == '\n') c = ' ';
    return value;
}

void DxfEntityList::pair(const char (&code)[4], std::string_view value) {
    text_.append(code, 3);
    text_ += "\r\n";
    const size_t valueStart = text_.size();
    text_ += value;
    // A line break inside a text would end the line and break the file.
    for (size_t i = valueStart; i < text_.size(); ++i)
        if (text_[i] == '\r' || text_[i] == '\n') text_[i] = ' ';
    text_ += "\r\n";
}

void DxfEntityList::layerPair(const DxfPen& pen) {
    pair("  8", pen.layer.empty() ? std::string_view(kFallbackLayer) : std::string_view(pen.layer));
}

void DxfEntityList::lineTypePair(const DxfPen& pen) { pair("  6", DxfLineTypeName(pen.lineType)); }

void DxfEntityList::colourPair(const DxfPen& pen) {
    char digits[8];
    // An int16_t needs at most six characters ("-32768"), so the eight-character buffer always
    // holds the digits.
    const auto end = std::to_chars(digits, digits + sizeof digits, pen.colour).ptr;
    pair(" 62", std::string_view(digits, static_cast<size_t>(end - digits)));
}

void DxfEntityList::coordinate(const char (&code)[4], float value) {
    text_.append(code, 3);
    text_ += "\r\n";
    AppendSingleFixed(text_, value * correction_, 3);
    text_ += "\r\n";
}

std::vector<std::string> DxfEntityList::lines() const {
    std::vector<std::string> lines;
    size_t start = 0;
    // Every record ends in CR LF, so each search finds one and the loop stops exactly at the end
    // of the text; an empty list gives no lines.
    while (start < text_.size()) {
        const size_t end = text_.find("\r\n", start);
        lines.emplace_back(text_, start, end - start);
        start = end + 2;
    }
    return lines;
}

void DxfEntityList::WriteLine(const DxfPen& pen, DxfPoint from, DxfPoint to) {
    pair("  0", "LINE");
    layerPair(pen);
    lineTypePair(pen);
    colourPair(pen);
    coordinate(" 10", from.x);
    coordinate(" 20", from.y);
    coordinate(" 11", to.x);
    coordinate(" 21", to.y);
    ++counts_.lines;
}

void DxfEntityList::WriteCircle(const DxfPen& pen, DxfPoint centre, float radius) {
    pair("  0", "CIRCLE");
    layerPair(pen);
    lineTypePair(pen);
    colourPair(pen);
    coordinate(" 10", centre.x);
    coordinate(" 20", centre.y);
    coordinate(" 40", radius);
    ++counts_.circles;
}

void DxfEntityList::WriteText(const DxfPen& pen, DxfPoint at, float height, float rotation, const std::string& text) {
    pair("  0", "TEXT");
    layerPair(pen);
    colourPair(pen);
    coordinate(" 10", at.x);
    coordinate(" 20", at.y);
    coordinate(" 40", height);
    pair(" 41", "1");
    // The rotation is written with one decimal and, unlike the height above, is not multiplied by
    // the correction.
    text_ += " 50\r\n";
    AppendSingleFixed(text_, rotation, 1);
    text_ += "\r\n";
    pair("  1", text);
    ++counts_.texts;
}

void DxfEntityList::WriteSolid(const DxfPen& pen, DxfPoint p0, DxfPoint p1, DxfPoint p2, DxfPoint p3) {
    pair("  0", "SOLID");
    layerPair(pen);
    lineTypePair(pen);
    colourPair(pen);
    // Corner i takes codes 1i and 2i for its x and y, so the corners are written in the order they
    // were passed.
    static const char kCodes[4][2][4] = {{" 10", " 20"}, {" 11", " 21"}, {" 12", " 22"}, {" 13", " 23"}};
    const DxfPoint corners[4] = {p0, p1, p2, p3};
    for (int i = 0; i < 4; ++i) {
        coordinate(kCodes[i][0], corners[i].x);
        coordinate(kCodes[i][1], corners[i].y);
    }
    ++counts_.solids;
}

void DxfEntityList::WritePolyline(const DxfPen& pen, float width, const std::vector<DxfPoint>& points) {
    pair("  0", "POLYLINE");
    layerPair(pen);
    lineTypePair(pen);
    colourPair(pen);
    pair(" 66", "1");
    pair(" 10", "0.0");
    pair(" 20", "0.0");
    pair(" 30", "0.0");
    pair(" 70", "128");
    // The start and end widths are equal and scaled by the correction, and each vertex repeats
    // only the layer. An empty point list still writes the header and SEQEND and counts as one
    // polyline.
    coordinate(" 40", width);
    coordinate(" 41", width);
    for (const DxfPoint& p : points) {
        pair("  0", "VERTEX");
        layerPair(pen);
        coordinate(" 10", p.x);
        coordinate(" 20", p.y);
        pair(" 30", "0.0");
    }
    pair("  0", "SEQEND");
    ++counts_.polylines;
    counts_.vertices += static_cast<int>(points.size());
}

}  // namespace qz
