// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the ready keyboard layouts for languages beyond Western Europe into
// resources/languagelayouts, through the program's own layout writer, from the
// Unicode Common Locale Data Repository as Debian ships it:
//
//   glyphic-languagelayouts <folder> [<cldr folder>]
//
// The CLDR folder defaults to /usr/share/unicode/cldr/common, from the
// Debian package unicode-cldr-core 41-0.1 (CLDR 41), which the committed
// layouts were made from. A layout file has no room for a header, so the
// source is stated here, and the program refuses to run on another CLDR
// version unless told to with GLYPHIC_CLDR_ANY_VERSION=1.
//
// From each language's locale file it takes the letters (the main exemplar
// characters), the quotation marks, the digits of its default numbering
// system, its punctuation and the sign of its territory's currency, and
// from the English locale the language's English name. A layout holds:
// - the letters a US keyboard lacks, in both cases where the script has
//   case. Latin scripts keep the QWERTY letters on the 26 letter keys and
//   put their extra letters, small then capital, on the accented-letter
//   block (spilling into the sign block when needed). Other scripts, and a
//   Latin script with too many extra letters for that (Welsh), put their
//   letters on the letter keys as capitals (the UPPER/lower switch gives
//   the small letters) and the rest, in both cases, on the accented block;
// - the digits and the currency sign (when the currency has a sign of one
//   character; "zł" or "Kč" has none) on the digit block;
// - its quotation marks first, then its own punctuation, on the sign block.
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
// otherwise. Its name is the English name with the language's own name.

#include "LayoutPlaces.h"
#include "core/TextEncoding.h"
#include "core/KeyPageRules.h"
#include "core/LayoutFile.h"
#include "core/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kCldrVersion{"41"};
constexpr QLatin1StringView kFont{"DejaVu Sans"};
constexpr QLatin1StringView kSize{"12"};

struct Language {
    const char *locale;
    const char *territory;   // whose currency; nullptr for none
    const char *englishName; // nullptr: CLDR's English name
    bool toneMarks = false;  // toned vowels as base letter + combining tone mark
};

const Language kLanguages[] = {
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
    QString punctuation; // punctuation exemplar set
    QStringList quotes;  // start, end, alternate start, alternate end
    QString numberingSystem;
    QHash<QString, QString> languageNames; // language code -> its name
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

// The single characters of a CLDR set such as "[a ą b {ch} \u064B ʼ]", in
// its order; strings of several characters ({ch}) are left out, ranges
// (a-c) spelled out.
QList<char32_t> parseSet(const QString &set)
{
    QList<char32_t> items;
    const QList<uint> units = set.trimmed().toUcs4();
    bool range = false;
    for (qsizetype i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if ((i == 0 && c == U'[') || (i == units.size() - 1 && c == U']') || QChar::isSpace(c))
            continue;
        if (c == U'{') {
            qsizetype end = i;
            while (end < units.size() && units[end] != U'}')
                ++end;
            if (end - i == 2)
                items.append(units[i + 1]);
            i = end;
            continue;
        }
        if (c == U'-' && !items.isEmpty()) {
            range = true;
            continue;
        }
        if (c == U'\\' && i + 1 < units.size()) {
            c = units[++i];
            const int digits = c == U'u' ? 4 : c == U'U' ? 8 : 0;
            if (digits > 0) {
                c = char32_t(QString::fromUcs4(reinterpret_cast<const char32_t *>(units.constData()) + i + 1, digits)
                                 .toUInt(nullptr, 16));
                i += digits;
            }
        }
        if (range) {
            for (char32_t r = items.last() + 1; r <= c; ++r)
                items.append(r);
            range = false;
        } else {
            items.append(c);
        }
    }
    return items;
}

bool isUsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// A letter with a capital of one character that gives it back: what the
// UPPER/lower switch can turn either way.
bool hasCase(char32_t c)
{
    const char32_t upper = QChar::toUpper(c);
    return upper != c && QChar::toLower(upper) == c;
}

bool isBaseLetter(char32_t c)
{
    return QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).size() == 1;
}

QString text(const QList<char32_t> &characters)
{
    return QString::fromUcs4(characters.constData(), characters.size());
}

class Composer
{
public:
    Composer(QString locale) : m_locale(std::move(locale)) {}

    // The 81 characters of the layout, as 18 rows; an error message when
    // they do not fit.
    std::optional<QStringList> compose(const LocaleData &own, const LocaleData &root, const Language &language,
                                       const QString &digits, const QString &currencySign);

private:
    void use(QList<char32_t> &block, char32_t c)
    {
        if (!m_used.contains(c)) {
            m_used.insert(c);
            block.append(c);
        }
    }

    QString m_locale;
    QSet<char32_t> m_used;
};

std::optional<QStringList> Composer::compose(const LocaleData &own, const LocaleData &root, const Language &language,
                                             const QString &digits, const QString &currencySign)
{
    const QLocale locale(m_locale);
    QList<char32_t> letters;
    QList<char32_t> marks;
    for (const char32_t c : parseSet(own.letters)) {
        if (language.toneMarks) {
            // A toned vowel stands for its vowel letter and its tone mark.
            const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
            QString base;
            for (const char32_t part : decomposed.toUcs4()) {
                const bool tone = part == 0x0300 || part == 0x0301 || part == 0x0303 || part == 0x0309 || part == 0x0323;
                if (tone && !marks.contains(part))
                    marks.append(part);
                else if (!tone)
                    base += QString::fromUcs4(&part, 1);
            }
            const QList<uint> composed = base.normalized(QString::NormalizationForm_C).toUcs4();
            if (composed.size() == 1 && !letters.contains(composed[0]))
                letters.append(composed[0]);
            continue;
        }
        if (QChar::category(c) == QChar::Mark_NonSpacing || QChar::category(c) == QChar::Mark_SpacingCombining)
            marks.append(c);
        else
            letters.append(c);
    }
    bool latin = true;
    QList<char32_t> extras; // letters beyond a US keyboard, small ones first
    for (const char32_t c : letters) {
        latin = latin && QChar::script(c) == QChar::Script_Latin;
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
        if (capital != c && !isUsLetter(capital) && !letters.contains(capital) && !capitals.contains(capital))
            capitals.append(capital);
    }

    QList<char32_t> letterKeys, digitKeys, accentedKeys, signKeys, overflow;
    const qsizetype accentedSize = 25;
    const qsizetype signSize = 15;
    QList<char32_t> pool;
    if (latin && extras.size() + capitals.size() + marks.size() <= accentedSize + 9) {
        for (const char c : QByteArrayView("QWERTYUIOPASDFGHJKLZXCVBNM"))
            use(letterKeys, char32_t(c));
        pool = extras + capitals;
    } else {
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
    }
    // Tone marks take the last row of the accented block to themselves,
    // in the order CLDR lists the toned vowels; other marks follow the
    // letters.
    QList<char32_t> lastRow;
    if (language.toneMarks)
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
    const QList<uint> digitList = digits.toUcs4();
    for (const int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        use(digitKeys, digitList[d]);
    use(digitKeys, U'+');
    use(digitKeys, U'%');
    QList<char32_t> money;
    if (!currencySign.isEmpty())
        money.append(currencySign.toUcs4().first());
    money << U'€' << U'$' << U'£' << U'¥';
    for (const char32_t c : money) {
        if (digitKeys.size() < 15)
            use(digitKeys, c);
    }

    signKeys = overflow;
    QStringList quotes = own.quotes;
    for (qsizetype i = 0; i < 4; ++i) {
        if (quotes.value(i).isEmpty())
            quotes.resize(4), quotes[i] = root.quotes.value(i);
    }
    for (const QString &quote : quotes) {
        if (quote.size() == 1)
            use(signKeys, quote.at(0).unicode());
    }
    // The language's own punctuation before the common signs.
    QList<char32_t> fill;
    for (const char32_t c : parseSet(own.punctuation)) {
        // Hyphens that look like the hyphen-minus of every keyboard are
        // left out.
        if (c > 0x7F && QChar::category(c) != QChar::Other_Format && c != 0x2010 && c != 0x2011)
            fill.append(c);
    }
    for (const char c : QByteArrayView("!?;:,.()*/&@#=[]<>{}\\_-'\""))
        fill.append(char32_t(c));
    for (const char32_t c : std::u32string_view(U"–—…°§×·~^|"))
        fill.append(c);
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
        err() << m_locale << ": the letters do not fit on the keyboard (" << letterKeys.size() << " letter keys, "
              << digitKeys.size() << " digit keys, " << accentedKeys.size() << " accented, " << signKeys.size()
              << " signs)\n";
        return std::nullopt;
    }

    QStringList rows;
    const auto cut = [&rows](const QList<char32_t> &block, std::initializer_list<int> sizes) {
        qsizetype at = 0;
        for (const int size : sizes) {
            rows.append(text(block.mid(at, size)));
            at += size;
        }
    };
    cut(letterKeys, {10, 9, 7});
    cut(digitKeys, {3, 3, 3, 3, 3});
    cut(accentedKeys, {5, 5, 5, 5, 5});
    cut(signKeys, {3, 3, 3, 3, 3});
    return rows;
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
QString currencySign(const QString &code, const LocaleData &own, const LocaleData &root)
{
    for (const LocaleData *data : {&own, &root}) {
        for (const QString &symbol : data->currencySymbols.value(code)) {
            const QList<uint> ucs4 = symbol.toUcs4();
            if (ucs4.size() == 1 && QChar::category(ucs4[0]) == QChar::Symbol_Currency)
                return symbol;
        }
    }
    return {};
}

QString capitalised(const QString &name, const QLocale &locale)
{
    if (name.isEmpty())
        return name;
    const qsizetype first = name.at(0).isHighSurrogate() ? 2 : 1;
    return locale.toUpper(name.left(first)) + name.mid(first);
}

bool writeLayout(const QDir &folder, const QString &fileName, const QStringList &rows)
{
    const auto places = layoutplaces::keyPlaces();
    QList<layoutfile::KeyCaption> keys;
    QString all;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QString row = rows.at(places[i].row);
        if (row.size() <= places[i].column) {
            err() << fileName << ": row " << places[i].row + 1 << " is too short\n";
            return false;
        }
        const QString caption = keypages::captionFor(row.at(places[i].column));
        keys.append({QString::fromLatin1(keytables::kLayoutKeys[i].name), caption});
        all += caption;
    }
    // As the program saves a new layout: Windows-1252 when it holds every
    // character, else UTF-8 with the mark.
    const textencoding::SaveDecision decision =
        textencoding::decideSave(textencoding::fitsWindows1252(all), textencoding::kWindows1252, true);
    const auto bytes = layoutfile::write(kFont, kSize, keys, decision.encoding);
    if (!bytes) {
        err() << fileName << ": line " << bytes.error().line << " cannot be stored\n";
        return false;
    }
    const fileaccess::WriteResult written = fileaccess::replaceAtomically(folder.filePath(fileName), bytes.value());
    if (!written) {
        err() << fileName << ": " << written.error().message << "\n";
        return false;
    }
    // What was written, row by row, for a look before committing.
    QTextStream out(stdout);
    out << fileName << " (" << textencoding::displayName(decision.encoding) << ")\n";
    for (const QString &row : rows)
        out << "  " << row << "\n";
    return true;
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        err() << "usage: glyphic-languagelayouts <folder> [<cldr folder>]\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString cldr = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"/usr/share/unicode/cldr/common"_s;
    if (!cldrVersionMatches(cldr) && qEnvironmentVariableIntValue("GLYPHIC_CLDR_ANY_VERSION") != 1) {
        err() << cldr << " is not CLDR " << kCldrVersion
              << " (Debian's unicode-cldr-core 41-0.1), which the layouts come from\n";
        return 1;
    }
    const std::optional<LocaleData> root = readLocale(cldr + u"/main/root.xml"_s);
    const std::optional<LocaleData> english = readLocale(cldr + u"/main/en.xml"_s);
    if (!root || !english)
        return 1;

    for (const Language &language : kLanguages) {
        const QString code = QString::fromLatin1(language.locale);
        const std::optional<LocaleData> own = readLocale(cldr + u"/main/"_s + code + u".xml"_s);
        if (!own)
            return 1;
        QString digits = numberingDigits(cldr, own->numberingSystem.isEmpty() ? u"latn"_s : own->numberingSystem);
        if (digits.toUcs4().size() != 10) {
            err() << code << ": no digits for " << own->numberingSystem << "\n";
            return 1;
        }
        const QString currency =
            language.territory ? currencyOf(cldr, QString::fromLatin1(language.territory)) : QString();
        const QString sign = currency.isEmpty() ? QString() : currencySign(currency, *own, *root);
        Composer composer(code);
        const std::optional<QStringList> rows = composer.compose(*own, *root, language, digits, sign);
        if (!rows)
            return 1;
        const QString englishName =
            language.englishName ? QString::fromLatin1(language.englishName) : english->languageNames.value(code);
        const QString ownName = capitalised(own->languageNames.value(code), QLocale(code));
        const QString fileName = (ownName.compare(englishName, Qt::CaseInsensitive) == 0
                                      ? englishName
                                      : englishName + u" ("_s + ownName + u')')
                                 + layoutfile::kExtension;
        if (englishName.isEmpty() || !writeLayout(folder, fileName, *rows))
            return 1;
    }

    QStringList phonetic;
    for (const char16_t *row : kPhoneticRows)
        phonetic.append(QString::fromUtf16(row));
    return writeLayout(folder, u"Phonetic alphabet (IPA)"_s + layoutfile::kExtension, phonetic) ? 0 : 1;
}
