// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Cp1252.h"

#include <QTest>

namespace {

// The file's bytes of `text` worked out one character at a time, as a
// reference for the encoder that takes many at once; empty with `stop` set
// where a character cannot be held.
QByteArray referenceLines(QStringView text, qsizetype *stop)
{
    QByteArray out;
    *stop = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A line separator (U+2028) is no line end: the code page has no
        // byte for it.
        if (c == u'\n' || c == QChar::ParagraphSeparator) {
            out += "\r\n";
        } else if (const std::optional<unsigned char> byte = cp1252::fromUnicode(c)) {
            out += char(*byte);
        } else {
            *stop = i;
            return {};
        }
    }
    return out;
}

// Characters of every kind the encoder tells apart.
const char16_t kKinds[] = {
    u'a', u'\n', u'\r', 0x0000, 0x007F, 0x0080, 0x0081, 0x009D, 0x009F, 0x00A0, 0x00E9, 0x00FF,
    0x0100, 0x0152, 0x0178, 0x0192, 0x02C6, 0x02DC, 0x2013, 0x2020, 0x2026, 0x2028, 0x2029, 0x20AC,
    0x2122, 0x2123, 0x21FF, 0x2200, 0x0A0A, 0x7F0A, 0x8000, 0xD83D, 0xDE00, 0xFF0A, 0xFF80, 0xFFFF,
};

} // namespace

class TestCp1252 : public QObject
{
    Q_OBJECT
private slots:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = cp1252::decode(all);
        QCOMPARE(text.size(), 256);
        QByteArray back;
        QVERIFY(cp1252::encode(text, back));
        QCOMPARE(back, all);
    }

    void knownCharacters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("unicode");
        QTest::newRow("space") << 0x20 << 0x20;
        QTest::newRow("ampersand") << 0x26 << 0x26;
        QTest::newRow("DEL") << 0x7F << 0x7F;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("undefined 81") << 0x81 << 0x81;
        QTest::newRow("undefined 8D") << 0x8D << 0x8D;
        QTest::newRow("undefined 8F") << 0x8F << 0x8F;
        QTest::newRow("undefined 90") << 0x90 << 0x90;
        QTest::newRow("undefined 9D") << 0x9D << 0x9D;
        QTest::newRow("oe ligature") << 0x9C << 0x0153;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("nbsp") << 0xA0 << 0xA0;
        QTest::newRow("e acute") << 0xE9 << 0xE9;
        QTest::newRow("y diaeresis") << 0xFF << 0xFF;
    }
    void knownCharacters()
    {
        QFETCH(int, code);
        QFETCH(int, unicode);
        QCOMPARE(int(cp1252::toUnicode(static_cast<unsigned char>(code)).unicode()), unicode);
        QCOMPARE(int(cp1252::fromUnicode(QChar(unicode)).value()), code);
    }

    void characterOutsideTheCodePageIsReported()
    {
        QByteArray out;
        cp1252::EncodeFailure failure;
        QVERIFY(!cp1252::encode(QStringLiteral("ab\u20ACc\u0416d"), out, &failure));
        QCOMPARE(failure.index, 4);
        QCOMPARE(failure.codePoint, char32_t(0x0416));
        QVERIFY(!cp1252::fromUnicode(QChar(0x0100)).has_value());
    }

    void failureNamesTheWholeCharacterAndWritesNothing()
    {
        // A character beyond the 16-bit range takes two units; the failure
        // names it whole, and what was already in the output stays as it was.
        QByteArray out("kept");
        cp1252::EncodeFailure failure;
        QVERIFY(!cp1252::encode(QString::fromUcs4(U"\u00E9x\U0001F600y"), out, &failure));
        QCOMPARE(failure.index, 2);
        QCOMPARE(failure.codePoint, char32_t(0x1F600));
        QCOMPARE(out, QByteArray("kept"));
    }

    // The encoder takes eight characters at a time where it can: every kind
    // of character at every place in and after such a run, against the
    // character-by-character reference; the failure is the first character
    // it cannot hold, and the output stays as it was.
    void linesEncodeAsCharacterByCharacter_data()
    {
        QTest::addColumn<QString>("text");
        for (const char16_t kind : kKinds) {
            for (int at : {0, 1, 3, 7, 8, 9, 15, 16, 17, 23}) {
                QString text = QStringLiteral("Plain ascii, then more of it: 0123456789");
                text[at] = QChar(kind);
                QTest::addRow("U+%04X at %d", unsigned(kind), at) << text;
                QTest::addRow("U+%04X at %d, short", unsigned(kind), at) << text.left(at + 1);
            }
        }
        QString all;
        for (int b = 0; b < 256; ++b)
            all += cp1252::toUnicode(static_cast<unsigned char>(b));
        QTest::newRow("every code page character") << all + all;
        QTest::newRow("a pair") << QString::fromUcs4(U"abcdefg\U0001F600hij");
        QTest::newRow("line breaks only") << QStringLiteral("\n\n\u2029\u2029\n\n\n\n\n\n");
        QTest::newRow("line breaks, then a line separator") << QStringLiteral("\n\n\u2029\u2029\n\n\n\n\n\u2028");
    }
    void linesEncodeAsCharacterByCharacter()
    {
        QFETCH(QString, text);
        qsizetype stop = -1;
        const QByteArray expected = referenceLines(text, &stop);
        QByteArray out("kept");
        cp1252::EncodeFailure failure;
        const bool encoded = cp1252::encodeLines(text, out, &failure);
        QCOMPARE(encoded, stop < 0);
        QCOMPARE(cp1252::firstUnencodableLine(text), stop);
        if (encoded) {
            QCOMPARE(out, "kept" + expected);
        } else {
            QCOMPARE(out, QByteArray("kept"));
            QCOMPARE(failure.index, stop);
            const char16_t u = text[stop].unicode();
            const bool pair = QChar::isHighSurrogate(u) && stop + 1 < text.size() && text[stop + 1].isLowSurrogate();
            QCOMPARE(failure.codePoint, pair ? QChar::surrogateToUcs4(u, text[stop + 1].unicode()) : char32_t(u));
            // Searching on from just after it finds the next one, if any.
            qsizetype next = -1;
            referenceLines(QStringView(text).sliced(stop + 1), &next);
            QCOMPARE(cp1252::firstUnencodableLine(text, stop + 1), next < 0 ? -1 : stop + 1 + next);
        }

        // Every character as it is, line breaks included.
        QByteArray asIs;
        qsizetype asIsStop = -1;
        for (qsizetype i = 0; i < text.size() && asIsStop < 0; ++i) {
            if (const std::optional<unsigned char> byte = cp1252::fromUnicode(text[i]))
                asIs += char(*byte);
            else
                asIsStop = i;
        }
        QByteArray single("kept");
        cp1252::EncodeFailure singleFailure;
        QCOMPARE(cp1252::encode(text, single, &singleFailure), asIsStop < 0);
        if (asIsStop < 0) {
            QCOMPARE(single, "kept" + asIs);
        } else {
            QCOMPARE(single, QByteArray("kept"));
            QCOMPARE(singleFailure.index, asIsStop);
        }
    }

    // A text longer than the encoder's chunks, with a character it cannot
    // hold far into it.
    void longTextEncodesWhole()
    {
        QString text;
        for (int i = 0; i < 20000; ++i)
            text += QStringLiteral("caf\u00E9 \u20ACuro line %1\n").arg(i);
        qsizetype stop = -1;
        const QByteArray expected = referenceLines(text, &stop);
        QByteArray out;
        QVERIFY(cp1252::encodeLines(text, out));
        QCOMPARE(out, expected);
        text[text.size() - 3] = QChar(0x0416);
        cp1252::EncodeFailure failure;
        QVERIFY(!cp1252::encodeLines(text, out, &failure));
        QCOMPARE(failure.index, text.size() - 3);
        QCOMPARE(out, expected); // as it was
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
