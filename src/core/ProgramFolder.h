// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the folder the program runs from is for: a folder of its own that
// the user keeps files in (a build or an unpacked copy), or the place a
// package or an installation put it.
namespace programfolder {

// Whether `programDir` is where the program was installed: a system folder
// (below /usr, /bin, /sbin, /lib, /opt, /snap, /app, /nix/store,
// /gnu/store, /var/lib/flatpak), or a folder whose ../share/glyphic holds
// the program's data, as an installation under any prefix has it (such as
// ~/.local/bin beside ~/.local/share/glyphic).
bool isInstalled(const QString &programDir);

// Whether the keyboard layout dialogs may start in `programDir`: a folder
// of the program's own that the user can write to. An installed program's
// folder never takes a user's files, even where it can be written (by root,
// or a prefix the user owns).
bool takesLayouts(const QString &programDir);

} // namespace programfolder
