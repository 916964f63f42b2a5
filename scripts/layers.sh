#!/usr/bin/env bash
# The one-way layering of the sources: a file may include its own layer and
# the layers below it, never one above. Lists every upward include that the
# allow-list beside this script does not name, and fails when there is one.
#   bash scripts/layers.sh [source folder]
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Layers bottom up: platform; editor storage and the dictionary layer; the
# engine; the server; the dictionary tools and the checker; the shared
# application; the web functions; the programs. A folder may include its own layer and those
# below. tools/, bench/, fuzz/ and tests/ may use any layer and are not read.
layers='platform=0 editor=1 dict=1 engine=2 server=3 dictools=4 gcheck=4 grammar=4 app=5 web=6 jesrv=7 jedesk=7 ejdesk=7 browser=7'
folders=()
for entry in $layers; do
    [ -d "${entry%%=*}" ] && folders+=("${entry%%=*}")
done

{ grep -rnE --include='*.h' --include='*.cpp' --include='*.c' \
      '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${folders[@]}" || true; } |
    awk -v layers="$layers" -v allowfile="scripts/layers.allow" '
    BEGIN {
        n = split(layers, pairs, " ")
        for (i = 1; i <= n; ++i) {
            split(pairs[i], kv, "=")
            rank[kv[1]] = kv[2]
        }
        while ((getline line < allowfile) > 0) {
            sub(/#.*/, "", line)
            if (split(line, f, " ") == 2)
                allowed[f[1] " " f[2]] = 0
        }
    }
    {
        file = $0
        sub(/:.*/, "", file)
        target = $0
        sub(/^[^"]*"/, "", target)
        sub(/".*/, "", target)
        split(file, a, "/")
        split(target, b, "/")
        if (!(b[1] in rank) || rank[b[1]] <= rank[a[1]])
            next
        key = file " " target
        if (key in allowed) {
            allowed[key] = 1
            next
        }
        line = $0
        sub(/^[^:]*:/, "", line)
        sub(/:.*/, "", line)
        printf "%s:%s: %s (%s) includes %s (%s), a higher layer\n", file, line, a[1], rank[a[1]], target, rank[b[1]]
        ++bad
    }
    END {
        for (key in allowed)
            if (!allowed[key])
                printf "note: %s is in %s but no longer included: remove the line\n", key, allowfile
        if (bad)
            printf "%d upward include(s)\n", bad
        exit bad > 0
    }'
