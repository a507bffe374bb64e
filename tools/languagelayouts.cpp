// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the ready keyboard layouts of the languages whose letters go beyond
// a US keyboard into resources/languagelayouts, through the program's own
// layout writer, from the Unicode Common Locale Data Repository as Debian
// ships it, together with the index the language chooser reads and a report
// of what each layout took and left out:
//
//   QT_QPA_PLATFORM=offscreen glyphic-languagelayouts <folder> [<cldr folder>] [<report file>]
//
// The CLDR folder defaults to /usr/share/unicode/cldr/common, from the
// Debian package unicode-cldr-core 41-0.1 (CLDR 41), which the committed
// layouts were made from. A layout file has no room for a header, so the
// source is stated here and in the index, and the program refuses to run on
// another CLDR version unless told to with GLYPHIC_CLDR_ANY_VERSION=1. The
// fonts the layouts name are looked up among those installed: DejaVu Sans
// (fonts-dejavu-core) where it draws every key, else the Noto family
// (fonts-noto-core) that does.
//
// Every base language of CLDR gets a layout when its letters (the main
// exemplar characters) go beyond a US keyboard; a regional or script variant
// gets one of its own only where its letters differ from its parent's
// (Serbian Latin beside Serbian Cyrillic). The auxiliary set (letters of
// loan words and names) is taken only by a language whose main set a US
// keyboard types already and whose auxiliary letters are few and its own
// (Cebuano's ñ), not by those that list every accented Latin letter.
//
// From the language's locale (and the locales it inherits from) it takes
// the letters, the quotation marks, the digits of its default numbering
// system, its punctuation and the sign of its main territory's currency (the
// territory CLDR's likely subtags give), and from the English locale the
// language's English name. A layout holds:
// - the letters a US keyboard lacks, in both cases where the script has
//   case. Latin scripts keep the QWERTY letters on the 26 letter keys and
//   put their extra letters, small then capital, on the accented-letter
//   block (spilling into the sign block when needed). Other scripts, and a
//   Latin script with too many extra letters for that (Welsh), put their
//   letters on the letter keys as capitals (the UPPER/lower switch gives
//   the small letters) and the rest, in both cases, on the accented block;
//   a script without case fills the letter keys with its letters, and the
//   switch changes nothing there. A letter CLDR writes as a sequence
//   (Yoruba's ẹ́) is typed as its letter and combining mark, so the mark
//   gets a key of its own;
// - the digits and the currency sign (when the currency has a sign of one
//   character; "zł" or "Kč" has none) on the digit block;
// - its quotation marks first, then its own punctuation, on the sign block.
// A script with more letters than those blocks hold (Devanagari, Bengali)
// has its letters and marks packed on every block, the digits and signs in
// the keys left over. A language whose letters need more than 81 keys
// (syllabaries, ideographs) gets no layout: the report says so.
//
// Vietnamese writes its toned vowels with combining tone marks: its twelve
// vowel letters and the five tone marks fit on one layout, where the 134
// precomposed toned vowels (both cases) would need two layouts more, and a
// writer would have to change layouts within a word. A tone mark clicked
// after a vowel sits on it, as it does in the usual Vietnamese typing
// methods.
//
// The phonetic alphabet has no locale; its layout is the chart of the
// International Phonetic Association, given below.
//
// The file is written in Windows-1252 when every character fits, as the
// program itself would save it, and in UTF-8 with the byte order mark
// otherwise. Its name is the English name with the language's own name; the
// first layouts keep the names they were published under.

#include "LayoutPlaces.h"
#include "core/TextEncoding.h"
#include "core/LayoutFile.h"
#include "core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QRawFont>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kCldrVersion{"41"};
constexpr QLatin1StringView kFont{"DejaVu Sans"};
constexpr QLatin1StringView kSize{"12"};
constexpr QLatin1StringView kIndexName{"languages.txt"};

// The interface languages whose names of each language the index carries,
// after the language's own name.
const QStringList kInterfaceLanguages = {u"en"_s, u"fr"_s, u"de"_s, u"es"_s, u"pt"_s, u"it"_s, u"pl"_s};

// The first layouts, published under these names and with these
// territories (none: no currency sign of its own).
struct FixedLanguage {
    const char *locale;
    const char *territory;   // whose currency; nullptr for none
    const char *englishName; // nullptr: CLDR's English name
    bool toneMarks = false;  // toned vowels as base letter + combining tone mark
};

const FixedLanguage kFixedLanguages[] = {
    {"pl", "PL", nullptr},
    {"cs", "CZ", nullptr},
    {"sk", "SK", nullptr},
    {"hu", "HU", nullptr},
    {"ro", "RO", nullptr},
    {"tr", "TR", nullptr},
    {"hr", "HR", nullptr},
    {"sl", "SI", nullptr},
    {"lv", "LV", nullptr},
    {"lt", "LT", nullptr},
    {"et", "EE", nullptr},
    {"mt", "MT", nullptr},
    {"cy", "GB", nullptr},
    {"eo", nullptr, nullptr},
    {"vi", "VN", nullptr, true},
    {"el", "GR", nullptr},
    {"ru", "RU", nullptr},
    {"uk", "UA", nullptr},
    {"bg", "BG", nullptr},
    {"sr", "RS", "Serbian Cyrillic"},
    {"he", "IL", nullptr},
    {"ar", nullptr, nullptr},
};

// The chart of the International Phonetic Association (2015) as far as 81
// keys hold it: the pulmonic consonants, implosives and clicks, the vowels
// but the rare open front rounded one, the alveolo-palatal fricatives, the
// stress and length marks, aspiration and nasalisation; the letters a US
// keyboard has are left out. Rows as the page shows them.
// clang-format off
const char16_t *const kPhoneticRows[layoutplaces::kRowCount] = {
    u"ɸβθðʃʒʂʐçʝ", u"ɣχʁħʕɦɬɮʋ", u"ɹɻɰɭʎʟɱ",
    u"ɳɲŋ", u"ɴʈɖ", u"ɟɢʔ", u"ʙʀⱱ", u"ɾɽɺ",
    u"ɓɗʄɠʛ", u"ʘǀǃǂǁ", u"ɨʉɯʏɪ", u"ʊøɘɵɤ", u"əɛœɜɞ",
    u"ʌɔæ", u"ɐɑɒ", u"ʍɥɕ", u"ʑˈˌ", u"ːʰ\u0303",
};
// clang-format on

// What a locale file says, as far as the layouts need it.
struct LocaleData {
    QString letters;     // main exemplar set, written as CLDR writes it
    QString auxiliary;   // auxiliary exemplar set
    QString punctuation; // punctuation exemplar set
    QStringList quotes;  // start, end, alternate start, alternate end
    QString numberingSystem;
    QHash<QString, QString> languageNames;  // language code -> its name
    QHash<QString, QString> scriptNames;    // script code -> its name
    QHash<QString, QString> territoryNames; // territory code -> its name
    QHash<QString, QString> variantNames;   // variant code (TARASK) -> its name
    QHash<QString, QStringList> currencySymbols; // code -> symbol, narrow symbol
};

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

std::optional<LocaleData> readLocale(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << path << ": " << file.errorString() << "\n";
        return std::nullopt;
    }
    LocaleData data;
    QXmlStreamReader xml(&file);
    QStringList path_;
    QString currency;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            path_.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        path_.append(name);
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString type = attributes.value(QLatin1StringView("type")).toString();
        const bool alternative = attributes.hasAttribute(QLatin1StringView("alt"));
        if (name == u"currency" && path_.contains(u"currencies"_s)) {
            currency = type;
        } else if (name == u"exemplarCharacters" && !alternative) {
            const QString set = xml.readElementText();
            path_.removeLast();
            if (type.isEmpty())
                data.letters = set;
            else if (type == u"auxiliary")
                data.auxiliary = set;
            else if (type == u"punctuation")
                data.punctuation = set;
        } else if (name == u"symbol" && !currency.isEmpty() && path_.contains(u"currencies"_s)) {
            const QString alt = attributes.value(QLatin1StringView("alt")).toString();
            const QString symbol = xml.readElementText();
            path_.removeLast();
            QStringList &symbols = data.currencySymbols[currency];
            symbols.resize(2);
            if (alt.isEmpty())
                symbols[0] = symbol;
            else if (alt == u"narrow")
                symbols[1] = symbol;
        } else if (name == u"language" && path_.contains(u"languages"_s) && !alternative) {
            data.languageNames.insert(type, xml.readElementText());
            path_.removeLast();
        } else if (name == u"script" && path_.contains(u"scripts"_s) && !alternative) {
            data.scriptNames.insert(type, xml.readElementText());
            path_.removeLast();
        } else if (name == u"territory" && path_.contains(u"territories"_s) && !alternative) {
            data.territoryNames.insert(type, xml.readElementText());
            path_.removeLast();
        } else if (name == u"variant" && path_.contains(u"variants"_s) && !alternative) {
            data.variantNames.insert(type, xml.readElementText());
            path_.removeLast();
        } else if (name == u"defaultNumberingSystem" && !alternative) {
            data.numberingSystem = xml.readElementText();
            path_.removeLast();
        } else if (path_.contains(u"delimiters"_s) && name.contains(u"uotation")) {
            static const QStringList kOrder = {u"quotationStart"_s, u"quotationEnd"_s,
                                               u"alternateQuotationStart"_s, u"alternateQuotationEnd"_s};
            const qsizetype at = kOrder.indexOf(name);
            const QString mark = xml.readElementText();
            path_.removeLast();
            if (at >= 0) {
                data.quotes.resize(4);
                data.quotes[at] = mark;
            }
        }
    }
    if (xml.hasError()) {
        err() << path << ": " << xml.errorString() << "\n";
        return std::nullopt;
    }
    return data;
}

// The locales of CLDR's main folder, each read once, with what a locale
// inherits from its parents down to the root.
class Cldr
{
public:
    explicit Cldr(QString folder) : m_folder(std::move(folder)) {}

    bool load()
    {
        QFile supplemental(m_folder + u"/supplemental/supplementalData.xml"_s);
        QFile likely(m_folder + u"/supplemental/likelySubtags.xml"_s);
        if (!supplemental.open(QIODevice::ReadOnly) || !likely.open(QIODevice::ReadOnly)) {
            err() << m_folder << ": no supplemental data\n";
            return false;
        }
        QXmlStreamReader xml(&supplemental);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"parentLocale") {
                const QString parent = xml.attributes().value(QLatin1StringView("parent")).toString();
                for (const QString &locale :
                     xml.attributes().value(QLatin1StringView("locales")).toString().split(u' ', Qt::SkipEmptyParts))
                    m_parents.insert(locale, parent);
            }
        }
        QXmlStreamReader subtags(&likely);
        while (!subtags.atEnd()) {
            subtags.readNext();
            if (subtags.isStartElement() && subtags.name() == u"likelySubtag")
                m_likely.insert(subtags.attributes().value(QLatin1StringView("from")).toString(),
                                subtags.attributes().value(QLatin1StringView("to")).toString());
        }
        return !m_parents.isEmpty() && !m_likely.isEmpty();
    }

    QStringList locales() const
    {
        QStringList ids;
        for (const QString &name : QDir(m_folder + u"/main"_s).entryList({u"*.xml"_s}, QDir::Files, QDir::Name))
            ids << name.chopped(4);
        ids.removeAll(u"root"_s);
        return ids;
    }

    // The locale itself, nullptr when it has no file (or a broken one).
    const LocaleData *own(const QString &id)
    {
        auto found = m_data.find(id);
        if (found == m_data.end())
            found = m_data.emplace(id, readLocale(m_folder + u"/main/"_s + id + u".xml"_s)).first;
        return found->second ? &*found->second : nullptr;
    }

    QString parent(const QString &id) const
    {
        if (id == u"root")
            return {};
        if (const auto it = m_parents.find(id); it != m_parents.end())
            return *it;
        const qsizetype cut = id.lastIndexOf(u'_');
        return cut < 0 ? u"root"_s : id.left(cut);
    }

    // The locale and those it inherits from, nearest first.
    QList<const LocaleData *> chain(const QString &id)
    {
        QList<const LocaleData *> list;
        for (QString at = id; !at.isEmpty(); at = parent(at)) {
            if (const LocaleData *data = own(at))
                list << data;
        }
        return list;
    }

    // The first non-empty value along the chain.
    template<typename Field> QString inherited(const QString &id, Field field)
    {
        for (const LocaleData *data : chain(id)) {
            const QString value = field(*data);
            if (!value.isEmpty())
                return value;
        }
        return {};
    }

    // CLDR's likely subtags for a locale: "yo" gives "yo_Latn_NG".
    QString likely(const QString &id) const { return m_likely.value(id); }

    QString folder() const { return m_folder; }

private:
    QString m_folder;
    QHash<QString, QString> m_parents;
    QHash<QString, QString> m_likely;
    std::map<QString, std::optional<LocaleData>> m_data;
};

// The character an escape at units[at] ("\\u0301", "\\-") stands for;
// `at` is left on its last unit.
char32_t unescaped(const QList<uint> &units, qsizetype &at)
{
    char32_t c = units[++at];
    const int digits = c == U'u' ? 4 : c == U'U' ? 8 : 0;
    if (digits > 0 && at + digits < units.size()) {
        c = char32_t(QString::fromUcs4(reinterpret_cast<const char32_t *>(units.constData()) + at + 1, digits)
                         .toUInt(nullptr, 16));
        at += digits;
    }
    return c;
}

// The items of a CLDR set such as "[a ą b {ch} \u064B ʼ]", in its order:
// single characters, and strings of several ({ch}); ranges (a-c) spelled
// out.
QStringList parseSetItems(const QString &set)
{
    QStringList items;
    const QList<uint> units = set.trimmed().toUcs4();
    const auto one = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    bool range = false;
    for (qsizetype i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if ((i == 0 && c == U'[') || (i == units.size() - 1 && c == U']') || QChar::isSpace(c))
            continue;
        if (c == U'{') {
            QString sequence;
            while (i + 1 < units.size() && units[i + 1] != U'}') {
                char32_t part = units[++i];
                if (part == U'\\' && i + 1 < units.size())
                    part = unescaped(units, i);
                sequence += one(part);
            }
            items.append(sequence);
            ++i;
            continue;
        }
        if (c == U'-' && !items.isEmpty()) {
            range = true;
            continue;
        }
        if (c == U'\\' && i + 1 < units.size())
            c = unescaped(units, i);
        if (range && items.last().toUcs4().size() == 1) {
            for (char32_t r = items.last().toUcs4().front() + 1; r <= c; ++r)
                items.append(one(r));
            range = false;
        } else {
            items.append(one(c));
        }
    }
    return items;
}

// The single characters of a set, in its order; strings of several are
// left out.
QList<char32_t> parseSet(const QString &set)
{
    QList<char32_t> characters;
    for (const QString &item : parseSetItems(set)) {
        const QList<uint> ucs4 = item.toUcs4();
        if (ucs4.size() == 1)
            characters.append(ucs4.front());
    }
    return characters;
}

bool isUsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

// A letter with a capital of one character that gives it back: what the
// UPPER/lower switch can turn either way.
// Georgian's capitals (Mtavruli) serve only for text in capitals, and few
// fonts draw them: its letters count as caseless.
bool isMtavruli(char32_t c)
{
    return c >= 0x1C90 && c <= 0x1CBF;
}

bool hasCase(char32_t c)
{
    const char32_t upper = QChar::toUpper(c);
    return upper != c && QChar::toLower(upper) == c && !isMtavruli(upper);
}

bool isBaseLetter(char32_t c)
{
    return QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).size() == 1;
}

QList<char32_t> codePoints(const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    return QList<char32_t>(ucs4.begin(), ucs4.end());
}

QString text(const QList<char32_t> &characters)
{
    return QString::fromUcs4(characters.constData(), characters.size());
}

// What goes into a layout: the letters and marks it must hold, and the
// signs it offers as far as room is left, most wanted first.
struct Wanted {
    QList<char32_t> letters; // the letters, in the set's order
    QList<char32_t> marks;
    QList<char32_t> auxiliary; // letters of the auxiliary set, when taken
    QStringList quotes;
    QList<char32_t> punctuation; // the language's own, beyond ASCII
    QString digits;              // 0 to 9 of its numbering system
    QString currencySign;
};

// The 81 characters of a layout, as 18 rows of the Keyboard page, and how
// they were placed.
struct Composed {
    QList<QList<char32_t>> rows;
    bool packed = false; // letters on every block
};

class Composer
{
public:
    Composer(QString locale, bool toneMarks) : m_locale(std::move(locale)), m_toneMarks(toneMarks) {}

    // The layout; nothing when the letters and marks need more than 81 keys.
    std::optional<Composed> compose(const Wanted &wanted);

private:
    void use(QList<char32_t> &block, char32_t c)
    {
        if (!m_used.contains(c)) {
            m_used.insert(c);
            block.append(c);
        }
    }
    std::optional<Composed> composePacked(const QList<char32_t> &letterKeysIn, const QList<char32_t> &pool,
                                          const Wanted &wanted, const QList<char32_t> &signs);

    QString m_locale;
    bool m_toneMarks;
    QSet<char32_t> m_used;
};

// The signs every layout offers after the language's own, in this order.
QList<char32_t> commonSigns()
{
    QList<char32_t> signs;
    for (const char c : QByteArrayView("!?;:,.()*/&@#=[]<>{}\\_-'\""))
        signs.append(char32_t(c));
    for (const char32_t c : std::u32string_view(U"–—…°§×·~^|"))
        signs.append(c);
    // Where the letters leave more keys than the signs above fill.
    for (const char32_t c : std::u32string_view(U"«»“”„‘’‹›€£¥¢±÷≠≤≥©®™¶•†‡′″"))
        signs.append(c);
    return signs;
}

std::optional<Composed> Composer::compose(const Wanted &wanted)
{
    const QLocale locale(m_locale);
    const QList<char32_t> letters = wanted.letters + wanted.auxiliary;
    const QList<char32_t> &marks = wanted.marks;
    // A Latin script: Latin letters, and signs common to every script
    // (Hawaiian's ʻokina).
    bool latin = true;
    QList<char32_t> extras; // letters beyond a US keyboard, small ones first
    for (const char32_t c : letters) {
        const QChar::Script script = QChar::script(c);
        latin = latin && (script == QChar::Script_Latin || script == QChar::Script_Common);
        if (!isUsLetter(c))
            extras.append(c);
    }
    // Capitals: the simple case pair, or the language's own capital of a
    // letter whose general one is on a US keyboard (Turkish i and İ).
    QList<char32_t> capitals;
    for (const char32_t c : letters) {
        char32_t capital = QChar::toUpper(c);
        if (isUsLetter(c)) {
            const QList<uint> localCapital = locale.toUpper(QString::fromUcs4(&c, 1)).toUcs4();
            if (localCapital.size() == 1)
                capital = localCapital[0];
        }
        if (capital != c && !isUsLetter(capital) && !isMtavruli(capital) && !letters.contains(capital)
            && !capitals.contains(capital))
            capitals.append(capital);
    }

    // The letter keys and the letters left for the other blocks: QWERTY
    // and the extra letters after it, or the letters the switch can turn.
    const auto placeLetters = [&](bool qwerty, QList<char32_t> &letterKeys, QList<char32_t> &pool) {
        m_used.clear();
        letterKeys.clear();
        if (qwerty) {
            for (const char c : QByteArrayView("QWERTYUIOPASDFGHJKLZXCVBNM"))
                use(letterKeys, char32_t(c));
            pool = extras + capitals;
            return;
        }
        // The letter keys take the letters the switch can turn, as
        // capitals: the plain letters first when they all fit, so a
        // script's accented forms do not push its alphabet off the keys.
        QList<char32_t> cased;
        for (const char32_t c : latin ? extras : letters) {
            if (hasCase(c))
                cased.append(c);
        }
        if (std::count_if(cased.begin(), cased.end(), isBaseLetter) <= 26)
            std::stable_partition(cased.begin(), cased.end(), isBaseLetter);
        QSet<char32_t> onLetterKeys;
        for (const char32_t c : cased.first(std::min<qsizetype>(26, cased.size()))) {
            use(letterKeys, QChar::toUpper(c));
            onLetterKeys.insert(c);
        }
        QList<char32_t> rest;
        for (const char32_t c : latin ? extras : letters) {
            if (!onLetterKeys.contains(c))
                rest.append(c);
        }
        QList<char32_t> restCapitals;
        for (const char32_t c : capitals) {
            if (!onLetterKeys.contains(QChar::toLower(c)))
                restCapitals.append(c);
        }
        pool = rest + restCapitals;
        // A script without case fills the letter keys with its letters.
        while (cased.isEmpty() && letterKeys.size() < 26 && !pool.isEmpty())
            use(letterKeys, pool.takeFirst());
    };

    QList<char32_t> letterKeys, digitKeys, accentedKeys, signKeys, overflow;
    const qsizetype accentedSize = 25;
    const qsizetype signSize = 15;
    QList<char32_t> pool;
    placeLetters(latin && extras.size() + capitals.size() + marks.size() <= accentedSize + 9, letterKeys, pool);
    // Tone marks take the last row of the accented block to themselves,
    // in the order CLDR lists the toned vowels; other marks follow the
    // letters.
    QList<char32_t> lastRow;
    if (m_toneMarks)
        lastRow = marks;
    else
        pool += marks;
    const qsizetype accentedRoom = accentedSize - lastRow.size();
    for (const char32_t c : pool) {
        if (accentedKeys.size() < accentedRoom)
            use(accentedKeys, c);
        else
            use(overflow, c);
    }

    // Digits, then the currency sign and the signs every layout offers.
    const QList<uint> digitList = wanted.digits.toUcs4();
    for (const int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        use(digitKeys, digitList[d]);
    use(digitKeys, U'+');
    use(digitKeys, U'%');
    QList<char32_t> money;
    if (!wanted.currencySign.isEmpty())
        money.append(wanted.currencySign.toUcs4().first());
    money << U'€' << U'$' << U'£' << U'¥';
    for (const char32_t c : money) {
        if (digitKeys.size() < 15)
            use(digitKeys, c);
    }

    signKeys = overflow;
    for (const QString &quote : wanted.quotes) {
        if (quote.size() == 1)
            use(signKeys, quote.at(0).unicode());
    }
    // The language's own punctuation before the common signs.
    const QList<char32_t> fill = wanted.punctuation + commonSigns();
    for (const char32_t c : fill) {
        if (signKeys.size() < signSize)
            use(signKeys, c);
        else if (accentedKeys.size() < accentedRoom)
            use(accentedKeys, c);
        else if (letterKeys.size() < 26)
            use(letterKeys, c);
    }
    for (const char32_t c : lastRow)
        use(accentedKeys, c);
    if (signKeys.size() > signSize || letterKeys.size() != 26 || accentedKeys.size() != accentedSize
        || digitKeys.size() != 15) {
        // Too many letters for the letter and accented blocks: they take
        // every block.
        QList<char32_t> packedLetters, packedPool;
        placeLetters(false, packedLetters, packedPool);
        return composePacked(packedLetters, packedPool + marks, wanted, fill);
    }

    Composed composed;
    const auto cut = [&composed](const QList<char32_t> &block, std::initializer_list<int> sizes) {
        qsizetype at = 0;
        for (const int size : sizes) {
            composed.rows.append(block.mid(at, size));
            at += size;
        }
    };
    cut(letterKeys, {10, 9, 7});
    cut(digitKeys, {3, 3, 3, 3, 3});
    cut(accentedKeys, {5, 5, 5, 5, 5});
    cut(signKeys, {3, 3, 3, 3, 3});
    return composed;
}

std::optional<Composed> Composer::composePacked(const QList<char32_t> &letterKeysIn, const QList<char32_t> &pool,
                                                const Wanted &wanted, const QList<char32_t> &signs)
{
    // The used set holds the letter keys already; the rest of the letters
    // and marks follow them, then, as far as keys are left, the quotation
    // marks, the digits, the currency sign, the language's punctuation and
    // the common signs.
    QList<char32_t> keys = letterKeysIn;
    for (const char32_t c : pool)
        use(keys, c);
    if (keys.size() > 81)
        return std::nullopt;
    QList<char32_t> more;
    for (const QString &quote : wanted.quotes) {
        if (quote.size() == 1)
            more.append(quote.at(0).unicode());
    }
    const QList<uint> digitList = wanted.digits.toUcs4();
    for (const int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        more.append(digitList[d]);
    if (!wanted.currencySign.isEmpty())
        more.append(wanted.currencySign.toUcs4().first());
    more += signs;
    for (const char32_t c : more) {
        if (keys.size() < 81)
            use(keys, c);
    }
    if (keys.size() != 81)
        return std::nullopt;
    // The letter keys, then the accented, sign and digit blocks.
    Composed composed;
    composed.packed = true;
    const auto cut = [&composed, &keys](qsizetype from, std::initializer_list<int> sizes) {
        for (const int size : sizes) {
            composed.rows.append(keys.mid(from, size));
            from += size;
        }
    };
    cut(0, {10, 9, 7});
    cut(26 + 25 + 15, {3, 3, 3, 3, 3});
    cut(26, {5, 5, 5, 5, 5});
    cut(26 + 25, {3, 3, 3, 3, 3});
    return composed;
}

// The digits of a numbering system, 0 to 9.
QString numberingDigits(const QString &cldr, const QString &system)
{
    QFile file(cldr + u"/supplemental/numberingSystems.xml"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"numberingSystem" && xml.attributes().value(QLatin1StringView("id")) == system)
            return xml.attributes().value(QLatin1StringView("digits")).toString();
    }
    return {};
}

// The territory's currency today: the one of its entries without an end.
QString currencyOf(const QString &cldr, const QString &territory)
{
    QFile file(cldr + u"/supplemental/supplementalData.xml"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    bool inRegion = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"region")
            inRegion = xml.attributes().value(QLatin1StringView("iso3166")) == territory;
        else if (xml.isEndElement() && xml.name() == u"region")
            inRegion = false;
        else if (inRegion && xml.isStartElement() && xml.name() == u"currency"
                 && !xml.attributes().hasAttribute(QLatin1StringView("to")) && xml.attributes().value(QLatin1StringView("tender")) != u"false")
            return xml.attributes().value(QLatin1StringView("iso4217")).toString();
    }
    return {};
}

// The sign of a currency when it is a single character that is no letter.
QString currencySign(const QString &code, const QList<const LocaleData *> &chain)
{
    for (const LocaleData *data : chain) {
        for (const QString &symbol : data->currencySymbols.value(code)) {
            // A full-width sign (￥) as its ordinary form, which fonts draw.
            const QList<uint> ucs4 = symbol.normalized(QString::NormalizationForm_KC).toUcs4();
            if (ucs4.size() == 1 && QChar::category(ucs4[0]) == QChar::Symbol_Currency)
                return QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs4.constData()), 1);
        }
    }
    return {};
}

QString capitalised(const QString &name, const QLocale &locale)
{
    if (name.isEmpty())
        return name;
    const qsizetype first = name.at(0).isHighSurrogate() ? 2 : 1;
    const QString capital = locale.toUpper(name.left(first));
    if (isMtavruli(capital.toUcs4().value(0)))
        return name;
    return capital + name.mid(first);
}

// A language to make a layout for.
struct Target {
    QString id;          // CLDR locale, such as sr_Latn
    QString base;        // its language, such as sr
    QString qualifier;   // script or territory code of a variant, such as Latn
    QString territory;   // whose currency; empty for none
    QString englishName; // as the file name gives it
    bool toneMarks = false;
    bool fixed = false;  // published before: keeps its file name
};

bool isTerritoryCode(const QString &subtag)
{
    return (subtag.size() == 2 && subtag.isUpper()) || (subtag.size() == 3 && subtag.front().isDigit());
}

bool isScriptCode(const QString &subtag)
{
    return subtag.size() == 4 && subtag.front().isUpper() && subtag.mid(1).isLower();
}

QString likelyTerritory(Cldr &cldr, const QString &id)
{
    const QStringList parts = cldr.likely(id).split(u'_');
    return parts.size() == 3 ? parts.at(2) : QString();
}

// What a layout must hold and offers, from the locale's sets.
Wanted wantedFor(Cldr &cldr, const Target &target, bool *usesAuxiliary)
{
    Wanted wanted;
    const QList<const LocaleData *> chain = cldr.chain(target.id);
    const auto addItem = [&](const QString &item, QList<char32_t> &letters) {
        const QString composed = item.normalized(QString::NormalizationForm_C);
        const QList<uint> parts = composed.toUcs4();
        if (target.toneMarks && parts.size() == 1) {
            // A toned vowel stands for its vowel letter and its tone mark.
            const QString decomposed = composed.normalized(QString::NormalizationForm_D);
            QString base;
            for (const char32_t part : decomposed.toUcs4()) {
                const bool tone = part == 0x0300 || part == 0x0301 || part == 0x0303 || part == 0x0309 || part == 0x0323;
                if (tone && !wanted.marks.contains(part))
                    wanted.marks.append(part);
                else if (!tone)
                    base += QString::fromUcs4(&part, 1);
            }
            const QList<uint> letter = base.normalized(QString::NormalizationForm_C).toUcs4();
            if (letter.size() == 1 && !letters.contains(letter[0]))
                letters.append(letter[0]);
            return;
        }
        // A sequence (Yoruba's ẹ́) is typed as its parts: each becomes a
        // letter or mark of the layout; a single character is one itself.
        for (const char32_t c : parts) {
            QList<char32_t> &list = isMark(c) ? wanted.marks : letters;
            if (!list.contains(c) && !wanted.letters.contains(c))
                list.append(c);
        }
    };
    const QString letterSet = cldr.inherited(target.id, [](const LocaleData &d) { return d.letters; });
    const QStringList items = parseSetItems(letterSet);
    // The single characters in the set's order, then what the sequences
    // add; strings of ASCII letters only ({ch}, {dz}) are typed as they are.
    for (const bool sequences : {false, true}) {
        for (const QString &item : items) {
            const QString composed = item.normalized(QString::NormalizationForm_C);
            if ((composed.toUcs4().size() > 1) != sequences
                || std::all_of(item.begin(), item.end(), [](QChar c) { return c.unicode() < 0x80; }))
                continue;
            addItem(item, wanted.letters);
        }
    }
    *usesAuxiliary = false;
    const bool beyond = !wanted.marks.isEmpty()
                        || std::any_of(wanted.letters.begin(), wanted.letters.end(), [](char32_t c) { return c > 0x7F; });
    if (!beyond) {
        QList<char32_t> auxiliary;
        const QString set = cldr.inherited(target.id, [](const LocaleData &d) { return d.auxiliary; });
        for (const QString &item : parseSetItems(set)) {
            if (item.toUcs4().size() == 1 && item.toUcs4().front() > 0x7F)
                addItem(item, auxiliary);
        }
        constexpr qsizetype kFewLetters = 10;
        if (!auxiliary.isEmpty() && auxiliary.size() <= kFewLetters) {
            wanted.auxiliary = auxiliary;
            *usesAuxiliary = true;
        }
    }

    wanted.quotes.resize(4);
    for (qsizetype i = 0; i < 4; ++i)
        wanted.quotes[i] = cldr.inherited(target.id, [i](const LocaleData &d) { return d.quotes.value(i); });
    for (const char32_t c :
         parseSet(cldr.inherited(target.id, [](const LocaleData &d) { return d.punctuation; }))) {
        // Hyphens that look like the hyphen-minus of every keyboard are
        // left out.
        if (c > 0x7F && QChar::category(c) != QChar::Other_Format && c != 0x2010 && c != 0x2011)
            wanted.punctuation.append(c);
    }
    const QString system = cldr.inherited(target.id, [](const LocaleData &d) { return d.numberingSystem; });
    wanted.digits = numberingDigits(cldr.folder(), system.isEmpty() ? u"latn"_s : system);
    const QString currency = target.territory.isEmpty() ? QString() : currencyOf(cldr.folder(), target.territory);
    wanted.currencySign = currency.isEmpty() ? QString() : currencySign(currency, chain);
    return wanted;
}

// The installed families a layout may name: DejaVu Sans, which the
// package depends on, and the Noto families it recommends.
class Fonts
{
public:
    Fonts()
    {
        for (const QString &family : QFontDatabase::families()) {
            if (family != kFont && !family.startsWith(u"Noto "_s))
                continue;
            const QRawFont raw = QRawFont::fromFont(QFont(family));
            if (raw.isValid() && raw.familyName() == family)
                m_fonts.append({family, raw});
        }
        // DejaVu Sans first, then Noto Sans, the Noto Sans families of a
        // script, the serif ones, and the rest; shorter names first.
        const auto rank = [](const QString &family) {
            if (family == kFont)
                return 0;
            if (family == u"Noto Sans")
                return 1;
            if (family.startsWith(u"Noto Sans "_s) && !family.contains(u" UI"_s) && !family.contains(u"Mono"_s)
                && !family.contains(u"Display"_s))
                return 2;
            if (family.startsWith(u"Noto Serif "_s) && !family.contains(u"Display"_s))
                return 3;
            return 4;
        };
        std::stable_sort(m_fonts.begin(), m_fonts.end(), [&rank](const auto &a, const auto &b) {
            return std::pair(rank(a.first), a.first.size()) < std::pair(rank(b.first), b.first.size());
        });
    }

    bool hasDefault() const { return !m_fonts.isEmpty() && m_fonts.front().first == kFont; }

    // The first family that draws every character; else the first that
    // draws most of the script's own (digits and signs common to every
    // script come from another font as well as from it), with what it
    // lacks in `missing`.
    QString choose(const QList<char32_t> &characters, QList<char32_t> &missing) const
    {
        qsizetype best = -1;
        QString bestFamily;
        for (const auto &[family, raw] : m_fonts) {
            QList<char32_t> lacking;
            qsizetype ownLacking = 0;
            for (const char32_t c : characters) {
                if (!raw.supportsCharacter(c)) {
                    lacking.append(c);
                    ownLacking += QChar::script(c) != QChar::Script_Common;
                }
            }
            if (lacking.isEmpty()) {
                missing.clear();
                return family;
            }
            if (best < 0 || ownLacking < best) {
                best = ownLacking;
                bestFamily = family;
                missing = lacking;
            }
        }
        return bestFamily;
    }

private:
    QList<std::pair<QString, QRawFont>> m_fonts;
};

struct Written {
    QString encoding;
    QString font;
    QList<char32_t> characters; // in the window's key order
};

std::optional<Written> writeLayout(const QDir &folder, const QString &fileName, const QList<QList<char32_t>> &rows,
                                   const Fonts &fonts)
{
    const auto places = layoutplaces::keyPlaces();
    QList<layoutfile::KeyCaption> keys;
    QString all;
    Written written;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QList<char32_t> &row = rows.at(places[i].row);
        if (row.size() <= places[i].column) {
            err() << fileName << ": row " << places[i].row + 1 << " is too short\n";
            return std::nullopt;
        }
        const char32_t c = row.at(places[i].column);
        const QString caption = c == U'&' ? u"&&"_s : QString::fromUcs4(&c, 1);
        keys.append({QString::fromLatin1(keytables::kLayoutKeys[i].name), caption});
        all += caption;
        written.characters.append(c);
    }
    // The font draws every key, and the dotted circle a lone mark sits on.
    QList<char32_t> drawn = written.characters;
    if (std::any_of(drawn.begin(), drawn.end(), isMark))
        drawn.append(0x25CC);
    QList<char32_t> missing;
    written.font = fonts.choose(drawn, missing);
    if (!missing.isEmpty())
        err() << fileName << ": " << written.font << " lacks " << text(missing)
              << ", which keys take from another font\n";
    // As the program saves a new layout: Windows-1252 when it holds every
    // character, else UTF-8 with the mark.
    const textencoding::SaveDecision decision =
        textencoding::decideSave(textencoding::fitsWindows1252(all), textencoding::kWindows1252, true);
    const auto bytes = layoutfile::write(written.font, kSize, keys, decision.encoding);
    if (!bytes) {
        err() << fileName << ": line " << bytes.error().line << " cannot be stored\n";
        return std::nullopt;
    }
    const fileaccess::WriteResult result = fileaccess::replaceAtomically(folder.filePath(fileName), bytes.value());
    if (!result) {
        err() << fileName << ": " << result.error().message << "\n";
        return std::nullopt;
    }
    written.encoding = textencoding::displayName(decision.encoding);
    return written;
}

bool cldrVersionMatches(const QString &cldr)
{
    QFile dtd(cldr + u"/dtd/ldml.dtd"_s);
    if (!dtd.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = dtd.readAll();
    const QByteArray fixed = QByteArray("cldrVersion CDATA #FIXED \"") + kCldrVersion.toString().toLatin1() + '"';
    return text.contains(fixed);
}

// The characters a hand-written layout offers: its captions and the other
// case of its letter keys.
QSet<char32_t> offeredBy(const QString &path)
{
    QFile file(path);
    QSet<char32_t> offered;
    if (!file.open(QIODevice::ReadOnly))
        return offered;
    const textencoding::ReadLines read = layoutfile::readLines(file.readAll());
    for (const layoutfile::KeyCaption &key : layoutfile::read(read.lines).captions) {
        for (const char32_t c : key.caption.toUcs4()) {
            offered << c << QChar::toLower(c) << QChar::toUpper(c);
        }
    }
    return offered;
}

QString sanitisedFileName(QString name)
{
    name.replace(u'/', u'-');
    return name;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 4) {
        err() << "usage: glyphic-languagelayouts <folder> [<cldr folder>] [<report file>]\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString cldrFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"/usr/share/unicode/cldr/common"_s;
    const QString reportPath = argc > 3 ? QString::fromLocal8Bit(argv[3]) : folder.filePath(u"REPORT.txt"_s);
    if (!cldrVersionMatches(cldrFolder) && qEnvironmentVariableIntValue("GLYPHIC_CLDR_ANY_VERSION") != 1) {
        err() << cldrFolder << " is not CLDR " << kCldrVersion
              << " (Debian's unicode-cldr-core 41-0.1), which the layouts come from\n";
        return 1;
    }
    const Fonts fonts;
    if (!fonts.hasDefault()) {
        err() << "DejaVu Sans (fonts-dejavu-core) is not installed\n";
        return 1;
    }
    Cldr cldr(cldrFolder);
    if (!cldr.load() || !cldr.own(u"root"_s) || !cldr.own(u"en"_s))
        return 1;

    // The hand-written layouts serve the languages whose letters they
    // offer in full; the others get a layout of their own.
    const QDir handWritten(folder.filePath(u"../layouts"_s));
    std::map<QString, QSet<char32_t>> handLayouts;
    for (const QString &name : handWritten.entryList({u"*.kbgtx"_s}, QDir::Files, QDir::Name))
        handLayouts.emplace(name, offeredBy(handWritten.filePath(name)));

    const QHash<QString, QString> handWrittenFor = {
        {u"fr"_s, u"French.kbgtx"_s},     {u"de"_s, u"German.kbgtx"_s},  {u"is"_s, u"Icelandic.kbgtx"_s},
        {u"it"_s, u"Italian.kbgtx"_s},    {u"pt"_s, u"Portuguese.kbgtx"_s}, {u"es"_s, u"Spanish.kbgtx"_s},
        {u"da"_s, u"Nordic.kbgtx"_s},     {u"sv"_s, u"Nordic.kbgtx"_s},  {u"nb"_s, u"Nordic.kbgtx"_s},
        {u"nn"_s, u"Nordic.kbgtx"_s},     {u"no"_s, u"Nordic.kbgtx"_s},  {u"fi"_s, u"Nordic.kbgtx"_s},
    };
    QList<Target> targets;
    QSet<QString> fixedIds;
    for (const FixedLanguage &language : kFixedLanguages) {
        Target target;
        target.id = target.base = QString::fromLatin1(language.locale);
        target.territory = language.territory ? QString::fromLatin1(language.territory) : QString();
        target.englishName = language.englishName ? QString::fromLatin1(language.englishName) : QString();
        target.toneMarks = language.toneMarks;
        target.fixed = true;
        targets.append(target);
        fixedIds.insert(target.id);
    }
    const QStringList locales = cldr.locales();
    QSet<QString> scriptVariantOf;
    for (const QString &id : locales) {
        if (fixedIds.contains(id))
            continue;
        Target target;
        target.id = id;
        const QStringList parts = id.split(u'_');
        target.base = parts.front();
        if (parts.size() > 1) {
            // A variant with letters of its own only.
            const LocaleData *own = cldr.own(id);
            const QString parent = cldr.parent(id);
            if (!own || own->letters.isEmpty())
                continue;
            const QString parentLetters = parent == u"root" || parent.isEmpty()
                                              ? QString()
                                              : cldr.inherited(parent, [](const LocaleData &d) { return d.letters; });
            const QStringList mine = parseSetItems(own->letters);
            const QStringList theirs = parseSetItems(parentLetters);
            if (QSet<QString>(mine.begin(), mine.end()) == QSet<QString>(theirs.begin(), theirs.end()))
                continue;
            target.qualifier = parts.back();
            if (isScriptCode(target.qualifier))
                scriptVariantOf.insert(target.base);
        }
        target.territory = parts.size() > 1 && isTerritoryCode(parts.back()) ? parts.back() : likelyTerritory(cldr, id);
        if (target.territory == u"001")
            target.territory.clear();
        targets.append(target);
    }

    QString report;
    QTextStream reportOut(&report);
    QTextStream out(stdout);
    QStringList index;
    QStringList leftOutLanguages, usLanguages, servedLanguages;
    int made = 0;
    QSet<QString> fileNames;
    for (Target &target : targets) {
        bool usesAuxiliary = false;
        const Wanted wanted = wantedFor(cldr, target, &usesAuxiliary);
        const QList<char32_t> all = wanted.letters + wanted.auxiliary;
        const bool beyond = !wanted.marks.isEmpty() || std::any_of(all.begin(), all.end(), [](char32_t c) { return c > 0x7F; });
        // Names: the language's own, in its own locale, and those of the
        // interface languages, a variant with its script or territory.
        const auto nameIn = [&](const QString &locale) {
            // A variant with a name of its own (Swiss High German).
            if (target.id != target.base) {
                const QString own = cldr.inherited(locale, [&](const LocaleData &d) { return d.languageNames.value(target.id); });
                if (!own.isEmpty())
                    return std::pair(own, QString());
            }
            const QString language = cldr.inherited(locale, [&](const LocaleData &d) { return d.languageNames.value(target.base); });
            const QString code = !target.qualifier.isEmpty()
                                     ? target.qualifier
                                     : scriptVariantOf.contains(target.base) ? cldr.likely(target.base).section(u'_', 1, 1)
                                                                             : QString();
            QString qualifier;
            if (isScriptCode(code))
                qualifier = cldr.inherited(locale, [&](const LocaleData &d) { return d.scriptNames.value(code); });
            else if (isTerritoryCode(code))
                qualifier = cldr.inherited(locale, [&](const LocaleData &d) { return d.territoryNames.value(code); });
            else if (!code.isEmpty())
                qualifier = cldr.inherited(locale, [&](const LocaleData &d) { return d.variantNames.value(code); });
            return std::pair(language, qualifier);
        };
        const auto [englishLanguage, englishQualifier] = nameIn(u"en"_s);
        const auto [ownLanguage, ownQualifier] = nameIn(target.id);
        if (englishLanguage.isEmpty()) {
            reportOut << target.id << ": no English name in CLDR, left out\n";
            leftOutLanguages << target.id + u" (no English name)"_s;
            continue;
        }
        if (!beyond) {
            usLanguages << target.id;
            continue;
        }
        const QString ownName = capitalised(ownLanguage.isEmpty() ? englishLanguage : ownLanguage, QLocale(target.base));
        if (target.englishName.isEmpty())
            target.englishName = englishQualifier.isEmpty() ? englishLanguage : englishLanguage + u' ' + englishQualifier;
        const auto display = [](const QString &language, const QString &qualifier) {
            return qualifier.isEmpty() ? language : language + u" ("_s + qualifier + u')';
        };
        QStringList names{display(ownName, ownQualifier)};
        for (const QString &ui : kInterfaceLanguages) {
            const auto [language, qualifier] = nameIn(ui);
            names << capitalised(display(language.isEmpty() ? englishLanguage : language, qualifier), QLocale(ui));
        }

        // The hand-written layout made for the language serves it when it
        // offers every letter.
        QString servedBy;
        if (target.qualifier.isEmpty()) {
            const QString name = handWrittenFor.value(target.id);
            const QSet<char32_t> offered = handLayouts.count(name) ? handLayouts.at(name) : QSet<char32_t>();
            const bool full = std::all_of(all.begin(), all.end(), [&](char32_t c) { return offered.contains(c); })
                              && std::all_of(wanted.marks.begin(), wanted.marks.end(),
                                             [&](char32_t c) { return offered.contains(c); });
            if (!name.isEmpty() && full)
                servedBy = name;
        }
        if (!servedBy.isEmpty()) {
            reportOut << target.id << " " << target.englishName << ": served by the hand-written layout " << servedBy
                      << "\n\n";
            servedLanguages << target.id + u" ("_s + servedBy + u')';
            index << (QStringList{target.id, servedBy} + names).join(u'\t');
            continue;
        }

        Composer composer(target.base, target.toneMarks);
        const std::optional<Composed> composed = composer.compose(wanted);
        if (!composed) {
            const qsizetype needed = all.size() + wanted.marks.size();
            reportOut << target.id << " " << target.englishName << ": left out, " << needed
                      << " letters and marks (capitals on the letter keys) need more than 81 keys\n  letters: "
                      << text(all) << "\n\n";
            leftOutLanguages << u"%1 %2 (%3 letters and marks)"_s.arg(target.id, target.englishName).arg(needed);
            continue;
        }
        const QString fileName =
            sanitisedFileName(ownName.compare(target.englishName, Qt::CaseInsensitive) == 0
                                  ? target.englishName
                                  : target.englishName + u" ("_s + ownName + u')')
            + layoutfile::kExtension;
        if (fileNames.contains(fileName)) {
            err() << fileName << ": two languages under one name\n";
            return 1;
        }
        fileNames.insert(fileName);
        const std::optional<Written> written = writeLayout(folder, fileName, composed->rows, fonts);
        if (!written)
            return 1;
        ++made;
        index << (QStringList{target.id, fileName} + names).join(u'\t');

        // What the layout took, and what of the language's characters it
        // did not.
        QSet<char32_t> offered;
        for (qsizetype i = 0; i < written->characters.size(); ++i) {
            const char32_t c = written->characters.at(i);
            offered.insert(c);
            if (i < 26)
                offered << QChar::toLower(c) << QChar::toUpper(c);
        }
        QList<char32_t> wantedAll;
        for (const char32_t c : all) {
            wantedAll << c;
            if (hasCase(c))
                wantedAll << QChar::toUpper(c);
        }
        wantedAll += wanted.marks;
        for (const QString &quote : wanted.quotes)
            wantedAll += codePoints(quote);
        wantedAll += wanted.punctuation;
        wantedAll += codePoints(wanted.digits);
        wantedAll += codePoints(wanted.currencySign);
        // What every keyboard types (ASCII) is not missed where a layout
        // leaves it to the physical keys.
        QList<char32_t> leftOut;
        for (const char32_t c : wantedAll) {
            if (c > 0x7E && !offered.contains(c) && !leftOut.contains(c))
                leftOut.append(c);
        }
        reportOut << target.id << " " << fileName << " (" << written->encoding << ", " << written->font
                  << (composed->packed ? ", letters on every block" : "") << (usesAuxiliary ? ", auxiliary letters" : "")
                  << ")\n";
        for (const QList<char32_t> &row : composed->rows)
            reportOut << "  " << text(row) << "\n";
        reportOut << "  left out: " << (leftOut.isEmpty() ? u"nothing"_s : text(leftOut)) << "\n\n";
    }

    QList<QList<char32_t>> phonetic;
    for (const char16_t *row : kPhoneticRows) {
        const QList<uint> ucs4 = QString::fromUtf16(row).toUcs4();
        phonetic.append(QList<char32_t>(ucs4.begin(), ucs4.end()));
    }
    const QString phoneticFile = u"Phonetic alphabet (IPA)"_s + layoutfile::kExtension;
    const std::optional<Written> ipa = writeLayout(folder, phoneticFile, phonetic, fonts);
    if (!ipa)
        return 1;
    ++made;
    index << (QStringList{u"ipa"_s, phoneticFile, u"IPA"_s, u"Phonetic alphabet (IPA)"_s,
                          u"Alphabet phonétique international (API)"_s, u"Internationales Phonetisches Alphabet (IPA)"_s,
                          u"Alfabeto Fonético Internacional (AFI)"_s, u"Alfabeto Fonético Internacional (AFI)"_s,
                          u"Alfabeto fonetico internazionale (AFI)"_s, u"Międzynarodowy alfabet fonetyczny (IPA)"_s})
                 .join(u'\t');
    reportOut << "ipa " << phoneticFile << " (" << ipa->encoding << ", " << ipa->font << ")\n\n";

    // The index the language chooser reads, in a stable order.
    std::sort(index.begin(), index.end());
    QString indexText = u"# The ready layouts by language, from CLDR 41 (Debian's unicode-cldr-core 41-0.1) through\n"
                        "# tools/languagelayouts.cpp. One line per language, fields separated by tabs: CLDR locale,\n"
                        "# layout file, the language's own name, its name in English, French, German, Spanish,\n"
                        "# Portuguese, Italian and Polish.\n"_s;
    for (const QString &line : index)
        indexText += line + u'\n';
    if (const fileaccess::WriteResult result = fileaccess::replaceAtomically(folder.filePath(kIndexName), indexText.toUtf8());
        !result) {
        err() << kIndexName << ": " << result.error().message << "\n";
        return 1;
    }

    QString summary;
    QTextStream summaryOut(&summary);
    summaryOut << "Language layouts from CLDR 41 (Debian's unicode-cldr-core 41-0.1), made by tools/languagelayouts.cpp.\n"
               << made << " layouts written, " << servedLanguages.size() << " languages served by a hand-written layout, "
               << leftOutLanguages.size() << " left out, " << usLanguages.size()
               << " typed in full by a US keyboard.\nUnder each layout: its 18 rows as the Keyboard page shows them, then"
                  " the characters of the language (letters, marks, quotation marks, punctuation, digits, currency sign)"
                  " that no key offers; ASCII, which every keyboard types, is not listed.\n\nLeft out:\n";
    for (const QString &language : leftOutLanguages)
        summaryOut << "  " << language << "\n";
    summaryOut << "\nServed by a hand-written layout:\n  " << servedLanguages.join(u", "_s)
               << "\n\nA US keyboard types every letter:\n  " << usLanguages.join(u' ') << "\n\n";
    const QString full = summary + report;
    if (const fileaccess::WriteResult result = fileaccess::replaceAtomically(reportPath, full.toUtf8()); !result) {
        err() << reportPath << ": " << result.error().message << "\n";
        return 1;
    }
    out << full;
    return 0;
}
