#!/usr/bin/env bash
# Installs every Debian package Quzerin needs to build, test and run.
# Does nothing when all of them are present.
# Usage: scripts/install-deps.sh
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;; esac
if [ $# -gt 0 ]; then echo "$0: takes no arguments (see --help)" >&2; exit 2; fi
packages=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-vlgothic fontconfig qt6-translations-l10n
  xvfb xauth x11-utils imagemagick
  cups cups-client cups-bsd printer-driver-cups-pdf libcups2-dev poppler-utils
  python3 python3-ezdxf
  libpugixml-dev libxlsxwriter-dev python3-openpyxl python3-scipy python3-pyproj
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
