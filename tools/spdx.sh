#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line into every source file that lacks one, in
# the comment form of its kind, at the top (below a "#!" or "<?xml" line,
# or a DOCTYPE, which must stay first):
#
#   tools/spdx.sh               every file git tracks in the repository
#                               the current folder belongs to
#   tools/spdx.sh FILE...       these files
#   tools/spdx.sh --check [FILE...]
#                               change nothing; list the files that lack the
#                               line and fail when there are any
#
# Data files (fixtures, fuzz corpora, keyboard layouts, icons, translations),
# the change log and the licence texts themselves are left alone; the
# software-centre description carries its metadata licence, CC0-1.0.
set -euo pipefail
licence=GPL-3.0-or-later
tag=SPDX-License-Identifier

check=0
if [ "${1:-}" = "--check" ]; then
    check=1
    shift
fi

# The comment that carries the line for `path`, and where it goes: "0" for
# the first line, "1" for below the first; nothing for a file left alone.
form() {
    local path=$1 name first
    name=${path##*/}
    case "/$path" in
    */tests/fixtures/* | */fuzz/corpus/* | */resources/layouts/* | */resources/icons/* | */translations/*)
        return ;;
    esac
    first=$(head -n 1 -- "$path" 2>/dev/null || true)
    case "$name" in
    *.cpp | *.cc | *.c | *.h | *.hpp | *.cpp.in | *.h.in)
        echo "0 // $tag: $licence" ;;
    CMakeLists.txt | *.cmake)
        echo "0 # $tag: $licence" ;;
    *.desktop)
        echo "0 # $tag: $licence" ;;
    *.[1-8] | *.[1-8].in)
        echo "0 .\\\" $tag: $licence" ;;
    *.metainfo.xml | *.metainfo.xml.in)
        [[ $first == "<?xml"* ]] && echo "1 <!-- $tag: CC0-1.0 -->" || echo "0 <!-- $tag: CC0-1.0 -->" ;;
    *.xml | *.xml.in | *.qrc)
        [[ $first == "<?xml"* ]] && echo "1 <!-- $tag: $licence -->" || echo "0 <!-- $tag: $licence -->" ;;
    *.hlp | *.html)
        [[ $first == "<!DOCTYPE"* || $first == "<!doctype"* ]] && echo "1 <!-- $tag: $licence -->" \
            || echo "0 <!-- $tag: $licence -->" ;;
    *.sh)
        [[ $first == "#!"* ]] && echo "1 # $tag: $licence" || echo "0 # $tag: $licence" ;;
    *)
        # Scripts without an extension (.ci/run) are known by their "#!".
        [[ $first == "#!"* ]] && echo "1 # $tag: $licence" ;;
    esac
}

has_line() {
    head -n 5 -- "$1" | grep -q "$tag:"
}

if [ $# -eq 0 ]; then
    cd "$(git rev-parse --show-toplevel)"
    mapfile -t files < <(git ls-files)
else
    files=("$@")
fi

lacking=0
for path in "${files[@]}"; do
    [ -f "$path" ] || continue
    entry=$(form "$path" || true)
    [ -n "$entry" ] || continue
    has_line "$path" && continue
    if [ $check -eq 1 ]; then
        echo "$path"
        lacking=1
        continue
    fi
    where=${entry%% *}
    line=${entry#* }
    if [ ! -s "$path" ]; then
        printf '%s\n' "$line" >"$path"
    elif [ "$where" = 0 ]; then
        # sed's own commands would read the backslash of ".\"", so the line
        # comes in through a file.
        { printf '%s\n' "$line"; cat -- "$path"; } >"$path.spdx" && cat -- "$path.spdx" >"$path" && rm -f -- "$path.spdx"
    else
        { printf '%s\n' "$(head -n 1 -- "$path")"; printf '%s\n' "$line"; tail -n +2 -- "$path"; } >"$path.spdx" \
            && cat -- "$path.spdx" >"$path" && rm -f -- "$path.spdx"
    fi
    echo "added: $path"
done
exit $lacking
