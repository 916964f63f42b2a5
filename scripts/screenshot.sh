#!/usr/bin/env bash
# Writes a picture of jedesk's main window under a virtual X server: jedesk
# started on the bundled Japanese sample, translated through jedesk.srv, with
# its menu, toolbar, the two-sided editor and the status bar:
#   bash scripts/screenshot.sh [picture.png]     (default docs/screenshot.png)
# and beside it, from the real-window tests (jedesk under Xvfb and a window
# manager, driven through the X server), the setup sheet and the look-up
# dialog: docs/setup.png, docs/lookup.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshot.png}")
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target jedeskjob jedesk jedesk.srv data_je data_dictcode \
  app_realwin_test
stage=build/stage
mkdir -p "$stage/work"
# A desktop and registry of its own, so that it never meets a jedesk the user
# has open.
job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
export SUITE_DESKTOP="$job/desk" SUITE_PROFILE="$job/profile"
cp data/samples/oshirase.txt "$job/"
xvfb-run -a -s "-screen 0 1024x768x24" \
  build/tools/bin/jedeskjob --stage "$stage" shot "$job/oshirase.txt" "$out" >/dev/null
echo "wrote $out"
shots=build/screenshots/realwin
(cd build/tests/app/realwin && SUITE_STAGE_DIR="$PWD/../../../stage" \
  ./app_realwin_test --gtest_filter='*SetupSheetAndLookUpAreShown' >/dev/null)
docs=$(dirname "$out")
cp "$shots/setup.png" "$docs/setup.png"
cp "$shots/lookup.png" "$docs/lookup.png"
echo "wrote $docs/setup.png $docs/lookup.png"
