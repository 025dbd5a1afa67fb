#!/usr/bin/env bash
# Installs what is missing, builds and opens Quzerin's main window on the bundled
# example survey (or runs quzerin with the arguments given).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh --target quzerin
if [ $# -eq 0 ]; then
  exec "${BUILD_DIR:-build}/quzerin" examples/KB-1.GWA
fi
exec "${BUILD_DIR:-build}/quzerin" "$@"
