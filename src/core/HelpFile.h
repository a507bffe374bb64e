// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace helpfile {

// The help file's own name.
QString fileName();

// Where the help file of a program living in `programDir` is: beside the
// program, as a program unpacked into one folder keeps it; else in
// ../share/glyphic relative to that folder, as a program installed under any
// prefix keeps it; else in glyphic/ under the first of `dataDirs` that holds
// one. Empty when there is none.
QString locate(const QString &programDir, const QStringList &dataDirs);

// The help file in `language` ("fr") beside `helpFile`: glyphic_fr.hlp for
// glyphic.hlp, when it exists; else `helpFile` itself.
QString translated(const QString &helpFile, const QString &language);

// The help file the program opens: the one beside the program when it is
// there, else `found` (where locate() found one), else the name beside the
// program, where the help window then reports it missing.
QString chosen(const QString &programDir, const QString &found);

} // namespace helpfile
