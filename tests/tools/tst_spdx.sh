#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/spdx.sh on a small tree of every kind of file it knows, in a
# temporary git repository: the line lands where each kind needs it, data
# files stay as they are, a second run changes nothing, --check tells.
set -euo pipefail
spdx=$(cd "$(dirname "$0")/../.." && pwd)/tools/spdx.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q .
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p src tools resources/layouts tests/fixtures .ci
printf '#include "a.h"\nint a() { return 1; }\n' >src/a.cpp
printf '#pragma once\nint a();' >src/a.h                      # no final line end
printf '#define URL "@URL@"\n' >src/config.h.in
printf 'add_library(a a.cpp)\n' >CMakeLists.txt
printf '#!/usr/bin/env bash\necho hi\n' >tools/run.sh
chmod +x tools/run.sh
printf '#!/bin/sh\nexit 0\n' >.ci/run
chmod +x .ci/run
printf '.TH A 1\n' >resources/a.1.in
printf '<!DOCTYPE html>\n<html></html>\n' >resources/a.hlp
printf '<?xml version="1.0"?>\n<mime-info/>\n' >resources/a.xml
printf '<?xml version="1.0"?>\n<component/>\n' >resources/a.metainfo.xml.in
printf '[Desktop Entry]\nName=A\n' >resources/a.desktop
printf 'tchA=a\r\n' >resources/layouts/French.kbgtx
printf 'plain\n' >tests/fixtures/doc.txt
printf '// SPDX-License-Identifier: MIT\nint b;\n' >src/b.cpp   # has its own
printf 'notes\n' >README.md
git add -A

status=0
"$spdx" --check >check.out || status=$?
[ $status -eq 1 ] || fail "--check before the sweep: status $status"
grep -qx "src/a.cpp" check.out || fail "--check does not name src/a.cpp"
! grep -q "French.kbgtx\|doc.txt\|README.md\|src/b.cpp" check.out || fail "--check names a file it must leave alone"

"$spdx" >/dev/null
line='SPDX-License-Identifier: GPL-3.0-or-later'
expect() { # file line-number text
    [ "$(sed -n "${2}p" "$1")" = "$3" ] || fail "$1 line $2: '$(sed -n "${2}p" "$1")', expected '$3'"
}
expect src/a.cpp 1 "// $line"
expect src/a.cpp 2 '#include "a.h"'
expect src/a.h 1 "// $line"
expect src/a.h 3 'int a();'
expect src/config.h.in 1 "// $line"
expect CMakeLists.txt 1 "# $line"
expect tools/run.sh 1 '#!/usr/bin/env bash'
expect tools/run.sh 2 "# $line"
expect .ci/run 1 '#!/bin/sh'
expect .ci/run 2 "# $line"
expect resources/a.1.in 1 ".\\\" $line"
expect resources/a.hlp 1 '<!DOCTYPE html>'
expect resources/a.hlp 2 "<!-- $line -->"
expect resources/a.xml 2 "<!-- $line -->"
expect resources/a.metainfo.xml.in 2 '<!-- SPDX-License-Identifier: CC0-1.0 -->'
expect resources/a.desktop 1 "# $line"
[ -x tools/run.sh ] && [ -x .ci/run ] || fail "a script lost its executable bit"
[ "$(cat resources/layouts/French.kbgtx)" = $'tchA=a\r' ] || fail "a keyboard layout was changed"
[ "$(cat tests/fixtures/doc.txt)" = plain ] || fail "a fixture was changed"
[ "$(cat README.md)" = notes ] || fail "README.md was changed"
expect src/b.cpp 1 '// SPDX-License-Identifier: MIT'
[ "$(grep -c SPDX src/b.cpp)" = 1 ] || fail "a file with its own line got a second"
sh .ci/run || fail ".ci/run no longer runs"

git add -A
"$spdx" >/dev/null
git diff --quiet || fail "a second run changed files"
"$spdx" --check || fail "--check after the sweep names files"
echo "PASS"
