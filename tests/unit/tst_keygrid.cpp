// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyGrid.h"
#include "window/KeyTables.h"

#include <QTest>

using keygrid::Direction;

namespace {

// Two rows of three 24-pixel keys, the lower one shifted right by half a
// key as letter rows are, and a block of two keys further right whose rows
// lie between those of the letters:
//
//   0 1 2      6
//    3 4 5     7
const QList<QRect> kKeys = {
    {0, 0, 24, 24},   {24, 0, 24, 24},  {48, 0, 24, 24},
    {12, 23, 24, 24}, {36, 23, 24, 24}, {60, 23, 24, 24},
    {120, 10, 24, 24}, {120, 34, 24, 24},
};

} // namespace

class TestKeyGrid : public QObject
{
    Q_OBJECT
private slots:
    void neighbour_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("expected");
        QTest::newRow("right along a row") << 0 << Direction::Right << 1;
        QTest::newRow("left along a row") << 1 << Direction::Left << 0;
        QTest::newRow("left edge stops") << 0 << Direction::Left << -1;
        QTest::newRow("top edge stops") << 1 << Direction::Up << -1;
        QTest::newRow("bottom edge stops") << 4 << Direction::Down << -1;
        QTest::newRow("down into the shifted row: the overlapping key nearest below") << 1 << Direction::Down << 3;
        QTest::newRow("up from the shifted row") << 4 << Direction::Up << 1;
        QTest::newRow("down from a key no key overlaps below: the nearest below") << 0 << Direction::Down << 3;
        QTest::newRow("right across a gap to the block, the row it shares") << 2 << Direction::Right << 6;
        QTest::newRow("right from the lower row to the block") << 5 << Direction::Right << 7;
        QTest::newRow("left from the block back to the row it shares by half a key") << 6 << Direction::Left << 2;
        QTest::newRow("rows touching by a pixel are not one row") << 0 << Direction::Right << 1;
        QTest::newRow("left from the lower block key") << 7 << Direction::Left << 5;
        QTest::newRow("down inside the block") << 6 << Direction::Down << 7;
        QTest::newRow("right edge of the page stops") << 7 << Direction::Right << -1;
    }
    void neighbour()
    {
        QFETCH(int, from);
        QFETCH(Direction, direction);
        QFETCH(int, expected);
        QCOMPARE(keygrid::neighbour(kKeys, from, direction), expected);
    }

    void noSuchKey()
    {
        QCOMPARE(keygrid::neighbour(kKeys, -1, Direction::Right), -1);
        QCOMPARE(keygrid::neighbour(kKeys, int(kKeys.size()), Direction::Right), -1);
        QCOMPARE(keygrid::neighbour({}, 0, Direction::Down), -1);
    }

    // On the Keyboard page, from every key: an arrow and then the opposite
    // one come back to the key they started from, the staggered letter rows
    // included (Down from "Q" reaches "A", whose nearest key above is "W").
    void arrowAndBackReturnsToTheKey_data()
    {
        QTest::addColumn<Direction>("there");
        QTest::newRow("down, then up") << Direction::Down;
        QTest::newRow("up, then down") << Direction::Up;
        QTest::newRow("right, then left") << Direction::Right;
        QTest::newRow("left, then right") << Direction::Left;
    }
    void arrowAndBackReturnsToTheKey()
    {
        QFETCH(Direction, there);
        QList<QRect> keys;
        for (const keytables::KeySpec &key : keytables::kLayoutKeys)
            keys.append(QRect(key.left, key.top, key.width, key.height));
        int moved = 0;
        for (int from = 0; from < keys.size(); ++from) {
            keygrid::Walk walk;
            const int to = walk.step(keys, from, there);
            if (to < 0)
                continue; // at the page's edge
            ++moved;
            QCOMPARE(walk.step(keys, to, keygrid::opposite(there)), from);
        }
        QVERIFY(moved > 40);
    }

    void walkFollowsTheGridOtherwise()
    {
        // Only the straight way back is remembered: a second step down, or
        // a turn, goes by the grid, and the way back is the last move's.
        keygrid::Walk walk;
        QCOMPARE(walk.step(kKeys, 0, Direction::Down), 3);
        QCOMPARE(walk.step(kKeys, 3, Direction::Right), 4);
        QCOMPARE(walk.step(kKeys, 4, Direction::Left), 3);
        QCOMPARE(walk.step(kKeys, 3, Direction::Up), keygrid::neighbour(kKeys, 3, Direction::Up));
        // Coming back to a key by another way than the last move does not
        // count as going back.
        QCOMPARE(walk.step(kKeys, 5, Direction::Up), keygrid::neighbour(kKeys, 5, Direction::Up));
    }
};

QTEST_GUILESS_MAIN(TestKeyGrid)
#include "tst_keygrid.moc"
