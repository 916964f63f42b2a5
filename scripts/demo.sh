#!/usr/bin/env bash
# Builds the suite, stages the program folder and runs its main job on the
# bundled default data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
stage=build/stage
mkdir -p "$stage/work"
echo "program folder: $stage"
ls -R "$stage"
