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
// keywords, everyday names ("non-breaking space", "guillemet ouvrant",
// "Gedankenstrich") and accent names ("a Umlaut") in the interface language
// and in English, HTML entity names ("&eacute;") and TeX commands
// ("\\alpha"), a code point ("U+0142", "0x142", "142"), or the character
// itself pasted in.
//
// Matching ignores case and accents, spells œ, æ, ß and ĳ as oe, ae, ss and
// ij (and, in German, ä, ö and ü as ae, oe and ue), and takes a query as
// words (split at anything that is neither letter nor digit, so straight
// and typographic apostrophes, hyphens and spaces split alike): every word
// must start a word of one name of the character.
// A query word may also stand for: its singular ("degrees", and the
// plurals of Italian, Spanish, Portuguese and German: "gradi", "Punkte");
// two words of the names run together ("nonbreaking", "emdash"); with two
// query words, their join; a German compound in "zeichen" or "symbol" for
// its first part ("Gradzeichen"); f for ph ("paragraf"); a digit for its
// number in English or the interface language ("subscript 2", "hoch 2");
// a word for what the names say otherwise: superscript or subscript
// ("exposant", "en haut", "unten": the names say it first, so the query is
// also read with it first), ligature ("zusammen"), turned or inverted
// ("upside down", "umgedreht"), reversed ("backwards"). A fraction may be
// typed with a slash ("1/4").
// Words around the name may match nothing: a word for "sign", "symbol" or
// "currency" ("euro symbol", "signe euro"), articles and prepositions
// ("point d'exclamation à l'envers"), the word for letter, a word for a
// case ("lowercase", "majuscule", "kleines"), which also asks for that
// case, and the adjective for Greek ("griechisches"), which asks for Greek
// letters; a letter typed beside nothing but a word for its case is that
// letter in that case ("Ö groß"). A name's own word for "sign" may be left
// out ("minus" for MINUS SIGN), and so may its word for an outline, the
// plain form of a shape ("Kreis" for "weißer Kreis").
// When nothing starts with a word of five letters or more, the words one
// letter away from it (a letter added, dropped, changed or two swapped);
// when none is, for a word of eight letters or more, the words two letters
// away or spelled as it sounds ("copywrite").
// Ranking, best first:
//   1. the pasted character, then the code point typed;
//   2. a query equal to the character's Unicode name or formal alias, an
//      everyday name or an accent name;
//   3. a query equal to an HTML or TeX name typed with its "&" or "\\", or
//      one of the names above with its word for sign left out or matched
//      through a reading of a word;
//   4. a query equal to an alias of the names list, a CLDR short name, or
//      an HTML or TeX name without its mark ("alpha");
//   5. every word of the query a whole word of the name, or the query
//      equal to a CLDR keyword;
//   6. some word of the query only the start of a word of the name;
//   7. the same again, in this order, where a word of the query is one
//      letter away from the word of the name, or is read as words run
//      together of which one is only begun;
//   8. the same again where a word is two letters away or sounds alike;
//   9. a query that reads as hexadecimal letters ("cafe") only as a code
//      point.
// A name that leaves out a one-letter word of the query ("a ring") is not
// equal to it. Within each rank, what a word for a case or for Greek asked
// for comes first, then a name that holds every word as typed before one
// that leaves out words or holds a reading of a word (fewer first),
// then a letter in the query's case before the other case ("a Umlaut": ä
// before Ä; otherwise small letters, unless a short word is in capitals,
// "OE"), then in another interface language its own names before English
// ones, Unicode's names counting as English, then the more common
// character before the rarer (how many
// languages write it, whether legacy code pages hold it: see
// commonness()), then shorter names before longer ones (a keyword counts
// as long as the character's Unicode name), then by the kind of name in
// the order of NameKind, then the lower code point.
namespace charactersearch {

enum class NameKind : quint8 {
    Pasted,        // the character itself was the query
    CodePoint,     // the query was its code point
    UnicodeName,   // from ICU
    FormalAlias,   // Unicode's correction of a name, from ICU
    Alias,         // informal aliases and abbreviations of the names list
    AccentName,    // "a Umlaut"
    EverydayName,  // what people call it: "em dash", "espace insécable"
    ShortName,     // CLDR short name
    Keyword,       // CLDR keyword
    HtmlEntity,    // "&eacute;"
    TexName,       // "\\alpha"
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

// The search data compiled into the program: what the generators in tools/
// wrote from Debian's CLDR, Unicode, Python and LaTeX packages (aliases,
// annotations, commonness, HTML and TeX names), and the reviewed everyday
// names.
QByteArray builtInData();

// Whether `a` and `b` (folded words) are one letter apart: a letter added,
// dropped or changed, or two neighbours swapped.
bool oneLetterApart(std::string_view a, std::string_view b);

// How many letters `a` and `b` are apart (added, dropped, changed, or two
// neighbours swapped), or `most` + 1 when more.
int lettersApart(std::string_view a, std::string_view b, int most);

// A folded English word as it sounds, roughly: spellings of one sound made
// one ("igh" and "i", "wr" and "r"), doubled letters single, a final e
// dropped.
std::string soundKey(std::string_view word);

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

    // What `character` is called in the interface language: its first
    // everyday name there, else its CLDR short name there; empty when the
    // language has neither.
    QString localName(char32_t character) const;

    // How common `character` is, from 0 (rare) to 255: the generated
    // commonness table, else the score of its block.
    int commonness(char32_t character) const;
    // The score of the block holding `character` (a numbered name's).
    int blockCommonness(char32_t character) const;

    // Memory held by the index, in bytes (for the benchmark).
    std::size_t memoryUse() const;
    // Characters with a name or other words to find them by.
    qsizetype characterCount() const;

private:
    struct Entry {
        quint32 characterIndex;
        quint32 firstWord;     // into entryWords_
        quint16 nameLength : 15; // characters of the name as written
        // An English everyday, CLDR or accent name in another interface
        // language: after the interface language's own names.
        quint16 english : 1;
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
    struct ScoreRange {
        char32_t first, last;
        quint8 score;
    };
    struct Form;
    struct QueryWord;
    // What a query asks for beside its words.
    struct Wants {
        int letterCase = 0;       // 1 capital, -1 small, 0 either
        bool caseSaid = false;    // by a word ("majuscule"): others rank last
        bool greekSaid = false;   // "griechisches": other scripts rank last
        bool markupTyped = false; // "&" or "\\" before the name
        bool split = false;       // the words are a guess at words run together
    };
    void collect(const std::vector<QueryWord> &words, const Wants &wants, std::vector<quint64> &bestKey,
                 std::vector<quint32> &bestEntry, std::vector<quint32> &touched) const;
    // `typos`: also the words one or two letters away, when nothing else
    // is found; a caller that keeps only what the word itself finds asks
    // for none, which spares a scan of every word.
    QueryWord queryWord(const std::string &text, bool optional, bool typos = true) const;
    qint64 exactWord(std::string_view text) const;
    static constexpr quint32 kNoEntry = 0xFFFFFFFF;

    struct Builder;
    std::string_view word(quint32 id) const;
    QString text(quint32 index) const;
    QString matchedText(const Entry &entry) const;

    QString language_;
    bool englishNamesForeign_ = false; // the interface language is not English
    std::vector<char32_t> characters_; // distinct characters with a name
    QHash<char32_t, quint32> characterIndex_;
    std::vector<Entry> entries_;
    std::vector<quint32> entryWords_;
    std::vector<NumberedRange> ranges_;
    // Names as written, other than Unicode names, in UTF-8.
    std::string textChars_;
    std::vector<quint32> textStart_;
    QHash<char32_t, QString> shortNames_;
    QHash<char32_t, QString> localNames_; // in the interface language
    std::vector<ScoreRange> characterScores_, blockScores_;
    std::vector<quint8> commonness_; // per entry of characters_

    // Words, sorted once built, so that the words starting with a prefix are
    // one run of ids; each with the entries holding it.
    std::string wordChars_;
    std::vector<quint32> wordStart_; // wordCount + 1 offsets into wordChars_
    std::vector<quint32> postingStart_; // wordCount + 1 offsets into postings_
    std::vector<quint32> postings_;
    std::vector<bool> signWord_; // per word: a word for "sign" a query may leave out
    // Words of six letters or more, by their soundKey().
    std::vector<quint32> soundOrder_;
};

} // namespace charactersearch
