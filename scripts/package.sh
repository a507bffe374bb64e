#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Glyphic into build-package/:
#   scripts/package.sh [-DOPTION=VALUE ...]
#                           -> build-package/glyphic_<version>_<arch>.deb
# The options go to cmake: the maintainer and the addresses (README).
# A release build installed under /usr, without the tests; the package's
# dependencies come from the libraries the program links (dpkg-shlibdeps).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${GLYPHIC_PACKAGE_DIR:-$root/build-package}
# Debian's hardening flags, all of them, as its own packages are built with.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags=$(dpkg-buildflags --get CXXFLAGS) cppflags=$(dpkg-buildflags --get CPPFLAGS) ldflags=$(dpkg-buildflags --get LDFLAGS)
# The Wayland protocols' generated code is C.
cflags=$(dpkg-buildflags --get CFLAGS)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$cppflags $flags" -DCMAKE_C_FLAGS="$cppflags $cflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_STRIP="$root/cmake/debian-strip.sh" "$@" >/dev/null
# Every compilation takes them, fortification included: the package's
# checker can only see whether the result calls checked functions.
if grep -q '"command"' "$build/compile_commands.json" \
    && grep '"command"' "$build/compile_commands.json" | grep -qv -- '-D_FORTIFY_SOURCE=2'; then
    echo "package.sh: a compilation lacks Debian's hardening flags" >&2
    exit 1
fi
cmake --build "$build"
(cd "$build" && umask 022 && cpack -G DEB)
ls "$build"/glyphic_*.deb
