#!/usr/bin/env bash
# Start-up benchmark: Glyphic against a bare Qt window holding the same
# number of push buttons (bench/bare_window.cpp), in the same run.
#
#   bench/startup.sh [PAIRS] [layout]  (default 15 pairs, after 2 warm-up pairs)
#
# With "layout", Glyphic starts as a returning user's does: its settings
# file names a keyboard layout file (all 81 keys, another font and size),
# which the start-up reloads, and a stored window position and size.
#
# Starts a private Xvfb, then runs the two programs in turn, PAIRS times,
# alternating which goes first. Each run goes through bench/startprobe,
# which starts the program and learns from the X server itself when its
# window is mapped and when its first frame is drawn, reads its peak
# resident memory, then kills it (see the comment at the top of
# startprobe.cpp). Both programs run with the same minimal environment and
# a throwaway HOME / XDG directories, so no user file is read or written.
#
# Prints, per program, the median, minimum and maximum of each figure, then
# Glyphic's ratios to the bare window: the ratio of the medians and the
# median of the pair-by-pair ratios. Goal: launch-to-mapped at most 1.2x,
# peak memory at most 1.3x. The figures are informative only; the script
# exits 0 whatever they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLYPHIC_BUILD_DIR:-$root/build}
pairs=${1:-15}
with_layout=${2:-}
warmup=2

"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
glyphic=$build/bin/glyphic
bare=$build/bin/bare_window
probe=$build/bin/startprobe
for f in "$glyphic" "$bare" "$probe"; do
    [ -x "$f" ] || { echo "missing $f" >&2; exit 1; }
done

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

echo "Xvfb on $display; $warmup warm-up pairs, then $pairs pairs (Glyphic / bare window, alternating order)"
for i in $(seq $((warmup + pairs))); do
    [ "$i" -eq $((warmup + 1)) ] && : >"$work/results"
    if [ $((i % 2)) -eq 1 ]; then
        measure glyphic "$glyphic"; measure bare "$bare"
    else
        measure bare "$bare"; measure glyphic "$glyphic"
    fi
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
    for name in glyphic bare; do
        printf '%-26s %-8s %s\n' "${labels[$k]}" "$name" "$(column "${fields[$k]}" "$name" | summary)"
    done
done

printf '\n%-26s %16s %22s %8s\n' "Glyphic / bare window" "ratio of medians" "median pairwise ratio" "goal"
goals=("1.20" "-" "1.30" "-")
for k in 0 1 2 3; do
    f=${fields[$k]}
    g=$(column "$f" glyphic | median)
    b=$(column "$f" bare | median)
    pairwise=$(paste <(column "$f" glyphic) <(column "$f" bare) | awk '$1 + 0 > 0 && $2 + 0 > 0 { print $1 / $2 }' | median)
    printf '%-26s %16.3f %22.3f %8s\n' "${labels[$k]}" "$(awk -v g="$g" -v b="$b" 'BEGIN { print g / b }')" \
        "$pairwise" "${goals[$k]}"
done
[ "$retries" -eq 0 ] || echo "($retries runs started again after Xvfb refused the connection)"
