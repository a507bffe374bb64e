#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Large-document benchmark: generates a Windows-1252 formatted document
# (20 MB unless GLYPHIC_BENCH_MB says otherwise), opens it from the command
# line, saves it, loads it again and clicks keys into it, on the real window
# offscreen; the bare edit widget's own cost is measured beside it.
# Each phase runs in its own process, three times; look at the best run.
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

for run in 1 2 3; do
    echo "-- run $run"
    "$bench" launch "$doc" "$(date +%s%N)" 2>/dev/null
    "$bench" floor "$doc" "$(date +%s%N)" 2>/dev/null
    "$bench" work "$doc" 2>/dev/null
done
