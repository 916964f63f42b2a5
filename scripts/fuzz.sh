#!/usr/bin/env bash
# Fuzzes the readers of bytes from outside with AFL++:
#
#   scripts/fuzz.sh TARGET|all SECONDS
#
# Builds build-fuzz (instrumented for AFL++, with the sanitizers), writes the
# target's seeds with the project's writers and fuzzes it for SECONDS; "all"
# runs every target in turn, FUZZ_JOBS of them at once (default 1), built
# with FUZZ_BUILD_JOBS compile jobs (default: one a processor). Findings
# are kept in build-fuzz/findings/TARGET/default/crashes and hangs; replay
# one with build-fuzz/fuzz/TARGET_replay FILE. Fails when anything was
# found, and when a target did not fuzz for the time asked (the fuzzer did
# not start, gave up on its seeds or stopped early): a summary at the end
# names each such target. CI does not fuzz: it replays the seeds and
# fuzz/corpus as tests.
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
if [ "$target" = all ]; then
  cmake --build build-fuzz -j"${FUZZ_BUILD_JOBS:-$(nproc)}"
elif ! cmake --build build-fuzz -j"${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${target}_fuzz" "${target}_replay"; then
  echo "no such target, or it does not build: $target" >&2
  exit 2
fi

targets=()
for f in build-fuzz/fuzz/*_fuzz; do
  targets+=("$(basename "$f" _fuzz)")
done
if [ "$target" != all ]; then
  targets=("$target")
fi

# The longest time one input may take, in milliseconds, where AFL++'s own
# (calibrated on the seeds, at most 1000 ms) is too short: a slower seed
# makes it give up before fuzzing. The kept input of recorddb (an image
# whose index is empty) takes about 3 s under the sanitizers; the editing
# window's targets take seconds on inputs of thousands of sentences; a text
# through the whole engine (engtext) takes up to a few tenths of a second
# there, more on a loaded machine, above the 160 ms calibrated on its seeds;
# the checker (gcheck) loads its grammar and word lists for every input, over
# a second under the sanitizers; the window-message target waits up to 10 s
# for a sent message's answer before it reports the send as lost, so AFL's
# own time-out must not take that wait for a hang; the automation targets
# translate or import text in several calls an input.
declare -A timeouts=([recorddb]=10000 [zimport]=10000 [zpaste]=10000 [zfind]=5000 [engtext]=2000
                     [gcheck]=5000 [winmessages]=20000 [morvsrvcalls]=5000 [jedeskcalls]=5000)

export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
# The targets write their inputs to files: in memory when possible.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:symbolize=0

# Fuzzes one target (name and time-out option) and prints its figures; fails
# when it found something or did not fuzz for the time asked.
fuzz_one() {
  local t=$1 timeout=$2 seeds=build-fuzz/seeds/$1 out=build-fuzz/findings/$1
  rm -rf "$seeds" "$out"
  "build-fuzz/fuzz/${t}_replay" --seeds "$seeds" >/dev/null
  if [ -d "fuzz/corpus/$t" ]; then
    cp fuzz/corpus/"$t"/* "$seeds"/
  fi
  # The files of runs the fuzzer stops are left behind: in a folder of this run.
  local files
  files=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-$t.XXXXXX")
  # shellcheck disable=SC2086 # the time-out option is empty or one word
  TMPDIR=$files afl-fuzz -m none $timeout -V "$seconds" -i "$seeds" -o "$out" -- \
    "build-fuzz/fuzz/${t}_fuzz" >"build-fuzz/findings/$t.log" 2>&1 || true
  rm -rf "$files"
  local stats=$out/default/fuzzer_stats
  if [ ! -f "$stats" ]; then
    echo "$t: the fuzzer did not start (see build-fuzz/findings/$t.log)"
    return 1
  fi
  # A run shorter than nine tenths of the time asked was cut short.
  awk -v t="$t" -v asked="$seconds" -F' *: *' '{ v[$1] = $2 }
    END { printf "%s: %s s, %s runs, %s inputs kept, %s crashes, %s hangs\n", t,
          v["run_time"], v["execs_done"], v["corpus_count"], v["saved_crashes"], v["saved_hangs"]
          short = v["execs_done"] + 0 == 0 || v["run_time"] * 10 < asked * 9
          if (short) printf "%s: the fuzzer stopped early (see build-fuzz/findings/%s.log)\n", t, t
          exit short || v["saved_crashes"] + v["saved_hangs"] > 0 }' "$stats"
}
export -f fuzz_one
export seconds
mkdir -p build-fuzz/findings
rm -f build-fuzz/findings/failed
# One line a target: its name and its time-out option, if any (no trailing
# blank, which xargs would take for a continued line).
for t in "${targets[@]}"; do
  printf '%s%s\n' "$t" "${timeouts[$t]:+ -t ${timeouts[$t]}}"
done >build-fuzz/findings/targets
# shellcheck disable=SC2016 # expanded by the shell that xargs starts
xargs -P "$jobs" -L 1 bash -c 'fuzz_one "$1" "${*:2}" || echo "$1" >>build-fuzz/findings/failed' _ \
  <build-fuzz/findings/targets
if [ -s build-fuzz/findings/failed ]; then
  echo "FAILED: $(sort build-fuzz/findings/failed | tr '\n' ' ')- found something or did not fuzz" >&2
  exit 1
fi
echo "all ${#targets[@]} targets fuzzed for ${seconds} s without findings"
