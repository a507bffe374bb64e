#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# window-position.sh GLYPHIC [CYCLES]
#
# Run inside desktop-session.sh (a display with a window manager): starts
# Glyphic, quits it with F4, and starts it again, CYCLES times (6 unless
# told). The position the first run stores ("formTop", "formLeft" in
# glyphic.ini) must come back unchanged from every later run: a window
# placed where its frame should be moves by the frame's size at each start.
set -eu
glyphic=$1
cycles=${2:-6}
settings=$(QT_QPA_PLATFORM=offscreen "$glyphic" --help | sed -n 's/^ *Settings *//p')
[ -n "$settings" ] || { echo "window-position: no settings file in --help" >&2; exit 1; }
rm -f "$settings"
# The window manager starts beside this script: wait until it runs, so that
# every run, the first included, is placed and framed by it, as the stored
# position assumes.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "window-position: no window manager" >&2; exit 1; }
    sleep 0.1
done

position() {
    printf '%s,%s' "$(sed -n 's/^formTop=//p' "$settings" | tr -d '\r')" \
        "$(sed -n 's/^formLeft=//p' "$settings" | tr -d '\r')"
}

first=
i=0
while [ "$i" -lt "$cycles" ]; do
    i=$((i + 1))
    log=$(mktemp "${TMPDIR:-/tmp}/window-position.XXXXXX")
    "$glyphic" >"$log" 2>&1 &
    pid=$!
    window=
    tries=0
    while [ -z "$window" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            status=0
            wait "$pid" || status=$?
            echo "window-position: run $i showed no window (exit status $status); it said:" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.1
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    done
    # Time for the window manager to frame and place it, as a person would
    # take before quitting.
    sleep 0.5
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    xdotool key --window "$window" F4 2>/dev/null || true
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -gt 150 ]; then
            echo "window-position: run $i did not quit on F4" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
        # On a loaded machine the key may come before the window reads
        # its keys: press it again, as a person would.
        if [ $((tries % 30)) -eq 0 ]; then
            xdotool key --window "$window" F4 2>/dev/null || true
        fi
        sleep 0.1
    done
    rm -f "$log"
    now=$(position)
    echo "run $i: formTop,formLeft = $now"
    if [ -z "$first" ]; then
        first=$now
    elif [ "$now" != "$first" ]; then
        echo "window-position: the window moved from $first to $now" >&2
        exit 1
    fi
done
echo "window-position: $cycles runs, the window stayed at $first"
