#include "dxf/dxf_entities.h"

#include "common/number_format.h"
#include "dxf/dxf_tables.h"

#include <cstring>

namespace qz {

std::string DxfCoordinate(float value, float correction) {
    return FormatSingle(value * correction, "0.000");
}

std::string DxfGroupCode(const char* code) {
    std::string text(code);
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

std::string DxfValueLine(std::string value) {
    for (char& c : value)
        if (c == '\r' || c == '\n') c = ' ';
    return value;
}

void DxfEntityList::pair(const char* code, std::string value) {
    lines_.push_back(DxfGroupCode(code));
    lines_.push_back(DxfValueLine(std::move(value)));
}

void DxfEntityList::layerPair(const DxfPen& pen) {
    pair("8", pen.layer.empty() ? std::string(kFallbackLayer) : pen.layer);
}

void DxfEntityList::lineTypePair(const DxfPen& pen) { pair("6", DxfLineTypeName(pen.lineType)); }

void DxfEntityList::colourPair(const DxfPen& pen) { pair("62", std::to_string(pen.colour)); }

void DxfEntityList::coordinate(const char* code, float value) { pair(code, DxfCoordinate(value, correction_)); }

void DxfEntityList::WriteLine(const DxfPen& pen, DxfPoint from, DxfPoint to) {
    pair("0", "LINE");
    layerPair(pen);
    lineTypePair(pen);
    colourPair(pen);
    coordinate("10", from.x);
    coordinate("20", from.y);
    coordinate("11", to.x);
    coordinate("21", to.y);
    ++counts_.lines;
}

void DxfEntityList::WriteText(const DxfPen& pen, DxfPoint at, float height, float rotation, const std::string& text) {
    pair("0", "TEXT");
    layerPair(pen);
    colourPair(pen);
    coordinate("10", at.x);
    coordinate("20", at.y);
    coordinate("40", height);
    pair("41", "1");
    pair("50", FormatSingle(rotation, "0.0"));
    pair("1", text);
    ++counts_.texts;
}

void DxfEntityList::WriteSolid(const DxfPen& pen, DxfPoint p0, DxfPoint p1, DxfPoint p2, DxfPoint p3) {
    pair("0", "SOLID");
    layerPair(pen);
    lineTypePair(pen);
    colourPair(pen);
    static const char* const kCodes[4][2] = {{"10", "20"}, {"11", "21"}, {"12", "22"}, {"13", "23"}};
    const DxfPoint corners[4] = {p0, p1, p2, p3};
    for (int i = 0; i < 4; ++i) {
        coordinate(kCodes[i][0], corners[i].x);
        coordinate(kCodes[i][1], corners[i].y);
    }
    ++counts_.solids;
}

void DxfEntityList::WritePolyline(const DxfPen& pen, float width, const std::vector<DxfPoint>& points) {
    pair("0", "POLYLINE");
    layerPair(pen);
    lineTypePair(pen);
    colourPair(pen);
    pair("66", "1");
    pair("10", "0.0");
    pair("20", "0.0");
    pair("30", "0.0");
    pair("70", "128");
    coordinate("40", width);
    coordinate("41", width);
    for (const DxfPoint& p : points) {
        pair("0", "VERTEX");
        layerPair(pen);
        coordinate("10", p.x);
        coordinate("20", p.y);
        pair("30", "0.0");
    }
    pair("0", "SEQEND");
    ++counts_.polylines;
    counts_.vertices += static_cast<int>(points.size());
}

}  // namespace qz
