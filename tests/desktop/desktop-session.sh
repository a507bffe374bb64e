#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# desktop-session.sh [--wayland | --no-window-manager] COMMAND [ARGUMENT...]
#
# Runs COMMAND in a desktop of its own and ends it afterwards: a virtual X
# display on a number that is free (Xvfb picks it) with the openbox window
# manager (none with --no-window-manager: COMMAND starts its own), or with
# --wayland a headless weston compositor on a socket of its own; and a session bus of its own that starts the accessibility bus
# when asked. Settings, caches and the accessibility bus's socket live in a
# temporary folder, so two runs never meet and the user's files are never
# touched. The command's exit status is the script's.
set -eu

runtime=$(mktemp -d "${TMPDIR:-/tmp}/glyphic-desktop.XXXXXX")
chmod 700 "$runtime"
xvfb_pid= # the display server: Xvfb, or weston
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime" 2>/dev/null || true
}
trap cleanup EXIT INT TERM

export XDG_RUNTIME_DIR="$runtime"
export XDG_CONFIG_HOME="$runtime/config"
export XDG_DATA_HOME="$runtime/data"
export XDG_CACHE_HOME="$runtime/cache"
export HOME="$runtime/home"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME"

window_manager=openbox
if [ "${1:-}" = --no-window-manager ]; then
    shift
    window_manager=
fi

if [ "${1:-}" = --wayland ]; then
    shift
    unset DISPLAY
    export WAYLAND_DISPLAY=glyphic-wayland
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        >"$runtime/weston.log" 2>&1 &
    xvfb_pid=$!
    tries=0
    while [ ! -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 300 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "desktop-session: weston did not start" >&2
            cat "$runtime/weston.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    set +e
    dbus-run-session -- "$@"
    status=$?
    set -e
    exit "$status"
fi

# Xvfb writes the number of the display it took to the descriptor given.
# It never resets when its last client leaves, as a desktop's display does
# not: a reset refuses the programs that connect meanwhile.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$runtime/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "desktop-session: Xvfb did not start" >&2
        cat "$runtime/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$runtime/display")"
unset WAYLAND_DISPLAY

exec 5>&-
set +e
if [ -n "$window_manager" ]; then
    dbus-run-session -- sh -c 'openbox >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 & exec "$@"' desktop-session "$@"
else
    dbus-run-session -- "$@"
fi
status=$?
set -e
exit "$status"
