#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kwin-session.sh INPUT_PROGRAM COMMAND [ARGUMENT...]
#
# Runs COMMAND under a KWin Wayland compositor of its own, on a virtual
# output of 1280x900 (no screen, no input devices, no lock screen, no
# global shortcuts) with a session bus of its own, and ends it afterwards.
# INPUT_PROGRAM (the tests' mouse and keyboard, tests/desktop/kwin_input)
# is the only program KWin lets use its fake input: a desktop entry for it
# says so, as Plasma's own tools have. Settings, caches and sockets live in
# a temporary folder, so two runs never meet and the user's files are never
# touched. Exits 77 (skipped) when KWin is missing or cannot start at all;
# otherwise with COMMAND's status.
set -eu

if [ "${GLYPHIC_KWIN_INSIDE:-}" != 1 ]; then
    if ! command -v kwin_wayland >/dev/null 2>&1; then
        echo "kwin-session: kwin_wayland is not installed (scripts/setup.sh installs it)" >&2
        exit 77
    fi
    base=$(mktemp -d "${TMPDIR:-/tmp}/glyphic-kwin.XXXXXX")
    trap 'rm -rf "$base" 2>/dev/null || true' EXIT INT TERM
    chmod 700 "$base"
    export XDG_RUNTIME_DIR="$base/runtime" XDG_CONFIG_HOME="$base/config" XDG_DATA_HOME="$base/data"
    export XDG_CACHE_HOME="$base/cache" HOME="$base/home"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME" "$HOME"
    input=$(readlink -f "$1")
    cat >"$XDG_DATA_HOME/applications/glyphic-test-input.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Glyphic test input
Exec=$input
NoDisplay=true
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
DESKTOP
    # Debian gives kwin_wayland the capability to raise its limits; where
    # the system withholds that capability (a container), starting the
    # program fails outright. A copy without it runs the same.
    kwin=kwin_wayland
    if ! kwin_wayland --version >/dev/null 2>&1; then
        cp "$(command -v kwin_wayland)" "$base/kwin_wayland"
        kwin="$base/kwin_wayland"
    fi
    export GLYPHIC_KWIN_INSIDE=1 GLYPHIC_KWIN="$kwin" GLYPHIC_KWIN_BASE="$base"
    unset DISPLAY WAYLAND_DISPLAY
    set +e
    dbus-run-session -- "$0" "$@"
    status=$?
    set -e
    exit "$status"
fi

# Inside the session bus: KWin, then the command.
shift
base="$GLYPHIC_KWIN_BASE"
kwin_pid=
cleanup() {
    if [ -n "$kwin_pid" ]; then
        kill "$kwin_pid" 2>/dev/null || true
        wait "$kwin_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT INT TERM

socket=glyphic-kwin
# KWin chooses its own Qt platform; software painting needs no GPU.
env -u QT_QPA_PLATFORM KWIN_COMPOSE=Q "$GLYPHIC_KWIN" --virtual --socket "$socket" --width 1280 --height 900 \
    --no-lockscreen --no-global-shortcuts --no-kactivities >"$base/kwin.log" 2>&1 &
kwin_pid=$!
tries=0
while [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$kwin_pid" 2>/dev/null; then
        echo "kwin-session: KWin did not start; skipping" >&2
        cat "$base/kwin.log" >&2
        exit 77
    fi
    sleep 0.1
done
export WAYLAND_DISPLAY="$socket"
set +e
"$@"
status=$?
set -e
[ "$status" -eq 0 ] || cat "$base/kwin.log" >&2
exit "$status"
