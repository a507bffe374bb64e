// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextEncoding.h"

#include <QTest>

using namespace textencoding;
using namespace Qt::StringLiterals;

// Registers the type with Qt's meta-type system, which addColumn and QFETCH rely on to carry a
// value from a data row into the test body. The macro needs the qualified name and has to stand
// outside any namespace.
Q_DECLARE_METATYPE(textencoding::FileEncoding)
Q_DECLARE_METATYPE(textencoding::FileRule)
Q_DECLARE_METATYPE(textencoding::Encoding)
Q_DECLARE_METATYPE(std::optional<textencoding::Encoding>)

namespace QTest {
// QCOMPARE calls this to print both sides when two FileEncoding values differ. The specialisation
// has to be visible before the first such comparison is compiled, so it stands ahead of the test
// class.
template <>
char *toString(const textencoding::FileEncoding &encoding)
{
    // The temporaries from displayName and toUtf8 live only to the end of this statement, so the
    // text must be copied here. QTest takes ownership of the returned string and frees it with
    // delete[], which matches qstrdup.
    return qstrdup(displayName(encoding).toUtf8().constData());
}
} // namespace QTest

// QTest runs the private slots as tests. A slot named with the suffix _data fills a table first,
// then the slot without the suffix runs once per row and fetches its columns by name. The class
// has no fields, so no test depends on what another one left behind.
class TestTextEncoding : public QObject
{
    Q_OBJECT
private slots:
    // Well-formed UTF-8 is exactly what the standard allows: the range of
    // the second byte rules out overlong forms, surrogates and values
    // beyond U+10FFFF; a sequence may not be cut short.
    void wellFormedUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Offset of the first byte of the first bad sequence, or -1 when the whole input is well
        // formed.
        QTest::addColumn<qsizetype>("invalidAt");
        // Whether a complete sequence of two or more bytes was met before the scan ended. It says
        // nothing about validity: it can be true together with an error offset.
        QTest::addColumn<bool>("multiByte");
        QTest::newRow("empty") << QByteArray() << qsizetype(-1) << false;
        QTest::newRow("ASCII only") << QByteArray("plain text, 0123456789") << qsizetype(-1) << false;
        QTest::newRow("U+0080, smallest of two bytes") << QByteArray("\xC2\x80") << qsizetype(-1) << true;
        QTest::newRow("C1 BF, overlong") << QByteArray("\xC1\xBF") << qsizetype(0) << false;
        QTest::newRow("U+0800, smallest of three") << QByteArray("\xE0\xA0\x80") << qsizetype(-1) << true;
        QTest::newRow("E0 9F BF, overlong") << QByteArray("\xE0\x9F\xBF") << qsizetype(0) << false;
        QTest::newRow("U+D7FF, below the surrogates") << QByteArray("\xED\x9F\xBF") << qsizetype(-1) << true;
        QTest::newRow("ED A0 80, a surrogate") << QByteArray("\xED\xA0\x80") << qsizetype(0) << false;
        QTest::newRow("U+10000, smallest of four") << QByteArray("\xF0\x90\x80\x80") << qsizetype(-1) << true;
        QTest::newRow("F0 8F BF BF, overlong") << QByteArray("\xF0\x8F\xBF\xBF") << qsizetype(0) << false;
        QTest::newRow("U+10FFFF, the last") << QByteArray("\xF4\x8F\xBF\xBF") << qsizetype(-1) << true;
        QTest::newRow("F4 90 80 80, beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << qsizetype(0) << false;
        QTest::newRow("F5, no lead byte") << QByteArray("\xF5\x80\x80\x80") << qsizetype(0) << false;
        QTest::newRow("lone continuation byte") << QByteArray("ab\x80") << qsizetype(2) << false;
        // C5 82 is complete and sets multiByte. E2 announces three bytes but only two are left, so
        // the error is at offset 2, where that sequence starts, and not at the end of the input.
        QTest::newRow("cut short at the end") << QByteArray("\xC5\x82\xE2\x82") << qsizetype(2) << true;
        // The offset is that of the lead byte E2, not of the z at offset 2 that stands where a
        // continuation byte was due.
        QTest::newRow("continuation missing inside") << QByteArray("\xE2\x82z") << qsizetype(0) << false;
        // Past the eight-byte stride that skips ASCII.
        QTest::newRow("bad byte after nine ASCII bytes") << QByteArray("123456789\xFF") << qsizetype(9) << false;
        // Seven ASCII bytes put C3 in the eighth place and A9 in the ninth, so the first block of
        // eight is not pure ASCII and the sequence straddles its end.
        QTest::newRow("sequence across the stride") << QByteArray("1234567\xC3\xA9x") << qsizetype(-1) << true;
    }
    void wellFormedUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, invalidAt);
        QFETCH(bool, multiByte);
        const Utf8Scan scan = scanUtf8(bytes);
        QCOMPARE(scan.invalidAt, invalidAt);
        QCOMPARE(scan.multiByte, multiByte);
    }

    // The rows pin the order of the decision. A mark at the start means UTF-8 under either rule.
    // Without it, MarkOnly takes the bytes as Windows-1252, while PlainText takes them as UTF-8 if
    // they are well formed and hold at least one multi-byte sequence, and as Windows-1252
    // otherwise.
    void readingPicksTheEncoding_data()
    {
        QTest::addColumn<FileRule>("rule");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<FileEncoding>("encoding");
        const FileRule plain = FileRule::PlainText;
        const FileRule markOnly = FileRule::MarkOnly;
        const QString polish = QStringLiteral(u"Zażółć");
        const QByteArray polishUtf8("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87");

        // Pure ASCII has the same bytes in both encodings, so nothing speaks for UTF-8 and the
        // answer falls to Windows-1252.
        QTest::newRow("plain: ASCII is Windows-1252") << plain << QByteArray("abc\r\n") << u"abc\n"_s << kWindows1252;
        QTest::newRow("plain: Windows-1252 letters") << plain << QByteArray("caf\xE9 \x80") << u"café €"_s
                                                     << kWindows1252;
        QTest::newRow("plain: UTF-8 without the mark") << plain << polishUtf8 << polish << kUtf8;
        QTest::newRow("plain: UTF-8 after the mark") << plain << QByteArray("\xEF\xBB\xBF") + polishUtf8 << polish
                                                     << kUtf8WithMark;
        QTest::newRow("plain: the mark alone") << plain << QByteArray("\xEF\xBB\xBF") << QString() << kUtf8WithMark;
        QTest::newRow("plain: C3 A9 is UTF-8") << plain << QByteArray("\xC3\xA9") << u"é"_s << kUtf8;
        // One bad byte turns the whole file, not just the rest of it: C3 and A9, a valid pair by
        // themselves, are now read as two characters, followed by E9 as the third.
        QTest::newRow("plain: UTF-8 then a stray byte is Windows-1252")
            << plain << QByteArray("\xC3\xA9\xE9") << u"Ã©é"_s << kWindows1252;
        QTest::newRow("plain: encoded surrogate is Windows-1252")
            << plain << QByteArray("\xED\xA0\x80") << QStringLiteral(u"\u00ED\u00A0\u20AC") << kWindows1252;
        QTest::newRow("plain: character beyond 16 bits")
            << plain << QByteArray("a\xF0\x9F\x98\x80") << QString::fromUcs4(U"a\U0001F600") << kUtf8;
        // CR LF, a lone CR and a lone LF each become one LF, and so does the CR that is the very
        // last byte.
        QTest::newRow("plain: every line end becomes one")
            << plain << QByteArray("\xC5\x82\r\nb\rc\nd\r") << u"ł\nb\nc\nd\n"_s << kUtf8;
        // The length is passed because the constructor would otherwise stop at the NUL. FF lies
        // behind the NUL, so it must not count against UTF-8.
        QTest::newRow("plain: NUL ends the text before a stray byte")
            << plain << QByteArray("\xC3\xA9\0\xFF", 4) << u"é"_s << kUtf8;
        // The text ends at the NUL, which leaves C3 without its continuation byte. That is no
        // UTF-8, so C3 is read as a Windows-1252 letter, and A9 is dropped with everything else
        // behind the NUL.
        QTest::newRow("plain: NUL cutting a sequence short")
            << plain << QByteArray("\xC3\0\xA9", 3) << u"Ã"_s << kWindows1252;
        // Just the first three bytes are taken off as the mark; the same three bytes again decode
        // to U+FEFF.
        QTest::newRow("plain: a second mark is a character of the text")
            << plain << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral(u"\uFEFFx") << kUtf8WithMark;
        // Away from the start, EF BB BF is an ordinary three-byte character. It makes the file
        // UTF-8, but without the mark.
        QTest::newRow("plain: U+FEFF inside the text stays")
            << plain << QByteArray("a\xEF\xBB\xBF") << QStringLiteral(u"a\uFEFF") << kUtf8;
        QTest::newRow("document: C3 A9 without the mark stays Windows-1252")
            << markOnly << QByteArray("[TXT]\r\n\xC3\xA9") << u"[TXT]\nÃ©"_s << kWindows1252;
        QTest::newRow("document: UTF-8 after the mark")
            << markOnly << QByteArray("\xEF\xBB\xBF[TXT]\r\n\xCE\xA9") << u"[TXT]\nΩ"_s << kUtf8WithMark;
    }
    void readingPicksTheEncoding()
    {
        QFETCH(FileRule, rule);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(FileEncoding, encoding);
        const ReadText read = readText(bytes, rule);
        QVERIFY(read.ok());
        QCOMPARE(read.encoding, encoding);
        QCOMPARE(read.text, text);
    }

    // A line separator (U+2028) in a UTF-8 file is a character of its line:
    // read, it stays inside the line (no line end is made of it), and
    // written back, the file gets the same bytes.
    void lineSeparatorRoundTrips_data()
    {
        QTest::addColumn<FileRule>("rule");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain, inside a line")
            << FileRule::PlainText << QByteArray("one\xE2\x80\xA8two\r\nthree") << QStringLiteral(u"one\u2028two\nthree");
        // The literal is split before the a because a hex escape takes in every hex digit that
        // follows it; unsplit, the a would become part of the escape. The last row splits before
        // its digits for the same reason.
        QTest::newRow("plain with the mark, at a line's ends")
            << FileRule::PlainText << QByteArray("\xEF\xBB\xBF\xE2\x80\xA8" "a\xE2\x80\xA8\r\n\xE2\x80\xA8")
            << QStringLiteral(u"\u2028a\u2028\n\u2028");
        QTest::newRow("document with the mark")
            << FileRule::MarkOnly << QByteArray("\xEF\xBB\xBF[TXT]\r\nx\xE2\x80\xA8\xE2\x80\xA8y\r\n")
            << QStringLiteral(u"[TXT]\nx\u2028\u2028y\n");
        // Past the eight-character stride that takes ASCII whole.
        QTest::newRow("plain, after a long ASCII run")
            << FileRule::PlainText << QByteArray("0123456789abcdef\xE2\x80\xA8" "0123456789abcdef")
            << QStringLiteral(u"0123456789abcdef\u20280123456789abcdef");
    }
    void lineSeparatorRoundTrips()
    {
        QFETCH(FileRule, rule);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const ReadText read = readText(bytes, rule);
        QVERIFY(read.ok());
        // Only the encoding is compared, not the mark, since rows with and without the mark share
        // this body. The byte comparison below covers the mark.
        QCOMPARE(read.encoding.encoding, Encoding::Utf8);
        QCOMPARE(read.text, text);
        // The mark is not part of the text, so fileStart has to put it back before the text is
        // appended. The result can equal the input only because the rows use CR LF for their line
        // ends: appendEncoded writes each LF as CR LF.
        QByteArray written = fileStart(read.encoding);
        QVERIFY(appendEncoded(read.text, Encoding::Utf8, written));
        QCOMPARE(written, bytes);
        // Windows-1252 cannot hold it: it is named, and nothing written.
        QByteArray w1252("kept");
        EncodeFailure failure;
        QVERIFY(!fitsWindows1252(read.text));
        QVERIFY(!appendEncoded(read.text, Encoding::Windows1252, w1252, &failure));
        QCOMPARE(w1252, QByteArray("kept"));
        QCOMPARE(uint(failure.codePoint), 0x2028u);
        // The index counts UTF-16 units in the text and names the first character that does not
        // fit: 3 for the row that starts with "one".
        QCOMPARE(failure.index, read.text.indexOf(QChar::LineSeparator));
    }

    // A file that starts with the mark but whose bytes are no UTF-8 is
    // refused, naming the line of the first bad byte, for either rule.
    void invalidUtf8AfterTheMarkIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("line");
        QTest::newRow("first line") << QByteArray("\xEF\xBB\xBF\xE9t\xE9") << qsizetype(1);
        QTest::newRow("third line, every line end")
            << QByteArray("\xEF\xBB\xBF\xC5\x82\r\nb\rc\xFF\n") << qsizetype(3);
        QTest::newRow("cut short at the end") << QByteArray("\xEF\xBB\xBF\n\n\n\xE2\x82") << qsizetype(4);
        QTest::newRow("CR LF is one line end") << QByteArray("\xEF\xBB\xBF\r\n\r\n\xC0\x80") << qsizetype(3);
    }
    void invalidUtf8AfterTheMarkIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, line);
        // Once the mark is there the rule no longer matters, so both rules must refuse the file
        // with the same line and hand out no partial text.
        for (const FileRule rule : {FileRule::PlainText, FileRule::MarkOnly}) {
            const ReadText read = readText(bytes, rule);
            QVERIFY(!read.ok());
            QCOMPARE(read.invalidLine, line);
            QVERIFY(read.text.isEmpty());
            QCOMPARE(readLines(bytes, rule).invalidLine, line);
        }
    }

    void linesOfAUtf8Layout()
    {
        // The literal is split before Arial because its A is a hex digit and would join the
        // escape. The CR LF at the end closes the third line and does not open an empty fourth
        // one.
        const ReadLines read = readLines(QByteArray("\xEF\xBB\xBF" "Arial\r\n12\r\ntchA=\xD7\x90\r\n"), FileRule::MarkOnly);
        QVERIFY(read.ok());
        QCOMPARE(read.encoding, kUtf8WithMark);
        QCOMPARE(read.lines, QStringList({u"Arial"_s, u"12"_s, u"tchA=א"_s}));
    }

    void writing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Encoding>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        // A failure is given as an index into the source text in UTF-16 units, not as an offset in
        // the output.
        QTest::addColumn<qsizetype>("failureAt"); // -1: written
        QTest::addColumn<uint>("codePoint");
        const Encoding w1252 = Encoding::Windows1252;
        const Encoding utf8 = Encoding::Utf8;
        QTest::newRow("Windows-1252, CR LF") << u"é€\nx"_s << w1252 << QByteArray("\xE9\x80\r\nx") << qsizetype(-1)
                                             << 0u;
        QTest::newRow("UTF-8, CR LF") << u"ł€\nx"_s << utf8 << QByteArray("\xC5\x82\xE2\x82\xAC\r\nx")
                                      << qsizetype(-1) << 0u;
        // The text area's paragraph separator ends a line; a line separator
        // it holds inside a line is a character of that line.
        QTest::newRow("UTF-8, paragraph separator a line end, line separator kept")
            << QStringLiteral(u"a\u2029b\u2028c") << utf8 << QByteArray("a\r\nb\xE2\x80\xA8" "c") << qsizetype(-1) << 0u;
        QTest::newRow("Windows-1252, paragraph separator a line end")
            << QStringLiteral(u"a\u2029b") << w1252 << QByteArray("a\r\nb") << qsizetype(-1) << 0u;
        // U+2028 is the fourth character, hence index 3, although the part before it would already
        // have taken four bytes as a, CR, LF, b.
        QTest::newRow("Windows-1252 cannot hold a line separator")
            << QStringLiteral(u"a\u2029b\u2028c") << w1252 << QByteArray() << qsizetype(3) << 0x2028u;
        QTest::newRow("UTF-8, beyond 16 bits") << QString::fromUcs4(U"\U0001D400!") << utf8
                                               << QByteArray("\xF0\x9D\x90\x80!") << qsizetype(-1) << 0u;
        QTest::newRow("Windows-1252 cannot hold Omega") << u"ab\nΩ"_s << w1252 << QByteArray() << qsizetype(3)
                                                        << 0x03A9u;
        // The index points at the high surrogate, but the code point reported is the joined pair,
        // 0x1F600, and not 0xD83D.
        QTest::newRow("Windows-1252 names a whole astral character")
            << QString::fromUcs4(U"x\U0001F600") << w1252 << QByteArray() << qsizetype(1) << 0x1F600u;
        QTest::newRow("UTF-8 refuses a lone high surrogate")
            << u"ok\n"_s + QChar(0xD83D) << utf8 << QByteArray() << qsizetype(3) << 0xD83Du;
        QTest::newRow("UTF-8 refuses a lone low surrogate")
            << QString(QChar(0xDE00)) + u"x"_s << utf8 << QByteArray() << qsizetype(0) << 0xDE00u;
    }
    void writing()
    {
        QFETCH(QString, text);
        QFETCH(Encoding, encoding);
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, failureAt);
        QFETCH(uint, codePoint);
        // Starting with content shows two things at once: success appends rather than replaces,
        // and failure leaves the buffer as it was.
        QByteArray out("kept");
        EncodeFailure failure;
        const bool written = appendEncoded(text, encoding, out, &failure);
        QCOMPARE(written, failureAt < 0);
        if (written) {
            QCOMPARE(out, QByteArray("kept") + bytes);
        } else {
            // Nothing of the text was written, not even what came before.
            QCOMPARE(out, QByteArray("kept"));
            QCOMPARE(failure.index, failureAt);
            QCOMPARE(uint(failure.codePoint), codePoint);
        }
    }

    // Every character Unicode has (but the line ends and NUL, which the
    // text area holds in its own way; the line separator U+2028 is no line
    // end) comes back from a UTF-8 file, whichever rule reads it, and
    // Windows-1252 gives back every byte it can hold.
    void everyCharacterRoundTrips()
    {
        QString all;
        // Starts at 1 because a NUL would end the text when it is read. U+2029 is skipped because
        // it is written as CR LF and would come back as LF. As the string begins with U+0001, the
        // U+FEFF further on cannot be taken for a mark.
        for (char32_t c = 1; c <= 0x10FFFF; ++c) {
            if ((c >= 0xD800 && c <= 0xDFFF) || c == '\r' || c == '\n' || c == 0x2029)
                continue;
            all += QString::fromUcs4(&c, 1);
        }
        for (const FileEncoding encoding : {kUtf8, kUtf8WithMark}) {
            QByteArray bytes = fileStart(encoding);
            QVERIFY(appendEncoded(all, Encoding::Utf8, bytes));
            for (const FileRule rule : {FileRule::PlainText, FileRule::MarkOnly}) {
                // Without the mark this rule would read the UTF-8 bytes as Windows-1252, so the
                // pair cannot round-trip and is left out.
                if (rule == FileRule::MarkOnly && !encoding.byteOrderMark)
                    continue;
                const ReadText read = readText(bytes, rule);
                QCOMPARE(read.encoding, encoding);
                QVERIFY(read.text == all);
            }
        }

        // CR and LF are left out because reading turns CR into LF and writing turns LF into CR LF.
        // The other 253 bytes must each map to a character of their own, or the comparison at the
        // end would fail.
        QByteArray everyByte;
        for (int b = 1; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                everyByte += char(b);
        }
        const ReadText read = readText(everyByte, FileRule::MarkOnly);
        QCOMPARE(read.encoding, kWindows1252);
        QVERIFY(textencoding::fitsWindows1252(read.text));
        QByteArray back;
        QVERIFY(appendEncoded(read.text, Encoding::Windows1252, back));
        QCOMPARE(back, everyByte);
        QVERIFY(fileStart(kWindows1252).isEmpty());
        QVERIFY(fileStart(kUtf8).isEmpty());
    }

    // UTF-8 is written eight ASCII characters at a time where it can: every
    // kind of character at every place in and after such a run, against
    // the toolkit's own encoder, line by line and as it is.
    void utf8AsTheToolkitWritesIt_data()
    {
        QTest::addColumn<QString>("text");
        // The values sit on both sides of the borders between one, two and three bytes: 7F and 80,
        // 7FF and 800. U+0A0A and U+FF0A contain the byte 0A without being line ends. The two
        // surrogates are never paired here, as each replaces a single ASCII character.
        const char16_t kinds[] = {u'a', u'\n', u'\r', 0x0000, 0x007F, 0x0080, 0x00E9, 0x07FF, 0x0800, 0x0A0A,
                                  0x2028, 0x2029, 0x20AC, 0x8000, 0xFF0A, 0xFFFF, 0xD83D, 0xDE00};
        for (const char16_t kind : kinds) {
            // Places 0 and 7 are the ends of the first run of eight, 8 and 16 start the next two,
            // and 23 ends the third. The base text has 28 characters, so every place exists.
            for (int at : {0, 1, 7, 8, 9, 16, 23}) {
                QString text = u"Plain ascii, then more of it"_s;
                text[at] = QChar(kind);
                QTest::addRow("U+%04X at %d", unsigned(kind), at) << text;
                // Cut right after the special character, so that it is the last one; at 7 the text
                // is exactly eight characters long.
                QTest::addRow("U+%04X at %d, short", unsigned(kind), at) << text.left(at + 1);
            }
        }
        // Seven letters put the high surrogate at index 7 and the low one at 8, so the pair is
        // split between two runs.
        QTest::newRow("pair across eight") << QString::fromUcs4(U"abcdefg\U0001F600hijklmnop");
    }
    void utf8AsTheToolkitWritesIt()
    {
        QFETCH(QString, text);
        // A lone surrogate is where the toolkit would write a substitute.
        qsizetype lone = -1;
        // Finds the first surrogate without a partner. A proper pair is stepped over as a whole,
        // so its low half is not mistaken for a lone one.
        for (qsizetype i = 0; i < text.size() && lone < 0; ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                lone = i;
        }
        for (const bool lines : {true, false}) {
            QString expected = text;
            // LF has to be replaced before the paragraph separator. The other way round, the LF of
            // each new CR LF would be replaced again and give CR CR LF. A lone CR stays as it is,
            // and appendEncodedAsIs is held to the unchanged text.
            if (lines) {
                // A line separator (U+2028) is written as it is.
                expected.replace(u'\n', u"\r\n"_s).replace(QChar::ParagraphSeparator, u"\r\n"_s);
            }
            QByteArray out("kept");
            EncodeFailure failure;
            const bool written = lines ? appendEncoded(text, Encoding::Utf8, out, &failure)
                                       : appendEncodedAsIs(text, Encoding::Utf8, out, &failure);
            QCOMPARE(written, lone < 0);
            if (written) {
                QCOMPARE(out, "kept" + expected.toUtf8());
            } else {
                QCOMPARE(out, QByteArray("kept"));
                QCOMPARE(failure.index, lone);
            }
        }
    }

    void fitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("Western letters and signs") << u"Ærø œ € ™ ÿ"_s << true;
        // Windows-1252 assigns no character to the bytes 81, 8D, 8F, 90 and 9D. Here they stand
        // for the code points of the same number, which the round trip of every byte depends on.
        QTest::newRow("the undefined bytes' characters") << QStringLiteral(u"\u0081\u008D\u008F\u0090\u009D") << true;
        QTest::newRow("paragraph separator is written as CR LF") << QStringLiteral(u"a\u2029b\n") << true;
        QTest::newRow("line separator inside a line") << QStringLiteral(u"a\u2028b\u2029c") << false;
        QTest::newRow("Polish l") << u"abcł"_s << false;
        QTest::newRow("beyond 16 bits") << QString::fromUcs4(U"\U0001F600") << false;
        // Byte 80 is taken by the euro sign, so the character U+0080 has no byte left to be
        // written as.
        QTest::newRow("C1 control without a byte") << QStringLiteral(u"\u0080") << false;
    }
    void fitting()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(textencoding::fitsWindows1252(text), fits);
        QByteArray scratch;
        // fitsWindows1252 has to predict exactly whether appendEncoded succeeds, as a save is
        // decided on its answer before anything is written.
        QCOMPARE(appendEncoded(text, Encoding::Windows1252, scratch), fits);
    }

    // The question comes up only when the save would go to Windows-1252 and the text does not fit;
    // the encoding in the row is then the UTF-8 form on offer. Text that is already UTF-8 is saved
    // without asking, unless Windows-1252 was chosen for it.
    void saveDecision_data()
    {
        QTest::addColumn<bool>("fits");
        QTest::addColumn<FileEncoding>("came");
        QTest::addColumn<bool>("markOnlyFile");
        QTest::addColumn<std::optional<Encoding>>("chosen");
        QTest::addColumn<FileEncoding>("written");
        QTest::addColumn<bool>("askFirst");
        // An empty optional means that no encoding was chosen, so the one the text came with
        // decides.
        const std::optional<Encoding> none;
        const std::optional<Encoding> utf8 = Encoding::Utf8;
        const std::optional<Encoding> w1252 = Encoding::Windows1252;
        QTest::newRow("new text that fits: Windows-1252, no question")
            << true << kWindows1252 << false << none << kWindows1252 << false;
        QTest::newRow("document that fits: Windows-1252, no question")
            << true << kWindows1252 << true << none << kWindows1252 << false;
        QTest::newRow("plain text that does not fit: UTF-8 offered, no mark")
            << false << kWindows1252 << false << none << kUtf8 << true;
        QTest::newRow("document that does not fit: UTF-8 offered, with the mark")
            << false << kWindows1252 << true << none << kUtf8WithMark << true;
        QTest::newRow("came as UTF-8: stays UTF-8 even when it fits")
            << true << kUtf8 << false << none << kUtf8 << false;
        QTest::newRow("came with the mark: keeps it") << false << kUtf8WithMark << false << none << kUtf8WithMark
                                                      << false;
        // The mark is added although the text came without it, because a file read by the MarkOnly
        // rule would otherwise be taken for Windows-1252.
        QTest::newRow("UTF-8 text saved as a document gets the mark")
            << false << kUtf8 << true << none << kUtf8WithMark << false;
        QTest::newRow("UTF-8 chosen for a Windows-1252 text") << true << kWindows1252 << false << utf8 << kUtf8
                                                              << false;
        QTest::newRow("UTF-8 chosen keeps the mark it came with")
            << true << kUtf8WithMark << false << utf8 << kUtf8WithMark << false;
        QTest::newRow("Windows-1252 chosen for a UTF-8 text that fits")
            << true << kUtf8 << false << w1252 << kWindows1252 << false;
        // The choice of Windows-1252 cannot be met, so the offer falls back to the form the text
        // came in, mark included.
        QTest::newRow("Windows-1252 chosen for a text that does not fit offers UTF-8")
            << false << kUtf8WithMark << false << w1252 << kUtf8WithMark << true;
    }
    void saveDecision()
    {
        QFETCH(bool, fits);
        QFETCH(FileEncoding, came);
        QFETCH(bool, markOnlyFile);
        QFETCH(std::optional<Encoding>, chosen);
        QFETCH(FileEncoding, written);
        QFETCH(bool, askFirst);
        const SaveDecision decision = decideSave(fits, came, markOnlyFile, chosen);
        QCOMPARE(decision.encoding, written);
        QCOMPARE(decision.askFirst, askFirst);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
