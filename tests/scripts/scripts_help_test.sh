#!/usr/bin/env bash
# Every script in scripts/ answers --help with its usage and does nothing
# else, nor writes into the folder it is called from: the tools it would run to install, configure, build or pack are
# replaced by stand-ins that leave a mark when called.
# Argument: the source folder.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
for tool in apt-get sudo dpkg-query cmake ninja make flock cpack clang clang++ ctest; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/called"\nexit 1\n' "$tool" "$scratch" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
failed=0
for script in "$source_dir"/scripts/*.sh "$source_dir"/scripts/*.py; do
  name=scripts/$(basename "$script")
  for option in --help -h; do
    rm -f "$scratch/called"
    if ! out=$(cd "$scratch" && PATH="$scratch/bin:$PATH" BUILD_DIR="$scratch/build" "$script" "$option" 2>&1); then
      echo "FAILED: $name $option exits with an error: $out"; failed=1; continue
    fi
    grep -q "^Usage: $name" <<<"$out" || { echo "FAILED: $name $option shows no usage line: $out"; failed=1; }
    if [ -f "$scratch/called" ]; then echo "FAILED: $name $option ran: $(cat "$scratch/called")"; failed=1; fi
    rm -f "$scratch/called"
    written=$(cd "$scratch" && ls -A | grep -vx bin || true)
    if [ -n "$written" ]; then echo "FAILED: $name $option wrote into the current folder: $written"; failed=1; fi
  done
done
# An option without its value is wrong usage, answered with the usage line.
rm -f "$scratch/called"
status=0
out=$(cd "$scratch" && PATH="$scratch/bin:$PATH" BUILD_DIR="$scratch/build" "$source_dir/scripts/fuzz.sh" --jobs 2>&1) || status=$?
[ $status -eq 2 ] && grep -q "^Usage: scripts/fuzz.sh" <<<"$out" \
  || { echo "FAILED: scripts/fuzz.sh --jobs without a number (exit $status): $out"; failed=1; }
if [ -f "$scratch/called" ]; then echo "FAILED: scripts/fuzz.sh --jobs ran: $(cat "$scratch/called")"; failed=1; fi
[ ! -e "$scratch/build" ] || { echo "FAILED: a build folder was made"; failed=1; }
[ $failed -eq 0 ] && echo "every script answers --help and does nothing else"
exit $failed
