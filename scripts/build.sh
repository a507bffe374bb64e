#!/usr/bin/env bash
# Configures and builds Glyphic into build/ (or $GLYPHIC_BUILD_DIR).
# Extra arguments go to CMake, e.g. -DGLYPHIC_SANITIZE=ON.
# Uses ccache when it is installed, so a second build of the same sources
# (another checkout, the sanitizer pass after a clean clone) is quick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLYPHIC_BUILD_DIR:-$root/build}
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" "$@" >/dev/null
cmake --build "$build"
