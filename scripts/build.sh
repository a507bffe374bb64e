#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Glyphic into build/ (or $GLYPHIC_BUILD_DIR).
# Extra arguments go to CMake, e.g. -DGLYPHIC_SANITIZE=ON.
# Uses ccache when it is installed, so a second build of the same sources
# (another checkout, the sanitizer pass after a clean clone) is quick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLYPHIC_BUILD_DIR:-$root/build}
# ccache takes compilations that use the precompiled Qt headers only when
# told that the headers' macros and time stamps are the build's own. Paths
# are taken relative to the checkout, so that another clone of the same
# sources (CI's, a second working tree) finds what this one compiled.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;CCACHE_BASEDIR=$root;CCACHE_NOHASHDIR=1;ccache")
fi
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" "$@" >/dev/null
cmake --build "$build"
