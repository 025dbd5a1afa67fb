#pragma once
// The DXF settings record: everything that governs one DXF export (scale,
// correction, base point, which diagrams are written and where, the line
// patterns, the layer names and, for every drawn element, its line type,
// colour, width, mark, size and draw flag). Sizes, widths and offsets are
// paper millimetres. Fields carry the names of the export dialog's controls.
#include <array>
#include <cstdint>
#include <string>

namespace qz {

inline constexpr int kDxfLineTypes = 5;      // 0 solid ... 4 two-dot chain
inline constexpr int kDxfLayerSlots = 20;
inline constexpr int kWaterLevelRows = 6;
inline constexpr int kPermeabilityRows = 6;
inline constexpr int kLoggingRows = 12;      // ten series, texts, frame and scale lines

// Diagram switches and X offsets (`ChkDrawON`, `TxbOffset`).
inline constexpr int kPermeabilityDiagram = 0;
inline constexpr int kLoggingDiagram = 1;
inline constexpr int kWaterLevelDiagram = 2;

// Rows of the drilling water-level tab.
enum WaterLevelRow { kColumnFrame, kCasedInterval, kOpenHoleInterval, kBeforeWorkLevel, kAfterWorkLevel, kWaterLevelText };
// Rows of the permeability-test tab.
enum PermeabilityRow { kGraphFrame, kPumpingRate, kInjectionRate, kRecoveryLevel, kTestText, kJftTest };
// Rows 10 and 11 of the logging tab (rows 0 to 9 are the elapsed-time series).
inline constexpr int kLoggingTextRow = 10;
inline constexpr int kLoggingFrameRow = 11;

// One drawn element: a row of one of the three tables.
struct DxfElement {
    int16_t lineType = 0;   // index into the line-type table, 0 to 4
    int16_t colour = 7;     // DXF colour number (the dialog offers 1 to 7)
    float width = 0;
    std::string mark;
    float size = 0;
    int16_t draw = 1;

    bool operator==(const DxfElement&) const = default;
};

struct DxfSettings {
    float CmbMax = 200;                  // scale denominator N of 1/N
    float TxbHosei = 1;                  // overall correction, multiplies every written number
    std::array<float, 2> TxbGLX{100, 100};   // base point X, Y
    std::array<int16_t, 3> ChkDrawON{1, 1, 1};
    std::array<float, 3> TxbOffset{0, 0, 0};
    // Dash patterns of line types 1 to 4 (index 0 is the solid line and unused).
    std::array<std::string, kDxfLineTypes> TxbLinePat{"", "1.3 -0.7", "0.6 -1.4", "5 -1 1 -1", "4 -1 0.5 -1 0.5 -1"};
    // Slots 0-5 `TxbLayer`, 6-9 always empty, 10-15 `TxbAQLayer`, 16-19 `TxbSDLayer`.
    std::array<std::string, kDxfLayerSlots> layer{"_0-0", "_0-1", "_0-2", "_0-3", "_0-4", "_0-5", "", "", "", "",
                                                  "_0-0", "_0-6", "_0-7", "_0-8", "_0-5", "_0-9",
                                                  "_0-A", "_0-B", "_0-5", "_0-0"};

    // Drilling water-level tab (`CmbSensyu`, `CmbColor`, `TxtOkisa`, `CmbMark`, `ChkSakuzu`).
    std::array<DxfElement, kWaterLevelRows> waterLevel{{
        {2, 2, 0, "", 0, 1},
        {0, 7, 0.5f, "", 0, 1},
        {0, 3, 0.3f, "", 0, 1},
        {1, 5, 0, "▽", 2, 1},
        {1, 5, 0, "▼", 2, 1},
        {0, 7, 0, "", 2, 1},
    }};

    // Permeability-test tab.
    float TxbAQScl = 1;      // l/min drawn as 10 mm
    float TxbAQlog0 = 2.5f;  // l/min above which the bar is logarithmic
    float TxbWLPitch = 5;    // recovery column pitch
    int16_t ChkKhyoji = 0;   // show permeability coefficients
    // `CmbAQSensyu`, `CmbAQColor`, `TxtAQOkisa`, `CmbAQMark` (row 3) / `CmbJFMark` (row 5), `ChkAQSakuzu`.
    std::array<DxfElement, kPermeabilityRows> permeability{{
        {0, 2, 0, "", 0, 1},
        {0, 1, 0.3f, "", 0, 1},
        {1, 3, 0.3f, "", 0, 1},
        {1, 5, 0, "▽", 2, 1},
        {0, 7, 0, "", 2, 1},
        {0, 4, 0, "▼", 2, 1},
    }};

    // Logging tab.
    float TxbSDWid = 30;     // figure width
    int16_t OptSakuzu = 0;   // 0 change, 1 measured value, 2 recovery ratio
    float CmbSDMax = 0;      // 0 automatic
    int16_t ChkTaisu = 0;    // logarithmic axis
    // `CmbSDLTyp`, `CmbSDLCol`, `TxbSdLWid`, `CmbSDMark`, `TxbSDMSz`, `ChkSDSkz`.
    std::array<DxfElement, kLoggingRows> logging{{
        {0, 6, 0, "なし", 1, 1},
        {1, 1, 0, "なし", 1, 1},
        {2, 3, 0, "なし", 1, 1},
        {3, 4, 0, "なし", 1, 1},
        {4, 5, 0, "なし", 1, 1},
        {2, 6, 0, "なし", 1, 1},
        {3, 1, 0, "なし", 1, 1},
        {4, 3, 0, "なし", 1, 1},
        {2, 4, 0, "なし", 1, 1},
        {3, 5, 0, "なし", 1, 1},
        {0, 7, 0, "なし", 2, 1},
        {2, 2, 0, "なし", 1, 1},
    }};

    // Layer names by table row.
    const std::string& TxbLayer(int row) const { return layer[row]; }
    const std::string& TxbAQLayer(int row) const { return layer[10 + row]; }
    const std::string& TxbSDLayer(int index) const { return layer[16 + index]; }

    // The number of drawing units per paper millimetre: N / 1000.
    float scaleFactor() const { return CmbMax / 1000.0f; }

    bool operator==(const DxfSettings&) const = default;
};

}  // namespace qz
