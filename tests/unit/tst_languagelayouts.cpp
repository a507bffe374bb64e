// SPDX-License-Identifier: GPL-3.0-or-later
// The language layouts generated from CLDR: each is a file the program
// could have written itself, and each offers its language's letters.

#include "core/LanguageLayouts.h"
#include "core/TextEncoding.h"
#include "core/LayoutFile.h"
#include "window/KeyTables.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using textencoding::Encoding;

namespace {

const QString kFolder = QStringLiteral(GLYPHIC_LANGUAGE_LAYOUTS);
const QString kSamples = QStringLiteral(GLYPHIC_SAMPLE_LAYOUTS);

// The index of the ready layouts by language: locale, file, own name and
// the names in the interface languages.
QList<QStringList> indexLines()
{
    QFile file(kFolder + u"/languages.txt"_s);
    QList<QStringList> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'#'))
            lines << line.split(u'\t');
    }
    return lines;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The characters a layout offers: its captions, and the other case of the
// letter keys, which the UPPER/lower switch gives.
QSet<char32_t> offered(const layoutfile::Layout &layout)
{
    QSet<char32_t> characters;
    for (const layoutfile::KeyCaption &key : layout.captions) {
        const QString shown = key.caption == u"&&"_s ? u"&"_s : key.caption;
        for (const char32_t c : shown.toUcs4()) {
            characters.insert(c);
            if (key.name.startsWith(u"tch"_s)) {
                characters.insert(QChar::toLower(c));
                characters.insert(QChar::toUpper(c));
            }
        }
    }
    return characters;
}

} // namespace

class TestLanguageLayouts : public QObject
{
    Q_OBJECT
private slots:
    // Every generated layout reads without a fault, holds the 81 layout
    // keys in the window's order, one character each and none twice, and
    // written again in the encoding it was read in gives its bytes back.
    // It is Windows-1252 exactly when every character fits.
    void everyLayoutRoundTrips_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(kFolder);
        const QStringList names = dir.entryList({u"*.kbgtx"_s}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            QTest::newRow("no language layout found") << dir.filePath(u"missing.kbgtx"_s);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void everyLayoutRoundTrips()
    {
        QFETCH(QString, path);
        const QByteArray bytes = bytesOf(path);
        const textencoding::ReadLines read = layoutfile::readLines(bytes);
        QVERIFY(read.ok());
        QCOMPARE(read.lines.size(), 83);
        const layoutfile::Layout layout = layoutfile::read(read.lines);
        // DejaVu Sans, or the Noto family that draws the script.
        QVERIFY2(*layout.fontName == u"DejaVu Sans"_s || layout.fontName->startsWith(u"Noto "_s),
                 qPrintable(*layout.fontName));
        QCOMPARE(layoutfile::appliedSize(layout.sizeText).text, *layout.sizeText);
        QCOMPARE(layout.captions.size(), 81);
        QSet<QString> seen;
        QString all;
        for (qsizetype i = 0; i < layout.captions.size(); ++i) {
            const layoutfile::KeyCaption &key = layout.captions.at(i);
            QCOMPARE(key.name, QString::fromLatin1(keytables::kLayoutKeys[i].name));
            QVERIFY2(key.caption.toUcs4().size() == 1 || key.caption == u"&&"_s, qPrintable(key.name));
            QVERIFY2(!seen.contains(key.caption), qPrintable(key.caption));
            seen.insert(key.caption);
            all += key.caption;
        }
        const bool fits = textencoding::fitsWindows1252(all);
        QCOMPARE(read.encoding, fits ? textencoding::kWindows1252 : textencoding::kUtf8WithMark);
        QCOMPARE(layoutfile::write(*layout.fontName, *layout.sizeText, layout.captions, read.encoding).value(), bytes);
    }

    // The index names every language layout and nothing else: one line
    // per language, with a file that is there, the own name and the seven
    // interface names; a layout no line names could never be chosen.
    void indexNamesEveryLayout()
    {
        const QList<QStringList> lines = indexLines();
        QSet<QString> codes, files;
        for (const QStringList &fields : lines) {
            const QString line = fields.join(u' ');
            QVERIFY2(fields.size() == 10, qPrintable(line));
            QVERIFY2(!codes.contains(fields[0]), qPrintable(u"twice: "_s + fields[0]));
            codes.insert(fields[0]);
            QVERIFY2(QFile::exists(kFolder + u'/' + fields[1]) || QFile::exists(kSamples + u'/' + fields[1]),
                     qPrintable(u"no file: "_s + line));
            for (const QString &name : fields.mid(2))
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(u"a name is empty: "_s + line));
            files.insert(fields[1]);
        }
        for (const QString &name : QDir(kFolder).entryList({u"*.kbgtx"_s}, QDir::Files))
            QVERIFY2(files.contains(name), qPrintable(u"not in the index: "_s + name));
        // The languages CLDR describes beyond a US keyboard, but for the
        // syllabaries and ideographs that 81 keys cannot hold.
        QVERIFY2(files.size() >= 150, qPrintable(QString::number(files.size())));
        for (const char *code : {"yo", "ha", "ig", "wo", "ln", "ee", "ff", "mi", "haw", "se", "az", "ku", "ckb", "ta",
                                 "sr", "sr_Latn", "pl", "sv", "fr"})
            QVERIFY2(codes.contains(QString::fromLatin1(code)), code);
    }

    // A search finds a language by its code or any of its names, with or
    // without accents, in any case; exact matches rank above starts, starts
    // above the rest.
    void searchRanks_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("rank");
        QTest::newRow("code") << u"yo"_s << 3;
        QTest::newRow("code in capitals") << u"YO"_s << 3;
        QTest::newRow("English name exactly") << u"yoruba"_s << 3;
        QTest::newRow("a word of the own name, with accents, is the English name") << u"Yorùbá"_s << 3;
        QTest::newRow("a word of the own name") << u"ede"_s << 2;
        QTest::newRow("own name without accents") << u"ede yoruba"_s << 3;
        QTest::newRow("start of the French name") << u"yor"_s << 2;
        QTest::newRow("inside a name") << u"ruba"_s << 1;
        QTest::newRow("another language") << u"hausa"_s << 0;
        QTest::newRow("empty: every language") << u""_s << 1;
    }
    void searchRanks()
    {
        QFETCH(QString, query);
        QFETCH(int, rank);
        const languagelayouts::Language yoruba{u"yo"_s, u"Yoruba (Èdè Yorùbá).kbgtx"_s, u"Èdè Yorùbá"_s,
                                               {u"Yoruba"_s, u"Yoruba"_s, u"Yoruba"_s, u"Yoruba"_s, u"Iorubá"_s,
                                                u"Yoruba"_s, u"Joruba"_s}};
        QCOMPARE(languagelayouts::matchRank(yoruba, query), rank);
    }

    void foldedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents and case") << u"Yorùbá"_s << u"yoruba"_s;
        QTest::newRow("letters with a stroke") << u"Łódź Føroyskt Đ"_s << u"lodz foroyskt d"_s;
        QTest::newRow("okina") << u"ʻŌlelo Hawaiʻi"_s << u"olelo hawaii"_s;
        QTest::newRow("code with a hyphen") << u"sr-Latn"_s << u"sr_latn"_s;
        QTest::newRow("another script keeps its letters") << u"Ελληνικά"_s << u"ελληνικα"_s;
    }
    void foldedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(languagelayouts::folded(text), folded);
    }

    // The index parser keeps the lines with every field and skips
    // comments, short lines and a CR before the line feed.
    void indexLinesParse()
    {
        const QByteArray index = "# comment\r\nyo\tY.kbgtx\tOwn\ten\tfr\tde\tes\tpt\tit\tpl\r\nshort\tline\n"
                                 "pl\tP.kbgtx\tPolski\tPolish\tPolonais\t\t\t\t\t\n";
        const QList<languagelayouts::Language> languages = languagelayouts::parseIndex(index);
        QCOMPARE(languages.size(), 2);
        QCOMPARE(languages[0].code, u"yo"_s);
        QCOMPARE(languages[0].nameIn(u"pl"_s), u"pl"_s);
        QCOMPARE(languages[1].nameIn(u"fr"_s), u"Polonais"_s);
        // A name the index lacks is the English one, as is an unknown language's.
        QCOMPARE(languages[1].nameIn(u"de"_s), u"Polish"_s);
        QCOMPARE(languages[1].nameIn(u"nl"_s), u"Polish"_s);
        QCOMPARE(languages[1].nameIn(QString()), u"Polish"_s);
    }

    // Letters of a second layout take the first layout's free keys (ASCII
    // signs before digits before other signs), in their order, a letter
    // key's letter in both cases, nothing twice; what finds no key is
    // named.
    void mergeSharesOneKeyboard()
    {
        layoutfile::Layout first;
        first.fontName = u"DejaVu Sans"_s;
        first.sizeText = u"12"_s;
        first.captions = {{u"tchA"_s, u"A"_s}, {u"Button1"_s, u"1"_s}, {u"Button2"_s, u"ą"_s},
                          {u"Button3"_s, u"«"_s}, {u"Button4"_s, u"!"_s}, {u"Button5"_s, u"&&"_s}};
        layoutfile::Layout second;
        second.captions = {{u"tchA"_s, u"Ж"_s}, {u"tchZ"_s, u"A"_s}, {u"Button1"_s, u"ą"_s}, {u"Button2"_s, u"ё"_s}};
        const languagelayouts::Merged merged = languagelayouts::merge({first, second});
        // Ж ж ё take the keys of "!", "&" and "1" (« gives way last), and
        // read in their order along the keyboard; A and ą were offered
        // already.
        const QList<layoutfile::KeyCaption> expected = {{u"tchA"_s, u"A"_s},   {u"Button1"_s, u"Ж"_s},
                                                        {u"Button2"_s, u"ą"_s}, {u"Button3"_s, u"«"_s},
                                                        {u"Button4"_s, u"ж"_s}, {u"Button5"_s, u"ё"_s}};
        QCOMPARE(merged.layout.captions, expected);
        QCOMPARE(*merged.layout.fontName, u"DejaVu Sans"_s);
        QVERIFY(merged.fits());
        // In the reading order given, the same keys take them the other way.
        const languagelayouts::Merged read =
            languagelayouts::merge({first, second}, {u"Button5"_s, u"Button4"_s, u"Button3"_s, u"Button1"_s});
        QCOMPARE(read.layout.captions[5].caption, u"Ж"_s);
        QCOMPARE(read.layout.captions[4].caption, u"ж"_s);
        QCOMPARE(read.layout.captions[1].caption, u"ё"_s);

        second.captions.append({u"Button3"_s, u"ф"_s});
        second.captions.append({u"Button4"_s, u"ц"_s});
        const languagelayouts::Merged tooMany = languagelayouts::merge({first, second});
        QVERIFY(!tooMany.fits());
        // « gives way too; ц finds no key.
        QCOMPARE(tooMany.notFitting, QList<char32_t>{U'ц'});
    }

    // The letters each language needs beyond a US keyboard, in both cases
    // where the script has case (the letter keys' other case through the
    // UPPER/lower switch), its quotation marks and its currency sign.
    void languagesHaveTheirLetters_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("characters");
        QTest::newRow("Polish") << u"Polish (Polski)"_s << u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”"_s;
        QTest::newRow("Czech") << u"Czech (Čeština)"_s << u"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„“"_s;
        QTest::newRow("Turkish") << u"Turkish (Türkçe)"_s << u"çğıİöşüÇĞÖŞÜ₺"_s;
        QTest::newRow("Romanian, comma below") << u"Romanian (Română)"_s << u"ăâîșțĂÂÎȘȚ„”"_s;
        QTest::newRow("Welsh") << u"Welsh (Cymraeg)"_s << u"ŵŷẃẁẅỳŴŶẂẀẄỲ"_s;
        QTest::newRow("Vietnamese, tone marks")
            << u"Vietnamese (Tiếng Việt)"_s << QStringLiteral(u"ăâđêôơưĂÂĐÊÔƠƯ\u0300\u0301\u0303\u0309\u0323₫");
        QTest::newRow("Greek") << u"Greek (Ελληνικά)"_s << u"αβγδεζηθικλμνξοπρστυφχψωςάέήίόύώϊϋΐΰΆΈΉΊΌΎΏΪΫ«»"_s;
        QTest::newRow("Russian") << u"Russian (Русский)"_s
                                 << u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ«»₽"_s;
        QTest::newRow("Ukrainian") << u"Ukrainian (Українська)"_s << u"ґєіїйщьюяʼҐЄІЇЙЩЬЮЯ₴"_s;
        QTest::newRow("Serbian") << u"Serbian Cyrillic (Српски)"_s << u"ђјљњћџЂЈЉЊЋЏ„“"_s;
        QTest::newRow("Hebrew") << u"Hebrew (עברית)"_s << u"אבגדהוזחטיכךלמםנןסעפףצץקרשת₪"_s;
        QTest::newRow("Arabic") << u"Arabic (العربية)"_s
                                << QStringLiteral(u"ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي\u064B\u0650\u0651\u0652،؛؟٠٩");
        QTest::newRow("IPA") << u"Phonetic alphabet (IPA)"_s << u"ɸβθðʃʒŋɲɳɔəɛɪʊʔˈˌː"_s;
        QTest::newRow("Yoruba, tones on dotted vowels")
            << u"Yoruba (Èdè Yorùbá)"_s << QStringLiteral(u"ẹọṣẸỌṢáàéèíìóòúù\u0301\u0300₦");
        QTest::newRow("Hausa") << u"Hausa"_s << u"ɓɗƙƴƁƊƘƳ"_s;
        QTest::newRow("Igbo") << u"Igbo"_s << u"ịọụṅỊỌỤṄ"_s;
        QTest::newRow("Ewe") << u"Ewe (Eʋegbe)"_s << u"ɖƒɣŋɔʋɛƉƑƔŊƆƲƐ"_s;
        QTest::newRow("Lingala") << u"Lingala (Lingála)"_s << u"ɛɔƐƆ"_s;
        QTest::newRow("Wolof") << u"Wolof"_s << u"ñŋÑŊ"_s;
        QTest::newRow("Maori") << u"Māori (Te reo Māori)"_s << u"āēīōūĀĒĪŌŪ"_s;
        QTest::newRow("Hawaiian, okina") << u"Hawaiian (ʻŌlelo Hawaiʻi)"_s << u"ʻāēīōūĀĒĪŌŪ"_s;
        QTest::newRow("Northern Sami") << u"Northern Sami (Davvisámegiella)"_s << u"áčđŋšŧžÁČĐŊŠŦŽ"_s;
        QTest::newRow("Azerbaijani") << u"Azerbaijani Latin (Azərbaycan)"_s << u"əğıöçşüƏĞİÖÇŞÜ₼"_s;
        QTest::newRow("Kurdish") << u"Kurdish (Kurdî)"_s << u"çêîşûÇÊÎŞÛ"_s;
        QTest::newRow("Sorani") << u"Central Kurdish (کوردیی ناوەندی)"_s << u"ڕڵۆێەپچژگڤ"_s;
        QTest::newRow("Tamil, vowel signs") << u"Tamil (தமிழ்)"_s
                                            << QStringLiteral(u"அஆஇஈஉஊகஙசஞடணதநபமயரலவழளறன\u0BBE\u0BBF\u0BCD");
        QTest::newRow("Georgian, without capitals") << u"Georgian (ქართული)"_s << u"აბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰ₾"_s;
        QTest::newRow("Serbian Latin") << u"Serbian Latin (Srpski)"_s << u"čćđšžČĆĐŠŽ"_s;
        QTest::newRow("Cebuano, its auxiliary letter") << u"Cebuano (Binisaya)"_s << u"ñÑ"_s;
        QTest::newRow("Hindi, letters on every block")
            << u"Hindi (हिन्दी)"_s << QStringLiteral(u"अआइईउऊकखगघचछजझटठडढणतथदधनपफबभमयरलवशषसह\u093E\u093F\u0940\u094D\u0902");
    }
    void languagesHaveTheirLetters()
    {
        QFETCH(QString, file);
        QFETCH(QString, characters);
        const textencoding::ReadLines read = layoutfile::readLines(bytesOf(kFolder + u'/' + file + u".kbgtx"_s));
        QVERIFY(read.ok());
        const QSet<char32_t> keys = offered(layoutfile::read(read.lines));
        QString missing;
        for (const char32_t c : characters.toUcs4()) {
            if (!keys.contains(c))
                missing += QString::fromUcs4(&c, 1);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(u"missing: "_s + missing));
    }
};

QTEST_GUILESS_MAIN(TestLanguageLayouts)
#include "tst_languagelayouts.moc"
