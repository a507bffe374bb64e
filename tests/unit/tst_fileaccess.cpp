// Reading and writing whole files: exact bytes, explicit failures with the
// system's description, and a replace that leaves the old file whole when
// the write fails.
#include "FileHelpers.h"
#include "core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace filehelpers;

namespace {

// Stands in for the disk: passes `good` bytes, then fails every read with
// `failure` (an errno), or with 0 ends the file there. Counts what it read.
class FailingDisk
{
public:
    FailingDisk(qint64 good, int failure)
    {
        good_ = good;
        failure_ = failure;
        bytesRead = 0;
        previous_ = fileaccess::setReadCall(&FailingDisk::read);
    }
    ~FailingDisk() { fileaccess::setReadCall(previous_); }
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    static inline qint64 bytesRead = 0;

private:
    static ssize_t read(int fd, void *buffer, size_t count)
    {
        if (bytesRead >= good_) {
            errno = failure_;
            return failure_ ? -1 : 0;
        }
        const ssize_t n = ::read(fd, buffer, std::min<size_t>(count, size_t(good_ - bytesRead)));
        if (n > 0)
            bytesRead += n;
        return n;
    }
    static inline qint64 good_ = 0;
    static inline int failure_ = 0;
    fileaccess::ReadCall previous_;
};

} // namespace

class TestFileAccess : public QObject
{
    Q_OBJECT
private slots:
    void readsTheExactBytes()
    {
        QTemporaryDir dir;
        const QByteArray bytes("a\r\nb\rc\nd\0e\x80\xff", 12);
        QVERIFY(put(dir.filePath(u"f.gtx"_s), bytes));
        const fileaccess::ReadResult read = fileaccess::readAll(dir.filePath(u"f.gtx"_s));
        QVERIFY(read.ok());
        QCOMPARE(read.value(), bytes);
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
        QVERIFY(!read.ok());
        QVERIFY2(!read.error().message.isEmpty(), qPrintable(name));
    }

    void unreadableFileFails()
    {
        QTemporaryDir dir;
        if (!permissionsEnforced(dir.path()))
            QSKIP("File permissions do not apply to this user; the folder case covers the failure");
        QVERIFY(put(dir.filePath(u"locked.txt"_s), "secret"));
        QFile::setPermissions(dir.filePath(u"locked.txt"_s), QFileDevice::Permissions());
        const fileaccess::ReadResult read = fileaccess::readAll(dir.filePath(u"locked.txt"_s));
        QVERIFY(!read.ok());
        QVERIFY(!read.error().message.isEmpty());
    }

    void tooLargeFilesAreRefused()
    {
        QTemporaryDir dir;
        QVERIFY(put(dir.filePath(u"big.txt"_s), QByteArray(1000, 'x')));
        const fileaccess::ReadResult big = fileaccess::readAll(dir.filePath(u"big.txt"_s), 999);
        QVERIFY(!big.ok());
        QVERIFY(big.error().tooLarge);
        QVERIFY(big.error().message.contains(QLatin1String("too large")));
        QVERIFY(fileaccess::readAll(dir.filePath(u"big.txt"_s), 1000).ok());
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
        QVERIFY(!read.ok());
        QCOMPARE(read.error().message, QStringLiteral("Not a regular file."));
    }

    void replaceWritesNewAndReplacesOldFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        QVERIFY(fileaccess::replaceAtomically(path, "first").ok());
        QCOMPARE(bytesOf(path), QByteArray("first"));
        QVERIFY(fileaccess::replaceAtomically(path, "second, longer").ok());
        QCOMPARE(bytesOf(path), QByteArray("second, longer"));
        QVERIFY(fileaccess::replaceAtomically(path, QByteArray()).ok());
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
        QVERIFY(put(dir.filePath(u"plain.txt"_s), "plain"));
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(dir.filePath(name), "new");
        QVERIFY(!written.ok());
        QVERIFY2(!written.error().isEmpty(), qPrintable(name));
        QCOMPARE(bytesOf(dir.filePath(u"plain.txt"_s)), QByteArray("plain"));
    }

    void readOnlyFolderKeepsTheOldFile()
    {
        QTemporaryDir dir;
        if (!permissionsEnforced(dir.path()))
            QSKIP("File permissions do not apply to this user; the write-limit case covers the failure");
        const QString folder = dir.filePath(u"locked"_s);
        QDir(dir.path()).mkdir(QStringLiteral("locked"));
        QVERIFY(put(folder + u"/doc.gtx"_s, "old"));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(folder + u"/doc.gtx"_s, "new");
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written.ok());
        QVERIFY(!written.error().isEmpty());
        QCOMPARE(bytesOf(folder + u"/doc.gtx"_s), QByteArray("old"));
    }

    void writeThatCannotReachTheDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("room");  // bytes the disk takes
        QTest::addColumn<int>("size");  // bytes of the new document
        // A short document sits in the write buffer until the very end: a
        // full disk shows only when that buffer is written out.
        QTest::newRow("short document, no room at all") << 0 << 10;
        QTest::newRow("short document, room for part of it") << 100 << 1000;
        QTest::newRow("12,000 bytes with 8 KiB free") << 8192 << 12000;
        QTest::newRow("full after 64 KiB of 1 MiB") << 64 * 1024 << (1 << 20);
    }
    void writeThatCannotReachTheDiskKeepsTheOldFile()
    {
        // As on a full disk: the old file stays whole and no part file is
        // left.
        QFETCH(int, room);
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        const QByteArray old("the old document\r\n");
        QVERIFY(put(path, old));
        fileaccess::WriteResult written;
        {
            FileSizeLimit limit(room);
            written = fileaccess::replaceAtomically(path, QByteArray(size, 'n'));
        }
        QVERIFY(!written.ok());
        QVERIFY(!written.error().isEmpty());
        QCOMPARE(bytesOf(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"doc.gtx"_s});
    }

    void writeReportsItsProgress()
    {
        QTemporaryDir dir;
        QList<qint64> done;
        const QByteArray bytes(3 * 1024 * 1024 + 5, 'p');
        QVERIFY(fileaccess::replaceAtomically(dir.filePath(u"big.txt"_s), bytes,
                                              [&done, &bytes](qint64 now, qint64 total) {
                                                  QCOMPARE(total, bytes.size());
                                                  done << now;
                                              })
                    .ok());
        QCOMPARE(done.size(), 4);
        QCOMPARE(done.last(), bytes.size());
        QVERIFY(std::is_sorted(done.begin(), done.end()));
    }

    void shortReadsFail_data()
    {
        QTest::addColumn<bool>("text");    // readText rather than readAll
        QTest::addColumn<int>("failure");  // errno after 64 KiB, or 0: the file ends there
        QTest::addColumn<QString>("error");
        const QString ioError = QString::fromLocal8Bit(std::strerror(EIO));
        const QString ended = QStringLiteral("Only 65536 of the file's 1048576 bytes could be read.");
        QTest::newRow("whole file: I/O error after 64 KiB") << false << EIO << ioError;
        QTest::newRow("whole file: ends after 64 KiB") << false << 0 << ended;
        QTest::newRow("text: I/O error after 64 KiB") << true << EIO << ioError;
        QTest::newRow("text: ends after 64 KiB") << true << 0 << ended;
    }
    void shortReadsFail()
    {
        // A part of a file is never taken for the whole.
        QFETCH(bool, text);
        QFETCH(int, failure);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QVERIFY(put(dir.filePath(u"doc.gtx"_s), QByteArray(1 << 20, 'r')));
        const fileaccess::ReadResult read = [&] {
            FailingDisk disk(64 * 1024, failure);
            return text ? fileaccess::readText(dir.filePath(u"doc.gtx"_s)) : fileaccess::readAll(dir.filePath(u"doc.gtx"_s));
        }();
        QVERIFY(!read.ok());
        QVERIFY(!read.error().tooLarge);
        QCOMPARE(read.error().message, error);
    }

    void textEndsAtTheFirstNul_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no NUL") << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo");
        QTest::newRow("NUL in the middle") << QByteArray("one\0two", 7) << QByteArray("one");
        QTest::newRow("NUL first") << QByteArray("\0two", 4) << QByteArray("");
        QTest::newRow("NUL past the first piece")
            << QByteArray(3 << 20, 'a') + QByteArray("\0b", 2) << QByteArray(3 << 20, 'a');
    }
    void textEndsAtTheFirstNul()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        QVERIFY(put(dir.filePath(u"doc.txt"_s), bytes));
        const fileaccess::ReadResult read = fileaccess::readText(dir.filePath(u"doc.txt"_s));
        QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
        QCOMPARE(read.value(), text);
    }

    void textIsNotReadPastItsFirstNul()
    {
        // A sparse file of 1 GiB: its text is the few bytes before the
        // zeros, and the zeros are never read.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sparse.txt"_s);
        QVERIFY(put(path, "abc"));
        QVERIFY(QFile::resize(path, qint64(1) << 30));
        FailingDisk counting(qint64(1) << 40, 0);
        const fileaccess::ReadResult read = fileaccess::readText(path, 1000);
        QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
        QCOMPARE(read.value(), QByteArray("abc"));
        QVERIFY2(FailingDisk::bytesRead <= 1001, qPrintable(QString::number(FailingDisk::bytesRead)));
        // Only the text counts against the limit.
        const fileaccess::ReadResult whole = fileaccess::readAll(path, 1000);
        QVERIFY(!whole.ok());
        QVERIFY(whole.error().tooLarge);
    }

    void textOverTheLimitIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(put(dir.filePath(u"long.txt"_s), QByteArray(5000, 'x') + QByteArray("\0", 1)));
        const fileaccess::ReadResult read = fileaccess::readText(dir.filePath(u"long.txt"_s), 4999);
        QVERIFY(!read.ok());
        QVERIFY(read.error().tooLarge);
        QVERIFY(fileaccess::readText(dir.filePath(u"long.txt"_s), 5000).ok());
    }
};

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
