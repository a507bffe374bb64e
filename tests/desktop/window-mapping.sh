#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# window-mapping.sh GLYPHIC [CYCLES]
#
# Run inside "desktop-session.sh --no-window-manager": starts Glyphic and the
# openbox window manager at the same moment, as a desktop session starting
# its programs does, CYCLES times (5 unless told), and checks each time that
# the window comes on screen. A window manager still setting itself up can
# lose the request to map the window, which then never appears unless the
# program asks again.
set -eu
glyphic=$1
cycles=${2:-5}
i=0
while [ "$i" -lt "$cycles" ]; do
    i=$((i + 1))
    "$glyphic" >/dev/null 2>&1 &
    pid=$!
    openbox >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 &
    wm=$!
    tries=0
    started=$(date +%s%N)
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "window-mapping: run $i: the window did not come on screen within 5 seconds" >&2
            xwininfo -root -children | grep -i glyphic >&2 || true
            kill "$pid" "$wm" 2>/dev/null || true
            exit 1
        fi
        sleep 0.05
    done
    echo "run $i: on screen after $(( ($(date +%s%N) - started) / 1000000 )) ms"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "window-mapping: run $i: the program ended by itself" >&2
        kill "$wm" 2>/dev/null || true
        exit 1
    fi
    # The window manager may fail to reach a display still busy with the
    # last one's leaving: that run met no window manager, so it counts for
    # nothing and is made again.
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "run $i: the window manager did not start ($(head -n 1 "$XDG_RUNTIME_DIR/openbox.log")); again"
        retries=$((${retries:-0} + 1))
        [ "$retries" -le 10 ] || { echo "window-mapping: the window manager never started" >&2; exit 1; }
        i=$((i - 1))
    fi
    # Ended as a logout does; the window manager with it, so that the next
    # run meets a starting one again.
    kill "$pid" "$wm" 2>/dev/null || true
    wait "$pid" "$wm" 2>/dev/null || true
done
echo "window-mapping: $cycles runs, the window came on screen every time"
