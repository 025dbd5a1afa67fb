#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). Builds are serialised
# through a lock so that parallel work on this machine never runs two at once.
# Usage: scripts/build.sh [ARGS FOR cmake --build...]   e.g. --target core_tests
# (CMAKE_ARGS configures a new build folder, e.g. CMAKE_ARGS=-DCMAKE_BUILD_TYPE=Release.)
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;; esac
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
export CCACHE_BASEDIR="$(pwd)"
# Objects do not depend on where the checkout lies, so checkouts share them:
# unity batches name their files relative to the build folder
# (cmake/unity_build.cmake), and the folders that Qt Test writes into every
# test unit's command line serve only QFINDTESTDATA, which no test uses.
export CCACHE_NOHASHDIR=true
export CCACHE_IGNOREOPTIONS="${CCACHE_IGNOREOPTIONS:-} -DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"
# Depend mode: a miss compiles straight away instead of running the
# preprocessor first to look the unit up (the compiler's -MD list serves).
export CCACHE_DEPEND=${CCACHE_DEPEND:-true}
# Units built on a precompiled header (cmake/precompiled_headers.cmake) are
# cached only when ccache may ignore the header's defines and time stamps.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
mkdir -p "$build_dir"
lock=${QUZERIN_BUILD_LOCK:-/tmp/quzerin-build.lock}
exec 9>"$lock"
# Another build may hold the lock for minutes: say why nothing happens.
if ! flock -n 9; then
  echo "scripts/build.sh: waiting for another build to finish (lock $lock)" >&2
  flock 9
fi
# CMAKE_ARGS (optional) configures a new build folder, e.g. a Release one.
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja ${CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build_dir" -j 2 "$@"
