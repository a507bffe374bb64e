// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AccessibilityRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the length given for a text to insert: UTF-16 code units for Qt, UTF-8 bytes for GTK and
// for an unnamed toolkit. Each table row goes through insertLength once.
class TestAccessibilityRules : public QObject
{
    Q_OBJECT
private slots:
    // A length the application counts differently would cut the text or,
    // in a Qt application, pad it with NUL characters.
    void insertLengthInTheToolkitsUnit_data()
    {
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("Qt, Latin-1") << u"Qt"_s << u"é"_s << 1;
        QTest::newRow("Qt, euro sign") << u"Qt"_s << u"€"_s << 1;
        // U+1D11E lies above U+FFFF, so UTF-16 stores it as a surrogate pair; the same character
        // takes four bytes in UTF-8.
        QTest::newRow("Qt, beyond 16 bits: two units") << u"Qt"_s << u"\U0001D11E"_s << 2;
        QTest::newRow("Qt named in capitals") << u"QT"_s << u"ł"_s << 1;
        QTest::newRow("GTK, Latin-1: two bytes") << u"GTK"_s << u"é"_s << 2;
        QTest::newRow("GTK, euro sign: three bytes") << u"GTK"_s << u"€"_s << 3;
        QTest::newRow("GTK, beyond 16 bits: four bytes") << u"GTK"_s << u"\U0001D11E"_s << 4;
        // U+05D0 is one UTF-16 unit but two UTF-8 bytes, so 2 shows that the byte rule is the
        // fallback.
        QTest::newRow("unknown toolkit counts bytes") << QString() << u"\u05D0"_s << 2;
    }
    void insertLengthInTheToolkitsUnit()
    {
        QFETCH(QString, toolkit);
        QFETCH(QString, text);
        QFETCH(int, length);
        QCOMPARE(accessibilityrules::insertLength(toolkit, text), length);
    }
};

QTEST_GUILESS_MAIN(TestAccessibilityRules)
#include "tst_accessibilityrules.moc"
