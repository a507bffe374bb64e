#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sums up what a fuzz program's corpus reaches of the program's own code,
# from libFuzzer's -print_coverage=1 report on standard input. The reader's
# units are the files of src/ in which it reaches at least one function;
# every function of those units counts, the ones never reached included, so
# the figure says how much of the reader the corpus leaves untried.
#   fuzz_layoutfile -runs=0 -print_coverage=1 CORPUS 2>&1 | scripts/fuzz-coverage.sh [SRC]
# SRC is the program's source folder (default: src/ beside this script).
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src/}
awk -v src="$src" '
# "COVERED_FUNC: hits: 3 edges: 5/9 name(args) /path/src/unit.cpp:12", or
# "UNCOVERED_FUNC: hits: 0 edges: 0/9 ..." for a function never entered.
/^(UN)?COVERED_FUNC:/ {
    unit = $NF
    sub(/:[0-9]+$/, "", unit)
    if (index(unit, src) != 1)
        next
    split($5, edges, "/")
    n++
    unitOf[n] = unit
    covered[n] = edges[1]
    total[n] = edges[2]
    reached[n] = ($1 == "COVERED_FUNC:")
    if (reached[n])
        used[unit] = 1
}
END {
    for (i = 1; i <= n; i++) {
        if (!(unitOf[i] in used))
            continue
        functions++
        reachedFunctions += reached[i]
        coveredEdges += covered[i]
        allEdges += total[i]
    }
    units = 0
    for (u in used)
        units++
    printf "coverage: %d of %d edges, %d of %d functions, in the %d units of src/ the reader uses\n",
           coveredEdges, allEdges, reachedFunctions, functions, units
}'
