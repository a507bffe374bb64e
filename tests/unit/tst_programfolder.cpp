// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Where the keyboard layout dialogs may start: only in a folder of the
// program's own, never where it was installed, whoever runs it.
class TestProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    void systemFoldersAreInstalled_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("installed");
        QTest::newRow("/usr/bin") << u"/usr/bin"_s << true;
        QTest::newRow("/usr/local/bin") << u"/usr/local/bin"_s << true;
        QTest::newRow("/bin") << u"/bin"_s << true;
        QTest::newRow("/opt/glyphic/bin") << u"/opt/glyphic/bin"_s << true;
        QTest::newRow("/app/bin of a sandbox") << u"/app/bin"_s << true;
        QTest::newRow("/usr itself") << u"/usr"_s << true;
        // As a string this starts with "/usr", but its first component is "usrlocal", so a bare
        // prefix comparison would wrongly count it as installed.
        QTest::newRow("a name that only starts alike") << u"/usrlocal/bin"_s << false;
        QTest::newRow("/optional") << u"/optional"_s << false;
    }
    void systemFoldersAreInstalled()
    {
        QFETCH(QString, folder);
        QFETCH(bool, installed);
        QCOMPARE(programfolder::isInstalled(folder), installed);
        // Checked in one direction only: a folder that is not installed may still take no layouts,
        // for example because it does not exist.
        if (installed)
            QVERIFY(!programfolder::takesLayouts(folder));
    }

    // A folder the user owns takes layouts, unless an installation put the
    // program there (its data lies in ../share/glyphic).
    void ownFolders_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("takesLayouts");
        QTest::newRow("a build folder") << u"build/bin"_s << QStringList{u"build/bin"_s} << true;
        // Creating glyphic/layouts also creates its parent glyphic, the folder the row asks about.
        QTest::newRow("an unpacked copy") << u"glyphic"_s << QStringList{u"glyphic/layouts"_s} << true;
        // From local/bin, ../share/glyphic leads to local/share/glyphic; that second folder is
        // what turns the answer to false.
        QTest::newRow("installed under a prefix of the user's")
            << u"local/bin"_s << QStringList{u"local/bin"_s, u"local/share/glyphic"_s} << false;
        // With an empty list nothing is created, so the path asked about does not exist under the
        // root.
        QTest::newRow("a missing folder") << u"gone"_s << QStringList{} << false;
    }
    void ownFolders()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, folders);
        QFETCH(bool, takesLayouts);
        // Each row gets a fresh root, removed when the function returns, so a share/glyphic made
        // for one row cannot affect another.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        // filePath() only joins the names and does not check existence, so the missing folder
        // reaches the call as a full path too.
        QCOMPARE(programfolder::takesLayouts(root.filePath(program)), takesLayouts);
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
