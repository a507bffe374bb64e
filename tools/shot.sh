#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the real window under a private Xvfb display:
#   tools/shot.sh OUT.png [glyphic-showcase options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1; shift
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 0.5
DISPLAY=$display XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp} "$root/build/bin/glyphic-showcase" "$@" &
app=$!
sleep 5
DISPLAY=$display import -window root "$out.full.png"
kill $app 2>/dev/null || true
# Crop to the window (centred on the screen).
convert "$out.full.png" -trim +repage "$out"
rm -f "$out.full.png"
