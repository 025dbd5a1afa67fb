#!/usr/bin/env bash
# Cross-builds the core of Quzerin (everything below the Qt windows) and its
# core tests for 64-bit Windows with MinGW-w64, and runs the tests under Wine.
# Installs what it needs from Debian first. Not part of ./test.sh: it takes long.
#
# Usage: scripts/windows-core.sh [--help]
#
# Builds into build-windows/ (WINDOWS_BUILD_DIR), the Wine prefix lives in
# build-windows/wine (WINEPREFIX). GTEST_FILTER picks tests (e.g. 'Cp932*'),
# GTEST_ARGS passes other arguments to the test program. Prints the
# test runner's closing line and exits non-zero when the build or a test fails.
# What stays out of the Windows build and why is told in docs/windows.md.
set -euo pipefail
if [ $# -gt 0 ]; then
  case "$1" in
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "scripts/windows-core.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
fi
cd "$(dirname "$0")/.."

packages=(cmake ninja-build ccache g++-mingw-w64-x86-64-posix wine64 googletest)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir=${WINDOWS_BUILD_DIR:-build-windows}
export CCACHE_BASEDIR="$(pwd)"
export CCACHE_NOHASHDIR=true
mkdir -p "$build_dir"
# Builds on this machine run one at a time, as scripts/build.sh runs them.
lock=${QUZERIN_BUILD_LOCK:-/tmp/quzerin-build.lock}
exec 9>"$lock"
# Another build may hold the lock for minutes: say why nothing happens.
if ! flock -n 9; then
  echo "scripts/windows-core.sh: waiting for another build to finish (lock $lock)" >&2
  flock 9
fi
# -O2 as the Linux build (RelWithDebInfo) without its debugging information.
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DQUZERIN_CORE_ONLY=ON \
    -DQUZERIN_GOOGLETEST_SOURCE=/usr/src/googletest >/dev/null
fi
cmake --build "$build_dir" -j 2 --target core_tests
flock -u 9

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
export WINEPREFIX=${WINEPREFIX:-$(pwd)/$build_dir/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or browser engine to offer: the tests are console programs.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Tests of POSIX file systems that a Windows one cannot repeat; each is named
# with the reason on the first line of the run.
not_on_windows=(
  # makes symbolic links (MinGW's std::filesystem has none) and files whose
  # names differ in letter case only (one file on Windows)
  TestFileSet.PresentFilesAreFoundAlsoWhenOnlyTheirLetterCaseDiffers
  # its expected references are POSIX paths (/d/site/KB-1.CLM)
  'MovedReference.*'
  # dates a folder back, which MinGW's std::filesystem cannot on Windows
  FieldFileCache.CachedChartRunsDrawTheSameOperations
)
excluded=$(IFS=:; echo "${not_on_windows[*]}")
echo "windows-core: left out as POSIX-only: ${excluded//:/ }"
log="$build_dir/core_tests.log"
status=0
# shellcheck disable=SC2086
"$wine" "$build_dir/tests/core_tests.exe" --gtest_filter="${GTEST_FILTER:-*}-$excluded" ${GTEST_ARGS:-} >"$log" 2>&1 \
  || status=$?
sed -i 's/\r$//' "$log"   # Windows line ends
passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$log" | tail -1)
failed=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' "$log" | tail -1)
skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' "$log" | tail -1)
grep -E '^\[  (FAILED|SKIPPED) +\] [A-Za-z0-9_./]+$' "$log" | sort -u || true
grep -E '^\[==========\] [0-9]+ tests? from' "$log" | tail -1 || true
if [ -z "$passed" ] && [ -z "$failed" ]; then
  tail -20 "$log"
  echo "windows-core: the test program ended without its summary (exit status $status); see $log"
  exit 1
fi
echo "windows-core: ${passed:-0} passed, ${failed:-0} failed, ${skipped:-0} skipped"
[ "$status" -eq 0 ] && [ "${failed:-0}" -eq 0 ]
