#!/bin/sh
# check.sh TRANSLATE INPUT EXPECTED-EXIT PATTERN [ARGUMENTS...]: runs the
# translator on INPUT and checks its exit code, that it wrote one line per
# input line (unless the engine could not start) and, when PATTERN is not
# empty, that the output holds it.
set -u
tool=$1 input=$2 expected=$3 pattern=$4
shift 4
out=$("$tool" "$@" "$input")
status=$?
printf '%s\n' "$out"
if [ "$status" -ne "$expected" ]; then
    echo "exit code $status, expected $expected" >&2
    exit 1
fi
lines_in=$(wc -l <"$input")
lines_out=$(printf '%s\n' "$out" | wc -l)
if [ "$expected" -ne 2 ] && [ "$lines_in" -ne "$lines_out" ]; then
    echo "$lines_out lines out for $lines_in lines in" >&2
    exit 1
fi
if [ -n "$pattern" ] && ! printf '%s\n' "$out" | grep -q "$pattern"; then
    echo "the output lacks $pattern" >&2
    exit 1
fi
