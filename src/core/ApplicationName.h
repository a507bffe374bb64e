// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The name under which the desktop shows an application (its menu entry's
// Name), found from what its window says of itself: the two parts of the
// X11 window class, "xterm" and "XTerm". The palette names the application
// it types into this way, as the user knows it from the menu and the task
// bar, rather than by the window's class.
namespace applicationname {

// Glyphic's own name, as its desktop entry gives it.
inline constexpr char kGlyphic[] = "Glyphic";

// The Name of the main group ([Desktop Entry]) of a desktop entry, in the
// first of `languages` ("fr_FR", "fr", as QLocale::uiLanguages gives them
// or with an underscore) it is translated into, else untranslated. Empty
// when the entry has none.
QString entryName(const QByteArray &entry, const QStringList &languages);

// The name the desktop shows for the window whose class is `instance`,
// `windowClass`: the Name of the desktop entry, under one of
// `applicationDirs`, named after either part of the class (in any case)
// or whose StartupWMClass is the class; else `windowClass` itself, else
// `instance`.
QString shownName(const QString &instance, const QString &windowClass, const QStringList &applicationDirs,
                  const QStringList &languages);

} // namespace applicationname
