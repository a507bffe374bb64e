// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LayoutFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ready layouts by language: the index the language chooser lists
// (made with the layouts by tools/languagelayouts.cpp from CLDR), how a
// typed text finds a language, and the one keyboard that the letters of
// several languages share.
namespace languagelayouts {

// The index file, beside the layouts it names.
inline constexpr QLatin1StringView kIndexFileName{"languages.txt"};

// The interface languages whose names of each language the index gives,
// in the order of its columns: "en", "fr", "de", "es", "pt", "it", "pl".
const QStringList &indexLanguages();

struct Language {
    QString code;      // CLDR locale: "yo", "sr_Latn"
    QString fileName;  // the layout file, in the folder of the index
    QString ownName;   // in the language itself: "Èdè Yorùbá"
    QStringList names; // in the interface languages, in indexLanguages() order

    // The name in the interface language `language` ("fr"); English for
    // an empty or unknown one.
    QString nameIn(const QString &language) const;
};

// The lines of an index: UTF-8, one language a line, fields separated by
// tabs (code, file, own name, then the names in indexLanguages() order);
// lines starting with "#" and lines with too few fields are skipped.
QList<Language> parseIndex(const QByteArray &bytes);

// A text as it is compared when searching: case folded, without accents
// or other marks (Yorùbá is yoruba), "-" in a code read as "_".
QString folded(const QString &text);

// How well `query` finds `language`: 0 not at all; 3 its code or one of
// its names exactly ("yo", "sr-latn", "Yoruba"); 2 the start of its code,
// of one of its names or of a word in one; 1 anywhere in a name. The names are the own name and those in every
// interface language, so an English name finds a language under a French
// interface too. An empty query finds every language (1).
int matchRank(const Language &language, const QString &query);

// The keyboard that the letters of several layouts share. The first
// layout stays as it is; the letters (and combining marks) of the others
// that it does not offer yet (a letter key offers both cases through the
// UPPER/lower switch) take, in each layout's order and nothing twice, the
// keys of the first layout that hold no letter: its ASCII signs first,
// then its digits, then its other signs. A letter that stands on a letter
// key of its own layout comes in both cases where it has case, since the
// switch turns only letter keys.
struct Merged {
    layoutfile::Layout layout;  // font and size of the first layout
    QList<char32_t> notFitting; // letters left without a key, in order
    bool fits() const { return notFitting.isEmpty(); }
};
// `readingOrder` names the keys in the order the letters should read
// along the keyboard (row by row, as the page shows them); without it
// they read in the order of the first layout's lines.
Merged merge(const QList<layoutfile::Layout> &layouts, const QStringList &readingOrder = {});

} // namespace languagelayouts
