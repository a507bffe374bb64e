#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Which installed font families draw every character of every shipped
# keyboard layout, and the Debian package (with its installed size) that
# each family comes from.
#   tools/fontcoverage.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target glyphic-fontcoverage >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/glyphic-fontcoverage" "$root"/resources/layouts/*.kbgtx \
    "$root"/resources/languagelayouts/*.kbgtx
echo
echo "Families and their packages:"
fc-list --format '%{family[0]}\t%{file}\n' | sort -u | while IFS=$'\t' read -r family file; do
    package=$(dpkg -S "$file" 2>/dev/null | cut -d: -f1 | head -n1)
    size=$(dpkg-query -W -f '${Installed-Size}' "$package" 2>/dev/null || true)
    printf '%s\t%s\t%s KB\n' "$family" "${package:-?}" "${size:-?}"
done | sort -u -t$'\t' -k1,1
