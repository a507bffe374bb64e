// SPDX-License-Identifier: GPL-3.0-or-later
// The language layouts generated from CLDR: each is a file the program
// could have written itself, and each offers its language's letters.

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
        QCOMPARE(*layout.fontName, u"DejaVu Sans"_s);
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
