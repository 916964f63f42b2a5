#!/usr/bin/env bash
# Fuzzes the readers of bytes from outside with AFL++:
#
#   scripts/fuzz.sh TARGET|all SECONDS
#
# Builds build-fuzz (instrumented for AFL++, with the sanitizers), writes the
# target's seeds with the project's writers and fuzzes it for SECONDS; "all"
# runs every target in turn, FUZZ_JOBS of them at once (default 1). Findings
# are kept in build-fuzz/findings/TARGET/default/crashes and hangs; replay
# one with build-fuzz/fuzz/TARGET_replay FILE. Fails when anything was
# found. CI does not fuzz: it replays the seeds and fuzz/corpus as tests.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 TARGET|all SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
jobs=${FUZZ_JOBS:-1}

bash scripts/deps.sh
# The fuzzer itself, which neither the build nor CI needs.
if ! dpkg -s afl++ >/dev/null 2>&1; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing package: afl++ (run as root to install it)" >&2
    exit 1
  fi
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends afl++
fi

cmake -S . -B build-fuzz -DSUITE_FUZZ=ON -DSUITE_SANITIZE=ON -DSUITE_TESTS=OFF \
  -DSUITE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

targets=()
for f in build-fuzz/fuzz/*_fuzz; do
  targets+=("$(basename "$f" _fuzz)")
done
if [ "$target" != all ]; then
  if [ ! -x "build-fuzz/fuzz/${target}_fuzz" ]; then
    echo "no such target: $target (targets: ${targets[*]})" >&2
    exit 2
  fi
  targets=("$target")
fi

export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
# The targets write their inputs to files: in memory when possible.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:symbolize=0

# Fuzzes one target and prints its figures.
fuzz_one() {
  local t=$1 seeds=build-fuzz/seeds/$1 out=build-fuzz/findings/$1
  rm -rf "$seeds" "$out"
  "build-fuzz/fuzz/${t}_replay" --seeds "$seeds" >/dev/null
  if [ -d "fuzz/corpus/$t" ]; then
    cp fuzz/corpus/"$t"/* "$seeds"/
  fi
  # The files of runs the fuzzer stops are left behind: in a folder of this run.
  local files
  files=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-$t.XXXXXX")
  TMPDIR=$files afl-fuzz -m none -V "$seconds" -i "$seeds" -o "$out" -- \
    "build-fuzz/fuzz/${t}_fuzz" >"build-fuzz/findings/$t.log" 2>&1 || true
  rm -rf "$files"
  local stats=$out/default/fuzzer_stats
  if [ ! -f "$stats" ]; then
    echo "$t: the fuzzer did not start (see build-fuzz/findings/$t.log)"
    return 1
  fi
  awk -v t="$t" -F' *: *' '{ v[$1] = $2 }
    END { printf "%s: %s s, %s runs, %s inputs kept, %s crashes, %s hangs\n", t,
          v["run_time"], v["execs_done"], v["corpus_count"], v["saved_crashes"], v["saved_hangs"]
          exit v["saved_crashes"] + v["saved_hangs"] > 0 }' "$stats"
}
export -f fuzz_one
export seconds
mkdir -p build-fuzz/findings
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'
