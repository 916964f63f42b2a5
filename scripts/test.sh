#!/usr/bin/env bash
# Installs what is missing, then builds the suite twice and runs every test in
# each: optimised as the programs ship (Release), whose compiler checks differ,
# and with AddressSanitizer and UndefinedBehaviorSanitizer (Debug), which takes
# the optimised build's compiled data instead of compiling it again.
set -euo pipefail
cd "$(dirname "$0")/.."
# timed LABEL COMMAND...: runs the command and reports its wall time, so a
# slow phase of a CI run shows in its log.
timed() {
  local label=$1 start=$SECONDS
  shift
  "$@"
  echo "== $label: $((SECONDS - start)) s" >&2
}
timed deps bash scripts/deps.sh
jobs=$(nproc)
# The benchmarks are built (and their compiler checks met) in the optimised
# build only; no test needs them.
for build in "build-release -DSUITE_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release" \
             "build-test -DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DSUITE_BENCH=OFF -DSUITE_DATA_FROM=$PWD/build-release"; do
  set -- $build
  dir=$1; shift
  # Ninja schedules the whole build at once; a folder configured before keeps
  # the generator it has.
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    set -- -G Ninja "$@"
  fi
  timed "configure $dir" cmake -S . -B "$dir" "$@" >/dev/null
  timed "build $dir" cmake --build "$dir" -j"$jobs"
done
for dir in build-release build-test; do
  timed "test $dir" ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 600
done
