// SPDX-License-Identifier: GPL-3.0-or-later
// The formatted document format: header lines, header line count, reading
// the values, taking the header off, the size and direction rules, the
// "Save as..." name repair and the bytes written.
#include "core/DocumentFormat.h"
#include "core/TextLines.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace documentformat;

namespace {

// Five lines, of which headerLineCount() counts four: the [VANTIS] line holds no key and is not
// [TXT].
const QString kHeader = QStringLiteral("[VANTIS]\nPolice=Arial\nTaillePol=12\nAlignement=0\n[TXT]\n");

// The text is taken by value, so the replacement changes a copy and the caller's string keeps its
// line feeds.
QString withParagraphs(QString text)
{
    // The text area separates its lines with paragraph separators.
    text.replace(QLatin1Char('\n'), QChar(QChar::ParagraphSeparator));
    return text;
}

// The text cut at each line feed into parts, as the text area's copy of its
// text holds it (the views look into `text`).
TextParts partsAtLineFeeds(const QString &text)
{
    // The line feeds themselves are not in the parts: "a\nb\n" becomes "a", "b" and an empty last
    // part. Code that works on parts therefore has to add one character per cut to get an offset
    // in the whole text.
    TextParts parts;
    for (const QStringView part : QStringView(text).tokenize(u'\n'))
        parts.append(part);
    return parts;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the ending _data. The
// rows are the specification here: several pin down results that look odd, and documents already
// written rely on the reader and the writer agreeing on them.
class TestDocumentFormat : public QObject
{
    Q_OBJECT
private slots:
    void headerLinesForTheControls()
    {
        QCOMPARE(headerLines(QStringLiteral("Liberation Sans"), QStringLiteral("14"), 1),
                 QStringLiteral("[VANTIS]\nPolice=Liberation Sans\nTaillePol=14\nAlignement=1\n[TXT]\n"));
        // The values go in as they are: an empty font, a size that is no number and a negative
        // direction are all written unchanged. Making sense of them is left to usablePointSize()
        // and directionEntry() when they are read.
        QCOMPARE(headerLines(QString(), QStringLiteral("abc"), -1),
                 QStringLiteral("[VANTIS]\nPolice=\nTaillePol=abc\nAlignement=-1\n[TXT]\n"));
    }

    void headerLineCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // Police=, TaillePol=, Alignement= and [TXT] give four. The [VANTIS] line adds nothing.
        QTest::newRow("written header") << kHeader + u"Hello\nworld"_s << 4;
        QTest::newRow("header and empty text") << kHeader << 4;
        // A key counts wherever it stands in a line, in the document's own text too, so this is 4
        // + 1.
        QTest::newRow("text mentions Police=") << kHeader + u"see Police=x here"_s << 5;
        QTest::newRow("second [TXT] line") << kHeader + u"a\n[TXT]\nb"_s << 5;
        // The count does not depend on [VANTIS] being the first line, unlike strippedLength().
        QTest::newRow("another first line") << "Title\nPolice=A\nTaillePol=9\nAlignement=1\n[TXT]\ntext" << 4;
        // Each different key found on a line counts for itself, so the result can exceed the
        // number of lines.
        QTest::newRow("one line, two keys") << "Police=a TaillePol=b" << 2;
        // The first line gives one despite its two keys of the same kind, the second line gives
        // another.
        QTest::newRow("key twice on a line counts once") << "Police=a Police=b\nPolice=c" << 2;
        // A blank before or after, small letters or another character in front each make the line
        // ordinary text.
        QTest::newRow("[TXT] must be the whole line") << " [TXT]\n[TXT] \n[txt]\nx[TXT]" << 0;
        QTest::newRow("[TXT] as last line") << "a\n[TXT]" << 1;
        QTest::newRow("keys are case-sensitive") << "police=a\nTAILLEPOL=1\nalignement=0" << 0;
        QTest::newRow("empty text") << QString() << 0;
        QTest::newRow("text area separators") << withParagraphs(kHeader + u"x\n[TXT]"_s) << 5;
    }
    void headerLineCount()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(documentformat::headerLineCount(text), count);
    }

    void headerLineCountStopsEarly()
    {
        QString text;
        for (int i = 0; i < 1000; ++i)
            text += QStringLiteral("Police=%1\n").arg(i);
        // With a limit of 4 the count ends as soon as it passes it, at the fifth line. A result
        // above the limit therefore means only "more than that", not the real number, which is
        // 1000 here.
        QCOMPARE(documentformat::headerLineCount(text, 4), 5);
        QCOMPARE(documentformat::headerLineCount(text), 1000);
    }

    void readHeader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("direction");
        // The Police= after [TXT] belongs to the text and must not replace Arial.
        QTest::newRow("written header") << kHeader + u"Police=Other"_s << "Arial" << "12" << "0";
        QTest::newRow("value after the first =") << "[VANTIS]\nPolice=A=B\n[TXT]" << "A=B" << "" << "";
        // The key only selects the line; the value is whatever follows the line's first equals
        // sign, even if that sign stands before the key.
        QTest::newRow("first = comes before the key") << "x=y Police=Z\n[TXT]" << "y Police=Z" << "" << "";
        QTest::newRow("later line overrides") << "Police=A\nPolice=B\n[TXT]" << "B" << "" << "";
        // The line contains both keys, and both take the same value: all that follows the first
        // equals sign.
        QTest::newRow("one line sets two values") << "Police=TaillePol=5\n[TXT]" << "TaillePol=5" << "TaillePol=5" << "";
        QTest::newRow("lines after [TXT] are not read") << "TaillePol=9\n[TXT]\nTaillePol=10" << "" << "9" << "";
        // Without [TXT] nothing marks the end of the header, so a key further down in the text is
        // taken as well.
        QTest::newRow("no [TXT]: read to the end") << "Police=A\ntext\nAlignement=1" << "A" << "" << "1";
        QTest::newRow("empty values") << "Police=\nTaillePol=\nAlignement=\n[TXT]" << "" << "" << "";
        QTest::newRow("text area separators") << withParagraphs(kHeader) << "Arial" << "12" << "0";
    }
    void readHeader()
    {
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(QString, size);
        QFETCH(QString, direction);
        // The parentheses are needed: QCOMPARE is a macro and would take the commas inside the
        // braces as separators of its own arguments.
        QCOMPARE(documentformat::readHeader(text), (HeaderValues{font, size, direction}));
    }

    void strippedLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("written header") << kHeader + u"Hello\nworld"_s << "Hello\nworld";
        QTest::newRow("header only") << kHeader << "";
        QTest::newRow("[TXT] as last line") << "[VANTIS]\nPolice=A\n[TXT]" << "";
        // Only the first [TXT] ends the header. A later one is text and stays, otherwise part of
        // the document would be lost.
        QTest::newRow("down to the first [TXT]") << "[VANTIS]\na\n[TXT]\nb\n[TXT]\nc" << "b\n[TXT]\nc";
        // The header is taken off only when the very first line is [VANTIS]; a [TXT] alone is not
        // enough, and the length is 0.
        QTest::newRow("another first line") << "Title\n[TXT]\nx" << "Title\n[TXT]\nx";
        QTest::newRow("marker must be the whole line") << "[VANTIS] \n[TXT]\nx" << "[VANTIS] \n[TXT]\nx";
        // Without the closing [TXT] the length is 0 as well, so an unfinished header is kept as
        // text instead of swallowing the document.
        QTest::newRow("no [TXT]: nothing taken") << "[VANTIS]\nPolice=A\ntext" << "[VANTIS]\nPolice=A\ntext";
        QTest::newRow("marker alone") << "[VANTIS]" << "[VANTIS]";
        QTest::newRow("empty text") << "" << "";
        // Paragraph separators end lines here too, and those in the remaining text are left as
        // they are.
        QTest::newRow("text area separators") << withParagraphs(kHeader + u"x\ny"_s) << withParagraphs(u"x\ny"_s);
    }
    void strippedLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, remaining);
        // strippedLength() changes nothing; it tells how many characters to skip from the start.
        // For "[VANTIS]\nPolice=A\n[TXT]" that is the whole text, and mid() then gives an empty
        // string.
        QCOMPARE(text.mid(documentformat::strippedLength(text)), remaining);
    }

    void usablePointSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size"); // 0: no usable size
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("beyond the spinner: 100") << "100" << 100;
        QTest::newRow("spaces around") << " 14 " << 14;
        QTest::newRow("plus sign") << "+7" << 7;
        // The two rows around the upper limit: 1638 is still accepted, 1639 is refused rather than
        // reduced to 1638.
        QTest::newRow("largest") << "1638" << 1638;
        QTest::newRow("too large") << "1639" << 0;
        // A number too big for an integer has to be refused, not wrapped round into some usable
        // size.
        QTest::newRow("absurd") << "99999999999999999999999" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // The whole text must be a number; the leading 12 is not picked out.
        QTest::newRow("trailing letters") << "12pt" << 0;
        QTest::newRow("inner space") << "1 2" << 0;
        QTest::newRow("sign alone") << "-" << 0;
    }
    void usablePointSize()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        // value_or(0) turns "no size" into 0, which no accepted row uses, so one integer column
        // can describe both outcomes.
        QCOMPARE(documentformat::usablePointSize(text).value_or(0), size);
    }

    void directionEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("above 1") << "5" << 1;
        // Unlike a point size, a number too big for an integer still has a meaning: its sign
        // decides, so this is 1 and its negative counterpart below is -1.
        QTest::newRow("huge") << "99999999999999999999999" << 1;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("below -1") << "-3" << -1;
        QTest::newRow("hugely negative") << "-99999999999999999999999" << -1;
        // Text that is no number falls back to 0, the same result as for a written 0.
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void directionEntry()
    {
        QFETCH(QString, text);
        QFETCH(int, entry);
        QCOMPARE(documentformat::directionEntry(text), entry);
    }

    void repairedFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("repaired");
        QTest::newRow("no extension") << "/tmp/notes" << "/tmp/notes.gtx";
        // The dot already there is used, so the name does not end in "..gtx".
        QTest::newRow("bare dot") << "/tmp/notes." << "/tmp/notes.gtx";
        // An extension of any other kind is left alone; only a missing one is supplied.
        QTest::newRow("text file") << "/tmp/notes.txt" << "/tmp/notes.txt";
        QTest::newRow("capitals") << "/tmp/notes.GTX" << "/tmp/notes.GTX";
        // Only the last part of the path is searched for a dot. Searching the whole path would
        // find the one in "my.docs" and leave the file without an extension.
        QTest::newRow("dot in a folder only") << "/tmp/my.docs/notes" << "/tmp/my.docs/notes.gtx";
    }
    void repairedFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, repaired);
        QCOMPARE(documentformat::repairedFileName(name), repaired);
    }

    void encodesLineBreaksAsCrLf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << "a\nb\n" << QByteArray("a\r\nb\r\n");
        QTest::newRow("paragraph separator") << withParagraphs(u"a\nb"_s) << QByteArray("a\r\nb");
        // Letters whose Windows-1252 byte differs from their Unicode number, such as U+20AC as
        // 0x80, next to ones where the two agree, such as U+00E9 as 0xE9.
        QTest::newRow("Windows-1252 letters") << QStringLiteral("\u20AC\u00E9\u00A0\u0153") << QByteArray("\x80\xE9\xA0\x9C");
        // Windows-1252 assigns no character to these two bytes. They pass as the control
        // characters of the same number, on which everyByteSurvivesReadingAndWriting() relies.
        QTest::newRow("unassigned bytes") << QStringLiteral("\u0081\u009D") << QByteArray("\x81\x9D");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void encodesLineBreaksAsCrLf()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The output starts with some bytes to show that the encoder appends and does not
        // overwrite what the caller has already put there.
        QByteArray out("head:");
        QVERIFY(appendEncoded(text, out));
        QCOMPARE(out, "head:" + bytes);
        // The same text held in parts, cut at its line feeds.
        QByteArray fromParts("head:");
        QVERIFY(appendEncoded(partsAtLineFeeds(text), fromParts));
        QCOMPARE(fromParts, "head:" + bytes);
    }

    void partsEncodeAsUtf8_data()
    {
        QTest::addColumn<QString>("text");
        // Where a letter from a to f follows a \x escape, the literal is split in two; otherwise
        // the compiler would read that letter as a further hexadecimal digit.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("failsAt"); // -1: written whole
        QTest::newRow("letters beyond Windows-1252 over lines")
            << QStringLiteral("Za\u017C\u00F3\u0142\u0107\n\u05E9\u05DC\u05D5\u05DD\n")
            << QByteArray("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\r\n") << qsizetype(-1);
        // Kept as the character it is, so the file gives it back.
        QTest::newRow("line separator inside a part")
            << QStringLiteral("a\u2028b\nc") << QByteArray("a\xE2\x80\xA8" "b\r\nc") << qsizetype(-1);
        // The character takes two UTF-16 units but has to become one sequence of four bytes, not
        // two of three.
        QTest::newRow("emoji") << QStringLiteral("\n\U0001F600") << QByteArray("\r\n\xF0\x9F\x98\x80") << qsizetype(-1);
        // Half a surrogate pair has no UTF-8 form. Its offset is 5 in the whole text: "ab", "c"
        // and the two line feeds, which the parts do not contain.
        QTest::newRow("lone surrogate on line 3") << QString(u"ab\nc\n"_s + QChar(0xD800)) << QByteArray() << qsizetype(5);
    }
    void partsEncodeAsUtf8()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, failsAt);
        QByteArray out("head:");
        cp1252::EncodeFailure failure;
        const bool written = appendEncoded(partsAtLineFeeds(text), textencoding::Encoding::Utf8, out, &failure);
        QCOMPARE(written, failsAt < 0);
        if (failsAt < 0) {
            QCOMPARE(out, "head:" + bytes);
        } else {
            // A failed call leaves the output as it was, so "ab" and "c", which could be encoded,
            // must not appear in it.
            QCOMPARE(out, QByteArray("head:"));
            QCOMPARE(failure.index, failsAt);
        }
    }

    void encodingStopsAtACharacterTheCodePageCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("index");
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<qsizetype>("line");
        // The offset counts from 0 and includes the line feed: a, b, line feed, c, d take 0 to 4,
        // the arrow is 5. Lines count from 1.
        QTest::newRow("arrow on line 2") << QStringLiteral("ab\ncd\u2192e") << qsizetype(5) << 0x2192u << qsizetype(2);
        // The failure names the full code point 0x1F600, not the first half of its surrogate pair,
        // while the offset is that of the first half.
        QTest::newRow("emoji on line 3") << QStringLiteral("a\n\n\U0001F600") << qsizetype(3) << 0x1F600u << qsizetype(3);
        QTest::newRow("first character") << QStringLiteral("\u0100") << qsizetype(0) << 0x100u << qsizetype(1);
        // Never written as CR LF in its place: that would be another text.
        QTest::newRow("line separator inside line 2")
            << QStringLiteral("ab\ncd\u2028e") << qsizetype(5) << 0x2028u << qsizetype(2);
    }
    void encodingStopsAtACharacterTheCodePageCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, index);
        QFETCH(uint, codePoint);
        QFETCH(qsizetype, line);
        QByteArray out("kept");
        cp1252::EncodeFailure failure;
        QVERIFY(!appendEncoded(text, out, &failure));
        QCOMPARE(out, QByteArray("kept"));
        QCOMPARE(failure.index, index);
        QCOMPARE(uint(failure.codePoint), codePoint);
        QCOMPARE(lineNumberAt(text, failure.index), line);
        // Held in parts, the offset still counts in the whole text.
        cp1252::EncodeFailure inParts;
        QVERIFY(!appendEncoded(partsAtLineFeeds(text), out, &inParts));
        QCOMPARE(out, QByteArray("kept"));
        QCOMPARE(inParts.index, index);
        QCOMPARE(uint(inParts.codePoint), codePoint);
        // The offset found in the whole string can be used for the parts, because the check above
        // has shown both to be equal.
        QCOMPARE(LineCounter(partsAtLineFeeds(text)).lineAt(failure.index), line);
    }

    // What the question before a UTF-8 save names: each distinct character
    // Windows-1252 cannot hold, first place first, found and counted in
    // lines where the text is held, in parts, as in one string.
    void charactersTheCodePageCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("offsets");
        QTest::addColumn<QList<uint>>("codePoints");
        QTest::addColumn<QList<qsizetype>>("lines");
        // A paragraph separator is a line break to the encoder and is written as CR LF, so it is
        // not reported although Windows-1252 has no such character.
        QTest::newRow("none") << u"caf\u00E9 \u20AC\n\u2029\n"_s << QList<qsizetype>{} << QList<uint>{}
                              << QList<qsizetype>{};
        // U+2028 does not begin a new line for the counter. The first one is at 7, after "one", a
        // line feed and "two", and the second is left out as a repeat.
        QTest::newRow("line separators, named once")
            << u"one\ntwo\u2028three\u2028"_s << QList<qsizetype>{7} << QList<uint>{0x2028} << QList<qsizetype>{2};
        QTest::newRow("repeats once, first place")
            << u"ok \u2192 then \u2192\nline \u2190\u2192\n\n\U0001F600 end \u2190"_s << QList<qsizetype>{3, 17, 21}
            << QList<uint>{0x2192, 0x2190, 0x1F600} << QList<qsizetype>{1, 2, 4};
        // The two halves are in the wrong order and a line feed stands between them, so they
        // cannot form one character and each is reported by its own number.
        QTest::newRow("lone halves are characters of their own")
            << u"a"_s + QChar(0xDE00) + u"\n"_s + QChar(0xD83D) << QList<qsizetype>{1, 3} << QList<uint>{0xDE00, 0xD83D}
            << QList<qsizetype>{1, 2};
        QTest::newRow("at the end of a line, then at the start of the next")
            << u"plain text\u0100\n\u0101plain"_s << QList<qsizetype>{10, 12} << QList<uint>{0x100, 0x101}
            << QList<qsizetype>{1, 2};
    }
    void charactersTheCodePageCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, offsets);
        QFETCH(QList<uint>, codePoints);
        QFETCH(QList<qsizetype>, lines);
        // First the text as a single part with its line feeds inside, then cut at them. Offsets
        // and lines have to come out the same either way.
        for (const TextParts &parts : {TextParts{text}, partsAtLineFeeds(text)}) {
            const QList<cp1252::EncodeFailure> found = unencodable(parts);
            QCOMPARE(found.size(), offsets.size());
            // One counter serves the whole list, asked in rising order of offsets.
            LineCounter counter(parts);
            for (qsizetype i = 0; i < found.size(); ++i) {
                QCOMPARE(found[i].index, offsets[i]);
                QCOMPARE(uint(found[i].codePoint), codePoints[i]);
                QCOMPARE(counter.lineAt(found[i].index), lines[i]);
            }
        }
    }

    void describesCharacters()
    {
        QCOMPARE(describeCharacter(0x2192), QStringLiteral("\"\u2192\" (U+2192)"));
        QCOMPARE(describeCharacter(0x1F600), QStringLiteral("\"\U0001F600\" (U+1F600)"));
        // A control character has nothing to show, so only its number is given, filled up to four
        // digits.
        QCOMPARE(describeCharacter(0x7), QStringLiteral("U+0007"));
        // Shown as themselves, they would break the message's line.
        QCOMPARE(describeCharacter(0x2028), QStringLiteral("U+2028"));
        QCOMPARE(describeCharacter(0x2029), QStringLiteral("U+2029"));
    }

    void everyByteSurvivesReadingAndWriting()
    {
        // All 256 byte values except the line-ending and text-ending ones,
        // on lines ending with CR LF: read as text and written back, the
        // same bytes.
        QByteArray bytes;
        for (int b = 1; b < 256; ++b) {
            // A line feed on its own is written as CR LF, so these two bytes could not come back
            // unchanged by themselves. Zero is left out by starting at 1, as it would end the
            // text.
            if (b == '\r' || b == '\n')
                continue;
            bytes += char(b);
            // A line break follows each multiple of 32, so the bytes are spread over several lines
            // and CR LF is tested along with them.
            if (b % 32 == 0)
                bytes += "\r\n";
        }
        bytes += "\r\n";
        const QString text = textlines::decodeText(bytes);
        QByteArray written;
        QVERIFY(appendEncoded(text, written));
        QCOMPARE(written, bytes);
    }
};

QTEST_GUILESS_MAIN(TestDocumentFormat)
#include "tst_documentformat.moc"
