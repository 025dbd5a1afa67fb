#!/usr/bin/env bash
# Builds the program and packs it as a Debian package into BUILD_DIR (default
# build): quzerin_VERSION_ARCH.deb. Install it with
#   apt-get install ./build/quzerin_*.deb
# Usage: scripts/package.sh
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;; esac
if [ $# -gt 0 ]; then echo "$0: takes no arguments (see --help)" >&2; exit 2; fi
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
scripts/build.sh --target quzerin
# The package takes only what the install rules name, from the build just made.
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$build_dir" >/dev/null
rm -rf "$build_dir/_CPack_Packages"
ls "$build_dir"/quzerin_*.deb
