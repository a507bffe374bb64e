#include "platform/TextLines.h"

#include <QTest>

using namespace Qt::StringLiterals;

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

    void decodeTextKeepsFinalBreak()
    {
        QCOMPARE(textlines::decodeText("a\rb\r\n"), QStringLiteral("a\nb\n"));
    }
};

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_textlines.moc"
