#!/usr/bin/env bash
# Configures and builds Glyphic into build/ (or $GLYPHIC_BUILD_DIR).
# Extra arguments go to CMake, e.g. -DGLYPHIC_SANITIZE=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLYPHIC_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build"
