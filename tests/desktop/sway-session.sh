#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# sway-session.sh COMMAND [ARGUMENT...]
#
# Runs COMMAND under a headless sway compositor of its own (no screen, no
# input devices: the test moves sway's own pointer with swaymsg) and ends
# it afterwards. sway refuses to run as root, so under root it runs as
# nobody, with a runtime folder that user owns; COMMAND runs as the caller
# and reaches sway through WAYLAND_DISPLAY and SWAYSOCK. Settings, caches
# and sockets live in a temporary folder, so two runs never meet and the
# user's files are never touched. Exits 77 (skipped) when sway is missing
# or cannot start at all; otherwise with COMMAND's status.
set -eu

if ! command -v sway >/dev/null 2>&1; then
    echo "sway-session: sway is not installed (scripts/setup.sh installs it)" >&2
    exit 77
fi

base=$(mktemp -d "${TMPDIR:-/tmp}/glyphic-sway.XXXXXX")
chmod 755 "$base"
runtime="$base/runtime"
mkdir -m 700 "$runtime" "$base/home"
sway_pid=
cleanup() {
    if [ -n "$sway_pid" ]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    rm -rf "$base" 2>/dev/null || true
}
trap cleanup EXIT INT TERM

# One output of a known size; windows open tiled, each taking the focus.
cat >"$base/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x900 position 0 0
default_border none
focus_follows_mouse no
CONF

as_sway_user=
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$runtime" "$base/home"
    as_sway_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
# shellcheck disable=SC2086 # the prefix is words
$as_sway_user env -i PATH=/usr/bin:/bin HOME="$base/home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$base/sway.conf" >"$base/sway.log" 2>&1 &
sway_pid=$!

tries=0
socket=
while :; do
    socket=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1 || true)
    display=$(cd "$runtime" && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -n 1 || true)
    [ -n "$socket" ] && [ -n "$display" ] && break
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$sway_pid" 2>/dev/null; then
        echo "sway-session: sway did not start; skipping" >&2
        cat "$base/sway.log" >&2
        exit 77
    fi
    sleep 0.1
done

# The caller keeps a runtime folder of its own (the session bus wants one
# it owns) and names sway's socket by its full path.
mkdir -m 700 "$base/runtime-caller"
export XDG_RUNTIME_DIR="$base/runtime-caller"
export WAYLAND_DISPLAY="$runtime/$display"
export SWAYSOCK="$socket"
export XDG_CONFIG_HOME="$base/config" XDG_DATA_HOME="$base/data" XDG_CACHE_HOME="$base/cache"
export HOME="$base/home-caller"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME"
unset DISPLAY
set +e
dbus-run-session -- "$@"
status=$?
set -e
exit "$status"
