#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Large-document benchmark: generates a Windows-1252 formatted document
# (20 MB unless GLYPHIC_BENCH_MB says otherwise), opens it from the command
# line, saves it, loads it again and clicks keys into it, on the real window
# offscreen; the bare edit widget's own cost is measured beside it.
# Each phase runs in its own process, three times; look at the best run.
# "reload" opens the document at launch and loads it again in the running
# program, plainly and after a key click.
#
# With GLYPHIC_BEFORE_BENCH naming another build's document_bench, that one
# runs the same phases right after this build's in every run ("before:"),
# so that a change is measured side by side with what it changes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLYPHIC_BUILD_DIR:-$root/build}
megabytes=${GLYPHIC_BENCH_MB:-20}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target document_bench >/dev/null
bench=$build/bin/document_bench

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
doc=$work/large.gtx
"$bench" generate "$doc" "$megabytes"

benches=("$bench")
before=${GLYPHIC_BEFORE_BENCH:-}
if [ -n "$before" ]; then
    [ -x "$before" ] || { echo "GLYPHIC_BEFORE_BENCH: $before is not a program" >&2; exit 1; }
    benches+=("$before")
fi
for run in 1 2 3; do
    echo "-- run $run"
    for b in "${benches[@]}"; do
        label=
        [ "$b" = "$bench" ] || label="before: "
        "$b" launch "$doc" "$(date +%s%N)" 2>/dev/null | sed "s/^/$label/"
        [ -n "$label" ] || "$b" floor "$doc" "$(date +%s%N)" 2>/dev/null
        "$b" work "$doc" 2>/dev/null | sed "s/^/$label/"
        "$b" reload "$doc" "$(date +%s%N)" 2>/dev/null | sed "s/^/$label/"
        "$b" reload "$doc" "$(date +%s%N)" edited 2>/dev/null | sed "s/^/$label/"
    done
done
