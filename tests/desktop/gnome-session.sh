#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# gnome-session.sh EXTENSIONS_FOLDER COMMAND [ARGUMENT...]
#
# Runs COMMAND under a headless GNOME Shell of its own (Wayland, one
# virtual monitor of 1280x1024, no Xwayland, software rendering) and ends
# it afterwards. The shell finds the extensions in EXTENSIONS_FOLDER (each
# in a folder named by its uuid) but enables none: COMMAND turns them on
# through the shell's bus, as `gnome-extensions enable` does. The shell and
# COMMAND share a session bus; the shell gets a system bus of its own,
# where it finds no login manager and gets on without one. Settings,
# caches and sockets live in a temporary folder, so two runs never meet
# and the user's files are never touched; COMMAND finds the shell's log
# in GLYPHIC_SHELL_LOG. Exits 77 (skipped) when
# gnome-shell is missing; otherwise with COMMAND's status.
set -eu

if ! command -v gnome-shell >/dev/null 2>&1; then
    echo "gnome-session: gnome-shell is not installed (scripts/setup.sh installs it)" >&2
    exit 77
fi
extensions=$(cd "$1" && pwd)
shift

if [ -z "${GLYPHIC_GNOME_INNER:-}" ]; then
    base=$(mktemp -d "${TMPDIR:-/tmp}/glyphic-gnome.XXXXXX")
    trap 'rm -rf "$base"' EXIT INT TERM
    mkdir -m 700 "$base/runtime"
    mkdir -p "$base/home" "$base/config" "$base/cache" "$base/resources/gnome-shell" "$base/share/gnome-shell"
    ln -s "$extensions" "$base/share/gnome-shell/extensions"
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY GLYPHIC_GNOME_INNER="$base" HOME="$base/home" \
        XDG_RUNTIME_DIR="$base/runtime" XDG_CONFIG_HOME="$base/config" XDG_CACHE_HOME="$base/cache" \
        XDG_DATA_HOME="$base/data" XDG_DATA_DIRS="$base/share:/usr/local/share:/usr/share" \
        XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
        dbus-run-session -- "$0" "$extensions" "$@"
    status=$?
    set -e
    exit "$status"
fi

# Inside the session bus.
base=$GLYPHIC_GNOME_INNER
unset GLYPHIC_GNOME_INNER
system_pid= shell_pid=
cleanup() {
    for pid in $shell_pid $system_pid; do
        kill "$pid" 2>/dev/null || true
    done
    [ -z "$shell_pid" ] || wait "$shell_pid" 2>/dev/null || true
}
trap cleanup EXIT INT TERM

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$base/system-bus" >/dev/null 2>&1 &
system_pid=$!
tries=0
until [ -s "$base/system-bus" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "gnome-session: no system bus" >&2; exit 1; }
    sleep 0.05
done
DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$base/system-bus")
export DBUS_SYSTEM_BUS_ADDRESS

# Settings in memory: the shell's own, turned on and off through its bus.
GSETTINGS_BACKEND=memory LIBGL_ALWAYS_SOFTWARE=1 NO_AT_BRIDGE=1 \
    gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x1024 >"$base/shell.log" 2>&1 &
shell_pid=$!

tries=0
until [ -S "$XDG_RUNTIME_DIR/wayland-0" ] \
    && gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell ShellVersion >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$shell_pid" 2>/dev/null; then
        echo "gnome-session: gnome-shell did not start" >&2
        cat "$base/shell.log" >&2
        exit 1
    fi
    sleep 0.1
done

export WAYLAND_DISPLAY=wayland-0
# What the shell says, for COMMAND to look for its extensions' errors.
export GLYPHIC_SHELL_LOG="$base/shell.log"
set +e
"$@"
status=$?
set -e
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "gnome-session: the shell's log:" >&2
    tail -n 40 "$base/shell.log" >&2
fi
exit "$status"
