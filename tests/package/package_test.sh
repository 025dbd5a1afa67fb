#!/usr/bin/env bash
# Packs the built program as a Debian package, checks its files and its
# dependency list, unpacks it into a scratch root and runs the program from
# there once. Exits 77 (skipped) where the packing tools are missing.
# Arguments: the build folder, the examples folder.
set -euo pipefail
build_dir=$(cd "$1" && pwd -P)
examples=$2
source_dir=$(cd "$examples/.." && pwd -P)
for tool in cpack dpkg-deb dpkg-shlibdeps readelf; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/quzerin_*.deb)

files=$(dpkg-deb -c "$deb")
for path in ./usr/bin/quzerin ./usr/share/quzerin/qzrreadme.txt ./usr/share/applications/quzerin.desktop \
            ./usr/share/mime/packages/quzerin.xml ./usr/share/icons/hicolor/scalable/apps/quzerin.svg \
            ./usr/share/icons/hicolor/48x48/apps/quzerin.png ./usr/share/icons/hicolor/256x256/apps/quzerin.png; do
  grep -q " $path\$" <<<"$files" || fail "$path is not in the package"
done
# Nothing of the build or source tree comes along.
! grep -q -F -e "$build_dir" -e "$source_dir" -e "_CPack" -e "CMakeFiles" <<<"$files" ||
  fail "the package holds build files"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6svg6 libqt6printsupport6 libpugixml1v5 libcups2 libxlsxwriter4 \
              fonts-vlgothic fonts-ipafont-gothic fonts-ipafont-mincho; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
control=$(dpkg-deb -I "$deb")
grep -q "Package: quzerin" <<<"$control" || fail "the control record names no package"

if command -v desktop-file-validate >/dev/null; then
  dpkg-deb -x "$deb" "$scratch/root"
  desktop-file-validate "$scratch/root/usr/share/applications/quzerin.desktop" || fail "desktop entry"
else
  dpkg-deb -x "$deb" "$scratch/root"
fi

program="$scratch/root/usr/bin/quzerin"
# The program comes stripped, from the package as from `cmake --install`.
no_debug_info() { ! readelf -S "$1" | grep -q -e '\.debug_' -e '\.symtab'; }
no_debug_info "$program" || fail "the packed program carries debug information or symbols"
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null || fail "cmake --install"
no_debug_info "$scratch/prefix/bin/quzerin" || fail "cmake --install puts a program with debug information"
version=$("$program" --version) || fail "--version"
grep -q "1\." <<<"$version" || fail "--version said: $version"
# A home of its own: no settings of this machine.
QUZERIN_HOME="$scratch/home" QT_QPA_PLATFORM=offscreen \
  "$program" chart "$examples/KB-1.GWA" -o "$scratch/KB-1.pdf" || fail "chart"
head -c 5 "$scratch/KB-1.pdf" | grep -q "%PDF-" || fail "the chart is no PDF"
echo "package $(basename "$deb") checked"
