#!/usr/bin/env bash
# Builds Quzerin in Release in its own build folder and prints the speed
# figures (median CPU milliseconds of several runs). Not part of the tests.
# Usage: scripts/bench.sh [--runs N] [--only PART-OF-A-FIGURE-NAME] [--keep DIR]
# (--keep: the generated surveys are written into DIR and left there.)
# The cold_ figures run the built quzerin as a new process for each run:
# the CPU of the whole process (start-up and library loading included), and
# its ratio to `quzerin --version` taken in the same turns.
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;; esac
cd "$(dirname "$0")/.."
export BUILD_DIR=${BENCH_BUILD_DIR:-build-bench}
export CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DQUZERIN_BENCHMARK=ON"
scripts/build.sh --target quzerin_bench quzerin
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$BUILD_DIR/quzerin_bench" --quzerin "$BUILD_DIR/quzerin" "$@"
