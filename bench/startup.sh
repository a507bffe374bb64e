#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: Glyphic against two yardsticks in the same run: a bare
# Qt window holding the same number of push buttons (bench/bare_window.cpp),
# and the floor, a Qt window with the same kinds of controls (menu bar, edit
# widget, tool row, a list of 224, 322 buttons on three tabs) kept outside
# this repository.
#
#   bench/startup.sh [ROUNDS] [layout]  (default 15 rounds, after 2 warm-up rounds)
#
# With GLYPHIC_BEFORE naming another build's glyphic binary, that one runs
# in the same rounds too ("before"), so that a change is measured side by
# side with what it changes, under the same load.
#
# The floor's sources are found in $GLYPHIC_FLOOR_DIR, else in shared/floor
# beside the checkout or one folder further up; it is built with CMake from
# there into a folder of its own outside the repository
# ($GLYPHIC_FLOOR_BUILD_DIR, by default ~/.cache/glyphic-bench/floor). Without
# it the script compares with the bare window alone.
#
# With "layout", Glyphic starts as a returning user's does: its settings
# file names a keyboard layout file (all 81 keys, another font and size),
# which the start-up reloads, and a stored window position and size.
#
# Starts a private Xvfb, then runs the programs in turn, ROUNDS times,
# rotating which goes first. Each run goes through bench/startprobe,
# which starts the program and learns from the X server itself when its
# window is mapped and when its first frame is drawn, reads its peak
# resident memory, then kills it (see the comment at the top of
# startprobe.cpp). Both programs run with the same minimal environment and
# a throwaway HOME / XDG directories, so no user file is read or written.
#
# Prints, per program, the median, minimum and maximum of each figure, then
# Glyphic's ratios to each yardstick: the ratio of the medians and the
# median of the round-by-round ratios. Goals: against the bare window,
# launch-to-mapped at most 1.2x and peak memory at most 1.3x; against the
# floor, launch-to-mapped and CPU time at most 1.05x. The figures are
# informative only; the script exits 0 whatever they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLYPHIC_BUILD_DIR:-$root/build}
rounds=${1:-15}
with_layout=${2:-}
warmup=2

"$root/scripts/setup.sh"
# Only what the benchmark runs is built (configured first when it never was).
[ -f "$build/build.ninja" ] || "$root/scripts/build.sh" >/dev/null
cmake --build "$build" --target glyphic bare_window startprobe >/dev/null
glyphic=$build/bin/glyphic
bare=$build/bin/bare_window
probe=$build/bin/startprobe
for f in "$glyphic" "$bare" "$probe"; do
    [ -x "$f" ] || { echo "missing $f" >&2; exit 1; }
done

floor_src=${GLYPHIC_FLOOR_DIR:-}
if [ -z "$floor_src" ]; then
    for candidate in "$root/../shared/floor" "$root/../../shared/floor"; do
        [ -f "$candidate/CMakeLists.txt" ] && { floor_src=$(cd "$candidate" && pwd); break; }
    done
fi
floor=
if [ -n "$floor_src" ] && [ -f "$floor_src/CMakeLists.txt" ]; then
    floor_build=${GLYPHIC_FLOOR_BUILD_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/glyphic-bench/floor}
    cmake -S "$floor_src" -B "$floor_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$floor_build" >/dev/null
    floor=$(find "$floor_build" -maxdepth 1 -type f -perm -u+x | head -n1)
fi
[ -n "$floor" ] || echo "(no floor found: set GLYPHIC_FLOOR_DIR to compare with it)"
programs=(glyphic bare)
declare -A program_path=([glyphic]=$glyphic [bare]=$bare)
if [ -n "$floor" ]; then
    programs+=(floor)
    program_path[floor]=$floor
fi
before=${GLYPHIC_BEFORE:-}
if [ -n "$before" ]; then
    [ -x "$before" ] || { echo "GLYPHIC_BEFORE: $before is not a program" >&2; exit 1; }
    programs+=(before)
    program_path[before]=$before
fi

work=$(mktemp -d)
xvfb_pid=
bus_pid=
cleanup() {
    if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts
# connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=:$(head -n1 "$work/display")

# A private session bus, as on a desktop. Without any, Qt's D-Bus code
# would fork a "dbus-launch" on every start, which is not what a user sees.
if command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --fork --address="unix:path=$work/bus" --print-address=1 --print-pid=1 >"$work/bus.info"
    bus_address=$(sed -n 1p "$work/bus.info")
    bus_pid=$(sed -n 2p "$work/bus.info")
else
    bus_address="unix:path=$work/no-bus" # connecting fails at once
fi

home=$work/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$work/runtime"
chmod 700 "$work/runtime"
if [ "$with_layout" = layout ]; then
    # Every layout key gets another character: 81 key lines after the font
    # and size, with Windows line ends, as the program writes them.
    {
        printf 'DejaVu Serif\r\n20\r\n'
        for name in tchA tchZ tchE tchR tchT tchY tchU tchI tchO tchP tchQ tchS tchD tchF tchG tchH tchJ tchK \
                    tchL tchM tchW tchX tchC tchV tchB tchN; do
            printf '%s=%s\r\n' "$name" "$(printf '%s' "$name" | tail -c1 | tr 'A-Z' 'a-z')"
        done
        for n in $(seq 1 55); do printf 'Button%s=\xe9\r\n' "$n"; done
    } >"$work/layout.kbgtx"
    printf '[params]\nPolice=Liberation Sans\nTaille=14\nclavier=%s\nformTop=40\nformLeft=60\nformwidth=700\nformheight=520\nfond=15794175\ntexte=8388608\nAscenceurs=2\nPageIndex=0\n' \
        "$work/layout.kbgtx" >"$home/.config/glyphic.ini"
fi
run_env=(env -i PATH=/usr/bin:/bin DISPLAY="$display" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
         DBUS_SESSION_BUS_ADDRESS="$bus_address"
         HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
         XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime")

# measure NAME PROGRAM: one run; appends "NAME mapped painted rss cpu" to
# the results. Xvfb now and then refuses a client's connection, which makes
# the program quit at once: such a run is started again.
retries=0
measure() {
    local name=$1 program=$2 line attempt
    for attempt in 1 2 3 4 5; do
        if line=$(cd "$work" && "${run_env[@]}" "$probe" -t 30 "$program" 2>>"$work/runs.log"); then
            # mapped_ms=A painted_ms=B peak_rss_kb=C cpu_ms=D
            echo "$name $(sed 's/[a-z_]*=//g' <<<"$line")" >>"$work/results"
            return 0
        fi
        retries=$((retries + 1))
    done
    echo "$name did not start five times in a row:" >&2
    cat "$work/runs.log" >&2
    exit 1
}

count=${#programs[@]}
echo "Xvfb on $display; $warmup warm-up rounds, then $rounds rounds of ${programs[*]} (order rotated each round)"
for i in $(seq $((warmup + rounds))); do
    [ "$i" -eq $((warmup + 1)) ] && : >"$work/results"
    for k in $(seq 0 $((count - 1))); do
        name=${programs[$(((i + k) % count))]}
        measure "$name" "${program_path[$name]}"
    done
done

# column FIELD NAME: that figure of every counted run of NAME, in run order.
column() { awk -v f="$1" -v n="$2" '$1 == n { print $f }' "$work/results"; }
# summary: "median min max" of the numbers on standard input (a run whose
# window was never drawn has "NA" as its first-frame figure: left out).
summary() {
    grep -E '^[0-9.]+$' | sort -g | awk '{ v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%10.2f %10.2f %10.2f", m, v[1], v[NR] }'
}
median() { summary | awk '{ print $1 }'; }

fields=(2 3 4 5)
labels=("launch->mapped (ms)" "launch->first frame (ms)" "peak RSS (KiB)" "CPU user+sys (ms)")
printf '\n%-26s %-8s %10s %10s %10s\n' "figure" "program" "median" "min" "max"
for k in 0 1 2 3; do
    for name in "${programs[@]}"; do
        printf '%-26s %-8s %s\n' "${labels[$k]}" "$name" "$(column "${fields[$k]}" "$name" | summary)"
    done
done

# ratios [-of PROGRAM] YARDSTICK TITLE GOAL...: Glyphic's (or PROGRAM's)
# figures over the yardstick's.
ratios() {
    local subject=glyphic
    if [ "$1" = -of ]; then subject=$2; shift 2; fi
    local yardstick=$1 title=$2
    shift 2
    local goals=("$@")
    printf '\n%-26s %16s %22s %8s\n' "$title" "ratio of medians" "median roundwise ratio" "goal"
    for k in 0 1 2 3; do
        f=${fields[$k]}
        g=$(column "$f" "$subject" | median)
        b=$(column "$f" "$yardstick" | median)
        roundwise=$(paste <(column "$f" "$subject") <(column "$f" "$yardstick") | awk '$1 + 0 > 0 && $2 + 0 > 0 { print $1 / $2 }' | median)
        printf '%-26s %16.3f %22.3f %8s\n' "${labels[$k]}" "$(awk -v g="$g" -v b="$b" 'BEGIN { print g / b }')" \
            "$roundwise" "${goals[$k]}"
    done
}
ratios bare "Glyphic / bare window" 1.20 - 1.30 -
[ -z "$floor" ] || ratios floor "Glyphic / floor" 1.05 - - 1.05
if [ -n "$before" ]; then
    [ -z "$floor" ] || ratios -of before floor "before / floor" 1.05 - - 1.05
    ratios before "Glyphic / before" - - - -
fi
[ "$retries" -eq 0 ] || echo "($retries runs started again after Xvfb refused the connection)"
