#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_floors.sh on a small tree with an include of every kind: it fails,
# and names exactly the includes that reach a floor above, a room beside
# (other than input onto document), or Qt GUI and Qt Widgets from core.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$here/check_floors.sh
tree=$here/../fixtures/floors/src
fail() { echo "FAIL: $*" >&2; exit 1; }

status=0
out=$("$check" "$tree") || status=$?
[ $status -eq 1 ] || fail "status $status on the tree with upward includes, expected 1"$'\n'"$out"
expected='core/Rules.cpp:5: includes <QtWidgets/QWidget>, a Qt GUI or Qt Widgets header; core stands on Qt Core alone
core/Rules.h:2: includes "window/TForm1en.h" from window, a floor above core
document/Doc.cpp:1: includes "input/CharacterInput.h" from input, a room beside document
document/Doc.cpp:2: includes "../app/GlyphicApp.h" from app, a floor above document
find/Find.cpp:1: includes "palette/PaletteWindow.h" from palette, a room beside find
palette/Palette.cpp:1: includes "find/FindWindow.h" from find, a room beside palette
platform/Files.cpp:2: includes "document/DocumentFiles.h" from document, a floor above platform
session/Settings.cpp:2: includes "app/GlyphicApp.h" from app, a floor above session
support/Credits.cpp:2: includes "session/Settings.h" from session, a floor above support'
# With the Qt include folders known, a class header of Qt GUI is caught too.
if [ -n "${QT_INCLUDE_DIRS:-}" ]; then
    expected='core/Rules.cpp:4: includes <QColor>, a Qt GUI or Qt Widgets header; core stands on Qt Core alone'$'\n'$expected
fi
[ "$out" = "$expected" ] || fail "named:"$'\n'"$out"$'\n'"expected:"$'\n'"$expected"

status=0
"$check" "$tree/no-such-folder" 2>/dev/null || status=$?
[ $status -eq 2 ] || fail "status $status for a missing folder, expected 2"
echo "PASS"
