#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Glyphic with its tests and runs them all
# offscreen (no display needed): first a normal build with warnings as
# errors, then a build under AddressSanitizer and UndefinedBehaviorSanitizer.
# Set GLYPHIC_QUICK=1 to skip the sanitizer pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

GLYPHIC_BUILD_DIR="$root/build" "$root/scripts/build.sh" -DGLYPHIC_WERROR=ON -DGLYPHIC_SANITIZE=OFF
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

if [ "${GLYPHIC_QUICK:-0}" != 1 ]; then
    GLYPHIC_BUILD_DIR="$root/build-sanitize" "$root/scripts/build.sh" \
        -DGLYPHIC_WERROR=ON -DGLYPHIC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    # Leaks inside the fontconfig and X libraries are not ours to fix.
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
fi
