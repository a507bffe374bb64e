#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Click to character: the time from a click on a palette key until the
# character is in a Qt editor, through the accessibility bus and through
# simulated keys, on a private X11 desktop (tests/desktop/desktop-session.sh);
# then under a headless sway (tests/desktop/sway-session.sh), through the
# compositor's virtual keyboard into foot and a Qt line edit; then under a
# headless GNOME Shell (tests/desktop/gnome-session.sh), through Glyphic's
# shell extension into GTK 3 and GTK 4 entries.
#
#   bench/typing.sh [CLICKS]    (default 40 per way, after 3 warm-up clicks)
#
# Prints the median, 90th percentile and maximum per way. Goal: under
# 50 ms. Informative only; exits 0 whatever the figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLYPHIC_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
GLYPHIC_BUILD_DIR="$build" "$root/scripts/build.sh" >/dev/null
cmake --build "$build" --target typing_bench typing_sway_bench typing_gnome_bench >/dev/null
QT_QPA_PLATFORM=xcb "$root/tests/desktop/desktop-session.sh" "$build/bin/typing_bench" "${1:-40}"
QT_QPA_PLATFORM=wayland "$root/tests/desktop/sway-session.sh" "$build/bin/typing_sway_bench" "${1:-40}"
QT_QPA_PLATFORM=wayland "$root/tests/desktop/gnome-session.sh" "$build/tests/gnome-shell-extensions" \
    "$build/bin/typing_gnome_bench" "${1:-40}"
