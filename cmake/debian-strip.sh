#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Strips the packaged program as Debian's own packages are stripped: the
# symbols, and the compilers' notes (.comment, .note) nothing reads.
exec strip --remove-section=.comment --remove-section=.note "$@"
