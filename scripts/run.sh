#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Glyphic and starts it.
# Arguments go to the program (a document to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${GLYPHIC_BUILD_DIR:-$root/build}/bin/glyphic" "$@"
