#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations of the window's texts, translations/glyphic_<language>.ts,
# kept in step with the texts in src/ (every tr() and translate() there).
#
#   tools/translations.sh             refresh every .ts from the sources: new
#                                     texts come in marked unfinished, texts
#                                     gone from the sources leave
#   tools/translations.sh --check     change nothing; fail, naming each text,
#                                     when a .ts lacks a text of the sources
#                                     or holds one unfinished (the test
#                                     translations_complete runs this)
#   tools/translations.sh --add LANG  start translations/glyphic_LANG.ts
#
# After a refresh, translate what is unfinished: all languages at once with
# tools/translations_table.py (todo, then fill), or one with Qt Linguist
# (`linguist translations/glyphic_fr.ts`); then run --check.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    lupdate=$(command -v lupdate || true)
    [ -x /usr/lib/qt6/bin/lupdate ] && lupdate=/usr/lib/qt6/bin/lupdate
fi
if [ -z "$lupdate" ] || [ ! -x "$lupdate" ]; then
    echo "translations.sh: lupdate not found (Debian package qt6-l10n-tools)" >&2
    exit 2
fi

# Without line numbers, so that a change elsewhere in a file leaves the
# translations untouched.
refresh() {
    "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h "$root/src" -ts "$@" >/dev/null
}

# Prints "file: text" for each message that is unfinished or untranslated.
incomplete() {
    awk '
        /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
        /<translation[^>]*type="unfinished"/ || /<translation><\/translation>/ || /<translation\/>/ {
            printf "%s: \"%s\"\n", FILENAME, source; bad = 1
        }
        END { exit bad }
    ' "$@"
}

shopt -s nullglob
sources=("$root"/translations/glyphic_*.ts)

case "${1:-}" in
"")
    [ ${#sources[@]} -gt 0 ] || { echo "translations.sh: no translations/glyphic_*.ts" >&2; exit 2; }
    refresh "${sources[@]}"
    if incomplete "${sources[@]}" >/dev/null; then
        echo "Every translation is complete."
    else
        echo "To translate:"
        incomplete "${sources[@]}" | sed "s|$root/||" || true
    fi
    ;;
--check)
    [ ${#sources[@]} -gt 0 ] || { echo "translations.sh: no translations/glyphic_*.ts" >&2; exit 2; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "${sources[@]}" "$work/"
    refresh "$work"/glyphic_*.ts
    if ! incomplete "$work"/glyphic_*.ts >"$work/report"; then
        sed "s|$work/||" "$work/report"
        echo "Some texts are untranslated: run tools/translations.sh and translate them." >&2
        exit 1
    fi
    ;;
--add)
    language=${2:?"--add needs a language code, such as nl"}
    target="$root/translations/glyphic_$language.ts"
    [ ! -e "$target" ] || { echo "translations.sh: $target exists" >&2; exit 2; }
    "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -target-language "$language" "$root/src" \
        -ts "$target" >/dev/null
    echo "Started $target; add the language to GLYPHIC_LANGUAGES in CMakeLists.txt."
    ;;
*)
    echo "usage: tools/translations.sh [--check | --add LANGUAGE]" >&2
    exit 2
    ;;
esac
