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
    // Surface heights (−y × M); a mid level of 0 means no leader line.
    std::array<double, kMaxTests + 1> midLevel{};
    std::array<double, kMaxTests + 1> startLevel{};
    // Steady-state tests only: static and final level, GL-m.
    std::array<float, kMaxTests + 1> naturalLevel{};
    std::array<float, kMaxTests + 1> finalLevel{};

    void Clear() { *this = TestList{}; }
};

}  // namespace qz
