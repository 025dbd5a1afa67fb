#!/usr/bin/env bash
# Installs what is missing, builds and opens Quzerin's main window on the bundled
# example survey (or runs quzerin with the arguments given).
# Usage: ./run.sh [ARGS...]   (ARGS as for quzerin; see ./run.sh --help)
# The program runs in the caller's folder: relative paths in ARGS count from
# there, wherever the script is called from.
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
build_dir=${BUILD_DIR:-build}
case "$build_dir" in /*) ;; *) build_dir="$repo/$build_dir" ;; esac
# Installing and building talk on standard error only: standard output is the
# program's, e.g. "./run.sh convert KB-1.GWA -o - > copy.GWA".
"$repo/scripts/install-deps.sh" >&2
"$repo/scripts/build.sh" --target quzerin >&2
if [ $# -eq 0 ]; then
  exec "$build_dir/quzerin" "$repo/examples/KB-1.GWA"
fi
exec "$build_dir/quzerin" "$@"
