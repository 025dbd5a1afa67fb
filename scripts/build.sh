#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). Builds are serialised
# through a lock so that parallel work on this machine never runs two at once.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
export CCACHE_BASEDIR="$(pwd)"
mkdir -p "$build_dir"
exec 9>"${QUZERIN_BUILD_LOCK:-/tmp/quzerin-build.lock}"
flock 9
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja >/dev/null
fi
cmake --build "$build_dir" -j 2 "$@"
