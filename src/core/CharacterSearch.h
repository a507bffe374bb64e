// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Finds characters by what people call them, over every assigned Unicode
// character: the Unicode name and its aliases, CLDR short names and
// keywords in the interface language and in English, accent names ("a
// Umlaut"), a code point ("U+0142", "0x142", "142"), or the character
// itself pasted in.
//
// Matching ignores case and accents, and takes a query as words (split at
// anything that is neither letter nor digit): every word must start a word
// of one name of the character. Ranking, best first:
//   1. the pasted character, then the code point typed;
//   2. a query equal to the character's Unicode name or formal alias;
//   3. a query equal to another of its names (alias, CLDR short name,
//      accent name);
//   4. every word of the query a whole word of the name, or the query
//      equal to a CLDR keyword of the character;
//   5. some word of the query only the start of a word of the name;
//   6. a query that reads as hexadecimal letters ("cafe") only as a code
//      point.
// Within each rank, a letter in the query's case comes before the other
// case ("a Umlaut": ä before Ä), then shorter names before longer ones (a
// keyword counts as long as the character's Unicode name), then the
// Unicode name before other names, then the lower code point.
namespace charactersearch {

enum class NameKind : quint8 {
    Pasted,        // the character itself was the query
    CodePoint,     // the query was its code point
    UnicodeName,   // from ICU
    FormalAlias,   // Unicode's correction of a name, from ICU
    Alias,         // informal aliases and abbreviations of the names list
    AccentName,    // "a Umlaut"
    ShortName,     // CLDR short name
    Keyword,       // CLDR keyword
};

struct Hit {
    char32_t character = 0;
    NameKind kind = NameKind::UnicodeName;
    // The name that matched, as written ("a Umlaut", "grinning face"); for
    // a Unicode name its ICU spelling.
    QString matched;
};

struct Results {
    QList<Hit> hits;  // best first, at most the limit asked for
    qsizetype total = 0; // every character found
};

// Case and accents folded away, split into words: "Æther-Café" gives
// "æther", "cafe". UTF-8, the form the index keeps its words in.
std::vector<std::string> foldedWords(QStringView text);

// The characters a query names by code point or by being pasted, in rank
// order, with how each was named; `lettersOnlyHex` receives a code point
// that only bare hexadecimal letters name ("cafe"), ranked last.
QList<Hit> literalHits(QStringView query, char32_t *lettersOnlyHex = nullptr);

// The search data that the generator in tools/ wrote from Debian's CLDR and
// Unicode packages, compiled into the program.
QByteArray builtInData();

class CharacterIndex
{
public:
    // Reads ICU's names of every assigned character, the accent names and
    // `data` (aliases and CLDR annotations) for `language` (an ISO 639-1
    // code such as "de") and for English. A few hundred milliseconds: build
    // it when it is first needed, never at start-up.
    explicit CharacterIndex(const QString &language, const QByteArray &data = builtInData());

    const QString &language() const { return language_; }

    Results find(QStringView query, qsizetype limit) const;

    // The CLDR short name of `character` in the interface language ("Euro"
    // in German), else in English, else empty.
    QString shortName(char32_t character) const;

    // Memory held by the index, in bytes (for the benchmark).
    std::size_t memoryUse() const;
    // Characters with a name or other words to find them by.
    qsizetype characterCount() const;

private:
    struct Entry {
        quint32 characterIndex;
        quint32 firstWord;     // into entryWords_
        quint16 nameLength;    // characters of the name as written
        quint8 wordCount;
        NameKind kind;
        quint32 textIndex;     // into texts_; unused for Unicode names
    };

    // A block whose names are a common prefix and the code point
    // ("CJK UNIFIED IDEOGRAPH-4E00"): searched as one, not name by name.
    struct NumberedRange {
        char32_t first, last;
        quint32 firstWord; // the prefix's words, in entryWords_
        quint8 wordCount;
        quint16 prefixLength;
    };
    struct Candidate {
        quint64 key;
        char32_t character;
        quint32 entry; // kNoEntry for a numbered name
    };
    static constexpr quint32 kNoEntry = 0xFFFFFFFF;

    struct Builder;
    std::string_view word(quint32 id) const;
    QString text(quint32 index) const;
    QString matchedText(const Entry &entry) const;

    QString language_;
    std::vector<char32_t> characters_; // distinct characters with a name
    QHash<char32_t, quint32> characterIndex_;
    std::vector<Entry> entries_;
    std::vector<quint32> entryWords_;
    std::vector<NumberedRange> ranges_;
    // Names as written, other than Unicode names, in UTF-8.
    std::string textChars_;
    std::vector<quint32> textStart_;
    QHash<char32_t, QString> shortNames_;

    // Words, sorted once built, so that the words starting with a prefix are
    // one run of ids; each with the entries holding it.
    std::string wordChars_;
    std::vector<quint32> wordStart_; // wordCount + 1 offsets into wordChars_
    std::vector<quint32> postingStart_; // wordCount + 1 offsets into postings_
    std::vector<quint32> postings_;
};

} // namespace charactersearch
