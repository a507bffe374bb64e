#include "core/KeyGrid.h"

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
};

QTEST_GUILESS_MAIN(TestKeyGrid)
#include "tst_keygrid.moc"
