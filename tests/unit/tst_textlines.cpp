// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextLines.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Feeds raw bytes to the textlines functions and compares the lines, lengths and decoded text that
// come back. Each slot ending in `_data` builds a table, and QTest runs the slot of the same name
// once per row, where QFETCH reads the columns by name and type. The rows of both tables hold the
// same rules: CR LF is one break, a lone CR or LF is one too, and a NUL ends the text.
class TestTextLines : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one line, no break") << QByteArray("abc") << QStringList{u"abc"_s};
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lone LF") << QByteArray("a\nb") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("final break adds no line") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\n\nb") << QStringList{u"a"_s, u""_s, u""_s, u"b"_s};
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{u"a"_s, u""_s, u"b"_s};
        // The length 13 is given because a QByteArray made from a bare literal stops at the first
        // NUL and would lose the part that must be ignored.
        QTest::newRow("NUL ends the text") << QByteArray("ab\r\ncd\0ef\r\ngh", 13) << QStringList{u"ab"_s, u"cd"_s};
        QTest::newRow("NUL first") << QByteArray("\0abc", 4) << QStringList{};
        QTest::newRow("Windows-1252 bytes") << QByteArray("\x80\xe9") << QStringList{QStringLiteral("\u20AC\u00E9")};
    }
    void splitLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(textlines::splitLines(bytes), lines);
    }

    void longestLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<qsizetype>("number");
        // Line numbers start at 1, so 0 stands for no line at all.
        QTest::newRow("empty file") << QByteArray() << qsizetype(0) << qsizetype(0);
        QTest::newRow("one line") << QByteArray("abc") << qsizetype(3) << qsizetype(1);
        QTest::newRow("CR LF is one break") << QByteArray("ab\r\nabcd\r\n") << qsizetype(4) << qsizetype(2);
        QTest::newRow("lone CR and LF") << QByteArray("a\rabc\nab") << qsizetype(3) << qsizetype(2);
        QTest::newRow("the first of equals") << QByteArray("\n\nxy\nzw") << qsizetype(2) << qsizetype(3);
        QTest::newRow("text ends at NUL") << QByteArray("ab\nc\0ddddd", 11) << qsizetype(2) << qsizetype(1);
    }
    void longestLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, length);
        QFETCH(qsizetype, number);
        const textlines::LongestLine longest = textlines::longestLine(bytes);
        QCOMPARE(longest.length, length);
        QCOMPARE(longest.number, number);
    }

    void decodeTextKeepsFinalBreak()
    {
        // Both kinds of break become \n, and the last one stays, where splitLines adds no line for
        // it.
        QCOMPARE(textlines::decodeText("a\rb\r\n"), QStringLiteral("a\nb\n"));
    }
};

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_textlines.moc"
