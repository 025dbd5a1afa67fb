#pragma once
// The four entity records of the ENTITIES section (LINE, TEXT, SOLID and
// POLYLINE with its VERTEX records and SEQEND), appended to the entity text
// exactly as they stand in the file. Points are drawing units before the
// overall correction; the correction multiplies every coordinate, width and
// text height as it is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

struct DxfPoint {
    float x = 0, y = 0;
};

// Layer, line type and colour of an element. Texts use only layer and colour.
struct DxfPen {
    std::string layer;
    int16_t lineType = 0;
    int16_t colour = 7;
};

// Layer that takes the elements of a row whose layer name is empty: every
// reader knows layer "0", while an empty layer name makes files unreadable.
inline constexpr const char* kFallbackLayer = "0";

struct DxfEntityCounts {
    int lines = 0, texts = 0, solids = 0, polylines = 0, vertices = 0;
    int circles = 0;
    int entities() const { return lines + texts + solids + polylines + circles; }
};

class DxfEntityList {
public:
    explicit DxfEntityList(float correction = 1) : correction_(correction) {}

    void WriteLine(const DxfPen& pen, DxfPoint from, DxfPoint to);
    // A circle of R12 (the chart composition has none; the section's soil patterns do).
    void WriteCircle(const DxfPen& pen, DxfPoint centre, float radius);
    void WriteText(const DxfPen& pen, DxfPoint at, float height, float rotation, const std::string& text);
    // Triangles are passed with the fourth corner repeating the third.
    void WriteSolid(const DxfPen& pen, DxfPoint p0, DxfPoint p1, DxfPoint p2, DxfPoint p3);
    // Never marked closed: a closed outline repeats its first point.
    void WritePolyline(const DxfPen& pen, float width, const std::vector<DxfPoint>& points);

    // Room for this many bytes of records, so that a large drawing is
    // written into one buffer without moving it as it grows.
    void Reserve(size_t bytes) { text_.reserve(bytes); }

    // The records as they stand in the file (UTF-8), every line ended by CR LF.
    const std::string& text() const { return text_; }
    // The same lines one by one, without their line ends.
    std::vector<std::string> lines() const;
    const DxfEntityCounts& counts() const { return counts_; }

private:
    // Group codes are passed as they are written, right-aligned in three characters.
    void pair(const char (&code)[4], std::string_view value);
    void layerPair(const DxfPen& pen);
    void lineTypePair(const DxfPen& pen);
    void colourPair(const DxfPen& pen);
    void coordinate(const char (&code)[4], float value);

    float correction_;
    std::string text_;
    DxfEntityCounts counts_;
};

// A value as the file carries coordinates, widths and heights: times the
// overall correction, held as a single, three decimals ("0.000").
std::string DxfCoordinate(float value, float correction);

// Group codes stand right-aligned in three characters.
std::string DxfGroupCode(const char* code);

// A value as one file line: a line break inside a text (a layer name, a
// series label, a heading from the settings) would end the line and break
// the file, so each becomes a blank.
std::string DxfValueLine(std::string value);

}  // namespace qz
