#!/usr/bin/env bash
# Builds the suite, stages the program folder and runs its main job on the
# bundled default data. The translation programs do not run yet: the job today
# is compiling the engine data into sys/, reading it back through the engine's
# own loaders and dictionary look-up, running the engine's five stages over
# generated sentences, translating the bundled sample text with the command-line
# translator, which starts the engine from the program folder, and translating the
# reference corpus and WordNet's examples with the quality figures; then the
# Japanese-to-English server's line mode on a bundled Japanese sample, with the
# figures of its own corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
stage=build/stage
mkdir -p "$stage/work"
echo "== program folder $stage"
ls -l "$stage/bin" "$stage/sys"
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
