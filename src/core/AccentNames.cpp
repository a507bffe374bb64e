// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccentNames.h"

#include <unicode/uchar.h>

#include <array>

namespace accentnames {
namespace {

constexpr std::size_t kLanguageCount = 7;
constexpr std::array<const char16_t *, kLanguageCount> kLanguages{u"en", u"fr", u"de", u"es", u"pt", u"it", u"pl"};

// The word that joins letter and mark, where the language uses one ("e with
// acute", "a mit Umlaut", "n con virgulilla", "z z kropką"): the names are
// made with and without it.
constexpr std::array<const char16_t *, kLanguageCount> kJoiners{u"with", u"avec", u"mit", u"con", u"com", u"con", u"z"};

// A stroke through the letter, for the letters that carry one without
// decomposing (ł, ø, đ): they are given the overlay mark as if they did.
constexpr char16_t kStroke = 0x0335;
// Two strokes through a letter, which no letter decomposes to: a key of
// the table below, no real mark.
constexpr char16_t kDoubleStroke = 0xE000;

struct Mark {
    char16_t mark;
    // Names of the mark per language, in the order of kLanguages, the
    // usual one first, alternatives after "|". Polish names stand in the
    // instrumental case its joiner "z" takes. Empty: no name of its own
    // in that language (the English one still finds it).
    std::array<const char16_t *, kLanguageCount> names;
};

// clang-format off
constexpr Mark kMarks[] = {
    {0x0300, {u"grave|grave accent|accent going down|backward accent|falling accent", u"accent grave|grave|accent vers la gauche|accent descendant", u"Gravis|Accent grave|Strich nach links oben|Akzent nach links", u"acento grave|grave",
              u"acento grave|crase|grave", u"accento grave|grave", u"grawisem|akcentem ciężkim"}},
    {0x0301, {u"acute|acute accent|accent going up|rising accent|forward accent", u"accent aigu|aigu|accent vers la droite|accent montant", u"Akut|Accent aigu|Akzent|Strich oben|Strich nach rechts oben|Akzent nach rechts", u"acento agudo|tilde|agudo",
              u"acento agudo|agudo", u"accento acuto|acuto", u"kreską|akcentem ostrym"}},
    {0x0302, {u"circumflex|hat|roof", u"accent circonflexe|circonflexe|chapeau|petit chapeau", u"Zirkumflex|Accent circonflexe|Dach|Hütchen",
              u"acento circunflejo|circunflejo", u"acento circunflexo|circunflexo", u"accento circonflesso|circonflesso",
              u"daszkiem|cyrkumfleksem"}},
    {0x0303, {u"tilde|squiggle|wave|wavy line|squiggly line", u"tilde|vague", u"Tilde|Welle|Schlangenlinie", u"virgulilla|tilde", u"til|tilde", u"tilde", u"tyldą"}},
    {0x0304, {u"macron|bar|line above|line on top|overline|flat line", u"macron|trait|trait dessus|barre dessus", u"Makron|Querstrich|Strich drüber|Strich darüber|Balken", u"macrón", u"mácron", u"macron", u"makronem"}},
    {0x0306, {u"breve|cup|smile|little u", u"brève", u"Breve|Kürzezeichen", u"breve", u"bráquia|breve", u"breve", u"brewisem|łuczkiem"}},
    {0x0307, {u"dot above|dot|overdot", u"point suscrit|point", u"Punkt|Überpunkt", u"punto", u"ponto", u"punto",
              u"kropką"}},
    {0x0308, {u"diaeresis|umlaut|dieresis|trema|two dots|dots", u"tréma|deux points", u"Umlaut|Trema|zwei Punkte|Punkte", u"diéresis|crema", u"trema", u"dieresi",
              u"dierezą|umlautem"}},
    {0x030A, {u"ring|ring above|circle|little circle|small circle", u"rond en chef|rond|petit rond", u"Ring|Kringel|Kreis|kleiner Kreis", u"anillo", u"anel", u"anello|cerchietto",
              u"kółkiem"}},
    {0x030B, {u"double acute|two lines|two strokes|double accent|long umlaut|Hungarian umlaut", u"double accent aigu|double aigu|deux accents|deux accents aigus|tréma hongrois", u"Doppelakut|zwei Striche|Doppelstrich|ungarischer Umlaut", u"doble acento agudo|doble agudo",
              u"duplo acento agudo|duplo agudo", u"doppio accento acuto|doppio acuto", u"podwójnym akcentem ostrym"}},
    {0x030C, {u"caron|hacek|háček|wedge|v on top|little v", u"caron|hatchek|háček|petit v|v", u"Hatschek|Caron|Häkchen|Haken", u"carón|anticircunflejo",
              u"caron|háček", u"caron|pipa", u"haczkiem|karonem"}},
    {0x030F, {u"double grave", u"double accent grave", u"Doppelgravis", u"doble grave", u"duplo grave",
              u"doppio grave", u"podwójnym grawisem"}},
    {0x0311, {u"inverted breve", u"brève inversée", u"umgekehrte Breve", u"breve invertida", u"breve invertida",
              u"breve rovesciata", u""}},
    {0x031B, {u"horn", u"cornu|corne", u"Horn", u"cuerno", u"chifre", u"corno", u"rogiem"}},
    {0x0323, {u"dot below|underdot", u"point souscrit", u"Unterpunkt|Punkt unten", u"punto bajo|punto inferior",
              u"ponto subscrito", u"punto sottoscritto|punto sotto", u"kropką pod spodem"}},
    {0x0324, {u"diaeresis below", u"", u"", u"", u"", u"", u""}},
    {0x0325, {u"ring below", u"", u"", u"", u"", u"", u""}},
    {0x0326, {u"comma below|comma", u"virgule souscrite|virgule", u"Komma unten|Unterkomma", u"coma debajo|coma",
              u"vírgula subscrita|vírgula", u"virgola sottoscritta|virgola", u"przecinkiem"}},
    {0x0327, {u"cedilla|tail", u"cédille|queue", u"Cedille", u"cedilla", u"cedilha", u"cediglia", u"cedyllą"}},
    {0x0328, {u"ogonek|tail|little tail", u"ogonek|queue|petite queue", u"Ogonek|Schwänzchen", u"ogonek|colita", u"ogonek", u"ogonek", u"ogonkiem"}},
    {0x032D, {u"circumflex below", u"", u"", u"", u"", u"", u""}},
    {0x032E, {u"breve below", u"", u"", u"", u"", u"", u""}},
    {0x0330, {u"tilde below", u"", u"", u"", u"", u"", u""}},
    {0x0331, {u"macron below|line below", u"", u"", u"", u"", u"", u""}},
    {kDoubleStroke, {u"two lines through|two lines|two strokes|double stroke|double bar", u"deux barres|doublement barré",
                     u"zwei Striche|Doppelstrich|doppelt durchgestrichen", u"dos barras|doble barra", u"duas barras|barra dupla",
                     u"due barre|doppia barra", u"dwiema kreskami|podwójną kreską"}},
    {kStroke, {u"stroke|slash|bar|line through|crossed", u"barré|barre", u"Strich|durchgestrichen|Schrägstrich", u"barra|barrada", u"barra|cortado",
               u"barrato|barra", u"kreską|przekreśleniem"}},
};

// Letters with a stroke, which have no decomposition.
constexpr struct { char32_t character; char16_t base; } kStrokeLetters[] = {
    {0x00D8, u'O'}, {0x00F8, u'o'}, {0x0110, u'D'}, {0x0111, u'd'}, {0x0126, u'H'}, {0x0127, u'h'},
    {0x0141, u'L'}, {0x0142, u'l'}, {0x0166, u'T'}, {0x0167, u't'}, {0x0180, u'b'}, {0x0197, u'I'},
    {0x01B5, u'Z'}, {0x01B6, u'z'}, {0x01E4, u'G'}, {0x01E5, u'g'}, {0x0243, u'B'}, {0x0268, u'i'},
};
// Signs drawn as a letter with one stroke or two through it, which people
// describe so ("s with a line through it", "e with two lines"); not £,
// whose letter with a stroke is ł.
constexpr struct { char32_t character; char16_t base; char16_t mark; } kStrokeSigns[] = {
    {0x0024, u's', kStroke}, {0x00A2, u'c', kStroke}, {0x20BD, u'P', kStroke}, {0x20B5, u'C', kStroke},
    {0x00A5, u'Y', kDoubleStroke}, {0x20AC, u'E', kDoubleStroke}, {0x20AC, u'C', kDoubleStroke},
    {0x20A6, u'N', kDoubleStroke}, {0x20A9, u'W', kDoubleStroke}, {0x20B1, u'P', kDoubleStroke},
    {0x20BF, u'B', kDoubleStroke},
};
// clang-format on

// Where accented Latin letters live: Latin-1, Latin Extended-A and -B,
// Latin Extended Additional.
constexpr struct { char32_t first, last; } kLatinRanges[] = {{0x00C0, 0x024F}, {0x1E00, 0x1EFF}};

const Mark *findMark(char16_t mark)
{
    for (const Mark &entry : kMarks)
        if (entry.mark == mark)
            return &entry;
    return nullptr;
}

// All names of a letter `base` with `marks` in language `index`: each name
// of a single mark, or for several marks their usual names in order; each
// with and without the joiner.
void addNames(QList<AccentName> &into, char32_t character, QChar base, const QString &marks, std::size_t index)
{
    QStringList phrases;
    if (marks.size() == 1) {
        const Mark *mark = findMark(marks.front().unicode());
        if (!mark || !*mark->names[index])
            return;
        phrases = QString::fromUtf16(mark->names[index]).split(u'|');
    } else {
        QStringList usual;
        for (QChar m : marks) {
            const Mark *mark = findMark(m.unicode());
            if (!mark || !*mark->names[index])
                return;
            usual << QString::fromUtf16(mark->names[index]).section(u'|', 0, 0);
        }
        phrases << usual.join(u' ');
    }
    const QString joiner = QString::fromUtf16(kJoiners[index]);
    for (const QString &phrase : std::as_const(phrases)) {
        into.append({character, base + u' ' + phrase});
        into.append({character, base + u' ' + joiner + u' ' + phrase});
    }
}

} // namespace

QList<QString> languages()
{
    QList<QString> codes;
    for (const char16_t *code : kLanguages)
        codes << QString::fromUtf16(code);
    return codes;
}

QList<AccentName> namesFor(QStringView language)
{
    std::size_t index = 0;
    while (index < kLanguageCount && language != QStringView(kLanguages[index]))
        ++index;
    if (index == kLanguageCount)
        return {};

    QList<AccentName> names;
    for (const auto &range : kLatinRanges) {
        for (char32_t character = range.first; character <= range.last; ++character) {
            if (u_charType(UChar32(character)) == U_UNASSIGNED)
                continue;
            const QString decomposed =
                QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_D);
            if (decomposed.size() < 2)
                continue;
            const QChar base = decomposed.front();
            if (base.unicode() > 0x7F || !base.isLetter())
                continue;
            addNames(names, character, base, decomposed.mid(1), index);
        }
    }
    for (const auto &letter : kStrokeLetters)
        addNames(names, letter.character, QChar(letter.base), QString(QChar(kStroke)), index);
    for (const auto &sign : kStrokeSigns)
        addNames(names, sign.character, QChar(sign.base), QString(QChar(sign.mark)), index);
    return names;
}

} // namespace accentnames
