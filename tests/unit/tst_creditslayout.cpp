// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CreditsLayout.h"

#include <QTest>

using creditslayout::PlacedLine;

namespace {

// A fixed-pitch stand-in for a font: every character, blanks included, is
// seven pixels wide.
int sevenPerCharacter(const QString &text)
{
    // QString::size() counts UTF-16 units, which for the texts below is one per character.
    return 7 * int(text.size());
}

} // namespace

class TestCreditsLayout : public QObject
{
    Q_OBJECT
private slots:
    void centringCountsEveryBlank_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("left");
        // Across 242 pixels: (242 - 7 * length) / 2.
        QTest::newRow("no blank at the end") << QStringLiteral("made in Europe (France)") << 40;
        // The final blank adds seven pixels: 24 characters make 168, and (242 - 168) / 2 is 37
        // instead of 40.
        QTest::newRow("one blank at the end") << QStringLiteral("made in Europe (France) ") << 37;
        // 37 characters make 259 pixels, wider than the area. Integer division cuts -17 / 2
        // towards zero, giving -8; rounding down would give -9.
        QTest::newRow("two blanks in a row") << QStringLiteral("Merci d'avance  (thanks in advance) !") << -8;
        QTest::newRow("one blank in place of two") << QStringLiteral("Merci d'avance (thanks in advance) !") << -5;
        QTest::newRow("leading blank") << QStringLiteral(" x") << 114;
    }
    void centringCountsEveryBlank()
    {
        QFETCH(QString, line);
        QFETCH(int, left);
        const QList<PlacedLine> placed = creditslayout::placeLines({line}, 242, 0, 15, sevenPerCharacter);
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().left, left);
    }

    void linesStackOneLineHeightApart()
    {
        const QStringList lines{QStringLiteral("one"), QString(), QStringLiteral("three"), QString(), QString(),
                                QStringLiteral("six")};
        // The result holds index, left and top. "three" has index 2 although it is the second line
        // drawn: (100 - 35) / 2 is 32, and -40 + 2 * 15 is -10.
        const QList<PlacedLine> placed = creditslayout::placeLines(lines, 100, -40, 15, sevenPerCharacter);
        // Empty lines draw nothing but keep their line of space.
        const QList<PlacedLine> expected{{0, 39, -40}, {2, 32, -10}, {5, 39, 35}};
        QCOMPARE(placed, expected);
    }

    void blockStartsOneLineBelowTheLowerEdge()
    {
        QCOMPARE(creditslayout::startTop(117, 15), 132);
        // Each step moves the block up by one pixel while part of it can still be seen.
        QCOMPARE(creditslayout::nextTop(132, 117, 20, 15), 131);
    }

    void blockStartsAgainOnceTheLastLineHasLeft_data()
    {
        QTest::addColumn<int>("blockTop");
        QTest::addColumn<int>("expected");
        // Twenty lines of 15 pixels: the block is 300 pixels high.
        QTest::newRow("last line still fully in") << -200 << -201;
        QTest::newRow("last line's bottom row at the top edge") << -299 << -300;
        // The block's lower edge is at -300 + 20 * 15 = 0, so no row is left to show and the top
        // returns to 117 + 15 = 132.
        QTest::newRow("last line gone but for one pixel to spare") << -300 << 132;
        QTest::newRow("long gone") << -500 << 132;
    }
    void blockStartsAgainOnceTheLastLineHasLeft()
    {
        QFETCH(int, blockTop);
        QFETCH(int, expected);
        QCOMPARE(creditslayout::nextTop(blockTop, 117, 20, 15), expected);
    }
};

// The moc include has to follow the class, as Q_OBJECT is used in a source file here.
QTEST_GUILESS_MAIN(TestCreditsLayout)
#include "tst_creditslayout.moc"
