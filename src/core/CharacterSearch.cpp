// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterSearch.h"

#include "AccentNames.h"

#include <QFile>

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>

namespace charactersearch {
namespace {

// The variation selectors that ask for text or emoji presentation are not
// part of the character a user means.
bool isPresentationSelector(char32_t character)
{
    return character == 0xFE0E || character == 0xFE0F;
}

// A character the text can hold: assigned, and not half of a surrogate pair.
bool insertable(char32_t character)
{
    if (character > 0x10FFFF)
        return false;
    const int8_t type = u_charType(UChar32(character));
    return type != U_UNASSIGNED && type != U_SURROGATE;
}

QString icuName(char32_t character, UCharNameChoice choice)
{
    std::array<char, 128> buffer{};
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length =
        u_charName(UChar32(character), choice, buffer.data(), int32_t(buffer.size()), &error);
    if (U_FAILURE(error) || length <= 0 || length >= int32_t(buffer.size()))
        return {};
    return QString::fromLatin1(buffer.data(), length);
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The code point a query spells, when it is one: "U+0142", "u+142",
// "0x142", "\u0142", or bare hexadecimal ("142", "e9"). `bare` tells which.
std::optional<char32_t> spelledCodePoint(QStringView query, bool *bare)
{
    QStringView digits = query;
    *bare = true;
    for (QStringView prefix : {QStringView(u"U+"), QStringView(u"0x"), QStringView(u"\\u"), QStringView(u"\\U")}) {
        if (query.startsWith(prefix, Qt::CaseInsensitive)) {
            digits = query.mid(prefix.size());
            *bare = false;
            break;
        }
    }
    if (digits.isEmpty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    const char32_t value = char32_t(digits.toUInt(nullptr, 16));
    if (!insertable(value))
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> foldedWords(QStringView text)
{
    const QString folded = text.toString().normalized(QString::NormalizationForm_D).toCaseFolded();
    std::vector<std::string> words;
    QString current;
    auto flush = [&] {
        if (!current.isEmpty())
            words.push_back(current.toStdString());
        current.clear();
    };
    for (qsizetype i = 0; i < folded.size(); ++i) {
        char32_t c = folded[i].unicode();
        if (folded[i].isHighSurrogate() && i + 1 < folded.size() && folded[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(folded[i], folded[i + 1]);
            ++i;
        }
        const auto category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue; // accents are ignored
        if (QChar::isLetterOrNumber(c))
            current.append(QString::fromUcs4(&c, 1));
        else
            flush();
    }
    flush();
    return words;
}

QList<Hit> literalHits(QStringView query, char32_t *lettersOnlyHex)
{
    QList<Hit> hits;
    if (lettersOnlyHex)
        *lettersOnlyHex = 0;
    const QString trimmed = query.trimmed().toString();
    if (trimmed.isEmpty())
        return hits;
    auto add = [&hits](char32_t character, NameKind kind) {
        for (const Hit &hit : std::as_const(hits))
            if (hit.character == character)
                return;
        hits.append({character, kind, {}});
    };

    // The character itself, pasted; a few characters pasted together (no
    // ASCII letter or digit among them, so not a word) give each of them.
    QList<uint> pasted = trimmed.normalized(QString::NormalizationForm_C).toUcs4();
    pasted.removeIf([](uint c) { return isPresentationSelector(c); });
    const bool oneCharacter = pasted.size() == 1;
    const bool severalSymbols = pasted.size() > 1 && pasted.size() <= 16 && std::none_of(pasted.begin(), pasted.end(), [](uint c) {
        return c < 0x80 && (QChar::isLetterOrNumber(c) || c == u' ');
    });
    if (oneCharacter || severalSymbols)
        for (uint c : std::as_const(pasted))
            if (insertable(c) && !QChar::isSpace(c))
                add(c, NameKind::Pasted);

    bool bare = false;
    if (const auto spelled = spelledCodePoint(trimmed, &bare)) {
        const bool lettersOnly = bare && std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
        if (!lettersOnly)
            add(*spelled, NameKind::CodePoint);
        else if (lettersOnlyHex && !oneCharacter)
            *lettersOnlyHex = *spelled;
    }
    return hits;
}

QByteArray builtInData()
{
    QFile file(QStringLiteral(":/search/charactersearch.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Gathers names and words, then sorts the words and files every entry
// under each of its words.
struct CharacterIndex::Builder {
    CharacterIndex &index;
    std::unordered_map<std::string, quint32> ids;
    std::vector<std::string> words;
    // Length of each character's Unicode name, for ranking its keywords.
    std::vector<quint16> unicodeNameLength;

    quint32 characterIndexOf(char32_t character)
    {
        auto it = index.characterIndex_.constFind(character);
        if (it != index.characterIndex_.constEnd())
            return it.value();
        const quint32 next = quint32(index.characters_.size());
        index.characters_.push_back(character);
        index.characterIndex_.insert(character, next);
        return next;
    }

    quint32 wordId(std::string &&word)
    {
        auto [it, added] = ids.try_emplace(std::move(word), quint32(words.size()));
        if (added)
            words.push_back(it->first);
        return it->second;
    }

    void addEntry(char32_t character, NameKind kind, const QString &text, std::vector<std::string> &&entryWords)
    {
        if (entryWords.empty() || entryWords.size() > 255 || !insertable(character))
            return;
        Entry entry{};
        entry.characterIndex = characterIndexOf(character);
        entry.firstWord = quint32(index.entryWords_.size());
        entry.wordCount = quint8(entryWords.size());
        entry.nameLength = quint16(std::min<qsizetype>(text.size(), 0xFFFF));
        entry.kind = kind;
        if (unicodeNameLength.size() <= entry.characterIndex)
            unicodeNameLength.resize(entry.characterIndex + 1, 0);
        // A keyword stands for the whole character: "sign" ranks the
        // characters it belongs to by their names, as a word of them would.
        if (kind == NameKind::UnicodeName)
            unicodeNameLength[entry.characterIndex] = entry.nameLength;
        else if (kind == NameKind::Keyword)
            entry.nameLength = std::max(entry.nameLength, unicodeNameLength[entry.characterIndex]);
        if (kind != NameKind::UnicodeName) {
            entry.textIndex = quint32(index.textStart_.size());
            index.textStart_.push_back(quint32(index.textChars_.size()));
            index.textChars_ += text.toStdString();
        }
        for (std::string &w : entryWords)
            index.entryWords_.push_back(wordId(std::move(w)));
        index.entries_.push_back(entry);
    }

    // ICU's names are upper-case ASCII words between spaces and hyphens.
    static std::vector<std::string> asciiWords(const QString &name)
    {
        std::vector<std::string> result;
        std::string current;
        for (QChar c : name) {
            const char ch = char(c.unicode());
            if (ch == ' ' || ch == '-') {
                if (!current.empty())
                    result.push_back(std::move(current));
                current.clear();
            } else {
                current.push_back(ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch);
            }
        }
        if (!current.empty())
            result.push_back(std::move(current));
        return result;
    }

    // A name that is a prefix and the code point, "-4E00": the prefix.
    static QStringView numberedPrefix(const QString &name, char32_t c)
    {
        const QString suffix = u'-' + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        return name.endsWith(suffix) ? QStringView(name).chopped(suffix.size()) : QStringView();
    }

    void addIcuNames()
    {
        QString rangePrefix;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (u_charType(UChar32(c)) == U_UNASSIGNED)
                continue;
            const QString name = icuName(c, U_UNICODE_CHAR_NAME);
            const QStringView prefix = numberedPrefix(name, c);
            if (!prefix.isEmpty()) {
                NumberedRange *range = index.ranges_.empty() ? nullptr : &index.ranges_.back();
                if (range && range->last + 1 == c && prefix == rangePrefix) {
                    range->last = c;
                } else {
                    rangePrefix = prefix.toString();
                    NumberedRange added{c, c, quint32(index.entryWords_.size()), 0, quint16(prefix.size())};
                    for (std::string &w : asciiWords(rangePrefix))
                        index.entryWords_.push_back(wordId(std::move(w)));
                    added.wordCount = quint8(index.entryWords_.size() - added.firstWord);
                    index.ranges_.push_back(added);
                }
            } else if (!name.isEmpty()) {
                addEntry(c, NameKind::UnicodeName, name, asciiWords(name));
            }
            const QString alias = icuName(c, U_CHAR_NAME_ALIAS);
            if (!alias.isEmpty())
                addEntry(c, NameKind::FormalAlias, alias, asciiWords(alias));
        }
    }

    // The generator's sections: "[aliases]" (HEX, names) and "[cldr xx]"
    // (HEX, short name, keywords), one character a line.
    void addData(const QByteArray &data, const QString &language)
    {
        enum class Section { Skip, Aliases, Cldr } section = Section::Skip;
        bool interfaceLanguage = false;
        for (const QByteArray &line : data.split('\n')) {
            if (line.isEmpty() || line.front() == '#')
                continue;
            if (line.front() == '[') {
                const QByteArray name = line.sliced(1, line.size() - 2);
                section = Section::Skip;
                if (name == "aliases") {
                    section = Section::Aliases;
                } else if (name.startsWith("cldr ")) {
                    const QString code = QString::fromLatin1(name.sliced(5));
                    interfaceLanguage = code == language;
                    if (code == u"en" || interfaceLanguage)
                        section = Section::Cldr;
                }
                continue;
            }
            if (section == Section::Skip)
                continue;
            const QList<QByteArray> fields = line.split('\t');
            bool ok = false;
            const char32_t character = char32_t(fields.front().toUInt(&ok, 16));
            if (!ok || fields.size() < 2)
                continue;
            if (section == Section::Aliases) {
                for (const QByteArray &alias : fields[1].split('|')) {
                    const QString text = QString::fromUtf8(alias);
                    addEntry(character, NameKind::Alias, text, foldedWords(text));
                }
                continue;
            }
            const QString shortName = QString::fromUtf8(fields[1]);
            if (!shortName.isEmpty()) {
                addEntry(character, NameKind::ShortName, shortName, foldedWords(shortName));
                if (interfaceLanguage || !index.shortNames_.contains(character))
                    index.shortNames_.insert(character, shortName);
            }
            if (fields.size() > 2 && !fields[2].isEmpty())
                for (const QByteArray &keyword : fields[2].split('|')) {
                    const QString text = QString::fromUtf8(keyword);
                    addEntry(character, NameKind::Keyword, text, foldedWords(text));
                }
        }
    }

    void addAccentNames(const QString &language)
    {
        for (const accentnames::AccentName &name : accentnames::namesFor(language))
            addEntry(name.character, NameKind::AccentName, name.name, foldedWords(name.name));
    }

    void finish()
    {
        // Sorted words: those sharing a prefix are one run of ids.
        std::vector<quint32> order(words.size());
        for (quint32 i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [this](quint32 a, quint32 b) { return words[a] < words[b]; });
        std::vector<quint32> newId(words.size());
        index.wordStart_.reserve(words.size() + 1);
        for (quint32 i = 0; i < order.size(); ++i) {
            newId[order[i]] = i;
            index.wordStart_.push_back(quint32(index.wordChars_.size()));
            index.wordChars_ += words[order[i]];
        }
        index.wordStart_.push_back(quint32(index.wordChars_.size()));
        for (quint32 &id : index.entryWords_)
            id = newId[id];

        // Every entry under each of its words.
        index.postingStart_.assign(words.size() + 1, 0);
        for (const Entry &entry : index.entries_)
            for (quint32 k = 0; k < entry.wordCount; ++k)
                ++index.postingStart_[index.entryWords_[entry.firstWord + k] + 1];
        for (std::size_t i = 1; i < index.postingStart_.size(); ++i)
            index.postingStart_[i] += index.postingStart_[i - 1];
        index.postings_.resize(index.postingStart_.back());
        std::vector<quint32> fill(index.postingStart_.begin(), index.postingStart_.end() - 1);
        for (quint32 e = 0; e < index.entries_.size(); ++e) {
            const Entry &entry = index.entries_[e];
            for (quint32 k = 0; k < entry.wordCount; ++k)
                index.postings_[fill[index.entryWords_[entry.firstWord + k]]++] = e;
        }
        index.entries_.shrink_to_fit();
        index.entryWords_.shrink_to_fit();
        index.characters_.shrink_to_fit();
        index.wordChars_.shrink_to_fit();
        index.textChars_.shrink_to_fit();
        index.textStart_.shrink_to_fit();
    }
};

CharacterIndex::CharacterIndex(const QString &language, const QByteArray &data)
    : language_(language)
{
    Builder builder{*this, {}, {}, {}};
    builder.addIcuNames();
    builder.addData(data, language);
    builder.addAccentNames(QStringLiteral("en"));
    if (language != u"en")
        builder.addAccentNames(language);
    builder.finish();
}

std::string_view CharacterIndex::word(quint32 id) const
{
    return std::string_view(wordChars_).substr(wordStart_[id], wordStart_[id + 1] - wordStart_[id]);
}

QString CharacterIndex::text(quint32 index) const
{
    const quint32 end = index + 1 < textStart_.size() ? textStart_[index + 1] : quint32(textChars_.size());
    return QString::fromUtf8(textChars_.data() + textStart_[index], end - textStart_[index]);
}

QString CharacterIndex::matchedText(const Entry &entry) const
{
    if (entry.kind == NameKind::UnicodeName)
        return icuName(characters_[entry.characterIndex], U_UNICODE_CHAR_NAME);
    return text(entry.textIndex);
}

QString CharacterIndex::shortName(char32_t character) const
{
    return shortNames_.value(character);
}

qsizetype CharacterIndex::characterCount() const
{
    qsizetype count = qsizetype(characters_.size());
    for (const NumberedRange &range : ranges_)
        count += qsizetype(range.last - range.first) + 1;
    return count;
}

std::size_t CharacterIndex::memoryUse() const
{
    std::size_t bytes = characters_.capacity() * sizeof(char32_t) + entries_.capacity() * sizeof(Entry)
                        + entryWords_.capacity() * 4 + wordChars_.capacity() + wordStart_.capacity() * 4
                        + postingStart_.capacity() * 4 + postings_.capacity() * 4;
    // Hash nodes: key, value and about two pointers of bookkeeping each.
    bytes += std::size_t(characterIndex_.size()) * (sizeof(char32_t) + 4 + 16);
    bytes += textChars_.capacity() + textStart_.capacity() * 4 + ranges_.capacity() * sizeof(NumberedRange);
    for (auto it = shortNames_.cbegin(); it != shortNames_.cend(); ++it)
        bytes += 48 + std::size_t(it.value().size()) * 2;
    return bytes;
}

Results CharacterIndex::find(QStringView query, qsizetype limit) const
{
    Results results;
    char32_t lettersOnlyHex = 0;
    QList<Hit> literal = literalHits(query, &lettersOnlyHex);

    // Each query word: the run of words it starts, and the word equal to it.
    struct QueryWord {
        quint32 first = 0, last = 0; // [first, last)
        qint64 exact = -1;
        std::string text;
    };
    const std::vector<std::string> words = foldedWords(query);
    std::vector<QueryWord> runs;
    const quint32 wordTotal = quint32(wordStart_.size() - 1);
    for (const std::string &w : words) {
        QueryWord run;
        run.text = w;
        quint32 lo = 0, hi = wordTotal;
        while (lo < hi) { // first word not below w
            const quint32 mid = (lo + hi) / 2;
            if (word(mid) < w)
                lo = mid + 1;
            else
                hi = mid;
        }
        run.first = lo;
        hi = wordTotal;
        while (lo < hi) { // first word after those starting with w
            const quint32 mid = (lo + hi) / 2;
            if (word(mid).substr(0, w.size()) <= w)
                lo = mid + 1;
            else
                hi = mid;
        }
        run.last = lo;
        if (run.first < run.last && word(run.first) == w)
            run.exact = run.first;
        runs.push_back(run);
    }

    // A letter typed alone says which case the user wants.
    int wantedCase = 0; // 1 upper, -1 lower
    for (QStringView part : query.split(u' ', Qt::SkipEmptyParts))
        if (part.size() == 1 && part.front().isLetter() && part.front().isUpper() != part.front().isLower()) {
            wantedCase = part.front().isUpper() ? 1 : -1;
            break;
        }
    auto caseKey = [wantedCase](char32_t character) -> quint64 {
        if (wantedCase == 0)
            return 0;
        const bool wrong = wantedCase > 0 ? u_isULowercase(UChar32(character)) : u_isUUppercase(UChar32(character));
        return wrong ? 1 : 0;
    };
    // Smaller is better: rank, case, name length, kind.
    auto makeKey = [](quint64 rank, quint64 wrongCase, quint64 length, NameKind kind) {
        return rank << 28 | wrongCase << 27 | std::min<quint64>(length, 0xFFFF) << 8 | quint64(kind);
    };

    std::vector<Candidate> found;
    const bool allFound = !runs.empty() && std::none_of(runs.cbegin(), runs.cend(), [](const QueryWord &run) {
        return run.first == run.last;
    });
    if (allFound) {
        // Walk the entries of the rarest query word and check the others.
        std::size_t driver = 0;
        for (std::size_t i = 1; i < runs.size(); ++i)
            if (postingStart_[runs[i].last] - postingStart_[runs[i].first]
                < postingStart_[runs[driver].last] - postingStart_[runs[driver].first])
                driver = i;
        std::vector<quint64> bestKey(characters_.size(), ~quint64(0));
        std::vector<quint32> bestEntry(characters_.size(), 0);
        std::vector<quint32> touched;
        for (quint32 p = postingStart_[runs[driver].first]; p < postingStart_[runs[driver].last]; ++p) {
            const quint32 e = postings_[p];
            const Entry &entry = entries_[e];
            const quint32 *ids = entryWords_.data() + entry.firstWord;
            bool matched = true;
            bool allWhole = true;
            for (const QueryWord &run : runs) {
                bool prefix = false, whole = false;
                for (quint32 k = 0; k < entry.wordCount && !whole; ++k) {
                    if (ids[k] >= run.first && ids[k] < run.last) {
                        prefix = true;
                        whole = qint64(ids[k]) == run.exact;
                    }
                }
                if (!prefix) {
                    matched = false;
                    break;
                }
                allWhole = allWhole && whole;
            }
            if (!matched)
                continue;
            bool equal = allWhole && entry.wordCount == runs.size();
            for (std::size_t k = 0; equal && k < runs.size(); ++k)
                equal = qint64(ids[k]) == runs[k].exact;
            quint64 rank = allWhole ? 3 : 4;
            if (equal)
                rank = entry.kind == NameKind::UnicodeName || entry.kind == NameKind::FormalAlias ? 0
                       : entry.kind == NameKind::Keyword                                         ? 3
                                                                                                 : 1;
            const char32_t character = characters_[entry.characterIndex];
            const quint64 key = makeKey(rank, caseKey(character), entry.nameLength, entry.kind);
            quint64 &slot = bestKey[entry.characterIndex];
            if (slot == ~quint64(0))
                touched.push_back(entry.characterIndex);
            if (key < slot) {
                slot = key;
                bestEntry[entry.characterIndex] = e;
            }
        }
        found.reserve(touched.size());
        for (quint32 c : touched)
            found.push_back({bestKey[c], characters_[c], bestEntry[c]});
    }

    // Characters named literally come first and only once.
    auto isLiteral = [&literal](char32_t character) {
        return std::any_of(literal.cbegin(), literal.cend(), [character](const Hit &hit) { return hit.character == character; });
    };

    // Numbered names: every query word starts a word of the prefix, but for
    // at most one that is hexadecimal and starts the code point.
    qsizetype numbered = 0;
    for (const NumberedRange &range : ranges_) {
        if (runs.empty())
            break;
        const quint32 *ids = entryWords_.data() + range.firstWord;
        bool matched = true, allWhole = true, anyWord = false;
        bool inOrder = runs.size() == std::size_t(range.wordCount) + 1;
        const QueryWord *hex = nullptr;
        for (std::size_t i = 0; i < runs.size() && matched; ++i) {
            const QueryWord &run = runs[i];
            bool prefix = false, whole = false;
            for (quint32 k = 0; k < range.wordCount && !whole; ++k)
                if (ids[k] >= run.first && ids[k] < run.last) {
                    prefix = true;
                    whole = qint64(ids[k]) == run.exact;
                }
            if (prefix) {
                anyWord = true;
                allWhole = allWhole && whole;
                inOrder = inOrder && i < range.wordCount && qint64(ids[i]) == run.exact;
            } else if (!hex && run.text.size() <= 5
                       && std::all_of(run.text.begin(), run.text.end(), [](char c) { return std::isxdigit(uchar(c)); })) {
                hex = &run;
            } else {
                matched = false;
            }
        }
        // A code point alone is a literal query, not a name.
        if (!matched || !anyWord)
            continue;
        // The code points of the range whose number, as the name writes it
        // (four digits, or five above FFFF), starts with the hex word.
        char32_t first = range.first, last = range.last;
        int digits = range.first > 0xFFFF ? 5 : 4;
        bool hexWhole = false;
        if (hex) {
            const int typed = int(hex->text.size());
            if (typed > digits)
                continue;
            const char32_t value = char32_t(std::stoul(hex->text, nullptr, 16));
            const int shift = 4 * (digits - typed);
            first = std::max<char32_t>(first, value << shift);
            last = std::min<char32_t>(last, ((value + 1) << shift) - 1);
            if (first > last)
                continue;
            hexWhole = typed == digits;
            inOrder = inOrder && hex == &runs.back();
        }
        const bool whole = allWhole && (!hex || hexWhole);
        const quint64 rank = whole && inOrder && hex ? 0 : whole ? 3 : 4;
        const quint64 key = makeKey(rank, 0, quint64(range.prefixLength) + 1 + digits, NameKind::UnicodeName);
        numbered += qsizetype(last - first) + 1;
        for (const Hit &hit : std::as_const(literal))
            numbered -= hit.character >= first && hit.character <= last ? 1 : 0;
        // Within the range the code point decides: its first few suffice.
        for (char32_t c = first; c <= last && c - first < char32_t(std::max<qsizetype>(limit, 0)); ++c)
            found.push_back({key, c, kNoEntry});
    }

    std::erase_if(found, [&](const Candidate &candidate) {
        return isLiteral(candidate.character) || candidate.character == lettersOnlyHex;
    });
    const bool hexLast = lettersOnlyHex != 0 && !isLiteral(lettersOnlyHex);
    // Every numbered character counts, not only those kept as candidates.
    const auto numberedKept = std::count_if(found.cbegin(), found.cend(), [](const Candidate &candidate) {
        return candidate.entry == kNoEntry;
    });
    results.total = literal.size() + qsizetype(found.size()) - numberedKept + numbered + (hexLast ? 1 : 0);

    auto byKey = [](const Candidate &a, const Candidate &b) {
        return a.key != b.key ? a.key < b.key : a.character < b.character;
    };
    const qsizetype room = std::max<qsizetype>(0, limit - literal.size());
    const auto middle = found.begin() + std::min<qsizetype>(room, qsizetype(found.size()));
    std::partial_sort(found.begin(), middle, found.end(), byKey);

    results.hits = literal.mid(0, limit);
    for (Hit &hit : results.hits) {
        hit.matched = icuName(hit.character, U_UNICODE_CHAR_NAME);
        if (hit.matched.isEmpty())
            hit.matched = icuName(hit.character, U_EXTENDED_CHAR_NAME);
    }
    for (auto it = found.begin(); it != middle; ++it) {
        if (it->entry == kNoEntry)
            results.hits.append({it->character, NameKind::UnicodeName, icuName(it->character, U_UNICODE_CHAR_NAME)});
        else
            results.hits.append({it->character, entries_[it->entry].kind, matchedText(entries_[it->entry])});
    }
    if (hexLast && results.hits.size() < limit)
        results.hits.append({lettersOnlyHex, NameKind::CodePoint, icuName(lettersOnlyHex, U_UNICODE_CHAR_NAME)});
    return results;
}

} // namespace charactersearch
