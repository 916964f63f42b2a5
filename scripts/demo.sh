#!/usr/bin/env bash
# Builds the suite, stages the program folder and runs its main job on the
# bundled default data: jedesk, the Japanese-to-English editor, started
# without windows on the bundled Japanese sample, has it translated by
# jedesk.srv and saves a translation file and a parallel text, which are
# printed; then jedesk starts again on the translation file. ejdesk, the
# English-to-Japanese editor, does the same on the bundled English sample
# through morvsrv. After that the
# engine's own figures: compiling the engine data into sys/, reading it back
# through the engine's loaders and dictionary look-up, running the engine's
# five stages over generated sentences, translating the bundled sample text with
# the command-line translator, and translating the reference corpus and
# WordNet's examples with the quality figures; then the Japanese-to-English
# server's line mode on the same Japanese sample, with the figures of its own
# corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
stage=build/stage
mkdir -p "$stage/work"
echo "== program folder $stage"
ls -l "$stage/bin" "$stage/sys"
# jedesk's job runs on a desktop and registry of its own, so that it never
# meets a jedesk the user has open.
job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
export SUITE_DESKTOP="$job/desk" SUITE_PROFILE="$job/profile"
cp data/samples/oshirase.txt "$job/"
echo "== jedesk on the bundled Japanese sample (data/samples/oshirase.txt), translated through jedesk.srv"
build/tools/bin/jedeskjob --stage "$stage" translate "$job/oshirase.txt" "$job/oshirase.jtw" "$job/oshirase.out"
echo "== the translation file it saved (oshirase.jtw, $(stat -c %s "$job/oshirase.jtw") bytes)"
od -A d -c "$job/oshirase.jtw" | sed -n 1,12p
echo "== the parallel text it saved (oshirase.out, Shift-JIS, shown as UTF-8)"
iconv -f CP932 -t UTF-8 "$job/oshirase.out"
echo "== jedesk started again on the translation file"
build/tools/bin/jedeskjob --stage "$stage" show "$job/oshirase.jtw"
cp data/samples/readme.txt "$job/"
echo "== ejdesk on the bundled English sample (data/samples/readme.txt), translated through morvsrv"
build/tools/bin/ejdeskjob --stage "$stage" translate "$job/readme.txt" "$job/readme.etw" "$job/readme.out"
echo "== the translation file it saved (readme.etw, $(stat -c %s "$job/readme.etw") bytes)"
od -A d -c "$job/readme.etw" | sed -n 1,12p
echo "== the parallel text it saved (readme.out, Shift-JIS, shown as UTF-8)"
iconv -f CP932 -t UTF-8 "$job/readme.out"
echo "== ejdesk started again on the translation file"
build/tools/bin/ejdeskjob --stage "$stage" show "$job/readme.etw"
unset SUITE_DESKTOP SUITE_PROFILE
echo "== part-of-speech table (first lines of its dump)"
build/tools/bin/tablec dump "$stage/sys/rules.gtb" | sed -n 1,20p
echo "== system dictionary look-up"
build/bench/lookup/lookup_bench "$stage/sys/sys" 10
echo "== the engine's stages over generated sentences (tokenize, phrase building, parse, translate)"
build/bench/engine/engine_bench 2000 1
echo "== the bundled sample text (data/samples/notice.txt), translated"
build/tools/bin/translate data/samples/notice.txt
echo "== the same, polite"
build/tools/bin/translate --polite data/samples/notice.txt
echo "== 10,000 translations through engine control"
build/bench/engctl/engctl_bench 10000
echo "== translation quality: the reference corpus and WordNet's example sentences"
build/bench/translate/translate_bench
echo "== the bundled Japanese sample (data/samples/oshirase.txt), translated by jedesk.srv"
"$stage/bin/jedesk.srv" --lines --stage "$stage" < data/samples/oshirase.txt
echo "== Japanese-to-English quality: its reference corpus"
build/bench/jetranslate/jetranslate_bench
