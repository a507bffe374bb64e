// SPDX-License-Identifier: GPL-3.0-or-later
// The character search: what a query finds, and in which order.

#include "core/AccentNames.h"
#include "core/CharacterInfo.h"
#include "core/CharacterSearch.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <map>
#include <memory>

using namespace charactersearch;

Q_DECLARE_METATYPE(NameKind)

class tst_CharacterSearch : public QObject
{
    Q_OBJECT

private:
    // Indexes are built once per language: each takes a moment.
    const CharacterIndex &index(const QString &language)
    {
        auto &slot = indexes_[language];
        if (!slot)
            slot = std::make_unique<CharacterIndex>(language);
        return *slot;
    }
    std::map<QString, std::unique_ptr<CharacterIndex>> indexes_;

    static QString listed(const Results &results, qsizetype count)
    {
        QStringList shown;
        for (const Hit &hit : results.hits.mid(0, count))
            shown << QStringLiteral("U+%1 %2").arg(uint(hit.character), 4, 16, QLatin1Char('0')).arg(hit.matched);
        return shown.join(QStringLiteral("; "));
    }

private slots:
    void dataIsBuiltIn()
    {
        const QByteArray data = builtInData();
        QVERIFY(data.startsWith("# Character search data"));
        // The header names the packages it came from, with their versions.
        QVERIFY(data.contains("unicode-cldr-core "));
        QVERIFY(data.contains("unicode-data "));
        for (const char *section : {"[aliases]", "[cldr en]", "[cldr fr]", "[cldr de]", "[cldr es]", "[cldr pt]",
                                    "[cldr it]", "[cldr pl]", "[blocks]", "[characters]", "[html]", "[tex]",
                                    "[everyday]"})
            QVERIFY2(data.contains(section), section);
        // The generated tables name their packages too.
        for (const char *source : {"python3 ", "python3-pylatexenc ", "exemplar sets of "})
            QVERIFY2(data.contains(source), source);
    }

    // The reviewed everyday names: each line a character, one of the
    // interface languages, names, and where they come from.
    void everydayNamesCarrySources()
    {
        const QByteArray data = builtInData();
        const qsizetype start = data.indexOf("[everyday]\n");
        QVERIFY(start >= 0);
        const QSet<QByteArray> languages{"en", "fr", "de", "es", "pt", "it", "pl"};
        QMap<QByteArray, int> perLanguage;
        for (const QByteArray &line : data.mid(start + 11).split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            if (line.startsWith('['))
                break;
            const QList<QByteArray> fields = line.split('\t');
            QVERIFY2(fields.size() == 4, line.constData());
            bool ok = false;
            QVERIFY2(fields[0].toUInt(&ok, 16) > 0 && ok, line.constData());
            QVERIFY2(languages.contains(fields[1]), line.constData());
            QVERIFY2(!fields[2].isEmpty() && !fields[2].contains("||"), line.constData());
            QVERIFY2(!fields[3].trimmed().isEmpty(), line.constData());
            ++perLanguage[fields[1]];
        }
        // Every interface language has its names.
        for (const QByteArray &language : languages)
            QVERIFY2(perLanguage.value(language) >= 100, language.constData());
    }

    // The first result of a query, in the interface language given.
    void firstResult_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<uint>("expected");

        // Unicode names, in any case, and formal aliases (ICU).
        QTest::newRow("full name") << "en" << "LATIN SMALL LETTER A WITH DIAERESIS" << 0xE4u;
        QTest::newRow("full name, lower case") << "en" << "latin small letter l with stroke" << 0x142u;
        QTest::newRow("full name with hyphen") << "en" << "hyphen-minus" << 0x2Du;
        QTest::newRow("full name beats longer names") << "en" << "euro sign" << 0x20ACu;
        QTest::newRow("formal alias") << "en" << "latin capital letter gha" << 0x1A2u;
        QTest::newRow("numbered name") << "en" << "CJK UNIFIED IDEOGRAPH-4E00" << 0x4E00u;
        QTest::newRow("numbered name, five digits") << "en" << "cjk unified ideograph-20000" << 0x20000u;
        QTest::newRow("hangul syllable") << "en" << "hangul syllable gag" << 0xAC01u;
        // Informal aliases and abbreviations of the names list.
        QTest::newRow("informal alias") << "en" << "Eszett" << 0xDFu;
        QTest::newRow("informal alias, two words") << "en" << "paragraph sign" << 0xB6u;
        QTest::newRow("abbreviation") << "en" << "nbsp" << 0xA0u;
        QTest::newRow("control name") << "en" << "line feed" << 0x0Au;
        // Code points and pasted characters.
        QTest::newRow("U+") << "en" << "U+0142" << 0x142u;
        QTest::newRow("u+ lower case") << "en" << "u+e9" << 0xE9u;
        QTest::newRow("0x") << "en" << "0x142" << 0x142u;
        QTest::newRow("bare hex") << "en" << "142" << 0x142u;
        QTest::newRow("bare hex with letters and digits") << "en" << "20ac" << 0x20ACu;
        QTest::newRow("beyond the BMP") << "en" << "U+1F600" << 0x1F600u;
        QTest::newRow("pasted letter") << "en" << "ł" << 0x142u;
        QTest::newRow("pasted ASCII letter") << "en" << "a" << 0x61u;
        QTest::newRow("pasted decomposed") << "en" << QString::fromUtf8("e\u0301") << 0xE9u;
        QTest::newRow("pasted emoji with selector") << "en" << QString::fromUtf8("\u2764\uFE0F") << 0x2764u;
        QTest::newRow("pasted with blanks") << "en" << "  €  " << 0x20ACu;
        QTest::newRow("pasted digit") << "en" << "7" << 0x37u;
        // CLDR annotations in the interface language and in English.
        QTest::newRow("CLDR short name") << "en" << "grinning face" << 0x1F600u;
        QTest::newRow("CLDR French short name") << "fr" << "visage rieur" << 0x1F600u;
        QTest::newRow("CLDR German short name") << "de" << "grinsendes Gesicht" << 0x1F600u;
        QTest::newRow("CLDR Italian keyword") << "it" << "valuta" << 0xA5u;
        QTest::newRow("English CLDR in German") << "de" << "grinning face" << 0x1F600u;
        QTest::newRow("CLDR Polish") << "pl" << "szeroko uśmiechnięta twarz" << 0x1F600u;
        // Accent names in English and the interface language.
        QTest::newRow("en umlaut") << "en" << "a umlaut" << 0xE4u;
        QTest::newRow("en circumflex") << "en" << "o circumflex" << 0xF4u;
        QTest::newRow("en cedilla") << "en" << "c cedilla" << 0xE7u;
        QTest::newRow("en caron") << "en" << "s caron" << 0x161u;
        QTest::newRow("en double acute") << "en" << "o double acute" << 0x151u;
        QTest::newRow("en with") << "en" << "e with acute" << 0xE9u;
        QTest::newRow("en capital") << "en" << "A umlaut" << 0xC4u;
        QTest::newRow("en stroke") << "en" << "l stroke" << 0x142u;
        QTest::newRow("en two marks") << "en" << "u diaeresis macron" << 0x1D6u;
        QTest::newRow("en two dots") << "en" << "u with two dots" << 0xFCu;
        QTest::newRow("fr circonflexe") << "fr" << "o circonflexe" << 0xF4u;
        QTest::newRow("fr cédille") << "fr" << "c cédille" << 0xE7u;
        QTest::newRow("fr without accents") << "fr" << "c cedille" << 0xE7u;
        QTest::newRow("fr accent aigu") << "fr" << "e accent aigu" << 0xE9u;
        QTest::newRow("fr aigu alone") << "fr" << "e aigu" << 0xE9u;
        QTest::newRow("fr tréma") << "fr" << "i tréma" << 0xEFu;
        QTest::newRow("de Umlaut") << "de" << "a Umlaut" << 0xE4u;
        QTest::newRow("de capital Umlaut") << "de" << "O Umlaut" << 0xD6u;
        QTest::newRow("de Hatschek") << "de" << "s Hatschek" << 0x161u;
        QTest::newRow("de Doppelakut") << "de" << "o Doppelakut" << 0x151u;
        QTest::newRow("de mit") << "de" << "e mit Akut" << 0xE9u;
        QTest::newRow("es virgulilla") << "es" << "n con virgulilla" << 0xF1u;
        QTest::newRow("es tilde is acute") << "es" << "a con tilde" << 0xE1u;
        QTest::newRow("es diéresis") << "es" << "u diéresis" << 0xFCu;
        QTest::newRow("pt til") << "pt" << "a til" << 0xE3u;
        QTest::newRow("pt cedilha") << "pt" << "c cedilha" << 0xE7u;
        QTest::newRow("pt crase") << "pt" << "a crase" << 0xE0u;
        QTest::newRow("it accento grave") << "it" << "e accento grave" << 0xE8u;
        QTest::newRow("it cediglia") << "it" << "c cediglia" << 0xE7u;
        QTest::newRow("pl kropka") << "pl" << "z z kropką" << 0x17Cu;
        QTest::newRow("pl ogonek") << "pl" << "a z ogonkiem" << 0x105u;
        // The English names work whatever the interface language.
        QTest::newRow("English accent name in German") << "de" << "a umlaut" << 0xE4u;
        QTest::newRow("English accent name in French") << "fr" << "o double acute" << 0x151u;
    }

    // What people type instead of the names' spelling finds the same.
    void foldings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<uint>("expected");

        QTest::newRow("oe for œ") << "en" << "oe" << 0x153u;
        QTest::newRow("ae for æ") << "en" << "ae" << 0xE6u;
        QTest::newRow("ss for ß") << "en" << "ss" << 0xDFu;
        QTest::newRow("ij for ĳ") << "en" << "ij" << 0x133u;
        QTest::newRow("oe inside a word") << "fr" << "coeur bleu" << 0x1F499u;
        QTest::newRow("œ typed finds the oe spelling") << "en" << "œ ligature" << 0x153u;
        QTest::newRow("straight apostrophe") << "fr" << "e dans l'o" << 0x153u;
        QTest::newRow("typographic apostrophe") << "fr" << "e dans l’o" << 0x153u;
        QTest::newRow("hyphen inside a name") << "en" << "non-breaking space" << 0xA0u;
        QTest::newRow("space inside a name") << "en" << "non breaking space" << 0xA0u;
        QTest::newRow("words run together") << "en" << "nonbreaking space" << 0xA0u;
        QTest::newRow("words run together, the second a start") << "en" << "emdas" << 0x2014u;
        QTest::newRow("words run together that start a longer word")
            << "en" << "nonbreaking hyphen" << 0x2011u; // &NonBreakingSpace; starts so
        QTest::newRow("two words the names join") << "de" << "plus minus" << 0xB1u;
        QTest::newRow("word order") << "en" << "space non-breaking" << 0xA0u;
        QTest::newRow("plural in s") << "en" << "degrees" << 0xB0u;
        QTest::newRow("plural in es") << "en" << "crosses mark" << 0x274Cu;
        QTest::newRow("French plurals") << "fr" << "guillemets ouvrants" << 0xABu;
        QTest::newRow("German compound in -zeichen") << "de" << "Gradzeichen" << 0xB0u;
        QTest::newRow("compound with a joining n") << "de" << "Paragrafenzeichen" << 0xA7u;
        QTest::newRow("Zeichen as a word of its own") << "de" << "Copyright-Zeichen" << 0xA9u;
        QTest::newRow("Zeichen before the name") << "de" << "Zeichen Euro" << 0x20ACu;
        QTest::newRow("symbol the names do not say") << "en" << "degree symbol" << 0xB0u;
        QTest::newRow("French sign word") << "fr" << "signe euro" << 0x20ACu;
        QTest::newRow("German compound in -symbol") << "de" << "Eurosymbol" << 0x20ACu;
        QTest::newRow("the name holding the sign word first") << "fr" << "signe moins" << 0x2212u;
        QTest::newRow("the word as typed before its stem") << "de" << "Minuszeichen" << 0x2212u;
        // A compound's stem equal to an English name is a guess, no better
        // than an everyday name: © "Copyright", not ℗ whose German name is
        // the compound.
        QTest::newRow("a compound's stem in an everyday name") << "de" << "Copyrightzeichen" << 0xA9u;
        QTest::newRow("a compound's stem before an English name") << "de" << "Notenzeichen" << 0x266Au;
        QTest::newRow("HTML entity") << "en" << "&eacute;" << 0xE9u;
        QTest::newRow("HTML entity without its ;") << "fr" << "&nbsp" << 0xA0u;
        QTest::newRow("HTML entity, capital") << "en" << "&Eacute;" << 0xC9u;
        QTest::newRow("TeX command") << "en" << "\\alpha" << 0x3B1u;
        QTest::newRow("TeX command, capital") << "de" << "\\Omega" << 0x3A9u;
        QTest::newRow("TeX name without its backslash") << "en" << "mu" << 0x3BCu;
        QTest::newRow("typo: letter swapped") << "en" << "copyrigth" << 0xA9u;
        QTest::newRow("typo: letter dropped") << "en" << "elipsis" << 0x2026u;
        QTest::newRow("typo: letter added") << "fr" << "guillement ouvrant" << 0xABu;
        QTest::newRow("typo: letter changed") << "en" << "infinitx" << 0x221Eu;
        QTest::newRow("typo in a German compound") << "de" << "Gedankenstirch" << 0x2013u;
        QTest::newRow("typo: two letters in a long word") << "fr" << "tiret quadratin" << 0x2014u; // cadratin
        QTest::newRow("typo: spelled as it sounds") << "en" << "copywrite" << 0xA9u;
        QTest::newRow("typo: spelled as it sounds, beside a sign word") << "en" << "copywrite symbol" << 0xA9u;
        QTest::newRow("typo with accents dropped") << "fr" << "c cédile" << 0xE7u;
        // Words around the name: articles, a case, Greek.
        QTest::newRow("French articles") << "fr" << "point d'exclamation à l'envers" << 0xA1u;
        QTest::newRow("German preposition") << "de" << "Kreuz für gestorben" << 0x2020u;
        QTest::newRow("English article") << "en" << "s with a v on top" << 0x161u;
        QTest::newRow("lowercase beside a name") << "en" << "lowercase sigma" << 0x3C3u;
        QTest::newRow("lower case in two words") << "en" << "lower case delta" << 0x3B4u;
        QTest::newRow("uppercase") << "en" << "uppercase omega" << 0x3A9u;
        QTest::newRow("French majuscule") << "fr" << "delta majuscule" << 0x394u;
        QTest::newRow("French minuscule") << "fr" << "omega minuscule" << 0x3C9u;
        QTest::newRow("German kleines") << "de" << "kleines Sigma" << 0x3C3u;
        QTest::newRow("German großes") << "de" << "großes Omega" << 0x3A9u;
        QTest::newRow("Italian maiuscola") << "it" << "omega maiuscola" << 0x3A9u;
        QTest::newRow("a letter typed with a word for its case") << "de" << "Ö groß" << 0xD6u;
        QTest::newRow("a small letter asked for by word") << "fr" << "É minuscule" << 0xE9u;
        QTest::newRow("the capital of ß asked for") << "de" << "ß groß" << 0x1E9Eu;
        QTest::newRow("a letter beside its accent and a case") << "fr" << "a grave majuscule" << 0xC0u;
        // German ae, oe, ue for ä, ö, ü; f for ph; a word for currency.
        QTest::newRow("German ue alone") << "de" << "ue" << 0xFCu;
        QTest::newRow("German ue in a word") << "de" << "Anfuehrungszeichen unten" << 0x201Eu;
        QTest::newRow("f for ph") << "en" << "alfa" << 0x3B1u;
        QTest::newRow("f for ph, German") << "de" << "Apostrof" << 0x2019u;
        QTest::newRow("currency beside its name") << "en" << "euro currency" << 0x20ACu;
        QTest::newRow("German preposition aus") << "de" << "Wurzel aus" << 0x221Au;
        QTest::newRow("a preposition of one letter with its accent") << "fr" << "inférieur ou égal à" << 0x2264u;
        QTest::newRow("fraction beside its number") << "fr" << "fraction un demi" << 0xBDu;
        QTest::newRow("emoji beside what it shows") << "en" << "heart emoji" << 0x2764u;
        QTest::newRow("a word of the names read as two when it finds nothing") << "en" << "northeast arrow" << 0x2197u;
        QTest::newRow("an accent by its shape") << "en" << "c with a tail" << 0xE7u;
        QTest::newRow("where the mark sits") << "en" << "a with two dots on top" << 0xE4u;
        QTest::newRow("where the mark sits, German") << "de" << "o mit zwei Punkten drauf" << 0xF6u;
        QTest::newRow("an accent by its direction") << "en" << "e with an accent going up" << 0xE9u;
        QTest::newRow("an accent by its direction, French") << "fr" << "e avec accent vers la droite" << 0xE9u;
        QTest::newRow("double acute by its shape") << "en" << "o with two lines" << 0x151u;
        QTest::newRow("macron by its shape, French") << "fr" << "e avec un trait dessus" << 0x113u;
        QTest::newRow("macron by its shape, German") << "de" << "e mit Strich drüber" << 0x113u;
        QTest::newRow("ogonek by its shape: the letter decides, not cedilla's tail") << "en" << "a with a tail" << 0x105u;
        QTest::newRow("ogonek by its shape, German") << "de" << "a mit Schwänzchen" << 0x105u;
        // A word for a case may be an adjective: a better name still wins.
        QTest::newRow("small as an adjective") << "de" << "kleiner Kreis oben" << 0xB0u;
        // The name that leaves out fewer of the words first: ↑ "flèche haut"
        // leaves out "en", → "flèche" also "haut".
        QTest::newRow("fewer words left out") << "fr" << "flèche en haut" << 0x2191u;
        QTest::newRow("Greek said: a Greek letter, not the micro sign") << "de" << "griechisches My" << 0x3BCu;
        QTest::newRow("Greek in English") << "en" << "greek mu" << 0x3BCu;
        // The name's word for sign left out.
        QTest::newRow("minus for MINUS SIGN") << "en" << "minus" << 0x2212u;
        QTest::newRow("section for SECTION SIGN") << "en" << "section" << 0xA7u;
        QTest::newRow("sign left out in an everyday name") << "de" << "Plus Minus" << 0xB1u;
        // Digits as the names spell them.
        QTest::newRow("subscript 2") << "en" << "subscript 2" << 0x2082u;
        QTest::newRow("superscript 3") << "en" << "superscript 3" << 0xB3u;
        QTest::newRow("circled 12") << "en" << "circled 12" << 0x246Bu;
        QTest::newRow("a digit as the interface language says it") << "de" << "hoch 2" << 0xB2u;
        QTest::newRow("the word for letter around a name") << "fr" << "lettre grecque mu" << 0x3BCu;
        QTest::newRow("a name with its sign word left out after an everyday name")
            << "fr" << "téléphone" << 0x260Eu; // not ℡ TELEPHONE SIGN
        // Plurals of the interface language.
        QTest::newRow("Italian plural in -i") << "it" << "gradi" << 0xB0u;
        QTest::newRow("Italian plural in -e") << "it" << "lineette" << 0x2014u;
        QTest::newRow("Portuguese plural in -ões") << "pt" << "cifrões" << 0x24u;
        QTest::newRow("German plural in -e") << "de" << "drei Punkte" << 0x2026u;
        // Fractions typed with a slash, in the names' words or the query's.
        QTest::newRow("fraction typed with a slash") << "en" << "1/4" << 0xBCu;
        QTest::newRow("fraction of thirds") << "de" << "2/3" << 0x2154u;
        // A letter written small and high is a modifier letter.
        QTest::newRow("superscript letter") << "en" << "superscript e" << 0x1D49u;
        QTest::newRow("superscript letter, French") << "fr" << "e en exposant" << 0x1D49u;
        QTest::newRow("superscript letter, German") << "de" << "n hochgestellt" << 0x207Fu;
        QTest::newRow("superscript digit still first") << "fr" << "exposant 2" << 0xB2u;
        // Where a mark sits says superscript or subscript.
        QTest::newRow("a digit said to sit low") << "de" << "2 unten" << 0x2082u;
        QTest::newRow("a digit said to sit low, before a sign holding it") << "de" << "tief zwei" << 0x2082u;
        // A shape's plain form is the one the names call white.
        QTest::newRow("plain shape: white left out") << "de" << "Kreis" << 0x25CBu;
        QTest::newRow("plain shape before a square number") << "de" << "Quadrat" << 0x25A1u;
        QTest::newRow("plain shape, English") << "en" << "circle" << 0x25CBu;
        QTest::newRow("plain shape, a filled one named so first") << "en" << "star" << 0x2605u;
        // Signs drawn as a letter with strokes through it.
        QTest::newRow("a sign as a letter with a stroke") << "en" << "s with a line through it" << 0x24u;
        QTest::newRow("a sign as a letter with two strokes") << "en" << "y with two lines" << 0xA5u;
        QTest::newRow("a sign as a letter with two strokes, French") << "fr" << "e avec deux barres" << 0x20ACu;
        QTest::newRow("the letter with a stroke before a sign drawn so") << "en" << "l stroke" << 0x142u;
        // Drawn the other way round.
        QTest::newRow("upside down as turned") << "en" << "upside down e" << 0x1DDu;
        QTest::newRow("umgedreht as turned") << "de" << "umgedrehtes e" << 0x1DDu;
        QTest::newRow("a shape inside another") << "en" << "r in a circle" << 0xAEu;
        // Letters written together are a ligature.
        QTest::newRow("letters together, German") << "de" << "ae zusammen" << 0xE6u;
        QTest::newRow("letters together, English") << "en" << "oe together" << 0x153u;
    }

    void foldings()
    {
        firstResult();
    }

    void firstResult()
    {
        QFETCH(QString, language);
        QFETCH(QString, query);
        QFETCH(uint, expected);
        const Results results = index(language).find(query, 20);
        QVERIFY2(!results.hits.isEmpty(), "nothing found");
        QVERIFY2(results.hits.first().character == expected, qPrintable(listed(results, 5)));
    }

    // Which kind of name a query found its first character by.
    void howFound_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<NameKind>("kind");
        QTest::addColumn<QString>("matched");

        QTest::newRow("Unicode name") << "latin small letter sharp s" << NameKind::UnicodeName
                                      << "LATIN SMALL LETTER SHARP S";
        QTest::newRow("alias") << "apl quote" << NameKind::Alias << "APL quote";
        // The names list's alias and an everyday name: the everyday name.
        QTest::newRow("everyday name before alias") << "eszett" << NameKind::EverydayName << "eszett";
        QTest::newRow("accent name") << "a umlaut" << NameKind::AccentName << "a umlaut";
        QTest::newRow("pasted") << "ß" << NameKind::Pasted << "LATIN SMALL LETTER SHARP S";
        QTest::newRow("code point") << "U+00DF" << NameKind::CodePoint << "LATIN SMALL LETTER SHARP S";
        QTest::newRow("CLDR short name") << "red heart" << NameKind::ShortName << "red heart";
    }

    void howFound()
    {
        QFETCH(QString, query);
        QFETCH(NameKind, kind);
        QFETCH(QString, matched);
        const Results results = index(QStringLiteral("en")).find(query, 5);
        QVERIFY(!results.hits.isEmpty());
        QCOMPARE(results.hits.first().kind, kind);
        QCOMPARE(results.hits.first().matched, matched);
    }

    // Ranking: `before` comes ahead of `after` among the results.
    void ranking_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<uint>("before");
        QTest::addColumn<uint>("after");

        QTest::newRow("exact full name before longer names") << "latin small letter a" << 0x61u << 0xE4u;
        QTest::newRow("whole word before a shorter word start") << "arrow" << 0x2192u << 0x2303u;
        QTest::newRow("shorter before longer, both whole") << "arrow" << 0x2192u << 0x27B3u;
        QTest::newRow("keyword ranks by the character's name") << "sign" << 0xA5u << 0x2622u;
        QTest::newRow("shorter before longer") << "euro" << 0x20ACu << 0x20A0u;
        QTest::newRow("lower-case letter asked for") << "e acute" << 0xE9u << 0xC9u;
        QTest::newRow("capital letter asked for") << "E acute" << 0xC9u << 0xE9u;
        QTest::newRow("pasted before names") << "a" << 0x61u << 0x1D00u;
        QTest::newRow("code point before names with digits") << "12" << 0x12u << 0x2803u;
        QTest::newRow("hex letters only: names first") << "face" << 0x1F600u << 0xFACEu;
        // Within a rank the common character first, though its name is longer.
        QTest::newRow("common before rare: fraction before moon") << "quarter" << 0xBCu << 0x1F313u;
        QTest::newRow("common before rare: Greek before Newa") << "pi" << 0x3C0u << 0x11454u;
        QTest::newRow("common before rare: Latin-1 before Latin Extended") << "e acute" << 0xE9u << 0x1EBFu;
        QTest::newRow("basic plane before the others") << "cjk unified ideograph" << 0x4E00u << 0x20000u;
        // A query without capitals asks for small letters.
        QTest::newRow("small letter for a small query") << "eszett" << 0xDFu << 0x1E9Eu;
        // A capital starting a word is no wish for a capital letter: German
        // nouns take one, so does a sentence's first word.
        QTest::newRow("small letter for a capitalised word") << "Eszett" << 0xDFu << 0x1E9Eu;
        QTest::newRow("capital letters for a short word in capitals") << "OE" << 0x152u << 0x153u;
        // Everyday names before CLDR's, when both equal the query.
        QTest::newRow("everyday name before CLDR short name") << "right arrow" << 0x2192u << 0x27A1u;
        // A TeX name without its backslash before a whole word of a name.
        QTest::newRow("TeX name before a word of a name") << "mu" << 0x3BCu << 0x1219u;
        // An everyday name as good as a Unicode name: the common character first.
        QTest::newRow("everyday name beside a Unicode name") << "musical note" << 0x266Au << 0x1F3B5u;
        QTest::newRow("everyday name beside a Unicode name, sun") << "sun" << 0x2600u << 0x2609u;
        // What people call a character before the names list's cross-references.
        QTest::newRow("everyday name before names list alias") << "star" << 0x2605u << 0x2Au;
        // Symbols of everyday East Asian text before emoji.
        QTest::newRow("East Asian code page symbol before emoji") << "star" << 0x2605u << 0x2B50u;
        // A letter typed alone is the letter meant, not an article.
        QTest::newRow("a letter, not an article") << "a ring" << 0xE5u << 0x1F48Du;
        // "symbol" is not left out of a name: DASH SYMBOL is a picture.
        QTest::newRow("dash before the dash symbol") << "dash" << 0x2014u << 0x1F4A8u;
        // A guess at words run together that only begins a word ranks after
        // a word one letter off ("umlat" is "umlaut", not "um" "lat...").
        QTest::newRow("typo before a loose split") << "umlat u" << 0xFCu << 0xA778u;
    }

    // In another interface language its own names come before the English
    // ones that are equally good: "sigma" is σ in French, though English
    // calls ∑ so too.
    void interfaceLanguageNamesFirst()
    {
        const Results french = index(QStringLiteral("fr")).find(u"sigma", 5);
        QVERIFY(!french.hits.isEmpty());
        QCOMPARE(french.hits.first().character, char32_t(0x3C3));
        const Results english = index(QStringLiteral("en")).find(u"sigma", 5);
        QVERIFY(!english.hits.isEmpty());
        QVERIFY(std::any_of(english.hits.cbegin(), english.hits.cend(), [](const Hit &hit) { return hit.character == 0x2211; }));
        // Unicode's names are English ones too: an English everyday name
        // ranks with them, the common character first, as in English.
        for (const char16_t *language : {u"en", u"fr", u"de"}) {
            const Results caret = index(QString::fromUtf16(language)).find(u"caret", 5);
            QVERIFY(!caret.hits.isEmpty());
            QCOMPARE(caret.hits.first().character, char32_t(0x5E));
        }
    }

    void ranking()
    {
        QFETCH(QString, query);
        QFETCH(uint, before);
        QFETCH(uint, after);
        const Results results = index(QStringLiteral("en")).find(query, 100000);
        qsizetype first = -1, second = -1;
        for (qsizetype i = 0; i < results.hits.size(); ++i) {
            if (results.hits[i].character == before && first < 0)
                first = i;
            if (results.hits[i].character == after && second < 0)
                second = i;
        }
        QVERIFY2(first >= 0, "the first is not found");
        QVERIFY2(second >= 0, "the second is not found");
        QVERIFY2(first < second, qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                                .arg(before, 0, 16).arg(first).arg(after, 0, 16).arg(second)));
    }

    // Queries that must find nothing, or not a given character.
    void notFound_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<uint>("absent");

        QTest::newRow("all words must match") << "latin small letter a with zebra" << 0xE4u;
        QTest::newRow("word starts only, not middles") << "aeresis" << 0xE4u;
        QTest::newRow("unassigned code point") << "U+0378" << 0x378u;
        QTest::newRow("surrogate") << "U+D800" << 0xD800u;
        QTest::newRow("beyond Unicode") << "U+110000" << 0x110000u;
        QTest::newRow("bare code point is not a numbered name") << "2a700" << 0x2A701u;
        // Words under five letters are not forgiven a wrong letter.
        QTest::newRow("four letters, one wrong") << "eurp" << 0x20ACu;
        QTest::newRow("two letters wrong") << "elipsys" << 0x2026u;
        // Two wrong letters are forgiven from eight letters on only.
        QTest::newRow("seven letters, two wrong") << "elipses" << 0x2026u;
        // A word something starts with is not read as a typo of another.
        QTest::newRow("a real word is no typo") << "potted" << 0x25CCu; // DOTTED CIRCLE
    }

    void notFound()
    {
        QFETCH(QString, query);
        QFETCH(uint, absent);
        const Results results = index(QStringLiteral("en")).find(query, 100000);
        for (const Hit &hit : results.hits)
            QVERIFY2(hit.character != absent, qPrintable(hit.matched));
    }

    void resultsAreDistinctAndCounted()
    {
        const Results results = index(QStringLiteral("en")).find(u"e", 100000);
        QSet<char32_t> seen;
        for (const Hit &hit : results.hits) {
            QVERIFY2(!seen.contains(hit.character), qPrintable(hit.matched));
            seen.insert(hit.character);
        }
        QCOMPARE(results.total, results.hits.size());
        const Results limited = index(QStringLiteral("en")).find(u"e", 10);
        QCOMPARE(limited.hits.size(), 10);
        QCOMPARE(limited.total, results.total);
        for (qsizetype i = 0; i < limited.hits.size(); ++i)
            QCOMPARE(limited.hits[i].character, results.hits[i].character);
    }

    void oneLetterApart_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("apart");
        QTest::newRow("letter added") << "guillemet" << "guillement" << true;
        QTest::newRow("letter dropped") << "ellipsis" << "elipsis" << true;
        QTest::newRow("letter changed") << "infinity" << "infinitx" << true;
        QTest::newRow("neighbours swapped") << "apostrophe" << "apostrohpe" << true;
        QTest::newRow("first letter dropped") << "mdash" << "emdash" << true;
        QTest::newRow("last letters swapped") << "copyright" << "copyrigth" << true;
        QTest::newRow("same word") << "euro" << "euro" << false;
        QTest::newRow("two letters changed") << "ellipsis" << "elipsys" << false;
        QTest::newRow("far neighbours swapped") << "abcde" << "ebcda" << false;
        QTest::newRow("two letters longer") << "sign" << "signal" << false;
    }

    void lettersApart_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("apart");
        QTest::newRow("same word") << "ellipsis" << "ellipsis" << 0;
        QTest::newRow("one letter changed") << "infinity" << "infinitx" << 1;
        QTest::newRow("neighbours swapped count one") << "apostrophe" << "apostrohpe" << 1;
        QTest::newRow("two letters dropped") << "cadratin" << "cadrtn" << 2;
        QTest::newRow("one added, one changed") << "cadratin" << "quadratin" << 2;
        QTest::newRow("two swaps") << "copyright" << "copyrgith" << 2;
        QTest::newRow("four apart") << "copyright" << "copywrite" << 4;
        QTest::newRow("lengths three apart") << "sign" << "signals" << 3;
        QTest::newRow("empty") << "" << "ab" << 2;
    }

    void lettersApart()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, apart);
        // Counted up to two, three standing for anything beyond.
        QCOMPARE(charactersearch::lettersApart(a.toStdString(), b.toStdString(), 2), std::min(apart, 3));
        QCOMPARE(charactersearch::lettersApart(b.toStdString(), a.toStdString(), 2), std::min(apart, 3));
        QCOMPARE(charactersearch::lettersApart(a.toStdString(), b.toStdString(), 5), apart);
    }

    void soundKeys_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("alike");
        QTest::newRow("wr and igh") << "copywrite" << "copyright" << true;
        QTest::newRow("ph and f") << "paragraf" << "paragraph" << true;
        QTest::newRow("doubled letter") << "elipsis" << "ellipsis" << true;
        QTest::newRow("other letters") << "copyright" << "copyleft" << false;
        QTest::newRow("other vowel") << "ampersand" << "ampersend" << false;
    }

    void soundKeys()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, alike);
        QCOMPARE(soundKey(a.toStdString()) == soundKey(b.toStdString()), alike);
    }

    // Two wrong letters are looked for only when no word is one letter
    // away: then they find every word two away.
    void twoLettersWrongOnlyWhenOneFindsNothing()
    {
        const QByteArray data = "[everyday]\nE000\ten\tzorbquixal\ttest\nE001\ten\tzorbquoxel\ttest\nE002\ten\tplaxtor\ttest\n";
        const CharacterIndex fixture(QStringLiteral("en"), data);
        // One away from the first, two from the second: only the first.
        Results results = fixture.find(u"zorbquixl", 10);
        QCOMPARE(results.hits.size(), 1);
        QCOMPARE(results.hits[0].character, char32_t(0xE000));
        // Two away from both: both.
        results = fixture.find(u"zorbqoxal", 10);
        QCOMPARE(results.hits.size(), 2);
        // A word of seven letters: one away, not two.
        QCOMPARE(fixture.find(u"plaxtur", 10).hits.value(0).character, char32_t(0xE002));
        QVERIFY(fixture.find(u"pluxtur", 10).hits.isEmpty());
    }

    // The one character whose code point is 0: found by its name, not
    // lost as if it were the hexadecimal letters asked for last.
    void nullFoundByName()
    {
        for (const char16_t *query : {u"null", u"NULL", u"nul"}) {
            const Results results = index(QStringLiteral("en")).find(query, 50);
            const bool found = std::any_of(results.hits.cbegin(), results.hits.cend(),
                                           [](const Hit &hit) { return hit.character == 0; });
            QVERIFY2(found, qPrintable(QString::fromUtf16(query) + u": " + listed(results, 5)));
        }
        QCOMPARE(index(QStringLiteral("en")).find(u"U+0000", 5).hits.value(0).character, char32_t(0));
    }

    void oneLetterApart()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, apart);
        QCOMPARE(charactersearch::oneLetterApart(a.toStdString(), b.toStdString()), apart);
        QCOMPARE(charactersearch::oneLetterApart(b.toStdString(), a.toStdString()), apart);
    }

    // A word one letter wrong ranks after every reading of the words as
    // typed, even a longer name: here the query read as two words.
    void typosRankAfterTheWordsAsTyped()
    {
        const QByteArray data = "[everyday]\nE000\ten\tzorb quix\ttest\nE001\ten\tzorbquiz\ttest\n";
        const CharacterIndex fixture(QStringLiteral("en"), data);
        const Results results = fixture.find(u"zorbquix", 10);
        QCOMPARE(results.hits.size(), 2);
        QCOMPARE(results.hits[0].character, char32_t(0xE000));
        QCOMPARE(results.hits[0].matched, QStringLiteral("zorb quix"));
        QCOMPARE(results.hits[1].character, char32_t(0xE001));
        QCOMPARE(results.hits[1].kind, NameKind::EverydayName);
    }

    void localNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<uint>("character");
        QTest::addColumn<QString>("name");
        QTest::newRow("everyday name") << "de" << 0x2014u << "Geviertstrich";
        QTest::newRow("everyday name before CLDR's") << "fr" << 0xA0u << "espace insécable";
        QTest::newRow("CLDR short name") << "fr" << 0x1F600u << "visage rieur";
        QTest::newRow("English for English") << "en" << 0x2026u << "ellipsis";
        QTest::newRow("none known") << "de" << 0x1EBFu << "";
    }

    void localNames()
    {
        QFETCH(QString, language);
        QFETCH(uint, character);
        QFETCH(QString, name);
        QCOMPARE(index(language).localName(character), name);
    }

    // The commonness table ranks what people write above what they rarely do.
    void commonness_data()
    {
        QTest::addColumn<uint>("common");
        QTest::addColumn<uint>("rare");
        QTest::newRow("Latin-1 letter over Vietnamese letter") << 0xE9u << 0x1EBFu;
        QTest::newRow("ASCII letter over mathematical letter") << 0x41u << 0x1D400u;
        QTest::newRow("Windows-1252 dash over figure dash") << 0x2014u << 0x2012u;
        QTest::newRow("written script over historic script") << 0x3C0u << 0x11454u;
        QTest::newRow("old symbol over new emoji") << 0x2764u << 0x1FAC0u;
        QTest::newRow("basic plane block over supplementary") << 0x4E00u << 0x20000u;
    }

    void commonness()
    {
        QFETCH(uint, common);
        QFETCH(uint, rare);
        const CharacterIndex &en = index(QStringLiteral("en"));
        QVERIFY2(en.commonness(common) > en.commonness(rare),
                 qPrintable(QStringLiteral("%1 against %2").arg(en.commonness(common)).arg(en.commonness(rare))));
    }

    void numberedNamesCountEveryCharacter()
    {
        // CJK Unified Ideographs 4E00..9FFF alone hold 20,992 characters.
        const Results results = index(QStringLiteral("en")).find(u"cjk unified ideograph", 50);
        QVERIFY(results.total > 90000);
        QCOMPARE(results.hits.size(), 50);
        // The common block comes before Extension A, each in code point order.
        QCOMPARE(results.hits.first().character, char32_t(0x4E00));
        QCOMPARE(results.hits.first().matched, QStringLiteral("CJK UNIFIED IDEOGRAPH-4E00"));
        QCOMPARE(results.hits[1].character, char32_t(0x4E01));
        // A hex word narrows to the code points it starts.
        const Results narrowed = index(QStringLiteral("en")).find(u"cjk unified ideograph 4e0", 100);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(narrowed.hits[i].character, char32_t(0x4E00 + i));
        // Then the three names that hold such a name ("SQUARED CJK UNIFIED
        // IDEOGRAPH-4E00"): longer, so after it.
        QCOMPARE(narrowed.total, 19);
        QCOMPARE(narrowed.hits[16].character, char32_t(0x1F229));
    }

    void emptyQueryFindsNothing()
    {
        QCOMPARE(index(QStringLiteral("en")).find(u"", 10).total, 0);
        QCOMPARE(index(QStringLiteral("en")).find(u"   ", 10).total, 0);
    }

    void shortNameInInterfaceLanguage()
    {
        QCOMPARE(index(QStringLiteral("de")).shortName(0x1F600), QStringLiteral("grinsendes Gesicht"));
        QCOMPARE(index(QStringLiteral("en")).shortName(0x1F600), QStringLiteral("grinning face"));
        QCOMPARE(index(QStringLiteral("en")).shortName(0xE000), QString());
    }

    void foldedWordsIgnoreCaseAndAccents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("case and accents") << "Café CRÈME" << QString::fromUtf8("cafe creme").split(u' ', Qt::SkipEmptyParts);
        QTest::newRow("hyphens and punctuation split") << "HYPHEN-MINUS, (sign)" << QString::fromUtf8("hyphen minus sign").split(u' ', Qt::SkipEmptyParts);
        QTest::newRow("digits stay") << "U+00E9" << QString::fromUtf8("u 00e9").split(u' ', Qt::SkipEmptyParts);
        QTest::newRow("non-Latin letters stay") << "Ωμέγα" << QString::fromUtf8("ωμεγα").split(u' ', Qt::SkipEmptyParts);
        QTest::newRow("nothing but blanks") << "  - " << QString::fromUtf8("").split(u' ', Qt::SkipEmptyParts);
    }

    void foldedWordsIgnoreCaseAndAccents()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QStringList got;
        for (const std::string &w : foldedWords(text))
            got << QString::fromStdString(w);
        QCOMPARE(got, words);
    }

    // The abbreviations shown for blank characters are Unicode's own:
    // typed, each finds its character (a slip in copying them would not).
    void blankSignsFindTheirCharacters()
    {
        const CharacterIndex &english = index(QStringLiteral("en"));
        QList<char32_t> abbreviated;
        // (U+0000 is left out: the search never offers it.)
        for (auto [first, last] : {std::pair{0x01u, 0x20u}, {0x7Fu, 0xA0u}, {0xADu, 0xADu}, {0x34Fu, 0x34Fu},
                                   {0x61Cu, 0x61Cu}, {0x180Bu, 0x180Fu}, {0x200Bu, 0x200Fu}, {0x202Au, 0x202Fu},
                                   {0x205Fu, 0x2060u}, {0x2066u, 0x2069u}, {0xFE00u, 0xFE0Fu}, {0xFEFFu, 0xFEFFu}})
            for (char32_t c = first; c <= last; ++c)
                abbreviated << c;
        for (char32_t c : std::as_const(abbreviated)) {
            const QString sign = characterinfo::blankSign(c);
            QVERIFY2(!sign.isEmpty(), qPrintable(QString::number(c, 16)));
            const Results results = english.find(sign, 100000);
            QVERIFY2(std::any_of(results.hits.cbegin(), results.hits.cend(),
                                 [c](const Hit &hit) { return hit.character == c; }),
                     qPrintable(sign));
        }
    }

    void accentTableCoversEveryLanguage()
    {
        // Every language of the table names ä, é, ç and ł.
        for (const QString &language : accentnames::languages()) {
            const QList<accentnames::AccentName> names = accentnames::namesFor(language);
            for (char32_t character : {char32_t(0xE4), char32_t(0xE9), char32_t(0xE7), char32_t(0x142)})
                QVERIFY2(std::any_of(names.cbegin(), names.cend(),
                                     [character](const accentnames::AccentName &n) { return n.character == character; }),
                         qPrintable(language + QStringLiteral(" lacks U+%1").arg(uint(character), 4, 16)));
        }
        QVERIFY(accentnames::namesFor(u"xx").isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_CharacterSearch)
#include "tst_charactersearch.moc"
