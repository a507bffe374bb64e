// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageLayouts.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace languagelayouts {

// Turns the language index into entries, ranks an entry against a typed query, and merges several
// keyboard layouts into one. The list here fixes the column order: parseIndex cuts its name
// columns by this list's size and nameIn looks names up by position in it, so the list and the
// index columns must change together. Matching compares text only after folded has run on both
// sides. merge works on its own copy of the first layout, and the unnamed namespace's helpers
// decide which keys may give way and which letters are needed.
const QStringList &indexLanguages()
{
    static const QStringList languages = {u"en"_s, u"fr"_s, u"de"_s, u"es"_s, u"pt"_s, u"it"_s, u"pl"_s};
    return languages;
}

QString Language::nameIn(const QString &language) const
{
    const qsizetype at = indexLanguages().indexOf(language);
    // "fr" is at 1 and takes names[1]; an unknown language gives -1 and falls back to column 0,
    // English. The own name is returned only when names has no entries at all.
    const QString name = names.value(at < 0 ? 0 : at);
    return name.isEmpty() ? names.value(0, ownName) : name;
}

QList<Language> parseIndex(const QByteArray &bytes)
{
    QList<Language> languages;
    const qsizetype fields = 3 + indexLanguages().size();
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        // Without this, a file with CR LF line ends would leave a CR in the last name.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Empty fields are kept by the split, so a missing name does not shift the later ones.
        const QStringList parts = line.split(u'\t');
        // With seven languages a line needs ten fields. Further fields are ignored, and an empty
        // own name is accepted.
        if (parts.size() < fields || parts[0].isEmpty() || parts[1].isEmpty())
            continue;
        languages.append({parts[0], parts[1], parts[2], parts.mid(3, indexLanguages().size())});
    }
    return languages;
}

QString folded(const QString &text)
{
    QString result;
    // Decomposing turns "é" into "e" and a combining accent, which the loop then drops.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    for (const char32_t c : decomposed.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        // Letters that carry their stroke or slash in themselves.
        switch (c) {
        case U'ł': case U'Ł': result += u'l'; continue;
        case U'ø': case U'Ø': result += u'o'; continue;
        case U'đ': case U'Đ': result += u'd'; continue;
        case U'ß': result += u"ss"_s; continue;
        case U'ʻ': case U'ʼ': case U'’': case U'‘': continue;
        case U'-': result += u'_'; continue;
        default: break;
        }
        result += QString::fromUcs4(&c, 1);
    }
    return result.toCaseFolded();
}

int matchRank(const Language &language, const QString &query)
{
    const QString wanted = folded(query.trimmed());
    if (wanted.isEmpty())
        return 1;
    const QString code = folded(language.code);
    // Nothing ranks above 3, so the names need no look.
    if (code == wanted)
        return 3;
    int rank = code.startsWith(wanted) ? 2 : 0;
    for (const QString &name : QStringList{language.ownName} + language.names) {
        const QString name_ = folded(name);
        const qsizetype at = name_.indexOf(wanted);
        if (at < 0)
            continue;
        // The start of the name or of one of its words.
        const bool wordStart = at == 0 || !name_.at(at - 1).isLetterOrNumber();
        // "yor" in "yoruba" gives 2, while "rub" follows a letter and gives 1. The maximum keeps a
        // weaker match in a later name from lowering the rank.
        rank = std::max(rank, name_ == wanted ? 3 : wordStart ? 2 : 1);
    }
    return rank;
}

namespace {

bool isLetterKey(const QString &name)
{
    return name.startsWith(u"tch"_s);
}

bool isLetterOrMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The character a caption stands for: "&&" is "&".
char32_t characterOf(const QString &caption)
{
    if (caption == u"&&"_s)
        return U'&';
    // Code points, not UTF-16 units, so a letter outside the basic plane stays whole. An empty
    // caption gives 0, and a longer one counts as its first character.
    return caption.toUcs4().value(0, 0);
}

// The other case of a letter, when it has one of a single character that
// gives the letter back.
char32_t otherCase(char32_t c)
{
    // The way back matters: dotless "ı" has the capital "I", whose small letter is "i", so "ı" is
    // returned unchanged, as having no other case.
    const char32_t upper = QChar::toUpper(c);
    if (upper != c && QChar::toLower(upper) == c)
        return upper;
    const char32_t lower = QChar::toLower(c);
    if (lower != c && QChar::toUpper(lower) == c)
        return lower;
    return c;
}

// Which keys give way first: ASCII signs (a physical keyboard has them),
// then ASCII digits, then the other signs (quotation marks, currency).
int giveWayOrder(char32_t c)
{
    if (c < 0x80 && !(c >= U'0' && c <= U'9'))
        return 0;
    if (c < 0x80)
        return 1;
    return 2;
}

} // namespace

Merged merge(const QList<layoutfile::Layout> &layouts, const QStringList &readingOrder)
{
    Merged merged;
    // No layouts give an empty keyboard that counts as fitting.
    if (layouts.isEmpty())
        return merged;
    merged.layout = layouts.front();
    QList<layoutfile::KeyCaption> &keys = merged.layout.captions;

    QSet<char32_t> offered;
    QList<qsizetype> free;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const char32_t c = characterOf(keys[i].caption);
        offered.insert(c);
        if (isLetterKey(keys[i].name))
            offered.insert(otherCase(c));
        // A key with an empty caption is not given up, nor is a letter key that holds a sign.
        if (c != 0 && !isLetterOrMark(c) && !isLetterKey(keys[i].name))
            free.append(i);
    }
    // Stable, so keys of the same class keep the order of the layout's lines. Captions "€", "7",
    // "!" give way as "!", "7", "€".
    std::stable_sort(free.begin(), free.end(), [&keys](qsizetype a, qsizetype b) {
        return giveWayOrder(characterOf(keys[a].caption)) < giveWayOrder(characterOf(keys[b].caption));
    });

    QList<char32_t> needed;
    const auto need = [&](char32_t c) {
        // Recording the letter at once keeps a later key or layout from asking for it again.
        if (!offered.contains(c)) {
            offered.insert(c);
            needed.append(c);
        }
    };
    for (qsizetype l = 1; l < layouts.size(); ++l) {
        for (const layoutfile::KeyCaption &key : layouts[l].captions) {
            const char32_t c = characterOf(key.caption);
            if (!isLetterOrMark(c))
                continue;
            // A capital on a letter key stands for both cases; on another
            // key, only for itself.
            const char32_t other = otherCase(c);
            if (isLetterKey(key.name) && other != c) {
                // The capital goes first whichever case the caption shows, so "é" and "É" both ask
                // for "É", then "é".
                need(QChar::isUpper(c) ? c : other);
                need(QChar::isUpper(c) ? other : c);
            } else {
                need(c);
            }
        }
    }
    // With three free keys and five needed letters, three are placed and the last two are reported
    // in notFitting.
    const qsizetype placed = std::min(needed.size(), free.size());
    // The letters read in their languages' order along the keyboard.
    QList<qsizetype> places = free.first(placed);
    const auto readingPlace = [&](qsizetype key) {
        const qsizetype at = readingOrder.indexOf(keys[key].name);
        // Keys that readingOrder does not name come after all named ones, in line order: with 40
        // names, key 5 sorts at 45.
        return at < 0 ? readingOrder.size() + key : at;
    };
    // Which keys are given up is settled before this sort; it only decides which letter goes on
    // which of them.
    std::sort(places.begin(), places.end(),
              [&](qsizetype a, qsizetype b) { return readingPlace(a) < readingPlace(b); });
    for (qsizetype i = 0; i < placed; ++i) {
        const char32_t c = needed[i];
        keys[places[i]].caption = c == U'&' ? u"&&"_s : QString::fromUcs4(&c, 1);
    }
    merged.notFitting = needed.mid(placed);
    return merged;
}

} // namespace languagelayouts
