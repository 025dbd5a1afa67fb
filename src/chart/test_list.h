#pragma once
// The tests drawn in a chart run, numbered 1, 2, … in the order drawn
// (pumping and steady-state tests first, JFT tests after them), with the
// levels their leader lines join.
#include <array>

namespace qz {

struct TestList {
    static constexpr int kMaxTests = 200;   // 100 pumping or steady-state files and 100 JFT files

    int testCount = 0;
    int pumpingTestCount = 0;   // the JFT tests are those numbered above it
    // Whether test i gets a leader line. Kept apart from the levels: a test
    // whose middle lies on the base line has a level of 0 and still gets one.
    std::array<bool, kMaxTests + 1> hasLeader{};
    // Chart heights (millimetres above the base line) of the middle of test
    // i's interval and of the level where its recovery curve starts.
    std::array<double, kMaxTests + 1> midLevel{};
    std::array<double, kMaxTests + 1> startLevel{};
    // Steady-state tests only: static and final level, GL-m.
    std::array<float, kMaxTests + 1> naturalLevel{};
    std::array<float, kMaxTests + 1> finalLevel{};

    void Clear() { *this = TestList{}; }
    // Enters the next test and returns its number.
    int Enter() {
        if (testCount < kMaxTests) ++testCount;
        return testCount;
    }
};

}  // namespace qz
