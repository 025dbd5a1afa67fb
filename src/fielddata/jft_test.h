#pragma once
// A JFT (spring-water-pressure) test: a gauge at a known depth records the
// pressure head while the water in the pipe recovers.
#include <cstdint>
#include <vector>

namespace qz {

// The most data points one file may hold; a longer file is unreadable.
inline constexpr int kJftMaxPoints = 2000;

struct JftPoint {
    float time = 0;   // the instrument's time unit (the chart counts it in seconds)
    float head = 0;   // pressure head, cm
};

struct JftTest {
    float upperDepth = 0, lowerDepth = 0;   // test interval, m below ground
    int16_t methodFlag = 0;                  // 0 or 1: test-method name Siken4 or Siken5
    float gaugeDepth = 0;                    // m below ground
    float holeDiameter = 0;                  // cm
    float pipeDiameter = 0;                  // cm
    float headOffset = 0;                    // added to every head difference
    int16_t shapeFlag = 0;                   // 0: shape factor 4, 1: shape factor 2
    int16_t firstPoint = 0, lastPoint = 0;   // 1-based points of the fit; first 0: not analysed
    std::vector<JftPoint> points;            // points[i - 1] is point i

    // Recovery level of point i (1-based), GL-m.
    float RecoveryLevel(int i) const { return gaugeDepth - points[i - 1].head / 100; }
    // The water level the test leaves behind: the gauge depth less the last
    // head (the gauge depth itself when the file holds no points).
    float FinalLevel() const { return points.empty() ? gaugeDepth : RecoveryLevel(static_cast<int>(points.size())); }
};

}  // namespace qz
