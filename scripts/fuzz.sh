#!/usr/bin/env bash
# Fuzzes every reader, the csv, json and xlsx writers, the window's own files
# (recovery note, recent files) and the whole drawing: builds the harnesses of
# tests/fuzz with clang and -fsanitize=fuzzer,address,undefined into
# build-fuzz/, then runs each for SECONDS (default 60) with a 5 s timeout per
# input and a 1 GB memory limit, starting from its seed corpus. Prints per
# harness the executions and any finding; the input of a finding is left in
# build-fuzz/findings/<harness>/ (keep it in tests/fuzz/regressions/ once the
# fault is fixed). Exits 1 when anything was found.
# Usage: scripts/fuzz.sh [SECONDS] [--jobs N] [HARNESS...]
#   --jobs N   run N harnesses at a time (default 1)
#   HARNESS    only these harnesses (names as printed, e.g. survey chart)
set -euo pipefail
case "${1:-}" in -h|--help) sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;; esac
cd "$(dirname "$0")/.."
seconds=60
jobs=1
wanted=()
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs)
      if ! [[ ${2:-} =~ ^[1-9][0-9]*$ ]]; then
        echo "scripts/fuzz.sh: --jobs needs the number of harnesses to run at a time" >&2
        echo "Usage: scripts/fuzz.sh [SECONDS] [--jobs N] [HARNESS...]" >&2
        exit 2
      fi
      jobs=$2; shift 2 ;;
    [0-9]*) seconds=$1; shift ;;
    *) wanted+=("$1"); shift ;;
  esac
done
build_dir=build-fuzz

for p in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
    break
  fi
done

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DQUZERIN_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" >/dev/null
fi
BUILD_DIR=$build_dir scripts/build.sh

harnesses=$(cd "$build_dir/tests/fuzz" && ls fuzz_* | grep -v '\.' | sort)
if [ ${#wanted[@]} -gt 0 ]; then
  for w in "${wanted[@]}"; do
    [ -x "$build_dir/tests/fuzz/fuzz_$w" ] || { echo "fuzz.sh: no harness \"$w\"" >&2; exit 2; }
  done
  harnesses=$(printf 'fuzz_%s\n' "${wanted[@]}")
fi

# One harness: its line of the report goes to findings/<name>.result.
run_one() {
  local h=$1 name=${1#fuzz_}
  local corpus="$build_dir/corpus/$name" findings="$build_dir/findings/$name"
  mkdir -p "$corpus" "$findings"
  local log="$build_dir/findings/$name.log"
  local seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds+=("tests/fuzz/corpus/$name")
  local status=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$build_dir/tests/fuzz/$h" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
      -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1 || status=$?
  local execs result
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  if [ "$status" -eq 0 ]; then
    result="clean"
  else
    result="FINDING: $(grep -m1 -E 'ERROR: |runtime error|timeout|out-of-memory' "$log" || echo "exit $status") (see $log, $findings/)"
  fi
  printf '%-14s %12s  %s\n' "$name" "${execs:-?}" "$result" >"$build_dir/findings/$name.result"
}
export -f run_one
export build_dir seconds

mkdir -p "$build_dir/findings"
for h in $harnesses; do rm -f "$build_dir/findings/${h#fuzz_}.result"; done
printf '%s\n' $harnesses | xargs -P "$jobs" -I{} bash -c 'run_one {}'

found=0
printf '%-14s %12s  %s\n' harness executions result
for h in $harnesses; do
  line=$(cat "$build_dir/findings/${h#fuzz_}.result" 2>/dev/null || printf '%-14s %12s  %s' "${h#fuzz_}" "?" "FINDING: did not finish")
  echo "$line"
  case "$line" in *FINDING*) found=1 ;; esac
done
exit $found
