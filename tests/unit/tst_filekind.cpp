// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileKind.h"

#include <QTest>

// Feeds a table of file names to filekind and checks two answers for each: the extension, and
// whether the name counts as a formatted document. Qt Test runs kind once per row of kind_data.
class TestFileKind : public QObject
{
    Q_OBJECT
private slots:
    void kind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("formatted");
        QTest::newRow("x.gtx") << "x.gtx" << ".gtx" << true;
        // The extension keeps its written case, yet the formatted check must ignore case.
        QTest::newRow("x.GTX") << "x.GTX" << ".GTX" << true;
        // Letters may follow or precede gtx, so comparing with ".gtx" alone would fail these rows.
        QTest::newRow("x.gtxt") << "x.gtxt" << ".gtxt" << true;
        QTest::newRow("x.agtx") << "x.agtx" << ".agtx" << true;
        QTest::newRow("keyboard layout") << "/home/u/KB_Arial12.kbgtx" << ".kbgtx" << true;
        // Only the last dot counts.
        QTest::newRow("x.gtx.txt") << "x.gtx.txt" << ".txt" << false;
        QTest::newRow("x.txt") << "x.txt" << ".txt" << false;
        QTest::newRow("no extension") << "x" << "" << false;
        QTest::newRow("lone dot") << "x." << "." << false;
        // A separator after the last dot, be it backslash, colon or slash, means no extension.
        QTest::newRow("dot in folder, backslash after") << "C:\\a.gtx\\b" << "" << false;
        QTest::newRow("dot before colon") << "a.gtx:b" << "" << false;
        QTest::newRow("dotted folder, slash after") << "/tmp/a.gtx/notes" << "" << false;
        QTest::newRow("empty") << "" << "" << false;
    }
    void kind()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(bool, formatted);
        QCOMPARE(filekind::extension(name), extension);
        QCOMPARE(filekind::isFormattedDocument(name), formatted);
    }
};

QTEST_GUILESS_MAIN(TestFileKind)
#include "tst_filekind.moc"
