#pragma once
// Level readings: over a depth interval the water stood at a level, rising or
// falling. Drilling rows (source 0), pumping and injection tests (source 1) and
// JFT tests (source 2) contribute them during a chart run; the profile grid
// turns them into the head-distribution profile.
#include <array>

namespace qz {

inline constexpr int kLevelSources = 5;             // sources 0 to 4
inline constexpr int kMaxReadingsPerSource = 99;    // readings 1 to 99
inline constexpr int kDrillingSource = 0;
inline constexpr int kPumpTestSource = 1;
inline constexpr int kJftSource = 2;

// Directions, held as floats like the other fields of a reading.
inline constexpr float kNoDirection = -1;
inline constexpr float kRising = 0;
inline constexpr float kFalling = 1;

struct LevelReading {
    float upperDepth = 0;    // m below ground
    float lowerDepth = 0;
    float direction = kNoDirection;
    float level = 0;         // GL-m
};

class LevelStore {
public:
    // Empties every source (start of a chart run).
    void Clear();
    // Sets the running count of `source` to 0 (start of a test loop).
    void StartSource(int source);
    // Stores the reading under the source's next number. A full source (99
    // readings) or a source number outside 0 to 4 drops the reading and
    // returns false; the drop is counted.
    bool Append(int source, float upperDepth, float lowerDepth, float direction, float level);

    int Count(int source) const;
    // Reading `number` (1 .. Count(source)) of `source`.
    const LevelReading& Reading(int source, int number) const;
    // Readings dropped from `source` because it was full.
    int DroppedCount(int source) const;

private:
    std::array<std::array<LevelReading, kMaxReadingsPerSource + 1>, kLevelSources> readings_{};
    std::array<int, kLevelSources> counts_{};
    std::array<int, kLevelSources> dropped_{};
};

}  // namespace qz
