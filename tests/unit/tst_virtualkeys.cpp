// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VirtualKeys.h"

#include <QTest>

// Checks the number virtualkeys::fromQtKey gives for a Qt key, one table row per key: codes_data
// fills the rows and QTest runs codes for each of them.
class TestVirtualKeys : public QObject
{
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 8;
        QTest::newRow("Return") << int(Qt::Key_Return) << 13;
        // Qt tells the two Enter keys apart, but both must give 13.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << 16;
        QTest::newRow("Control") << int(Qt::Key_Control) << 17;
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << 20;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 33;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 34;
        QTest::newRow("End") << int(Qt::Key_End) << 35;
        QTest::newRow("Home") << int(Qt::Key_Home) << 36;
        QTest::newRow("Left") << int(Qt::Key_Left) << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << 40;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 45;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 46;
        // Letters and digits have the code of their ASCII character, the capital for a letter: Q
        // gives 81 and 7 gives 55.
        QTest::newRow("letter") << int(Qt::Key_Q) << int('Q');
        QTest::newRow("digit") << int(Qt::Key_7) << int('7');
        QTest::newRow("space") << int(Qt::Key_Space) << 32;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        // 0 is the answer for a key without a code.
        QTest::newRow("accented letter has no code") << int(Qt::Key_Eacute) << 0;
    }
    void codes()
    {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(int(virtualkeys::fromQtKey(qtKey)), code);
    }
};

QTEST_GUILESS_MAIN(TestVirtualKeys)
#include "tst_virtualkeys.moc"
