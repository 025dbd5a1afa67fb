#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (any finding stops the test that met it) into build-sanitize/ and runs it.
# Leak reports are off: the platform libraries under the windows keep
# allocations to the end of the process.
# Usage: scripts/sanitize.sh
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;; esac
if [ $# -gt 0 ]; then echo "$0: takes no arguments (see --help)" >&2; exit 2; fi
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=build-sanitize
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
BUILD_DIR=$build_dir scripts/build.sh
cd "$build_dir"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2 --timeout 600
