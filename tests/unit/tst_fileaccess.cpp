// Reading and writing whole files: exact bytes, explicit failures with the
// system's description, and a replace that leaves the old file whole when
// the write fails.
#include "FileHelpers.h"
#include "platform/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

using namespace filehelpers;

class TestFileAccess : public QObject
{
    Q_OBJECT
private slots:
    void readsTheExactBytes()
    {
        QTemporaryDir dir;
        const QByteArray bytes("a\r\nb\rc\nd\0e\x80\xff", 12);
        put(dir.filePath(u"f.gtx"_s), bytes);
        const fileaccess::ReadResult read = fileaccess::readAll(dir.filePath(u"f.gtx"_s));
        QVERIFY(read.ok);
        QCOMPARE(read.bytes, bytes);
        QVERIFY(read.error.isEmpty());
    }

    void readFailuresCarryTheSystemsDescription_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "missing.gtx";
        QTest::newRow("a folder") << "folder.gtx";
    }
    void readFailuresCarryTheSystemsDescription()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("folder.gtx"));
        const fileaccess::ReadResult read = fileaccess::readAll(dir.filePath(name));
        QVERIFY(!read.ok);
        QVERIFY(read.bytes.isEmpty());
        QVERIFY2(!read.error.isEmpty(), qPrintable(name));
    }

    void unreadableFileFails()
    {
        QTemporaryDir dir;
        if (!permissionsEnforced(dir.path()))
            QSKIP("File permissions do not apply to this user; the folder case covers the failure");
        put(dir.filePath(u"locked.txt"_s), "secret");
        QFile::setPermissions(dir.filePath(u"locked.txt"_s), QFileDevice::Permissions());
        const fileaccess::ReadResult read = fileaccess::readAll(dir.filePath(u"locked.txt"_s));
        QVERIFY(!read.ok);
        QVERIFY(!read.error.isEmpty());
    }

    void tooLargeFilesAreRefused()
    {
        QTemporaryDir dir;
        put(dir.filePath(u"big.txt"_s), QByteArray(1000, 'x'));
        const fileaccess::ReadResult big = fileaccess::readAll(dir.filePath(u"big.txt"_s), 999);
        QVERIFY(!big.ok);
        QVERIFY(big.bytes.isEmpty());
        QVERIFY(big.error.contains(QLatin1String("too large")));
        QVERIFY(fileaccess::readAll(dir.filePath(u"big.txt"_s), 1000).ok);
    }

    void pipesAndDevicesAreRefusedWithoutWaiting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("named pipe without a writer") << "pipe.gtx";
        QTest::newRow("endless device") << "/dev/zero";
    }
    void pipesAndDevicesAreRefusedWithoutWaiting()
    {
        // Opening the pipe would block for ever: the test would hang.
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"pipe.gtx"_s)).constData(), 0600) == 0);
        const fileaccess::ReadResult read = fileaccess::readAll(QDir(dir.path()).filePath(name));
        QVERIFY(!read.ok);
        QVERIFY(read.bytes.isEmpty());
        QCOMPARE(read.error, QStringLiteral("Not a regular file."));
    }

    void replaceWritesNewAndReplacesOldFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        QVERIFY(fileaccess::replaceAtomically(path, "first").ok);
        QCOMPARE(bytesOf(path), QByteArray("first"));
        QVERIFY(fileaccess::replaceAtomically(path, "second, longer").ok);
        QCOMPARE(bytesOf(path), QByteArray("second, longer"));
        QVERIFY(fileaccess::replaceAtomically(path, QByteArray()).ok);
        QCOMPARE(bytesOf(path), QByteArray());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"doc.gtx"_s});
    }

    void writeFailuresCarryTheSystemsDescription_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "no/such/folder/doc.gtx";
        QTest::newRow("a folder in the way") << "folder.gtx";
        QTest::newRow("a file as folder") << "plain.txt/doc.gtx";
    }
    void writeFailuresCarryTheSystemsDescription()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("folder.gtx"));
        put(dir.filePath(u"plain.txt"_s), "plain");
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(dir.filePath(name), "new");
        QVERIFY(!written.ok);
        QVERIFY2(!written.error.isEmpty(), qPrintable(name));
        QCOMPARE(bytesOf(dir.filePath(u"plain.txt"_s)), QByteArray("plain"));
    }

    void readOnlyFolderKeepsTheOldFile()
    {
        QTemporaryDir dir;
        if (!permissionsEnforced(dir.path()))
            QSKIP("File permissions do not apply to this user; the write-limit case covers the failure");
        const QString folder = dir.filePath(u"locked"_s);
        QDir(dir.path()).mkdir(QStringLiteral("locked"));
        put(folder + u"/doc.gtx"_s, "old");
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(folder + u"/doc.gtx"_s, "new");
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written.ok);
        QVERIFY(!written.error.isEmpty());
        QCOMPARE(bytesOf(folder + u"/doc.gtx"_s), QByteArray("old"));
    }

    void writeThatFailsHalfWayKeepsTheOldFile()
    {
        // The write runs out of room after 64 KiB of a 1 MiB document, as
        // on a full disk: the old file stays whole and no part file is left.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        const QByteArray old("the old document\r\n");
        put(path, old);
        fileaccess::WriteResult written;
        {
            FileSizeLimit limit(64 * 1024);
            written = fileaccess::replaceAtomically(path, QByteArray(1 << 20, 'n'));
        }
        QVERIFY(!written.ok);
        QVERIFY(!written.error.isEmpty());
        QCOMPARE(bytesOf(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"doc.gtx"_s});
    }
};

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
