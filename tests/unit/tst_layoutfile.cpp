// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeyTables.h"
#include "core/LayoutFile.h"
#include "core/TextLines.h"

#include <QDir>
#include <QFile>
#include <QTest>

using layoutfile::KeyCaption;
using namespace Qt::StringLiterals;

namespace {

using Captions = QList<KeyCaption>;

// The 81 layout keys with the captions the window starts with, in the
// window's order.
Captions defaultKeys()
{
    Captions keys;
    for (const keytables::KeySpec &layoutKey : keytables::kLayoutKeys)
        keys.append({QString::fromLatin1(layoutKey.name), QString::fromUtf16(layoutKey.caption)});
    return keys;
}

// Decoding and line splitting happen in splitLines, which turns bytes into a QStringList, and read
// then works on text alone. The byte-level rows of read_data, such as line ends, the NUL and code
// page bytes, therefore exercise the first step and the other rows the second.
layoutfile::Layout readBytes(const QByteArray &bytes)
{
    return layoutfile::read(textlines::splitLines(bytes));
}

} // namespace

// Qt Test calls each private slot as a test and runs a slot named like another plus "_data" first,
// to fill the table whose rows that test then fetches by column name. A column's type and name
// must match its QFETCH.
class TestLayoutFile : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("font");
        QTest::addColumn<std::optional<QString>>("size");
        QTest::addColumn<Captions>("captions");
        // An empty optional means that the file has no such line at all, which differs from a line
        // that is present but empty.
        const std::optional<QString> none;
        const auto text = [](const char16_t *s) { return std::optional<QString>(QString::fromUtf16(s)); };

        QTest::newRow("no line at all") << QByteArray() << none << none << Captions{};
        QTest::newRow("one line: font only") << QByteArray("Arial\r\n") << text(u"Arial") << none << Captions{};
        QTest::newRow("two lines: no key") << QByteArray("Arial\r\n14\r\n") << text(u"Arial") << text(u"14")
                                           << Captions{};
        QTest::newRow("size line kept as written") << QByteArray("Arial\r\nabc") << text(u"Arial") << text(u"abc")
                                                   << Captions{};
        // The first two lines are taken by position, whatever they contain, so "tchA=x" is a font
        // name here and yields no caption.
        QTest::newRow("font and size lines are never key lines")
            << QByteArray("tchA=x\r\ntchZ=y\r\n") << text(u"tchA=x") << text(u"tchZ=y") << Captions{};
        // Only the first "=" separates, so "Button21==" gives the caption "=" and "tchA=a=b" gives
        // "a=b". A key with nothing after the sign is still listed, with an empty caption.
        QTest::newRow("split at the first =")
            << QByteArray("F\r\n1\r\nButton21==\r\ntchA=a=b\r\nButton10=&&\r\ntchE=\r\n") << text(u"F") << text(u"1")
            << Captions{{u"Button21"_s, u"="_s}, {u"tchA"_s, u"a=b"_s}, {u"Button10"_s, u"&&"_s},
                        {u"tchE"_s, QString()}};
        // A line without "=", a blank line and a line with an empty name give no entry. "tcha" is
        // kept as spelled, not turned into "tchA".
        QTest::newRow("lines naming nothing are dropped")
            << QByteArray("F\r\n1\r\ntchA\r\n\r\n=x\r\ntcha=y\r\n") << text(u"F") << text(u"1")
            << Captions{{u"tcha"_s, u"y"_s}};
        // A repeated key keeps the place of its first line and takes the caption of its last, so
        // tchA comes before tchZ with the caption "3".
        QTest::newRow("the last line naming a key wins")
            << QByteArray("F\r\n1\r\ntchA=1\r\ntchZ=2\r\ntchA=3\r\n") << text(u"F") << text(u"1")
            << Captions{{u"tchA"_s, u"3"_s}, {u"tchZ"_s, u"2"_s}};
        QTest::newRow("any button name is kept") << QByteArray("F\r\n1\r\nentree=Go\r\nt065=Z\r\n") << text(u"F")
                                                 << text(u"1")
                                                 << Captions{{u"entree"_s, u"Go"_s}, {u"t065"_s, u"Z"_s}};
        // In Windows-1252 the byte E9 is U+00E9 and 80 is the euro sign, U+20AC. Reading the bytes
        // as Latin-1 would get the second one wrong.
        QTest::newRow("Windows-1252 bytes") << QByteArray("Times New Roman\r\n12\r\ntchA=\xe9\r\nButton25=\x80\r\n")
                                            << text(u"Times New Roman") << text(u"12")
                                            << Captions{{u"tchA"_s, u"\u00E9"_s}, {u"Button25"_s, u"\u20AC"_s}};
        QTest::newRow("LF, lone CR and CR LF all end lines")
            << QByteArray("F\n1\rtchA=a\r\ntchZ=z") << text(u"F") << text(u"1")
            << Captions{{u"tchA"_s, u"a"_s}, {u"tchZ"_s, u"z"_s}};
        // The length 21 has to be given, because a QByteArray built from the bare literal would
        // stop at the NUL and the row would not test it. The bytes after the NUL, "tchZ=z", must
        // leave no key.
        QTest::newRow("a NUL ends the text") << QByteArray("F\r\n1\r\ntchA=a\0tchZ=z\r\n", 21) << text(u"F")
                                             << text(u"1") << Captions{{u"tchA"_s, u"a"_s}};
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, font);
        QFETCH(std::optional<QString>, size);
        QFETCH(Captions, captions);
        const layoutfile::Layout layout = readBytes(bytes);
        QCOMPARE(layout.fontName, font);
        QCOMPARE(layout.sizeText, size);
        QCOMPARE(layout.captions, captions);
    }

    void hostileFilesReadQuickly()
    {
        // A million lines naming one key set it once; a megabyte-long line
        // is one caption, kept whole.
        QByteArray many = "F\r\n1\r\n";
        // Odd turns write "b", and the last turn, 999999, is odd, so "b" is the caption that must
        // remain.
        for (int i = 0; i < 1'000'000; ++i)
            many += (i % 2 ? "tchA=b\r\n" : "tchA=a\r\n");
        layoutfile::Layout layout = readBytes(many);
        // The extra parentheses keep the macro from taking the comma inside the braces as the
        // start of another argument.
        QCOMPARE(layout.captions, (Captions{{u"tchA"_s, u"b"_s}}));

        // The caption is 1048576 bytes of E9. Each byte decodes to one character, so the text must
        // come back with exactly as many characters.
        const QByteArray longCaption(1 << 20, '\xe9');
        layout = readBytes("F\r\n1\r\ntchA=" + longCaption);
        QCOMPARE(layout.captions.size(), 1);
        QCOMPARE(layout.captions.first().caption, QString(1 << 20, QChar(0xE9)));
    }

    // The expected result has two parts, the text and the number of points. A line that gives no
    // usable size falls back to "12" and 12 together, so the two parts never disagree.
    void appliedSize_data()
    {
        QTest::addColumn<std::optional<QString>>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        QTest::newRow("14") << std::optional<QString>(u"14"_s) << "14" << 14;
        // Being outside the range of the size field is no reason to refuse a size: 100 and 3 are
        // both applied as written.
        QTest::newRow("100: beyond the size field, applied") << std::optional<QString>(u"100"_s) << "100" << 100;
        QTest::newRow("3: below the size field, applied") << std::optional<QString>(u"3"_s) << "3" << 3;
        QTest::newRow("abc") << std::optional<QString>(u"abc"_s) << "12" << 12;
        // This optional holds an empty string, while the next row's holds nothing. Both must end
        // at 12.
        QTest::newRow("empty") << std::optional<QString>(QString()) << "12" << 12;
        QTest::newRow("no size line") << std::optional<QString>() << "12" << 12;
        QTest::newRow("0: no size a font can have") << std::optional<QString>(u"0"_s) << "12" << 12;
        QTest::newRow("-5") << std::optional<QString>(u"-5"_s) << "12" << 12;
        // 99999999 fits in an int, so it is refused by an upper limit on sizes and not because the
        // conversion fails.
        QTest::newRow("a size no screen can show") << std::optional<QString>(u"99999999"_s) << "12" << 12;
    }
    void appliedSize()
    {
        QFETCH(std::optional<QString>, line);
        QFETCH(QString, text);
        QFETCH(int, points);
        QCOMPARE(layoutfile::appliedSize(line), (layoutfile::AppliedSize{text, points}));
    }

    // Checks the written bytes directly, since a round trip alone would not notice an error that
    // writing and reading share.
    void defaultLayoutBytes()
    {
        const auto written = layoutfile::write(u"Arial"_s, u"12"_s, defaultKeys());
        QVERIFY(written);
        // The pointer refers to the array held inside the result, so "written" must stay alive
        // while it is used.
        const QByteArray *bytes = &written.value();
        QVERIFY(bytes->startsWith("Arial\r\n12\r\ntchA=Q\r\ntchZ=W\r\n"));
        // E7 and E4 are single Windows-1252 bytes. In UTF-8 each of these characters would take
        // two.
        QVERIFY(bytes->endsWith("Button55=\xe7\r\nButton52=\xe4\r\n"));
        QVERIFY(bytes->contains("\r\nButton10=&&\r\n"));
        // The caption "=" is written without any escape. Reading it back works because a line is
        // split at its first sign only.
        QVERIFY(bytes->contains("\r\nButton21==\r\n"));
        QVERIFY(bytes->contains("\r\nButton25=\x80\r\nButton26=\xa3\r\n"));
        // 83 is one font line, one size line and 81 key lines. The equal count of plain line feeds
        // below shows that none stands without its carriage return.
        QCOMPARE(bytes->count("\r\n"), 83);
        QVERIFY(!bytes->contains("\n\n") && !bytes->contains("\r\r"));
        QCOMPARE(bytes->count('\n'), 83);
    }

    // Written and read back, a layout gives the same captions ("&&"
    // included), and written again the same bytes.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("size");
        QTest::addColumn<Captions>("keys");
        QTest::newRow("default layout") << "Arial"
                                        << "12" << defaultKeys();
        // Only the first four captions change, each to something that could be lost on the way: a
        // doubled "&", the highest byte FF, an unassigned byte and the separator itself.
        Captions dropped = defaultKeys();
        dropped[0].caption = u"&&"_s;
        dropped[1].caption = u"\u00FF"_s;
        dropped[2].caption = u"\u0081"_s; // a byte the code page leaves unassigned
        dropped[3].caption = u"="_s;
        QTest::newRow("dropped characters") << "Times New Roman"
                                            << "100" << dropped;
        // Both lines are written although they are empty, so reading must return optionals that
        // hold empty strings. Empty optionals would mean missing lines and would fail the
        // comparison.
        QTest::newRow("empty font and size, no key") << ""
                                                     << "" << Captions{};
    }
    void roundTrip()
    {
        QFETCH(QString, font);
        QFETCH(QString, size);
        QFETCH(Captions, keys);
        const auto written = layoutfile::write(font, size, keys);
        QVERIFY(written);
        const QByteArray &bytes = written.value();
        const layoutfile::Layout layout = readBytes(bytes);
        QCOMPARE(layout.fontName, font);
        QCOMPARE(layout.sizeText, size);
        QCOMPARE(layout.captions, keys);
        // The optionals may be dereferenced here because the comparisons above return from the
        // test on a mismatch, so an absent font or size never gets this far.
        QCOMPARE(layoutfile::write(*layout.fontName, *layout.sizeText, layout.captions).value(), bytes);
    }

    void unencodableCharacterStopsTheWrite_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("thirdCaption");
        QTest::addColumn<int>("line");
        QTest::addColumn<uint>("codePoint");
        QTest::newRow("font name") << u"Noto Sans \u65E5\u672C"_s << "12"
                                   << "E" << 1 << 0x65E5u;
        QTest::newRow("size") << "Arial" << u"\u0661\u0662"_s << "E" << 2 << 0x0661u;
        // This character is a surrogate pair in a QString. The error must name the whole code
        // point 1F600 and not the first half of the pair.
        QTest::newRow("caption outside the BMP") << "Arial"
                                                 << "12" << u"\U0001F600"_s << 5 << 0x1F600u;
    }
    void unencodableCharacterStopsTheWrite()
    {
        QFETCH(QString, font);
        QFETCH(QString, size);
        QFETCH(QString, thirdCaption);
        QFETCH(int, line);
        QFETCH(uint, codePoint);
        Captions keys = defaultKeys();
        keys[2].caption = thirdCaption;
        const auto written = layoutfile::write(font, size, keys);
        QVERIFY(!written.ok());
        QCOMPARE(written.error().line, line);
        QCOMPARE(uint(written.error().codePoint), codePoint);
    }

    // The extension is added only if the file name has none. A trailing dot is reused, so "mine."
    // does not become "mine..kbgtx", and another extension such as ".txt" is left alone.
    void fileNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("mine") << "/home/u/mine"
                              << "/home/u/mine.kbgtx";
        QTest::newRow("mine.") << "/home/u/mine."
                               << "/home/u/mine.kbgtx";
        QTest::newRow("mine.txt") << "/home/u/mine.txt"
                                  << "/home/u/mine.txt";
        QTest::newRow("mine.kbgtx") << "/home/u/mine.kbgtx"
                                    << "/home/u/mine.kbgtx";
        // Only the part after the last slash is searched for a dot. Searching the whole path would
        // take "my.layouts" for an extension and add nothing.
        QTest::newRow("dot in a folder name") << "/home/u/my.layouts/mine"
                                              << "/home/u/my.layouts/mine.kbgtx";
    }
    void fileNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(layoutfile::repairedFileName(chosen), written);
    }

    void proposedName()
    {
        QCOMPARE(layoutfile::proposedFileName(u"Arial"_s, u"12"_s), u"KB_Arial12.kbgtx"_s);
        QCOMPARE(layoutfile::proposedFileName(u"Times New Roman"_s, u"14"_s), u"KB_Times New Roman14.kbgtx"_s);
    }

    // Every layout shipped with the program is one it could have written:
    // 83 lines, the layout keys in the window's order, and the same bytes
    // when read and written again.
    void sampleLayouts_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(GLYPHIC_SAMPLE_LAYOUTS));
        const QStringList names = dir.entryList({u"*.kbgtx"_s}, QDir::Files, QDir::Name);
        // The list is empty only if the folder has no .kbgtx file, so this path cannot exist and
        // opening it fails. A wrong folder thus shows up as a failed row instead of passing
        // unnoticed.
        if (names.isEmpty())
            QTest::newRow("no sample layout found") << dir.filePath(u"missing.kbgtx"_s);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void sampleLayouts()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QStringList lines = textlines::splitLines(bytes);
        // This must come before the dereferences below: with 83 lines, the font and size lines are
        // there.
        QCOMPARE(lines.size(), 83);
        const layoutfile::Layout layout = layoutfile::read(lines);
        QVERIFY(!layout.fontName->isEmpty());
        // appliedSize returns 12 for a size it cannot use, so getting the same text back shows
        // that the file's own size is applied.
        QCOMPARE(layoutfile::appliedSize(layout.sizeText).text, *layout.sizeText);
        QCOMPARE(layout.captions.size(), 81);
        QSet<QString> characters;
        // The count of 81 checked above keeps the index within the key table.
        for (qsizetype i = 0; i < layout.captions.size(); ++i) {
            const KeyCaption &key = layout.captions.at(i);
            QCOMPARE(key.name, QString::fromLatin1(keytables::kLayoutKeys[i].name));
            // One character per key, "&" doubled, none twice.
            QVERIFY2(key.caption.size() == 1 || key.caption == u"&&"_s, qPrintable(key.name));
            QVERIFY2(!characters.contains(key.caption), qPrintable(key.caption));
            characters.insert(key.caption);
        }
        QCOMPARE(layoutfile::write(*layout.fontName, *layout.sizeText, layout.captions).value(), bytes);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included at the end because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
