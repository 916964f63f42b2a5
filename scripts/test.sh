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
# run_tests DIR [CTEST ARGS...]: the tests of a build folder.
run_tests() {
  local dir=$1
  shift
  timed "test $dir${*:+ $*}" ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 600 "$@"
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
# The real-window suite, the longest test of the optimised build, mostly waits
# on windows: it runs beside the sanitized build's tests, which take the cores
# meanwhile. Its output is shown after theirs; it runs in a process group of
# its own, ended with the script. The optimised build's other tests run after,
# so that those that must run alone still do.
windows='^app_realwin_test$'
log=build-release/ci-windows.log
set -m
run_tests build-release -R "$windows" >"$log" 2>&1 &
windows_tests=$!
set +m
trap 'kill -- -"$windows_tests" 2>/dev/null || true' EXIT
status=0
run_tests build-test || status=$?
wait "$windows_tests" || status=$?
trap - EXIT
cat "$log"
run_tests build-release -E "$windows" || status=$?
exit "$status"
