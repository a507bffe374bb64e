// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Cp1252.h"

#include <QTest>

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
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
