#!/usr/bin/env bash
# Installs what is missing, then builds the suite twice and runs every test in
# each: with AddressSanitizer and UndefinedBehaviorSanitizer (Debug), and
# optimised as the programs ship (Release), whose compiler checks differ.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
# The benchmarks are built (and their compiler checks met) in the optimised
# build only; no test needs them.
for build in "build-test -DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DSUITE_BENCH=OFF" \
             "build-release -DSUITE_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release"; do
  set -- $build
  dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 600
done
