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
  local label=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "== $label: $((SECONDS - start)) s" >&2
  return "$status"
}
# configure DIR ARGS...: configures a build folder; Ninja schedules the whole
# build at once, and a folder configured before keeps the generator it has.
configure() {
  local dir=$1
  shift
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    set -- -G Ninja "$@"
  fi
  timed "configure $dir" cmake -S . -B "$dir" "$@" >/dev/null
}
# run_tests DIR: every test of a build folder.
run_tests() {
  timed "test $1" ctest --test-dir "$1" -j"$jobs" --output-on-failure --timeout 600
}
timed deps bash scripts/deps.sh
jobs=$(nproc)
# The benchmarks are built (and their compiler checks met) in the optimised
# build only; no test needs them.
configure build-release -DSUITE_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release
timed "build build-release" cmake --build build-release -j"$jobs"
configure build-test -DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DSUITE_BENCH=OFF \
  -DSUITE_DATA_FROM="$PWD/build-release"
timed "build build-test" cmake --build build-test -j"$jobs"
# The two builds' tests run at once: the longest of the optimised build's, the
# real-window suite, mostly waits on windows, and the sanitized build's tests
# take the cores meanwhile. The optimised build's output is shown after the
# other's; they run in a process group of their own, ended with the script.
log=build-release/ci-tests.log
set -m
run_tests build-release >"$log" 2>&1 &
release_tests=$!
set +m
trap 'kill -- -"$release_tests" 2>/dev/null || true' EXIT
status=0
run_tests build-test || status=$?
wait "$release_tests" || status=$?
trap - EXIT
cat "$log"
exit "$status"
