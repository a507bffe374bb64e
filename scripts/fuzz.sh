#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz programs of fuzz/ with clang and runs each, one after the
# other on one core, for SECONDS seconds (default 60):
#   scripts/fuzz.sh [SECONDS] [READER...]     e.g. scripts/fuzz.sh 600 textlines
# GLYPHIC_FUZZ_RUNS=N stops each reader after N inputs if that comes first.
# Inputs that widen coverage collect in build-fuzz/corpus/<reader>/ (kept
# between runs; the seeds in fuzz/corpus/<reader>/ stay untouched). An input
# that crashes a reader, breaks one of its properties, leaks or takes more
# than 5 seconds lands in build-fuzz/crashes/<reader>/; the script names it
# and fails. Minimise it (fuzz_<reader> -minimize_crash=1 -runs=100000 FILE),
# fix the reader and add it to fuzz/corpus/<reader>/, where the test suite
# replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLYPHIC_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
shift || true

"$root/scripts/setup.sh" clang libclang-rt-dev

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DGLYPHIC_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzzers

if [ $# -gt 0 ]; then
    readers=("$@")
else
    readers=()
    for program in "$build"/bin/fuzz_*; do
        readers+=("${program##*/fuzz_}")
    done
fi

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for reader in "${readers[@]}"; do
    corpus="$build/corpus/$reader"
    crashes="$build/crashes/$reader"
    mkdir -p "$corpus" "$crashes"
    echo "== fuzz_$reader for ${seconds}s (log: $build/fuzz-$reader.log)"
    status=0
    "$build/bin/fuzz_$reader" "$corpus" "$root/fuzz/corpus/$reader" "$root/tests/fixtures/documents" \
        -dict="$root/fuzz/readers.dict" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -max_len=16384 ${GLYPHIC_FUZZ_RUNS:+-runs=$GLYPHIC_FUZZ_RUNS} -print_final_stats=1 -artifact_prefix="$crashes/" \
        >"$build/fuzz-$reader.log" 2>&1 || status=$?
    grep -E '^stat::|DONE|^Done [0-9]+ runs' "$build/fuzz-$reader.log" || true
    if [ "$status" -eq 0 ]; then
        # Which code of the program (src/) the corpus now reaches, function
        # by function, in edges of the control flow: every function of the
        # units it uses, reached or not.
        ASAN_OPTIONS=detect_leaks=0 "$build/bin/fuzz_$reader" -runs=0 -print_coverage=1 \
            "$corpus" "$root/fuzz/corpus/$reader" "$root/tests/fixtures/documents" 2>&1 |
            grep -E '^(UN)?COVERED_FUNC:.* [^ ]*/src/' >"$build/coverage-$reader.txt" || true
        echo "$("$root/scripts/fuzz-coverage.sh" "$root/src/" <"$build/coverage-$reader.txt") ($build/coverage-$reader.txt)"
    fi
    if [ "$status" -ne 0 ]; then
        echo "!! fuzz_$reader found a fault; inputs kept in $crashes:"
        ls -1 "$crashes"
        failed+=("$reader")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Faults found by: ${failed[*]}"
    exit 1
fi
echo "No faults found."
