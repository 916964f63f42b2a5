#!/usr/bin/env bash
# Writes a picture of the editing window showing the bundled Japanese sample
# beside its English translation, drawn by the display backend under a
# virtual X server: bash scripts/screenshot.sh [picture.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshot.png}
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target editshot
xvfb-run -a -s "-screen 0 1024x768x24" \
  build/tools/bin/editshot data/samples/oshirase.txt data/samples/oshirase.en.txt "$out"
echo "wrote $out"
