#!/usr/bin/env bash
# Installs what is missing, builds and opens Quzerin on the bundled example survey.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh --target quzerin
if [ $# -eq 0 ]; then
  exec "${BUILD_DIR:-build}/quzerin" convert examples/KB-1.GWA -o -
fi
exec "${BUILD_DIR:-build}/quzerin" "$@"
