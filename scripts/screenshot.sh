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
#   translated sentence (ctrly.png);
# - a translated page (webpage.png): Chromium in a window showing the test
#   site's release notes in Japanese after ejdesk's page command, with
#   ejdesk's floating bar over it, under Xvfb and a window manager.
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
  data_je data_dictcode app_realwin_test ejdeskjob ejdesk morvsrv web_road_picture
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

# The translated page. The window manager keeps the bar's windows (caption
# "CompaVerbant/ej") above the browser, as a topmost tool window sits.
cat > "$job/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application title="CompaVerbant/ej"><layer>above</layer></application>
  </applications>
</openbox_config>
XML
picture="$build/tests/web/road_e2e/web_road_picture"
if ! SUITE_STAGE_DIR="$stage" timeout 300 xvfb-run -a -s "-screen 0 1024x768x24" bash -c \
    'openbox --sm-disable --config-file "$1" >/dev/null 2>&1 & sleep 1; "$2" "$3"' _ \
    "$job/openbox.xml" "$picture" "$job/webpage.png" >"$job/webpage.log" 2>&1; then
  cat "$job/webpage.log" >&2
  echo "the translated page's picture failed; docs/webpage.png not written" >&2
  exit 1
fi
cp "$job/webpage.png" "$docs/webpage.png"
echo "wrote $docs/webpage.png"
