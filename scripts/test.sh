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
# beside LOG COMMAND...: starts the command in a process group of its own,
# its output kept in LOG for settle; the group is ended with the script.
side_jobs=()
side_logs=()
beside() {
  local log=$1
  shift
  set -m
  "$@" >"$log" 2>&1 &
  set +m
  side_jobs+=("$!")
  side_logs+=("$log")
}
trap 'for j in "${side_jobs[@]}"; do kill -- -"$j" 2>/dev/null || true; done' EXIT
# settle: waits for the commands started beside, shows their output and
# fails when one of them failed.
settle() {
  local i failed=0
  for i in "${!side_jobs[@]}"; do
    wait "${side_jobs[$i]}" || failed=1
    cat "${side_logs[$i]}"
  done
  side_jobs=()
  side_logs=()
  return "$failed"
}
timed deps bash scripts/deps.sh
jobs=$(nproc)
status=0
# The benchmarks are built (and their compiler checks met) in the optimised
# build only; no test needs them, so they are built apart, below.
configure build-release -DSUITE_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH_IN_ALL=OFF
timed "build build-release" cmake --build build-release -j"$jobs"
configure build-test -DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DSUITE_BENCH=OFF \
  -DSUITE_DATA_FROM="$PWD/build-release"
# The optimised build's tests mostly wait on processes, windows and the
# browser: those that may share the cores run beside the sanitized build,
# which takes the time they leave. Tests labelled "alone" run after, with
# nothing beside them.
beside build-release/ci-tests.log run_tests build-release -LE alone
timed "build build-test" cmake --build build-test -j"$jobs"
settle || status=1
# The real-window suite, the longest test of the optimised build, mostly waits
# on windows, and the sanitized tests leave about half of the cores idle: both
# run beside those tests, the benchmarks' build at the lowest priority.
windows='^app_realwin_test$'
beside build-release/ci-windows.log run_tests build-release -R "$windows"
beside build-release/ci-benches.log timed "build build-release benches" \
  nice -n 19 cmake --build build-release -j"$jobs" -t benches
run_tests build-test || status=1
settle || status=1
run_tests build-release -L alone -E "$windows" || status=1
exit "$status"
