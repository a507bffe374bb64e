// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterSearch.h"

#include "AccentNames.h"

#include <QFile>
#include <QSet>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// The letters people type as two (after case folding): œ as oe, æ as ae,
// ß as ss, ĳ as ij.
const char *letterSpelling(char32_t c)
{
    switch (c) {
    case 0x0153: return "oe";
    case 0x00E6: return "ae";
    case 0x00DF: case 0x1E9E: return "ss";
    case 0x0133: return "ij";
    default: return nullptr;
    }
}

// The letters above, each with the spelling it gets as a name of its own.
constexpr struct { char32_t character; const char16_t *name; } kSpelledLetters[] = {
    {0x0153, u"oe"}, {0x0152, u"OE"}, {0x00E6, u"ae"}, {0x00C6, u"AE"},
    {0x00DF, u"ss"}, {0x1E9E, u"SS"}, {0x0133, u"ij"}, {0x0132, u"IJ"},
};

// German writes ä, ö and ü as ae, oe and ue where they cannot be typed.
constexpr struct {
    char32_t character;
    const char16_t *name;
} kGermanSpellings[] = {
    {0x00E4, u"ae"}, {0x00C4, u"AE"}, {0x00F6, u"oe"}, {0x00D6, u"OE"}, {0x00FC, u"ue"}, {0x00DC, u"UE"},
};

// The words for "sign" or "symbol" in the interface languages, folded:
// beside other words they may stand for nothing ("euro symbol", "signe
// euro", "Copyright-Zeichen"), since the names rarely say them.
constexpr std::string_view kSignWords[] = {"sign", "symbol", "signe", "symbole", "zeichen", "signo", "simbolo",
                                           "sinal", "segno", "znak"};

// Words for "currency" say no more than "sign" beside a currency's name
// ("euro currency", "Währung Yen").
constexpr std::string_view kCurrencyWords[] = {"currency", "devise", "monnaie", "wahrung",
                                               "moneda",   "moeda",  "valuta",  "waluta"};

bool isSignWord(std::string_view word)
{
    return std::find(std::begin(kSignWords), std::end(kSignWords), word) != std::end(kSignWords);
}

bool isCurrencyWord(std::string_view word)
{
    return std::find(std::begin(kCurrencyWords), std::end(kCurrencyWords), word) != std::end(kCurrencyWords);
}

// Nor do words for a fraction beside its number ("fraction un demi") or
// for an emoji beside what it shows ("heart emoji").
constexpr std::string_view kKindWords[] = {"fraction", "bruch",  "fraccion", "fracao",
                                           "frazione", "ulamek", "emoji",    "emoticon"};

bool isKindWord(std::string_view word)
{
    return std::find(std::begin(kKindWords), std::end(kKindWords), word) != std::end(kKindWords);
}

// Of those, the words for "sign" that a name may say and a query leave out
// ("minus" for "MINUS SIGN"); not "symbol", which names pictures ("DASH
// SYMBOL" is no dash).
bool isLeftOutSignWord(std::string_view word)
{
    return isSignWord(word) && word.find("symb") == std::string_view::npos && word != "simbolo";
}

// The names call a shape drawn in outline, its plain form, "white" ("WHITE
// CIRCLE", "weißer Kreis"): a query may leave that out too ("Kreis").
constexpr std::string_view kPlainShapeWords[] = {"white", "weiss", "weisse", "weisser", "weisses", "weissen",
                                                 "blanc", "blanche"};

bool isPlainShapeWord(std::string_view word)
{
    return std::find(std::begin(kPlainShapeWords), std::end(kPlainShapeWords), word) != std::end(kPlainShapeWords);
}

// German compounds end in them: "Gradzeichen", "Eurosymbol" name the sign
// of their first part.
constexpr std::string_view kCompoundEnds[] = {"zeichen", "symbol"};

// Words of a language that a query may hold around the name, folded: its
// articles and prepositions ("point d'exclamation à l'envers", "Kreuz für
// gestorben"), its word for a letter, the words that ask for a letter's case ("delta majuscule",
// "kleines Sigma": +1 capital, -1 small) and the adjective for Greek
// ("griechisches My"). English ones count in every language, since the
// English names are searched in every language.
struct QueryWords {
    std::string_view language;
    std::initializer_list<std::string_view> fillers;
    std::initializer_list<std::string_view> capitals;
    std::initializer_list<std::string_view> smalls;
    std::initializer_list<std::string_view> greek;
};

const QueryWords kQueryWords[] = {
    {"en",
     {"a", "an", "the", "of", "for", "on", "it", "over", "above", "in", "inside"},
     {"capital", "uppercase", "caps"},
     {"small", "lowercase"},
     {"greek"}},
    {"fr",
     {"de", "d", "du", "des", "la", "le", "l", "les", "a", "au", "aux", "un", "une", "pour", "lettre", "avec", "dessus", "haut", "en",
      "petit", "petite", "petits", "petites"},
     {"majuscule", "majuscules", "capitale"},
     {"minuscule", "minuscules"},
     {"grec", "grecque"}},
    {"de",
     {"der", "die", "das", "den", "dem", "des", "ein", "eine", "einer", "eines", "fur", "von", "vom", "zum", "zur",
      "aus", "nach", "buchstabe", "oben", "drauf", "darauf", "daruber"},
     {"gross", "grosse", "grosser", "grosses", "grossen", "grossbuchstabe", "versal"},
     {"klein", "kleine", "kleiner", "kleines", "kleinen", "kleinbuchstabe"},
     {"griechisch", "griechische", "griechischer", "griechisches", "griechischen"}},
    {"es",
     {"de", "del", "la", "el", "los", "las", "un", "una", "para", "letra"},
     {"mayuscula", "mayusculas"},
     {"minuscula", "minusculas"},
     {"griego", "griega"}},
    {"pt",
     {"de", "do", "da", "dos", "das", "o", "a", "os", "as", "um", "uma", "para", "letra"},
     {"maiuscula", "maiusculas"},
     {"minuscula", "minusculas"},
     {"grego", "grega"}},
    {"it",
     {"di", "del", "della", "dei", "delle", "il", "lo", "la", "le", "i", "gli", "un", "una", "per", "lettera"},
     {"maiuscola", "maiuscole"},
     {"minuscola", "minuscole"},
     {"greco", "greca"}},
    {"pl",
     {"do", "dla", "na", "ze", "litera"},
     {"wielka", "wielkie", "duza", "duze"},
     {"mała", "małe"},
     {"grecka", "greckie"}},
};

bool listed(std::initializer_list<std::string_view> words, std::string_view word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// What a query word is beside the name, in `language` or English.
enum class QueryWordRole { Name, Filler, Capital, Small, Greek };

QueryWordRole roleOf(std::string_view word, QStringView language)
{
    for (const QueryWords &words : kQueryWords) {
        if (words.language != "en"
            && QLatin1StringView(words.language.data(), qsizetype(words.language.size())) != language)
            continue;
        if (listed(words.fillers, word))
            return QueryWordRole::Filler;
        if (listed(words.capitals, word))
            return QueryWordRole::Capital;
        if (listed(words.smalls, word))
            return QueryWordRole::Small;
        if (listed(words.greek, word))
            return QueryWordRole::Greek;
    }
    return QueryWordRole::Name;
}

// Words of a language that stand for words of the English names, folded.
const struct {
    std::string_view language;
    std::initializer_list<std::string_view> words;
    std::initializer_list<std::string_view> readings;
} kSaidAs[] = {
    {"en", {"superscript"}, {"modifier"}},
    {"fr", {"exposant", "exposants"}, {"superscript", "modifier"}},
    {"de", {"hochgestellt", "hochgestellte", "hochgestellter", "hochgestelltes"}, {"superscript", "modifier"}},
    // Where it sits: "petit 2 en haut", "kleine 2 unten".
    {"fr", {"haut"}, {"superscript", "exposant"}},
    {"fr", {"bas"}, {"subscript", "indice"}},
    {"de", {"oben"}, {"superscript", "hochgestellt", "hochgestellte"}},
    {"de", {"unten", "tief", "tiefgestellt", "tiefgestellte", "tiefgestellter", "tiefgestelltes"},
     {"subscript", "tiefgestellt", "tiefgestellte"}},
    {"en", {"together", "joined"}, {"ligature"}},
    // Drawn the other way: "upside down e" is TURNED E, "backwards p"
    // REVERSED P.
    {"en", {"upside"}, {"turned", "inverted"}},
    {"en", {"backwards", "backward", "mirrored"}, {"reversed"}},
    {"fr", {"envers", "renverse", "renversee"}, {"turned", "inverted"}},
    {"de", {"umgedreht", "umgedrehtes", "umgedrehte", "umgekehrt", "umgekehrtes", "umgekehrte"}, {"turned", "inverted"}},
    {"fr", {"attache", "attaches", "colle", "colles", "lies"}, {"ligature"}},
    {"de", {"zusammen", "zusammengeschrieben", "verbunden"}, {"ligatur", "ligature"}},
};

// The digits and numbers that names spell out: "subscript 2" is "subscript
// two", "hoch 2" "hoch zwei"; in English up to twenty (circled numbers),
// in the other languages up to ten. Folded.
constexpr std::string_view kNumberWords[] = {"zero",     "one",      "two",      "three",   "four",    "five",
                                             "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                             "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                             "eighteen", "nineteen", "twenty"};
const struct {
    std::string_view language;
    std::array<std::string_view, 11> words;
} kLocalNumberWords[] = {
    {"fr", {"zero", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix"}},
    {"de", {"null", "eins", "zwei", "drei", "vier", "funf", "sechs", "sieben", "acht", "neun", "zehn"}},
    {"es", {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez"}},
    {"pt", {"zero", "um", "dois", "tres", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez"}},
    {"it", {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci"}},
    {"pl", {"zero", "jeden", "dwa", "trzy", "cztery", "piec", "szesc", "siedem", "osiem", "dziewiec", "dziesiec"}},
};

} // namespace

bool oneLetterApart(std::string_view a, std::string_view b)
{
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() > 1 || a == b)
        return false;
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i])
        ++i;
    if (a.size() != b.size()) // one letter more in a
        return a.substr(i + 1) == b.substr(i);
    if (a.substr(i + 1) == b.substr(i + 1)) // one letter changed
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

int lettersApart(std::string_view a, std::string_view b, int most)
{
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() > std::size_t(most))
        return most + 1;
    // Edit distance with neighbours swapped counting as one, over three
    // rows, given up once a whole row is beyond `most`.
    const std::size_t n = b.size();
    std::vector<int> before(n + 1), previous(n + 1), current(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        previous[j] = int(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int smallest = current[0];
        for (std::size_t j = 1; j <= n; ++j) {
            int cost = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                cost = std::min(cost, before[j - 2] + 1);
            current[j] = cost;
            smallest = std::min(smallest, cost);
        }
        if (smallest > most)
            return most + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[n], most + 1);
}

std::string soundKey(std::string_view word)
{
    // English spellings of one sound, the first of each pair written for
    // the second: "copywrite" and "copyright" are both "copyrit".
    static constexpr std::pair<std::string_view, std::string_view> kSounds[] = {
        {"igh", "i"}, {"wr", "r"}, {"ph", "f"}, {"ck", "k"}, {"ght", "t"}, {"y", "i"},
    };
    std::string key;
    for (std::size_t i = 0; i < word.size();) {
        bool replaced = false;
        for (const auto &[spelling, sound] : kSounds)
            if (word.substr(i, spelling.size()) == spelling) {
                key += sound;
                i += spelling.size();
                replaced = true;
                break;
            }
        if (!replaced)
            key += word[i++];
    }
    // A doubled letter and a silent e at the end are not heard.
    key.erase(std::unique(key.begin(), key.end()), key.end());
    if (key.size() > 3 && key.back() == 'e')
        key.pop_back();
    return key;
}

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
        if (const char *spelled = letterSpelling(c))
            current.append(QLatin1StringView(spelled));
        else if (QChar::isLetterOrNumber(c))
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
    QByteArray data;
    for (const char16_t *name : {u":/search/charactersearch.txt", u":/search/commonness.txt",
                                 u":/search/markup-names.txt", u":/search/everyday-names.txt"}) {
        QFile file(QString::fromUtf16(name));
        if (file.open(QIODevice::ReadOnly))
            data += file.readAll();
        if (!data.endsWith('\n'))
            data += '\n';
    }
    return data;
}

// Gathers names and words, then sorts the words and files every entry
// under each of its words.
struct CharacterIndex::Builder {
    CharacterIndex &index;
    std::unordered_map<std::string, quint32> ids;
    std::vector<std::string> words;
    // Length of each character's Unicode name, for ranking its keywords.
    std::vector<quint16> unicodeNameLength;
    // CLDR short names in the interface language, for localName.
    QHash<char32_t, QString> cldrLocalNames;
    // The names being added are English ones in another interface language.
    bool english = false;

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
        entry.nameLength = quint16(std::min<qsizetype>(text.size(), 0x7FFF));
        entry.english = english ? 1 : 0;
        entry.kind = kind;
        if (unicodeNameLength.size() <= entry.characterIndex)
            unicodeNameLength.resize(entry.characterIndex + 1, 0);
        // A keyword stands for the whole character: "sign" ranks the
        // characters it belongs to by their names, as a word of them would.
        if (kind == NameKind::UnicodeName)
            unicodeNameLength[entry.characterIndex] = entry.nameLength;
        else if (kind == NameKind::Keyword)
            entry.nameLength = std::max<quint16>(entry.nameLength, unicodeNameLength[entry.characterIndex]);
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

    // A fraction as people type it with a slash: "1/4" for ¼.
    void addFraction(char32_t c, const QString &name)
    {
        if (!name.contains(u"FRACTION"))
            return;
        const double value = u_getNumericValue(UChar32(c));
        if (value == U_NO_NUMERIC_VALUE || value <= 0 || value == std::floor(value))
            return;
        for (int denominator = 2; denominator <= 16; ++denominator) {
            const double numerator = value * denominator;
            if (std::abs(numerator - std::round(numerator)) < 1e-9) {
                const QString text = QStringLiteral("%1/%2").arg(qRound(numerator)).arg(denominator);
                addEntry(c, NameKind::Alias, text, foldedWords(text));
                return;
            }
        }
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
                addFraction(c, name);
            }
            const QString alias = icuName(c, U_CHAR_NAME_ALIAS);
            if (!alias.isEmpty())
                addEntry(c, NameKind::FormalAlias, alias, asciiWords(alias));
        }
    }

    // The sections of the data: "[aliases]" (HEX, names), "[cldr xx]" (HEX,
    // short name, keywords), "[html]" and "[tex]" (HEX, names),
    // "[everyday]" (HEX, language, names, source), one character a line;
    // and the commonness table, "[blocks]" (FIRST LAST SCORE) and
    // "[characters]" (HEX or HEX-HEX, SCORE).
    void addData(const QByteArray &data, const QString &language)
    {
        enum class Section { Skip, Aliases, Cldr, Html, Tex, Everyday, Blocks, Characters } section = Section::Skip;
        bool interfaceLanguage = false;
        const QByteArray languageCode = language.toLatin1();
        for (const QByteArray &line : data.split('\n')) {
            if (line.isEmpty() || line.front() == '#')
                continue;
            if (line.front() == '[') {
                const QByteArray name = line.sliced(1, line.size() - 2);
                section = Section::Skip;
                english = false;
                if (name == "aliases") {
                    section = Section::Aliases;
                } else if (name.startsWith("cldr ")) {
                    const QString code = QString::fromLatin1(name.sliced(5));
                    interfaceLanguage = code == language;
                    english = !interfaceLanguage;
                    if (code == u"en" || interfaceLanguage)
                        section = Section::Cldr;
                } else if (name == "html") {
                    section = Section::Html;
                } else if (name == "tex") {
                    section = Section::Tex;
                } else if (name == "everyday") {
                    section = Section::Everyday;
                } else if (name == "blocks") {
                    section = Section::Blocks;
                } else if (name == "characters") {
                    section = Section::Characters;
                }
                continue;
            }
            if (section == Section::Skip)
                continue;
            if (section == Section::Blocks || section == Section::Characters) {
                addScore(line, section == Section::Blocks);
                continue;
            }
            const QList<QByteArray> fields = line.split('\t');
            bool ok = false;
            const char32_t character = char32_t(fields.front().toUInt(&ok, 16));
            if (!ok || fields.size() < 2)
                continue;
            if (section == Section::Aliases || section == Section::Html || section == Section::Tex) {
                const NameKind kind = section == Section::Aliases ? NameKind::Alias
                                      : section == Section::Html  ? NameKind::HtmlEntity
                                                                  : NameKind::TexName;
                for (const QByteArray &alias : fields[1].split('|')) {
                    const QString text = QString::fromUtf8(alias);
                    addEntry(character, kind, text, foldedWords(text));
                }
                continue;
            }
            if (section == Section::Everyday) {
                if (fields.size() < 3 || (fields[1] != "en" && fields[1] != languageCode))
                    continue;
                const QList<QByteArray> names = fields[2].split('|');
                english = fields[1] != languageCode;
                for (const QByteArray &name : names) {
                    const QString text = QString::fromUtf8(name);
                    addEntry(character, NameKind::EverydayName, text, foldedWords(text));
                }
                english = false;
                if (fields[1] == languageCode && !index.localNames_.contains(character))
                    index.localNames_.insert(character, QString::fromUtf8(names.front()));
                continue;
            }
            const QString shortName = QString::fromUtf8(fields[1]);
            if (!shortName.isEmpty()) {
                addEntry(character, NameKind::ShortName, shortName, foldedWords(shortName));
                if (interfaceLanguage || !index.shortNames_.contains(character))
                    index.shortNames_.insert(character, shortName);
                if (interfaceLanguage)
                    cldrLocalNames.insert(character, shortName);
            }
            if (fields.size() > 2 && !fields[2].isEmpty())
                for (const QByteArray &keyword : fields[2].split('|')) {
                    const QString text = QString::fromUtf8(keyword);
                    addEntry(character, NameKind::Keyword, text, foldedWords(text));
                }
        }
    }

    // "0000 007F 45" (a block) or "00E9 215", "0041-005A 235" (characters).
    void addScore(const QByteArray &line, bool block)
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != (block ? 3 : 2))
            return;
        bool ok = true, okLast = true, okScore = true;
        const QList<QByteArray> span = block ? QList<QByteArray>{fields[0], fields[1]} : fields[0].split('-');
        const char32_t first = char32_t(span.front().toUInt(&ok, 16));
        const char32_t last = char32_t(span.back().toUInt(&okLast, 16));
        const uint score = fields.back().toUInt(&okScore);
        if (!ok || !okLast || !okScore || last < first || score > 255)
            return;
        (block ? index.blockScores_ : index.characterScores_).push_back({first, last, quint8(score)});
    }

    // The letters people spell as two, under that spelling: "oe" finds œ.
    void addSpellings(const QString &language)
    {
        for (const auto &letter : kSpelledLetters) {
            const QString text = QString::fromUtf16(letter.name);
            addEntry(letter.character, NameKind::Alias, text, foldedWords(text));
        }
        if (language == u"de")
            for (const auto &letter : kGermanSpellings) {
                const QString text = QString::fromUtf16(letter.name);
                addEntry(letter.character, NameKind::Alias, text, foldedWords(text));
            }
    }

    void addAccentNames(const QString &language, bool foreign)
    {
        english = foreign;
        for (const accentnames::AccentName &name : accentnames::namesFor(language))
            addEntry(name.character, NameKind::AccentName, name.name, foldedWords(name.name));
        english = false;
    }

    void finish()
    {
        // Local names: everyday names first, CLDR short names where none.
        for (auto it = cldrLocalNames.cbegin(); it != cldrLocalNames.cend(); ++it)
            if (!index.localNames_.contains(it.key()))
                index.localNames_.insert(it.key(), it.value());
        // Commonness per character, looked up once here rather than per hit.
        auto byFirst = [](const ScoreRange &a, const ScoreRange &b) { return a.first < b.first; };
        std::sort(index.characterScores_.begin(), index.characterScores_.end(), byFirst);
        std::sort(index.blockScores_.begin(), index.blockScores_.end(), byFirst);
        index.characterScores_.shrink_to_fit();
        index.blockScores_.shrink_to_fit();
        index.commonness_.resize(index.characters_.size());
        for (std::size_t i = 0; i < index.characters_.size(); ++i)
            index.commonness_[i] = quint8(index.commonness(index.characters_[i]));

        // Sorted words: those sharing a prefix are one run of ids.
        std::vector<quint32> order(words.size());
        for (quint32 i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [this](quint32 a, quint32 b) { return words[a] < words[b]; });
        std::vector<quint32> newId(words.size());
        index.wordStart_.reserve(words.size() + 1);
        index.signWord_.resize(words.size());
        for (quint32 i = 0; i < order.size(); ++i) {
            newId[order[i]] = i;
            index.wordStart_.push_back(quint32(index.wordChars_.size()));
            index.wordChars_ += words[order[i]];
            index.signWord_[i] = isLeftOutSignWord(words[order[i]]) || isPlainShapeWord(words[order[i]]);
        }
        index.wordStart_.push_back(quint32(index.wordChars_.size()));
        std::vector<std::pair<std::string, quint32>> sounds;
        for (quint32 i = 0; i < order.size(); ++i)
            if (words[order[i]].size() >= 6)
                sounds.emplace_back(soundKey(words[order[i]]), i);
        std::sort(sounds.begin(), sounds.end());
        index.soundOrder_.reserve(sounds.size());
        for (const auto &sound : sounds)
            index.soundOrder_.push_back(sound.second);
        index.soundOrder_.shrink_to_fit();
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
    , englishNamesForeign_(language != u"en")
{
    Builder builder{*this, {}, {}, {}, {}, false};
    builder.addIcuNames();
    builder.addSpellings(language);
    builder.addData(data, language);
    builder.english = false;
    builder.addAccentNames(QStringLiteral("en"), language != u"en");
    if (language != u"en")
        builder.addAccentNames(language, false);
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

QString CharacterIndex::localName(char32_t character) const
{
    return localNames_.value(character);
}

namespace {

// The score of the range holding `character`, or -1.
template<typename Range>
int scoreIn(const std::vector<Range> &ranges, char32_t character)
{
    auto it = std::upper_bound(ranges.begin(), ranges.end(), character,
                               [](char32_t c, const Range &range) { return c < range.first; });
    if (it == ranges.begin())
        return -1;
    --it;
    return character <= it->last ? it->score : -1;
}

} // namespace

int CharacterIndex::commonness(char32_t character) const
{
    const int own = scoreIn(characterScores_, character);
    return own >= 0 ? own : blockCommonness(character);
}

int CharacterIndex::blockCommonness(char32_t character) const
{
    return std::max(0, scoreIn(blockScores_, character));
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
    for (const QHash<char32_t, QString> *names : {&shortNames_, &localNames_})
        for (auto it = names->cbegin(); it != names->cend(); ++it)
            bytes += 48 + std::size_t(it.value().size()) * 2;
    bytes += (characterScores_.capacity() + blockScores_.capacity()) * sizeof(ScoreRange) + commonness_.capacity();
    bytes += signWord_.capacity() / 8 + soundOrder_.capacity() * 4;
    return bytes;
}

// One way a query word can match: the words starting with a text, the one
// equal to it, or (one letter apart) a single word.
struct CharacterIndex::Form {
    quint32 first = 0, last = 0; // [first, last)
    qint64 exact = -1;
    bool fuzzy = false;
};

struct CharacterIndex::QueryWord {
    std::string text;
    // The query word itself first, then its other readings.
    std::vector<Form> forms;
    // "Zeichen" beside other words: may match nothing.
    bool optional = false;
    // One letter typed as such ("a ring"), not with an accent ("égal à").
    bool letterLike = false;
    // Its fuzzy forms are two letters away or sound alike, not one away.
    bool farTypos = false;
    // It stands for a word the names put first ("exposant" for
    // "superscript").
    bool saidAs = false;
    quint32 first() const { return forms.front().first; }
    quint32 last() const { return forms.front().last; }
    qint64 exact() const { return forms.front().exact; }
    bool found() const
    {
        return std::any_of(forms.begin(), forms.end(), [](const Form &form) { return form.first < form.last; });
    }
};

namespace {

// Smaller is better: rank, not what a word of the query asked for, how
// many words were left out or read, case, an English name in another
// language, rarity, name length, kind.
quint64 makeKey(quint64 rank, quint64 wrongCase, int commonness, quint64 length, NameKind kind, quint64 skipped = 0,
                bool unasked = false, bool english = false)
{
    return rank << 40 | quint64(unasked ? 1 : 0) << 39 | std::min<quint64>(skipped, 7) << 36 | wrongCase << 35
           | quint64(english ? 1 : 0) << 34 | quint64(255 - std::clamp(commonness, 0, 255)) << 24
           | std::min<quint64>(length, 0xFFFF) << 8 | quint64(kind);
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

qint64 CharacterIndex::exactWord(std::string_view text) const
{
    const quint32 wordTotal = quint32(wordStart_.size() - 1);
    quint32 lo = 0, hi = wordTotal;
    while (lo < hi) {
        const quint32 mid = (lo + hi) / 2;
        if (word(mid) < text)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < wordTotal && word(lo) == text ? qint64(lo) : -1;
}

CharacterIndex::QueryWord CharacterIndex::queryWord(const std::string &text, bool optional, bool typos) const
{
    const quint32 wordTotal = quint32(wordStart_.size() - 1);
    auto formOf = [&](std::string_view w) {
        Form form;
        quint32 lo = 0, hi = wordTotal;
        while (lo < hi) { // first word not below w
            const quint32 mid = (lo + hi) / 2;
            if (word(mid) < w)
                lo = mid + 1;
            else
                hi = mid;
        }
        form.first = lo;
        hi = wordTotal;
        while (lo < hi) { // first word after those starting with w
            const quint32 mid = (lo + hi) / 2;
            if (word(mid).substr(0, w.size()) <= w)
                lo = mid + 1;
            else
                hi = mid;
        }
        form.last = lo;
        if (form.first < form.last && word(form.first) == w)
            form.exact = form.first;
        return form;
    };
    QueryWord result;
    result.text = text;
    result.optional = optional;
    result.forms.push_back(formOf(text));
    const std::string_view w = text;
    auto addReading = [&](std::string_view reading) {
        if (reading.size() < 2)
            return;
        const Form form = formOf(reading);
        if (form.first < form.last)
            result.forms.push_back(form);
    };
    // Simple plurals: "degrees", "guillemets", "crosses".
    if (w.size() >= 4 && w.back() == 's') {
        addReading(w.substr(0, w.size() - 1));
        if (endsWith(w, "es"))
            addReading(w.substr(0, w.size() - 2));
    }
    // The plurals of the interface language that do not end in -s.
    auto replaceEnd = [&](std::string_view end, std::string_view by) {
        if (w.size() >= 4 && endsWith(w, end))
            addReading(std::string(w.substr(0, w.size() - end.size())) + std::string(by));
    };
    if (language_ == u"it") { // "gradi", "virgolette", "archi"
        replaceEnd("chi", "co");
        replaceEnd("ghi", "go");
        replaceEnd("i", "o");
        replaceEnd("i", "e");
        replaceEnd("e", "a");
    } else if (language_ == u"es") { // "cruces"
        replaceEnd("ces", "z");
    } else if (language_ == u"pt") { // "cifrões", "sinais", "papéis", "bons"
        replaceEnd("oes", "ao");
        replaceEnd("aes", "ao");
        replaceEnd("ais", "al");
        replaceEnd("eis", "el");
        replaceEnd("ns", "m");
    } else if (language_ == u"de") { // "Punkte", "Klammern", "Pfeilen"
        replaceEnd("e", "");
        replaceEnd("n", "");
        replaceEnd("en", "");
    }
    // "Anfuehrungszeichen": German ae, oe, ue for ä, ö, ü (folded a, o, u).
    if (language_ == u"de" && w.size() >= 4) {
        std::string plain(w);
        for (std::string_view pair : {"ae", "oe", "ue"})
            for (std::size_t at = plain.find(pair); at != std::string::npos; at = plain.find(pair, at + 1))
                plain.erase(at + 1, 1);
        if (plain != w)
            addReading(plain);
    }
    // "paragraf", "apostrof", "alfa": f written for ph.
    if (w.size() >= 4 && w.find('f') != std::string_view::npos) {
        std::string ph;
        for (char c : w)
            ph += c == 'f' ? std::string("ph") : std::string(1, c);
        addReading(ph);
    }
    // Words standing for words of the English names: a case ("lowercase",
    // "majuscule"), Greek ("griechisches"), a number ("2").
    switch (roleOf(w, language_)) {
    case QueryWordRole::Capital:
        addReading("capital");
        break;
    case QueryWordRole::Small:
        addReading("small");
        break;
    case QueryWordRole::Greek:
        addReading("greek");
        break;
    default:
        break;
    }
    // Words for a letter written small and high ("e en exposant", "XIXᵉ"),
    // which the names call modifier letters, and for letters written as
    // one ("ae zusammen"), which they call ligatures.
    for (const auto &said : kSaidAs) {
        if (said.language != "en"
            && QLatin1StringView(said.language.data(), qsizetype(said.language.size())) != language_)
            continue;
        if (listed(said.words, w)) {
            result.saidAs = true;
            for (std::string_view reading : said.readings)
                addReading(reading);
        }
    }
    if (!w.empty() && w.size() <= 2 && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const std::size_t number = std::stoul(std::string(w));
        if (number < std::size(kNumberWords))
            addReading(kNumberWords[number]);
        for (const auto &local : kLocalNumberWords)
            if (number < local.words.size()
                && QLatin1StringView(local.language.data(), qsizetype(local.language.size())) == language_)
                addReading(local.words[number]);
    }
    // "Gradzeichen" is "Grad"; "Paragrafenzeichen" "Paragraf" with its
    // joining letters.
    for (std::string_view end : kCompoundEnds) {
        if (w.size() <= end.size() + 2 || !endsWith(w, end))
            continue;
        const std::string_view stem = w.substr(0, w.size() - end.size());
        addReading(stem);
        for (std::string_view joint : {"s", "n", "en", "es"})
            if (endsWith(stem, joint))
                addReading(stem.substr(0, stem.size() - joint.size()));
    }
    // One wrong letter, when nothing starts with the word as typed.
    if (typos && w.size() >= 5 && !result.found()) {
        for (quint32 id = 0; id < wordTotal; ++id) {
            const quint32 length = wordStart_[id + 1] - wordStart_[id];
            if (length + 1 >= w.size() && length <= w.size() + 1 && oneLetterApart(word(id), w))
                result.forms.push_back({id, id + 1, qint64(id), true});
        }
    }
    // Two wrong letters in a long word, or its sound ("copywrite"), when
    // one wrong letter finds nothing either.
    if (typos && w.size() >= 8 && !result.found()) {
        for (quint32 id = 0; id < wordTotal; ++id) {
            const quint32 length = wordStart_[id + 1] - wordStart_[id];
            if (length + 2 >= w.size() && length <= w.size() + 2 && lettersApart(word(id), w, 2) <= 2)
                result.forms.push_back({id, id + 1, qint64(id), true});
        }
        const std::string key = soundKey(w);
        auto it = std::lower_bound(soundOrder_.begin(), soundOrder_.end(), key,
                                   [this](quint32 id, const std::string &k) { return soundKey(word(id)) < k; });
        for (; it != soundOrder_.end() && soundKey(word(*it)) == key; ++it)
            if (std::none_of(result.forms.begin(), result.forms.end(), [&](const Form &form) { return form.exact == qint64(*it); }))
                result.forms.push_back({*it, *it + 1, qint64(*it), true});
        result.farTypos = true;
    }
    return result;
}

void CharacterIndex::collect(const std::vector<QueryWord> &runs, const Wants &wants, std::vector<quint64> &bestKey,
                             std::vector<quint32> &bestEntry, std::vector<quint32> &touched) const
{
    auto postingsOf = [this](const QueryWord &run) {
        quint64 count = 0;
        for (const Form &form : run.forms)
            count += postingStart_[form.last] - postingStart_[form.first];
        return count;
    };
    // Walk the entries of the rarest query word and check the others.
    std::optional<std::size_t> driver;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].optional)
            continue;
        if (!runs[i].found())
            return;
        if (!driver || postingsOf(runs[i]) < postingsOf(runs[*driver]))
            driver = i;
    }
    if (!driver)
        return;
    // How an entry word matches a query word: 4 the word as typed, 3 a
    // reading of it (singular, compound's stem), 2 a start, 1 one letter
    // apart, 0 not at all.
    auto matchOf = [](const QueryWord &run, quint32 id) {
        int best = 0;
        for (std::size_t f = 0; f < run.forms.size(); ++f) {
            const Form &form = run.forms[f];
            if (id < form.first || id >= form.last)
                continue;
            best = std::max(best, form.fuzzy ? 1 : qint64(id) != form.exact ? 2 : f == 0 ? 4 : 3);
        }
        return best;
    };
    for (const Form &driving : runs[*driver].forms) {
        for (quint32 p = postingStart_[driving.first]; p < postingStart_[driving.last]; ++p) {
            const quint32 e = postings_[p];
            const Entry &entry = entries_[e];
            const quint32 *ids = entryWords_.data() + entry.firstWord;
            bool matched = true;
            bool whole = true, fuzzy = false, far = false, read = false;
            bool letterLeftOut = false; // an optional word of one letter ("a")
            std::size_t counted = 0; // query words that matched a word
            for (const QueryWord &run : runs) {
                int best = 0;
                for (quint32 k = 0; k < entry.wordCount && best < 4; ++k)
                    best = std::max(best, matchOf(run, ids[k]));
                if (best == 0 && !run.optional) {
                    matched = false;
                    break;
                }
                letterLeftOut = letterLeftOut || (best == 0 && run.letterLike);
                if (best > 0) {
                    whole = whole && best != 2;
                    fuzzy = fuzzy || best == 1;
                    far = far || (best == 1 && run.farTypos);
                    read = read || best == 3;
                    ++counted;
                }
            }
            if (!matched)
                continue;
            // Equal: the query's words are the name's, in order (a word one
            // letter apart counting as its word, in the ranks after); the
            // name's word for "sign" may be left out ("minus" is "MINUS
            // SIGN", "degré" "signe degré").
            auto same = [&](const QueryWord &run, quint32 id) { return matchOf(run, id) != 2 && matchOf(run, id) != 0; };
            bool equal = whole;
            std::size_t unsaid = 0; // the name's sign words the query leaves out
            for (std::size_t k = 0, q = 0; equal && k < entry.wordCount; ++k) {
                std::size_t r = q;
                while (r < runs.size() && runs[r].optional && !same(runs[r], ids[k]))
                    ++r;
                if (r < runs.size() && same(runs[r], ids[k]))
                    q = r + 1;
                else if (signWord_[ids[k]] && !read) // not on top of another guess
                    ++unsaid;
                else
                    equal = false;
            }
            // A word of one letter may be the letter meant ("a ring"): a
            // name without it is not the query's.
            equal = equal && entry.wordCount == counted + unsaid && counted > 0 && !letterLeftOut;
            quint64 rank = whole ? 3 : 4;
            if (equal && unsaid > 0) {
                // Its word for sign left out, a name comes after what people
                // call a character: "téléphone" is ☎ before ℡ TELEPHONE SIGN.
                rank = 1;
            } else if (equal) {
                switch (entry.kind) {
                case NameKind::UnicodeName:
                case NameKind::FormalAlias:
                    // A reading of a word (a German compound's stem) is a
                    // guess: such a name is no better than an everyday one.
                    rank = read ? 1 : 0;
                    break;
                case NameKind::EverydayName:
                case NameKind::AccentName:
                    // What people call a character is as good as its
                    // Unicode name: the more common of the two comes first
                    // ("musical note" is ♪ before 🎵 MUSICAL NOTE).
                    rank = read ? 1 : 0;
                    break;
                case NameKind::Keyword:
                    rank = 3;
                    break;
                case NameKind::HtmlEntity:
                case NameKind::TexName:
                    rank = wants.markupTyped ? 1 : 2;
                    break;
                case NameKind::Alias:
                case NameKind::ShortName:
                    // The names list's cross-references ("= star" for the
                    // asterisk) and CLDR's names, written for emoji ("hook"
                    // for 🪝): after what people call a character.
                    rank = 2;
                    break;
                default:
                    rank = 1;
                    break;
                }
            }
            // One letter wrong: after every match of the words as typed; a
            // guess at words run together that only begins the second,
            // after those.
            if (fuzzy || (wants.split && !whole))
                rank += 5;
            // Two letters wrong, or a spelling by sound: after that.
            if (far)
                rank += 5;
            const char32_t character = characters_[entry.characterIndex];
            quint64 wrongCase = 0;
            if (wants.caseSaid)
                wrongCase =
                    (wants.letterCase > 0 ? u_isUUppercase(UChar32(character)) : u_isULowercase(UChar32(character)))
                        ? 0
                        : 1;
            else if (wants.letterCase != 0)
                wrongCase =
                    (wants.letterCase > 0 ? u_isULowercase(UChar32(character)) : u_isUUppercase(UChar32(character)))
                        ? 1
                        : 0;
            // A case or a script said in words is what is asked for: within
            // a rank, before everything else ("kleines Sigma": σ before ∑);
            // but it may be an adjective ("kleiner Kreis"), so it does not
            // outweigh a better name.
            bool unasked = wants.caseSaid && wrongCase != 0;
            if (wants.greekSaid) {
                UErrorCode error = U_ZERO_ERROR;
                unasked = unasked || uscript_getScript(UChar32(character), &error) != USCRIPT_GREEK;
            }
            // "signe moins", "Minuszeichen": the name that says every word
            // as typed comes first.
            // The more words left out, the later; a reading, or a sign word
            // left out of the name, counts as one.
            const quint64 skipped = (runs.size() - counted) + (read || unsaid > 0 ? 1 : 0);
            // Unicode's names and aliases are English too: in another
            // interface language they rank with the English everyday names
            // ("caret" is ^ before ‸ CARET in French as in English).
            const bool english = entry.english != 0
                                 || (englishNamesForeign_
                                     && (entry.kind == NameKind::UnicodeName || entry.kind == NameKind::FormalAlias
                                         || entry.kind == NameKind::Alias));
            const quint64 key = makeKey(rank, wrongCase, commonness_[entry.characterIndex], entry.nameLength,
                                        entry.kind, skipped, unasked, english);
            quint64 &slot = bestKey[entry.characterIndex];
            if (slot == ~quint64(0))
                touched.push_back(entry.characterIndex);
            if (key < slot) {
                slot = key;
                bestEntry[entry.characterIndex] = e;
            }
        }
    }
}

Results CharacterIndex::find(QStringView query, qsizetype limit) const
{
    Results results;
    char32_t lettersOnlyHex = 0;
    QList<Hit> literal = literalHits(query, &lettersOnlyHex);

    std::vector<std::string> words = foldedWords(query);
    // "lower case", "upper case": one word.
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if ((words[i] == "lower" || words[i] == "upper") && words[i + 1] == "case") {
            words[i] += "case";
            words.erase(words.begin() + qsizetype(i) + 1);
        }
    // Words beside the name (a word for "sign", an article, a word for a
    // case or for Greek) may match nothing, but only beside a word that is
    // none of them.
    std::vector<QueryWordRole> roles;
    for (const std::string &w : words)
        roles.push_back(roleOf(w, language_));
    // "on top" says where a mark sits ("a with two dots on top"), and
    // "upside down" is one word for turned: no names of their own.
    for (std::size_t i = 1; i < words.size(); ++i)
        if ((words[i] == "top" && words[i - 1] == "on") || (words[i] == "down" && words[i - 1] == "upside"))
            roles[i] = QueryWordRole::Filler;
    // With no other name, a one-letter article is the letter ("ä klein").
    if (std::none_of(roles.begin(), roles.end(), [](QueryWordRole role) { return role == QueryWordRole::Name; }))
        for (std::size_t i = 0; i < words.size(); ++i)
            if (roles[i] == QueryWordRole::Filler && words[i].size() == 1)
                roles[i] = QueryWordRole::Name;
    auto aside = [&](std::size_t i) {
        return isSignWord(words[i]) || isCurrencyWord(words[i]) || isKindWord(words[i])
               || roles[i] != QueryWordRole::Name;
    };
    std::size_t nameWords = 0;
    for (std::size_t i = 0; i < words.size(); ++i)
        nameWords += aside(i) ? 0 : 1;
    // One-letter words typed with an accent ("à"): prepositions, not letters.
    QSet<QString> accentedLetters;
    for (QStringView part : query.split(u' ', Qt::SkipEmptyParts)) {
        const QString letter = part.toString().normalized(QString::NormalizationForm_C);
        if (letter.size() == 1 && letter.front().unicode() >= 0x80)
            accentedLetters.insert(letter);
    }
    std::vector<QueryWord> runs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        runs.push_back(queryWord(words[i], nameWords > 0 && aside(i)));
        runs.back().letterLike =
            words[i].size() == 1
            && std::none_of(accentedLetters.cbegin(), accentedLetters.cend(), [&](const QString &letter) {
                   return foldedWords(letter) == std::vector<std::string>{words[i]};
               });
    }

    // A letter typed alone says which case the user wants, and so does a
    // word for it; a query without capitals asks for small letters.
    int wantedCase = 0; // 1 upper, -1 lower
    for (std::size_t i = 0; i < words.size() && nameWords > 0 && wantedCase == 0; ++i)
        wantedCase = roles[i] == QueryWordRole::Capital ? 1 : roles[i] == QueryWordRole::Small ? -1 : 0;
    const bool caseSaid = wantedCase != 0;
    for (QStringView part : query.split(u' ', Qt::SkipEmptyParts)) {
        if (wantedCase != 0)
            break;
        if (part.size() == 1 && part.front().isLetter() && part.front().isUpper() != part.front().isLower())
            wantedCase = part.front().isUpper() ? 1 : -1;
    }
    // Otherwise small letters, the common ones, unless a short word is in
    // capitals ("OE"): a capital starting a word says nothing (German
    // nouns, a sentence's first word take one).
    // HTML and TeX names tell the cases apart ("&Eacute;", "\\Omega").
    const QStringView asTyped = query.trimmed();
    const bool markupTyped = asTyped.startsWith(u'&') || asTyped.startsWith(u'\\');
    if (wantedCase == 0 && std::any_of(query.begin(), query.end(), [](QChar c) { return c.isLetter(); })) {
        wantedCase = -1;
        for (QStringView part : query.split(u' ', Qt::SkipEmptyParts))
            if ((part.size() <= 3 && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isUpper(); }))
                || (markupTyped && std::any_of(part.begin(), part.end(), [](QChar c) { return c.isUpper(); })))
                wantedCase = 1;
    }
    // A letter typed as itself beside a word for its case ("Ö groß", "é
    // majuscule"): that letter in that case, as if pasted.
    const auto caseWords = std::count_if(roles.begin(), roles.end(), [](QueryWordRole role) {
        return role == QueryWordRole::Capital || role == QueryWordRole::Small;
    });
    if (caseSaid && words.size() == std::size_t(caseWords) + 1) {
        for (QStringView part : query.split(u' ', Qt::SkipEmptyParts)) {
            const QList<uint> letter = part.toString().normalized(QString::NormalizationForm_C).toUcs4();
            if (letter.size() != 1 || !QChar::isLetter(letter.front()))
                continue;
            const std::vector<std::string> folded = foldedWords(part);
            const QueryWordRole role = folded.size() == 1 ? roleOf(folded.front(), language_) : QueryWordRole::Name;
            if (folded.size() != 1 || role == QueryWordRole::Capital || role == QueryWordRole::Small)
                continue;
            char32_t cased =
                char32_t(wantedCase > 0 ? u_toupper(UChar32(letter.front())) : u_tolower(UChar32(letter.front())));
            if (cased == 0xDF && wantedCase > 0) // ß has a capital of its own only since Unicode 5.1
                cased = 0x1E9E;
            literal.removeIf([](const Hit &hit) { return hit.kind == NameKind::Pasted; });
            literal.prepend({cased, NameKind::Pasted, {}});
            break;
        }
    }
    Wants wants;
    wants.letterCase = wantedCase;
    wants.caseSaid = caseSaid;
    wants.markupTyped = markupTyped;
    for (std::size_t i = 0; i < words.size() && nameWords > 0; ++i)
        wants.greekSaid = wants.greekSaid || roles[i] == QueryWordRole::Greek;
    Wants split = wants;
    split.split = true;

    std::vector<Candidate> found;
    if (!runs.empty()) {
        std::vector<quint64> bestKey(characters_.size(), ~quint64(0));
        std::vector<quint32> bestEntry(characters_.size(), 0);
        std::vector<quint32> touched;
        collect(runs, wants, bestKey, bestEntry, touched);
        // Words run together ("nonbreaking", "emdash"): a word that is no
        // word, read as two that are (the second may be begun). When other
        // words start with it, as it may still be typed, only as two whole
        // words of three letters or more; a word that is one only when the
        // words as typed find nothing ("northeast arrow").
        const bool nothingYet = touched.empty();
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string &w = runs[i].text;
            const Form &typed = runs[i].forms.front();
            if ((typed.exact >= 0 && !nothingYet) || w.size() < 4)
                continue;
            const bool begins = typed.first < typed.last;
            const std::size_t shortest = begins ? 3 : 2;
            int splits = 0;
            for (std::size_t cut = shortest; cut + shortest <= w.size() && splits < 3; ++cut) {
                if (exactWord(std::string_view(w).substr(0, cut)) < 0)
                    continue;
                // Only what the part itself finds is kept (typos would come
                // as more forms of an empty first one).
                QueryWord right = queryWord(w.substr(cut), false, false);
                if (right.forms.front().first == right.forms.front().last || (begins && right.exact() < 0))
                    continue;
                std::vector<QueryWord> variant(runs.begin(), runs.begin() + qsizetype(i));
                variant.push_back(queryWord(w.substr(0, cut), false));
                variant.push_back(std::move(right));
                variant.insert(variant.end(), runs.begin() + qsizetype(i) + 1, runs.end());
                collect(variant, split, bestKey, bestEntry, touched);
                ++splits;
            }
        }
        // Two query words that the names write as one ("plus minus").
        for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
            const std::string joined = runs[i].text + runs[i + 1].text;
            if (exactWord(joined) < 0)
                continue;
            std::vector<QueryWord> variant(runs.begin(), runs.begin() + qsizetype(i));
            variant.push_back(queryWord(joined, false));
            variant.insert(variant.end(), runs.begin() + qsizetype(i) + 2, runs.end());
            collect(variant, wants, bestKey, bestEntry, touched);
        }
        // "2 en haut", "e en exposant": the names put such words first
        // ("SUPERSCRIPT TWO"), so the words are read in that order too.
        if (std::any_of(runs.begin() + 1, runs.end(), [](const QueryWord &run) { return run.saidAs; })) {
            std::vector<QueryWord> variant;
            std::copy_if(runs.begin(), runs.end(), std::back_inserter(variant), [](const QueryWord &run) { return run.saidAs; });
            std::copy_if(runs.begin(), runs.end(), std::back_inserter(variant), [](const QueryWord &run) { return !run.saidAs; });
            collect(variant, wants, bestKey, bestEntry, touched);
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
                if (ids[k] >= run.first() && ids[k] < run.last()) {
                    prefix = true;
                    whole = qint64(ids[k]) == run.exact();
                }
            if (prefix) {
                anyWord = true;
                allWhole = allWhole && whole;
                inOrder = inOrder && i < range.wordCount && qint64(ids[i]) == run.exact();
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
        const quint64 key = makeKey(rank, 0, blockCommonness(range.first), quint64(range.prefixLength) + 1 + digits,
                                    NameKind::UnicodeName, false, wants.caseSaid || wants.greekSaid);
        numbered += qsizetype(last - first) + 1;
        for (const Hit &hit : std::as_const(literal))
            numbered -= hit.character >= first && hit.character <= last ? 1 : 0;
        // Within the range the code point decides: its first few suffice.
        for (char32_t c = first; c <= last && c - first < char32_t(std::max<qsizetype>(limit, 0)); ++c)
            found.push_back({key, c, kNoEntry});
    }

    std::erase_if(found, [&](const Candidate &candidate) {
        return isLiteral(candidate.character) || (lettersOnlyHex != 0 && candidate.character == lettersOnlyHex);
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
