// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What people call an accented letter in their own language: "a Umlaut",
// "o circonflexe", "c cedilla", "s caron", "o double acute". The names are
// built from the letter's Unicode decomposition (a base letter from a to z
// followed by combining marks) and a table of mark names per language, so
// every accented Latin letter that decomposes gets them, not a chosen few;
// letters with a stroke (ł, ø, đ), which do not decompose, are listed, and
// so are signs drawn as a letter with strokes through it ("s with a line
// through it" for $, "e with two lines" for €).
namespace accentnames {

struct AccentName {
    char32_t character = 0;
    // The base letter in the character's own case, then the marks:
    // "A Umlaut" for Ä, "e accent aigu" for é.
    QString name;
};

// The languages whose mark names the table holds (ISO 639-1 codes).
QList<QString> languages();

// Every accent name of every accented letter in `language` ("de", "fr"…),
// several per letter where a mark has several names ("a Umlaut", "a Trema",
// "a mit Umlaut"). Empty for a language the table does not hold.
QList<AccentName> namesFor(QStringView language);

} // namespace accentnames
