// SPDX-License-Identifier: GPL-3.0-or-later
// How well colours read on each other, and the nearest readable colour.
#include "core/Contrast.h"

#include <QTest>

using namespace contrast;

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void ratioOfKnownPairs()
    {
        QCOMPARE(qRound(ratio(0x000000, 0xFFFFFF) * 100), 2100);
        QCOMPARE(ratio(0x123456, 0x123456), 1.0);
        // The help's heading colour on the dark grey a dark desktop gives
        // the help window: far below readable.
        QVERIFY(ratio(0x7A3B12, 0x3D3D3D) < 1.5);
        QCOMPARE(ratio(0x7A3B12, 0xFFFFFF), ratio(0xFFFFFF, 0x7A3B12));
    }

    void readableOnAnyBackground_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<bool>("kept"); // readable already: left as it is
        QTest::newRow("heading on white") << 0x7A3B12u << 0xFFFFFFu << true;
        QTest::newRow("heading on a dark desktop's grey") << 0x7A3B12u << 0x3D3D3Du << false;
        QTest::newRow("heading on black") << 0x7A3B12u << 0x000000u << false;
        QTest::newRow("heading on the middle grey") << 0x7A3B12u << 0x777777u << false;
        QTest::newRow("heading on its own colour") << 0x7A3B12u << 0x7A3B12u << false;
        QTest::newRow("light text lighter than a light background") << 0xDDDDDDu << 0xCCCCCCu << false;
        QTest::newRow("yellow on white") << 0xFFFF00u << 0xFFFFFFu << false;
        QTest::newRow("white on navy") << 0xFFFFFFu << 0x000080u << true;
    }
    void readableOnAnyBackground()
    {
        QFETCH(quint32, colour);
        QFETCH(quint32, background);
        QFETCH(bool, kept);
        const quint32 readable = readableOn(colour, background);
        QVERIFY2(ratio(readable, background) >= kReadable,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(readable, 6, 16).arg(background, 6, 16)
                                .arg(ratio(readable, background))));
        QCOMPARE(readable == colour, kept);
    }
};

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
