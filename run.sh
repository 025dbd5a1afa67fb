#!/usr/bin/env bash
# Installs what is missing, builds and opens Quzerin's main window on the bundled
# example survey (or runs quzerin with the arguments given).
set -euo pipefail
cd "$(dirname "$0")"
# Installing and building talk on standard error only: standard output is the
# program's, e.g. "./run.sh convert KB-1.GWA -o - > copy.GWA".
scripts/install-deps.sh >&2
scripts/build.sh --target quzerin >&2
if [ $# -eq 0 ]; then
  exec "${BUILD_DIR:-build}/quzerin" examples/KB-1.GWA
fi
exec "${BUILD_DIR:-build}/quzerin" "$@"
