#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's icon and the two file-type icons at every size the
# desktop asks for, into resources/icons/<size>/. Each size is drawn on its
# own pixel grid rather than scaled from a large picture, so that edges fall
# on whole pixels; up to 24 pixels the letter is drawn without smoothing,
# which keeps it sharp where smoothing would only blur it.
#   tools/icons.sh          (needs ImageMagick and fonts-dejavu-core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/resources/icons
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

rim='rgb(200,134,79)'     # the key's sides
face='rgb(246,227,204)'   # the key's top
ink='rgb(90,45,12)'       # the letter
paper='rgb(252,252,250)'  # a file's sheet
edge='rgb(120,120,120)'   # a file's outline
fold='rgb(214,214,210)'   # a file's turned-down corner
lines='rgb(170,170,170)'  # text lines on a sheet

# The letter drawn pixel by pixel for the smallest pictures, where even an
# unsmoothed font gives strokes one pixel wide and gaps in the bowl.
small_letter=(
    "....##."
    "...##.."
    "......."
    ".#####."
    "##...##"
    "##...##"
    "#######"
    "##....."
    "##...##"
    ".#####."
)
medium_letter=(
    "......##."
    ".....##.."
    "....##..."
    "........."
    "..#####.."
    ".##...##."
    "##.....##"
    "##.....##"
    "#########"
    "##......."
    ".##....##"
    "..######."
)

# pixels X Y ROWS...: the arguments that set each "#" of ROWS in ink, the
# first row's first character at X,Y.
pixels() {
    local x=$1 y=$2; shift 2
    local row i
    echo "-fill $ink"
    for row in "$@"; do
        for (( i = 0; i < ${#row}; i++ )); do
            [ "${row:i:1}" = "#" ] && echo "-draw point_$((x + i)),$y"
        done
        y=$((y + 1))
    done
}

round() { printf '%.0f' "$1"; }
smooth() { if [ "$1" -le 24 ]; then echo +antialias; else echo -antialias; fi; }

# key SIZE X Y W H: the arguments that draw one key (rim, top, letter) in
# the box X,Y W×H of a picture SIZE pixels wide.
key() {
    local s=$1 x=$2 y=$3 w=$4 h=$5
    local side top bottom radius inner pt
    side=$(( w >= 18 ? $(round "$(bc -l <<<"$w / 17")") : 1 ))
    top=$(( h >= 25 ? $(round "$(bc -l <<<"$h / 24")") : 1 ))
    bottom=$(( h >= 24 ? $(round "$(bc -l <<<"$h / 7.5")") : 3 ))
    radius=$(( w / 8 > 1 ? w / 8 : 1 ))
    inner=$(( radius * 2 / 3 > 1 ? radius * 2 / 3 : 1 ))
    local fx=$((x + side)) fy=$((y + top)) fw=$((w - 2 * side)) fh=$((h - top - bottom))
    if [ "$s" -le 24 ]; then
        pt=$(round "$(bc -l <<<"$fh * 1.05")")
    else
        pt=$(round "$(bc -l <<<"$fh * 0.9")")
    fi
    # The letter sits in the middle of the key's top, its baseline on a
    # whole pixel.
    local gx gy
    gx=$(round "$(bc -l <<<"$fx + ($fw - $pt * 0.62) / 2")")
    local base=0.86
    [ "$s" -le 24 ] && base=0.9
    gy=$(round "$(bc -l <<<"$fy + $fh * $base")")
    echo "-fill $rim -draw roundrectangle_${x},${y}_$((x + w - 1)),$((y + h - 1))_${radius},${radius}"
    echo "-fill $face -draw roundrectangle_${fx},${fy}_$((fx + fw - 1)),$((fy + fh - 1))_${inner},${inner}"
    if [ "$s" -le 16 ]; then
        pixels $((fx + (fw - 7) / 2)) $((fy + (fh - 10) / 2)) "${small_letter[@]}"
    else
        echo "-font $font -pointsize $pt -fill $ink -annotate +${gx}+${gy} é"
    fi
}

# draw SIZE FILE ARGS...: runs ImageMagick on a transparent picture; "_" in
# a -draw argument stands for a space.
draw() {
    local s=$1 file=$2; shift 2
    local args=()
    for a in "$@"; do args+=("${a//_/ }"); done
    convert -size "${s}x${s}" xc:none $(smooth "$s") "${args[@]}" \
        -define png:exclude-chunks=date,time -strip "$file"
}

# A sheet of paper with its top right corner turned down, filling the
# middle of the picture as a document icon does.
sheet() {
    local s=$1
    local l=$(( s * 3 / 16 )) r=$(( s - 1 - s * 3 / 16 )) t=$(( s / 16 )) b=$(( s - 1 - s / 16 ))
    local c=$(( s / 4 ))
    [ "$s" -le 16 ] && { l=2; r=13; t=0; b=15; c=4; }
    echo "-stroke $edge -strokewidth 1 -fill $paper"
    echo "-draw polygon_${l},${t}_$((r - c)),${t}_${r},$((t + c))_${r},${b}_${l},${b}"
    echo "-fill $fold -draw polygon_$((r - c)),${t}_$((r - c)),$((t + c))_${r},$((t + c))"
    echo "+stroke"
    SHEET="$l $t $r $b $c"
}

for s in 16 22 24 32 48 64 128 256; do
    dir=$out/$s
    mkdir -p "$dir"
    m=$(( s / 32 ))
    # shellcheck disable=SC2046
    draw "$s" "$dir/glyphic.png" $(key "$s" "$m" "$m" $((s - 2 * m)) $((s - 2 * m)))

    # A formatted document: a sheet with lines of text and the key in its
    # lower part.
    sheet "$s" >/dev/null
    read -r l t r b c <<<"$SHEET"
    k=$(( (r - l) * 3 / 4 ))
    [ "$s" -le 24 ] && k=$(( r - l + 1 - 2 ))
    kx=$(( l + (r - l + 1 - k) / 2 )) ky=$(( b - k - (s <= 24 ? 0 : s / 16) ))
    textlines=()
    step=$(( s >= 48 ? s / 12 : 2 ))
    for (( y = t + c + step; y < ky - 1; y += step )); do
        textlines+=("-fill" "$lines" "-draw" "rectangle_$((l + 2 + s / 32)),${y}_$((r - 2 - s / 32)),$((y + (s >= 64 ? s / 64 : 0)))")
    done
    if [ "$s" -le 24 ]; then
        # Too small for a key: the letter alone, below the corner.
        if [ "$s" -le 16 ]; then
            # shellcheck disable=SC2046
            draw "$s" "$dir/application-x-glyphic-document.png" $(sheet "$s") \
                $(pixels $((l + (r - l + 1 - 7) / 2 + 1)) $((b - 10)) "${small_letter[@]}")
        else
            # shellcheck disable=SC2046
            draw "$s" "$dir/application-x-glyphic-document.png" $(sheet "$s") \
                $(pixels $((l + (r - l + 1 - 9) / 2 + 1)) $((b - 13)) "${medium_letter[@]}")
        fi
    else
        # shellcheck disable=SC2046
        draw "$s" "$dir/application-x-glyphic-document.png" $(sheet "$s") "${textlines[@]}" $(key "$s" "$kx" "$ky" "$k" "$k")
    fi

    # A keyboard layout: a sheet holding a small keyboard of four keys.
    sheet "$s" >/dev/null
    read -r l t r b c <<<"$SHEET"
    keys=()
    if [ "$s" -le 24 ]; then
        kw=$(( (r - l - 2) / 2 )); gap=1
    else
        kw=$(( (r - l) * 2 / 5 )); gap=$(( s / 32 ))
    fi
    x0=$(( l + (r - l + 1 - 2 * kw - gap) / 2 ))
    y0=$(( b - 2 * kw - gap - (s <= 24 ? 0 : s / 16) ))
    for row in 0 1; do
        for col in 0 1; do
            kx=$(( x0 + col * (kw + gap) )) ky=$(( y0 + row * (kw + gap) ))
            keys+=("-fill" "$rim" "-draw" "roundrectangle_${kx},${ky}_$((kx + kw - 1)),$((ky + kw - 1))_$((kw / 6 + 1)),$((kw / 6 + 1))")
            keys+=("-fill" "$face" "-draw" "rectangle_$((kx + 1 + kw / 16)),$((ky + 1 + kw / 24))_$((kx + kw - 2 - kw / 16)),$((ky + kw - 2 - kw / 8 - (kw >= 8 ? 1 : 0)))")
        done
    done
    # shellcheck disable=SC2046
    draw "$s" "$dir/application-x-glyphic-keyboard-layout.png" $(sheet "$s") "${keys[@]}"
done
echo "Icons written to $out"
