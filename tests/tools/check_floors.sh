#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of the source tree includes one from a floor above its
# own. The floors, lowest first:
#   core; platform; window; the behaviour rooms (input, document, support,
#   find, palette); session; app; and main.cpp over all.
# The rooms share a floor and keep to themselves, except where one stands
# on another's work: input may include document (the save rules a typed
# character calls, the text appearance a loaded layout sets).
# core/ stands on Qt Core alone: no header of Qt GUI or Qt Widgets.
#
#   check_floors.sh [SOURCE_DIR]     default: the project's src/
# QT_INCLUDE_DIRS (':'-separated) names the Qt include folders, so that a
# class header such as <QColor> is known as Qt GUI's; without it only the
# <QtGui/...> and <QtWidgets/...> forms are recognised.
# Each offending include is named, one a line; the status is 1 when there
# is any, 2 when SOURCE_DIR is no folder.
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../.." && pwd)/src}
[ -d "$src" ] || { echo "check_floors.sh: no folder $src" >&2; exit 2; }
src=$(cd "$src" && pwd)

floor() { # top folder (or main.cpp) -> rank; nothing for a folder of no floor
    case "$1" in
    core) echo 0 ;;
    platform) echo 1 ;;
    window) echo 2 ;;
    input | document | support | find | palette) echo 3 ;;
    session) echo 4 ;;
    app) echo 5 ;;
    main.cpp) echo 6 ;;
    esac
}
allowed_sideways() { [ "$1>$2" = "input>document" ]; }

# The folders whose class headers are Qt GUI's or Qt Widgets'.
gui_dirs=()
IFS=':' read -r -a qt_dirs <<<"${QT_INCLUDE_DIRS:-}"
for dir in "${qt_dirs[@]}"; do
    [ -n "$dir" ] || continue
    for sub in "$dir" "$dir/QtGui" "$dir/QtWidgets"; do
        case "$sub" in */QtGui | */QtWidgets) ;; *) continue ;; esac
        [ -d "$sub" ] && [[ " ${gui_dirs[*]} " != *" $sub "* ]] && gui_dirs+=("$sub")
    done
done
is_gui_header() {
    case "$1" in QtGui | QtGui/* | QtWidgets | QtWidgets/*) return 0 ;; esac
    local dir
    for dir in "${gui_dirs[@]}"; do
        [ -f "$dir/$1" ] && return 0
    done
    return 1
}

status=0
report() { echo "$1"; status=1; }

while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    case "$rel" in */*) home=${rel%%/*} ;; *) home=$rel ;; esac
    home_rank=$(floor "$home")
    [ -n "$home_rank" ] || { report "$rel: lies on no floor"; continue; }
    while IFS=: read -r line text; do
        [[ $text =~ include[[:space:]]*([<\"])([^\">]*) ]] || continue
        name=${BASH_REMATCH[2]}
        quoted=0
        [ "${BASH_REMATCH[1]}" = '"' ] && quoted=1
        if [ "$home" = core ] && [ $quoted = 0 ] && is_gui_header "$name"; then
            report "$rel:$line: includes <$name>, a Qt GUI or Qt Widgets header; core stands on Qt Core alone"
            continue
        fi
        # Where the included file lies, as a path under the source folder.
        case "$name" in
        */*)
            top=${name%%/*}
            if [ -n "$(floor "$top")" ] && [ "$top" != main.cpp ]; then
                target=$name
            elif [ $quoted = 1 ]; then
                target=$(realpath -m --relative-to="$src" "$(dirname "$file")/$name")
            else
                continue # a system or library header
            fi
            ;;
        *)
            continue # beside the file itself, or a system header
            ;;
        esac
        case "$target" in */*) to=${target%%/*} ;; *) to=$target ;; esac
        to_rank=$(floor "$to")
        if [ -z "$to_rank" ]; then
            report "$rel:$line: includes \"$name\", which lies on no floor"
        elif [ "$to" = "$home" ]; then
            :
        elif [ "$to_rank" -gt "$home_rank" ]; then
            report "$rel:$line: includes \"$name\" from $to, a floor above $home"
        elif [ "$to_rank" -eq "$home_rank" ] && ! allowed_sideways "$home" "$to"; then
            report "$rel:$line: includes \"$name\" from $to, a room beside $home"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' -o -name '*.cpp.in' \) -print0 | sort -z)
exit $status
