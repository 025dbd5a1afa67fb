#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). Builds are serialised
# through a lock so that parallel work on this machine never runs two at once.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
export CCACHE_BASEDIR="$(pwd)"
# Objects do not depend on where the checkout lies, so checkouts share the cache.
export CCACHE_NOHASHDIR=true
mkdir -p "$build_dir"
exec 9>"${QUZERIN_BUILD_LOCK:-/tmp/quzerin-build.lock}"
flock 9
# CMAKE_ARGS (optional) configures a new build folder, e.g. a Release one.
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja ${CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build_dir" -j 2 "$@"
