#!/usr/bin/env bash
# Writes the pictures the README shows, each under a virtual X server:
#   bash scripts/screenshot.sh [picture.png]     (default docs/screenshot.png)
# - jedesk's main window: jedesk started on the bundled Japanese sample,
#   translated through jedesk.srv, with its menu, toolbar, the two-sided
#   editor and the status bar;
# - ejdesk's main window (ejdesk.png beside it): ejdesk started on the bundled
#   English sample, translated through morvsrv, English on the left and
#   Japanese on the right;
# - beside it, from the real-window tests (jedesk under Xvfb and a window
#   manager, driven through the X server): the setup sheet (setup.png), the
#   look-up dialog with a result (lookup.png) and the Ctrl+Y popup over a
#   translated sentence (ctrly.png).
# SUITE_BUILD names the build folder to use (default build, made here).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshot.png}")
docs=$(dirname "$out")
build=${SUITE_BUILD:-build}
bash scripts/deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target jedeskjob jedesk jedesk.srv jedesk_resources \
  data_je data_dictcode app_realwin_test ejdeskjob ejdesk morvsrv
stage=$(realpath "$build/stage")
mkdir -p "$stage/work"
# A desktop and registry of its own, so that it never meets a jedesk the user
# has open.
job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
export SUITE_DESKTOP="$job/desk" SUITE_PROFILE="$job/profile"
cp data/samples/oshirase.txt "$job/"
# Bounded: a box nobody answers must not keep the script waiting.
timeout 300 xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/tools/bin/jedeskjob" --stage "$stage" shot "$job/oshirase.txt" "$out" >/dev/null
echo "wrote $out"
cp data/samples/readme.txt "$job/"
timeout 300 xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/tools/bin/ejdeskjob" --stage "$stage" shot "$job/readme.txt" "$docs/ejdesk.png" >/dev/null
echo "wrote $docs/ejdesk.png"

# The real-window cases that take the other pictures; a case that fails
# writes no picture over the committed one.
shots="$build/screenshots/realwin"
rm -f "$shots"/pictures-*.png
if ! (cd "$build/tests/app/realwin" && SUITE_STAGE_DIR="$stage" \
      timeout 600 ./app_realwin_test --gtest_filter='Pictures.*' >"$job/cases.log" 2>&1); then
  cat "$job/cases.log" >&2
  echo "the real-window pictures failed; nothing more written" >&2
  exit 1
fi
for name in setup lookup ctrly; do
  cp "$shots/pictures-$name.png" "$docs/$name.png"
done
echo "wrote $docs/setup.png $docs/lookup.png $docs/ctrly.png"
