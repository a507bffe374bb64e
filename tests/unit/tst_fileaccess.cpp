// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing whole files: exact bytes, explicit failures with the
// system's description, and a replace that leaves the old file whole when
// the write fails.
#include "FileHelpers.h"
#include "core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace filehelpers;

namespace {

// Stands in for the disk: passes `good` bytes, then fails every read with
// `failure` (an errno), or with 0 ends the file there. Counts what it read.
class FailingDisk
{
public:
    // The state is static because the read hook is a plain function without an object. It is set
    // before the hook is installed, so the first read already sees the new limit. Only one such
    // disk can be in use at a time.
    FailingDisk(qint64 good, int failure)
    {
        good_ = good;
        failure_ = failure;
        bytesRead = 0;
        previous_ = fileaccess::setReadCall(&FailingDisk::read);
    }
    // Puts back whatever was installed before. Tests therefore limit this object's life to the
    // calls that are meant to fail.
    ~FailingDisk() { fileaccess::setReadCall(previous_); }
    // A copy would put the earlier read call back a second time, while the original is still in
    // use.
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    // Static and public, so a test can read the count without the object. It starts again at 0
    // with the next object.
    static inline qint64 bytesRead = 0;

private:
    static ssize_t read(int fd, void *buffer, size_t count)
    {
        // Once the good bytes are used up, errno is set before returning -1, as the real read()
        // does. With a failure of 0 the result is 0, which a reader takes for the end of the file.
        if (bytesRead >= good_) {
            errno = failure_;
            return failure_ ? -1 : 0;
        }
        // A request that reaches past the limit is cut short. With 65536 good bytes, one request
        // for 1 MiB gets at most 65536 and the next one fails, so the failure comes at the exact
        // byte whatever the caller's buffer size.
        const ssize_t n = ::read(fd, buffer, std::min<size_t>(count, size_t(good_ - bytesRead)));
        // A real error returns -1 and must not reduce the count.
        if (n > 0)
            bytesRead += n;
        return n;
    }
    static inline qint64 good_ = 0;
    static inline int failure_ = 0;
    fileaccess::ReadCall previous_;
};

struct stat statusOf(const QString &path)
{
    // An inode number of 0 marks a file that could not be examined. stat() follows symbolic links,
    // so for a link this describes its target.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        status.st_ino = 0;
    return status;
}

QByteArray attribute(const QString &path, const char *name)
{
    const QByteArray file = QFile::encodeName(path);
    // Called without a buffer, getxattr() only returns the value's length, which the second call
    // then fills in.
    const ssize_t size = ::getxattr(file.constData(), name, nullptr, 0);
    // The marker keeps a missing attribute apart from one that is there but empty.
    if (size < 0)
        return QByteArray("<none>");
    QByteArray value(size, '\0');
    ::getxattr(file.constData(), name, value.data(), size_t(size));
    return value;
}

// An access control list as the kernel stores it: owner rw, the user
// nobody (65534) rw, group r, mask rw, others nothing.
QByteArray accessListGivingNobodyWrite()
{
    QByteArray list;
    // Each entry takes eight bytes: two for the kind, two for the permissions, four for the user
    // or group number. With the four bytes of the version in front, the five entries make 44
    // bytes.
    const auto add = [&list](quint16 tag, quint16 permissions, quint32 id) {
        list.append(reinterpret_cast<const char *>(&tag), 2);
        list.append(reinterpret_cast<const char *>(&permissions), 2);
        list.append(reinterpret_cast<const char *>(&id), 4);
    };
    const quint32 version = 2;
    list.append(reinterpret_cast<const char *>(&version), 4);
    add(0x01, 6, 0xFFFFFFFF); // owner
    // Only this entry names a user by number; the others carry the all-ones number, as their kind
    // already says whom they mean. The entries stand in rising order of their kind.
    add(0x02, 6, 65534);      // one named user
    add(0x04, 4, 0xFFFFFFFF); // owning group
    // The mask limits what the named user and the group may get. Without write permission here,
    // nobody's rw would have no effect.
    add(0x10, 6, 0xFFFFFFFF); // mask
    add(0x20, 0, 0xFFFFFFFF); // others
    return list;
}

QStringList filesIn(const QString &folder)
{
    // Hidden is needed because the temporary files begin with a dot and would otherwise go
    // unnoticed. Sorting by name lets tests compare the result with a fixed list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The tests work on real files in a temporary folder that goes away with its QTemporaryDir. Full
// disks, failing reads and a second user are produced by a size limit, the read hook and a child
// process, and cases the user or file system cannot provide are skipped.
class TestFileAccess : public QObject
{
    Q_OBJECT
private slots:
    void readsTheExactBytes()
    {
        QTemporaryDir dir;
        // The length is given because the bytes contain a zero, at which the constructor would
        // otherwise stop: 8 bytes instead of 12.
        const QByteArray bytes("a\r\nb\rc\nd\0e\x80\xff", 12);
        QVERIFY(put(dir.filePath(u"f.gtx"_s), bytes));
        const fileaccess::ReadResult read = fileaccess::readAll(dir.filePath(u"f.gtx"_s));
        QVERIFY(read.ok());
        QCOMPARE(read.value().bytes, bytes);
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
        // Both rows get the folder; the first one asks for a name that does not exist beside it.
        QDir(dir.path()).mkdir(QStringLiteral("folder.gtx"));
        const fileaccess::ReadResult read = fileaccess::readAll(dir.filePath(name));
        QVERIFY(!read.ok());
        QVERIFY2(!read.error().message.isEmpty(), qPrintable(name));
    }

    void unreadableFileFails()
    {
        QTemporaryDir dir;
        // The superuser may read a file whatever its permission bits say, so the failure could not
        // be produced.
        if (!permissionsEnforced(dir.path()))
            QSKIP("File permissions do not apply to this user; the folder case covers the failure");
        QVERIFY(put(dir.filePath(u"locked.txt"_s), "secret"));
        // Taking away all permissions has to follow the writing, which needs them.
        QFile::setPermissions(dir.filePath(u"locked.txt"_s), QFileDevice::Permissions());
        const fileaccess::ReadResult read = fileaccess::readAll(dir.filePath(u"locked.txt"_s));
        QVERIFY(!read.ok());
        QVERIFY(!read.error().message.isEmpty());
    }

    void tooLargeFilesAreRefused()
    {
        QTemporaryDir dir;
        QVERIFY(put(dir.filePath(u"big.txt"_s), QByteArray(1000, 'x')));
        // The limit is the largest size still accepted: 1000 bytes fail at 999 and pass at 1000.
        const fileaccess::ReadResult big = fileaccess::readAll(dir.filePath(u"big.txt"_s), 999);
        QVERIFY(!big.ok());
        QCOMPARE(big.error().kind, FailureKind::TooLarge);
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
        // QDir::filePath() returns an absolute path unchanged, so this row reads the system's
        // /dev/zero and not a file in the temporary folder.
        const fileaccess::ReadResult read = fileaccess::readAll(QDir(dir.path()).filePath(name));
        QVERIFY(!read.ok());
        // The message comes from the check of the file's kind. Another one would mean that the
        // refusal happened elsewhere, perhaps only after a read had begun.
        QCOMPARE(read.error().message, QStringLiteral("Not a regular file."));
    }

    void replaceWritesNewAndReplacesOldFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        // Nothing exists under the name yet, so the same call has to create a file as well as
        // replace one.
        QVERIFY(fileaccess::replaceAtomically(path, "first").ok());
        QCOMPARE(bytesOf(path), QByteArray("first"));
        QVERIFY(fileaccess::replaceAtomically(path, "second, longer").ok());
        QCOMPARE(bytesOf(path), QByteArray("second, longer"));
        // Writing nothing is a valid save: it leaves an empty file, not the old one and not an
        // error.
        QVERIFY(fileaccess::replaceAtomically(path, QByteArray()).ok());
        QCOMPARE(bytesOf(path), QByteArray());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"doc.gtx"_s});
    }

    void writeFailuresCarryTheSystemsDescription_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "no/such/folder/doc.gtx";
        QTest::newRow("a folder in the way") << "folder.gtx";
        // A part of the path that should be a folder is an ordinary file. Its bytes are compared
        // at the end, as the attempt must not touch it.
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
        QVERIFY2(!written.error().message.isEmpty(), qPrintable(name));
        QCOMPARE(written.error().kind, FailureKind::InputOutput);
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
        // Reading and entering the folder stay allowed, but no new name can be made in it, so a
        // temporary file beside the document is impossible.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(folder + u"/doc.gtx"_s, "new");
        // Restored before the first check, since a failed check leaves the function at once and
        // the temporary folder could then not be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written.ok());
        QVERIFY(!written.error().message.isEmpty());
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
        // Far more than a write buffer holds, so the failure comes in the middle of the writing
        // and not at its end.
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
        const fileaccess::WriteResult written = [&] {
            // The limit lasts only until the lambda returns, so the checks below run without it.
            FileSizeLimit limit(room);
            return fileaccess::replaceAtomically(path, QByteArray(size, 'n'));
        }();
        QVERIFY(!written.ok());
        QVERIFY(!written.error().message.isEmpty());
        QCOMPARE(bytesOf(path), old);
        // Hidden files are listed too, otherwise a part file left behind would not be seen.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"doc.gtx"_s});
    }

    void stampTellsWhetherTheFileChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("unchanged") << "none";
        QTest::newRow("grown") << "append";
        QTest::newRow("same size, modified later") << "touch";
        QTest::newRow("replaced by another file") << "replace";
        QTest::newRow("deleted") << "delete";
    }
    void stampTellsWhetherTheFileChanged()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        QVERIFY(put(path, "loaded text"));
        const fileaccess::ReadResult read = fileaccess::readText(path);
        QVERIFY(read.ok());
        QVERIFY(read.value().stamp.exists);
        // The stamp taken while reading and one asked for afterwards by name have to agree, or an
        // unchanged file would look changed.
        QCOMPARE(read.value().stamp, fileaccess::stampOf(path));
        if (change == u"append") {
            // The file is closed at the end of this block, which writes out the buffered byte
            // before the new stamp is taken.
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("!");
        } else if (change == u"touch") {
            // The first entry leaves the access time alone, the second sets the modification time
            // to 1,000,000 seconds after the start of 1970. That is earlier than the time the file
            // had, so the stamp has to notice a difference in either direction.
            const timespec times[2] = {{0, UTIME_OMIT}, {1000000, 0}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        } else if (change == u"replace") {
            // The bytes and the length are the same as before, but another file now has the name.
            // Size alone could not tell them apart.
            QVERIFY(put(dir.filePath(u"other"_s), "loaded text"));
            QVERIFY(::rename(QFile::encodeName(dir.filePath(u"other"_s)).constData(), QFile::encodeName(path).constData()) == 0);
        } else if (change == u"delete") {
            QVERIFY(QFile::remove(path));
        }
        const fileaccess::FileStamp now = fileaccess::stampOf(path);
        // Checks both ways at once: equal for the unchanged row, different for each of the others.
        QCOMPARE(now == read.value().stamp, change == u"none");
        QCOMPARE(now.exists, change != u"delete");
    }

    void replaceReportsTheStampOfWhatItWrote_data()
    {
        QTest::addColumn<bool>("hardLinked"); // written in place
        QTest::newRow("new file takes the name") << false;
        QTest::newRow("written in place") << true;
    }
    void replaceReportsTheStampOfWhatItWrote()
    {
        QFETCH(bool, hardLinked);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        QVERIFY(put(path, "old"));
        // A second name for the file makes the save write into the file itself. A new file under
        // one name would leave the other with the old text.
        if (hardLinked)
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath(u"link"_s)).constData()) == 0);
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(path, "new bytes");
        // The conditional asks for the error only if there is one.
        QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.error().message));
        // A caller can keep this stamp and compare it later; if it differed from the file's, the
        // program's own save would look like a change from outside.
        QCOMPARE(written.value(), fileaccess::stampOf(path));
        QCOMPARE(written.value().size, 9);
    }

    void replaceKeepsPermissionsAndAttributes()
    {
        // Permissions, an extended attribute and an access control list
        // (stored as one) all stay with the file.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shared.gtx"_s);
        const QByteArray file = QFile::encodeName(path);
        QVERIFY(put(path, "old"));
        // Set with chmod() because the permissions of a newly made file depend on the umask.
        QVERIFY(::chmod(file.constData(), 0640) == 0);
        if (::setxattr(file.constData(), "user.glyphic.test", "kept", 4, 0) != 0)
            QSKIP("This file system holds no extended attributes");
        // A file system can hold user attributes but no access lists. The test then goes on and
        // leaves out only the comparison of the list.
        const bool withList =
            ::setxattr(file.constData(), "system.posix_acl_access", accessListGivingNobodyWrite().constData(),
                       size_t(accessListGivingNobodyWrite().size()), 0)
            == 0;
        // Read back from the file, so the later comparison is with what the system stored and not
        // with the bytes handed to it.
        const QByteArray list = attribute(path, "system.posix_acl_access");
        // Taken only now because setting the list changes the mode: the group bits then show the
        // mask, so 0640 becomes 0660. A mode noted earlier would not match after the save.
        const mode_t mode = statusOf(path).st_mode;

        const fileaccess::WriteResult written = fileaccess::replaceAtomically(path, "new");
        QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.error().message));
        QCOMPARE(bytesOf(path), QByteArray("new"));
        // The complete mode is compared, the file type included.
        QCOMPARE(statusOf(path).st_mode, mode);
        QCOMPARE(attribute(path, "user.glyphic.test"), QByteArray("kept"));
        if (withList)
            QCOMPARE(attribute(path, "system.posix_acl_access"), list);
        QCOMPARE(filesIn(dir.path()), QStringList{u"shared.gtx"_s});
    }

    void replaceKeepsOwnerAndGroup()
    {
        if (::geteuid() != 0)
            QSKIP("Only the superuser can give a file to another user");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"theirs.gtx"_s);
        QVERIFY(put(path, "old"));
        // The save runs as the superuser, so a new file would belong to user 0 unless the owner is
        // passed on.
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        QVERIFY(fileaccess::replaceAtomically(path, "new").ok());
        QCOMPARE(bytesOf(path), QByteArray("new"));
        QCOMPARE(statusOf(path).st_uid, uid_t(65534));
        QCOMPARE(statusOf(path).st_gid, gid_t(65534));
    }

    void aGroupMemberSavingKeepsTheOwner()
    {
        // A file of root's, shared with a group (664): a member of the group
        // saves it. A new file would belong to the member; the file keeps
        // its owner, group and permissions instead.
        if (::geteuid() != 0)
            QSKIP("Needs the superuser to act as a second user");
        QTemporaryDir dir;
        // The temporary folder is open only to its owner. Without this the second user could not
        // reach the file or make another beside it.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString path = dir.filePath(u"team.gtx"_s);
        QVERIFY(put(path, "old text of the team"));
        const QByteArray file = QFile::encodeName(path);
        QVERIFY(::chown(file.constData(), 0, 65534) == 0);
        // Write permission for the group is what lets the member save at all; owner and group are
        // set first.
        QVERIFY(::chmod(file.constData(), 0664) == 0);
        // A process that gives up the superuser's rights cannot take them back, so the save runs
        // in a child and the parent keeps its rights for the checks.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child leaves through _exit(), which runs no destructors, so it does not remove the
        // temporary folder the parent still needs. Its status tells the cases apart: 0 saved, 1
        // the save failed, 2 the change of user failed.
        if (child == 0) {
            const gid_t group = 65534;
            // The groups have to be changed before the user, as after setuid() the process may no
            // longer change them.
            if (::setgroups(1, &group) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            ::_exit(fileaccess::replaceAtomically(path, "new").ok() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // A child ended by a signal has no exit status, so this has to be known before the status
        // is read.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(bytesOf(path), QByteArray("new"));
        const struct stat after = statusOf(path);
        QCOMPARE(after.st_uid, uid_t(0));
        QCOMPARE(after.st_gid, gid_t(65534));
        // The mask removes the file type and keeps the twelve permission bits.
        QCOMPARE(after.st_mode & 07777, mode_t(0664));
        QCOMPARE(filesIn(dir.path()), QStringList{u"team.gtx"_s});
    }

    void everyHardLinkSeesTheNewText_data()
    {
        QTest::addColumn<int>("room"); // bytes the disk takes; 0: no limit
        QTest::newRow("written") << 0;
        QTest::newRow("disk full half-way") << 4096;
    }
    void everyHardLinkSeesTheNewText()
    {
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        const QString other = dir.filePath(u"other name.gtx"_s);
        const QByteArray old("the old document\r\n");
        QVERIFY(put(path, old));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
        // The inode number identifies the file itself. It has to be the same afterwards, which
        // shows that the bytes were written into it and that no new file took the name.
        const ino_t inode = statusOf(path).st_ino;
        const QByteArray bytes(20000, 'n');
        // The safe copy of the old bytes is the owner's alone, whatever the
        // umask.
        QStringList copies;
        QList<mode_t> modes;
        // The progress callback runs during the save, the only time the copy can be seen: by the
        // end it has been removed.
        const auto watch = [&](qint64, qint64) {
            for (const QString &name : filesIn(dir.path())) {
                if (name.startsWith(u".doc.gtx.glyphic-"_s)) {
                    copies << name;
                    modes << (statusOf(dir.filePath(name)).st_mode & 0777);
                }
            }
        };
        const fileaccess::WriteResult written = [&] {
            // The limit exists only for the row that needs one, and ends with the lambda.
            std::optional<FileSizeLimit> limit;
            if (room > 0)
                limit.emplace(room);
            return fileaccess::replaceAtomically(path, bytes, watch);
        }();
        if (room == 0) {
            // One report comes for these 20000 bytes, and one copy is there at that moment. The
            // limited row is left out, as its save may fail before any report.
            QCOMPARE(copies.size(), 1);
            QCOMPARE(modes, QList<mode_t>{0600});
        }
        QCOMPARE(written.ok(), room == 0);
        // With room for only 4096 of 20000 bytes, writing in place breaks off with the file
        // already changed. The old bytes have to be put back, and both names have to show them.
        const QByteArray expected = room == 0 ? bytes : old;
        QCOMPARE(bytesOf(path), expected);
        QCOMPARE(bytesOf(other), expected);
        QCOMPARE(statusOf(path).st_ino, inode);
        // Still two names for one file; replacing one of them would have left a count of 1.
        QCOMPARE(statusOf(path).st_nlink, nlink_t(2));
        // The copy of the old bytes is gone after success and after failure.
        QCOMPARE(filesIn(dir.path()), (QStringList{u"doc.gtx"_s, u"other name.gtx"_s}));
    }

    void contentMadePieceByPieceIsWrittenOrGivenUp_data()
    {
        QTest::addColumn<bool>("hardLinked"); // written into the file itself
        QTest::addColumn<int>("pieces");       // made before the maker gives up; -1: never
        QTest::newRow("beside, written") << false << -1;
        QTest::newRow("beside, given up after two pieces") << false << 2;
        QTest::newRow("in place, written") << true << -1;
        QTest::newRow("in place, given up after two pieces") << true << 2;
        QTest::newRow("in place, given up at once") << true << 0;
    }
    void contentMadePieceByPieceIsWrittenOrGivenUp()
    {
        QFETCH(bool, hardLinked);
        // The count of pieces made starts at 0 and never equals -1, so in those rows the maker
        // runs to its end. With 0 it gives up at the first call.
        QFETCH(int, pieces);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        const QByteArray old("the old document, longer than any piece\r\n");
        QVERIFY(put(path, old));
        QStringList names{u"doc.gtx"_s};
        if (hardLinked) {
            const QString other = dir.filePath(u"other.gtx"_s);
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
            names << u"other.gtx"_s;
        }
        // An older time, so a stamp taken now differs if the file is touched.
        const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        // Taken after the time was set back. Even a write that put the same bytes back would give
        // the file a present time, and the stamp would show it.
        const fileaccess::FileStamp before = fileaccess::stampOf(path);

        const QList<QByteArray> content{"one ", "two ", "three"};
        int made = 0;
        // The last argument is the total size of the content: 4 + 4 + 5 = 13 bytes.
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(
            path,
            [&](QByteArray &piece) {
                // Checked before a piece is made, so with 2 the pieces "one " and "two " have been
                // handed over when the third call gives up.
                if (made == pieces)
                    return fileaccess::Piece::Abandon;
                // The counter moves on before it is compared, so the third piece is returned as
                // Last in the same call and no further call is needed.
                piece = content[made++];
                return made < content.size() ? fileaccess::Piece::More : fileaccess::Piece::Last;
            },
            13);
        // Checked for all rows: neither a finished nor an abandoned write leaves a temporary file.
        QCOMPARE(filesIn(dir.path()), names);
        if (pieces < 0) {
            QVERIFY(written.ok());
            QCOMPARE(bytesOf(path), QByteArray("one two three"));
            QCOMPARE(written.value(), fileaccess::stampOf(path));
        } else {
            // Given up: an abandoned write without a message, the old file
            // as it was, its stamp too.
            QVERIFY(!written.ok());
            QCOMPARE(written.error().kind, FailureKind::Abandoned);
            // Giving up is the caller's own decision, so there is nothing to tell the user. The
            // kind has to be looked at before a message is shown.
            QCOMPARE(written.error().message, QString());
            QCOMPARE(bytesOf(path), old);
            QVERIFY(fileaccess::stampOf(path) == before);
        }
    }

    void aSymbolicLinkStaysALink()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"real.gtx"_s);
        const QString link = dir.filePath(u"link.gtx"_s);
        QVERIFY(put(target, "old"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(fileaccess::replaceAtomically(link, "new").ok());
        // Renaming a new file over the link's name would turn the link into an ordinary file and
        // leave the target with the old text. Both halves are checked.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(bytesOf(target), QByteArray("new"));
    }

    void temporaryFilesAreHiddenAndLeftOversGo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.gtx"_s);
        QVERIFY(put(path, "old"));
        // Left behind by a save that was killed; one in use by a save going
        // on elsewhere (locked); one of another file; a file of the user's
        // whose name merely looks alike.
        QVERIFY(put(dir.filePath(u".doc.gtx.glyphic-Ab12cd"_s), "left over"));
        QVERIFY(put(dir.filePath(u".doc.gtx.glyphic-InUse1"_s), "in use"));
        QVERIFY(put(dir.filePath(u".other.gtx.glyphic-Ab12cd"_s), "another file's"));
        QVERIFY(put(dir.filePath(u".doc.gtx.glyphic-notes.txt"_s), "the user's"));
        QFile inUse(dir.filePath(u".doc.gtx.glyphic-InUse1"_s));
        QVERIFY(inUse.open(QIODevice::ReadOnly));
        // The lock belongs to this opening of the file, so it also holds against another opening
        // in the same process. The QFile lives to the end of the test and keeps the lock
        // throughout the save.
        QVERIFY(::flock(inUse.handle(), LOCK_EX) == 0);

        // Overwritten at each progress report, so it ends as the list of files at the last one,
        // while the temporary file is still there.
        QStringList duringTheWrite;
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(
            path, QByteArray(2 << 20, 'n'), [&](qint64, qint64) { duringTheWrite = filesIn(dir.path()); });
        QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.error().message));
        // A temporary name ends in exactly six letters or digits. "notes.txt" has a dot and more
        // characters, so the user's file is not matched and must not be deleted.
        const QStringList own = duringTheWrite.filter(QRegularExpression(u"^\\.doc\\.gtx\\.glyphic-[A-Za-z0-9]{6}$"_s));
        QCOMPARE(own.size(), 2); // the one in use, and this save's own
        // Left-over files are removed before the writing reports progress, not after the save.
        QVERIFY(!own.contains(u".doc.gtx.glyphic-Ab12cd"_s));
        // Of the four files put there, only the unlocked left-over of this document has gone.
        QCOMPARE(filesIn(dir.path()), (QStringList{u".doc.gtx.glyphic-InUse1"_s, u".doc.gtx.glyphic-notes.txt"_s,
                                                   u".other.gtx.glyphic-Ab12cd"_s, u"doc.gtx"_s}));
    }

    void temporaryNamesFitTheFolder()
    {
        // 255 bytes is the longest file name common Linux file systems accept, so adding anything
        // to it gives a name that cannot be made.
        const QString longest(255, u'n');
        QCOMPARE(fileaccess::temporaryNamePrefix(u"doc.gtx"_s), QByteArray(".doc.gtx.glyphic-"));
        // The prefix is shortened to 249 bytes, which leaves room for the six characters that make
        // the name unique.
        QCOMPARE(fileaccess::temporaryNamePrefix(longest).size() + 6, 255);
        QTemporaryDir dir;
        QVERIFY(fileaccess::replaceAtomically(dir.filePath(longest), "fits").ok());
        QCOMPARE(bytesOf(dir.filePath(longest)), QByteArray("fits"));
    }

    void writeReportsItsProgress()
    {
        QTemporaryDir dir;
        QList<qint64> done;
        const QByteArray bytes(3 * 1024 * 1024 + 5, 'p');
        QVERIFY(fileaccess::replaceAtomically(dir.filePath(u"big.txt"_s), bytes,
                                              [&done, &bytes](qint64 now, qint64 total) {
                                                  // A failed comparison in here leaves only the
                                                  // lambda. The report is then missing from the list,
                                                  // and the count below fails too.
                                                  QCOMPARE(total, bytes.size());
                                                  done << now;
                                              })
                    .ok());
        // Three full MiB and the remaining 5 bytes give four reports, the last of them with the
        // complete size.
        QCOMPARE(done.size(), 4);
        QCOMPARE(done.last(), bytes.size());
        QVERIFY(std::is_sorted(done.begin(), done.end()));
    }

    void shortReadsFail_data()
    {
        QTest::addColumn<bool>("text");    // readText rather than readAll
        QTest::addColumn<int>("failure");  // errno after 64 KiB, or 0: the file ends there
        QTest::addColumn<QString>("error");
        // Made from the same system text as the expected message, so the comparison does not
        // depend on the language.
        const QString ioError = QString::fromLocal8Bit(std::strerror(EIO));
        // The limit of 64 * 1024 is 65536 and the file's size 1 << 20 is 1048576. An early end
        // sets no errno, so the message has to be made from the two numbers.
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
            // Lives only inside the lambda, so the normal read call is back before the checks.
            FailingDisk disk(64 * 1024, failure);
            return text ? fileaccess::readText(dir.filePath(u"doc.gtx"_s)) : fileaccess::readAll(dir.filePath(u"doc.gtx"_s));
        }();
        QVERIFY(!read.ok());
        QCOMPARE(read.error().kind, FailureKind::InputOutput);
        QCOMPARE(read.error().message, error);
    }

    void textEndsAtTheFirstNul_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("nulOffset");
        // An offset of -1 means that the file holds no zero byte and its text is complete.
        QTest::newRow("no NUL") << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo") << qint64(-1);
        // The length counts the zero and what follows, as the constructor would otherwise end at
        // it. The offset 3 is also the length of the text.
        QTest::newRow("NUL in the middle") << QByteArray("one\0two", 7) << QByteArray("one") << qint64(3);
        QTest::newRow("NUL first") << QByteArray("\0two", 4) << QByteArray("") << qint64(0);
        // The zero stands 3,145,728 bytes into the file, so the search has to go on beyond the
        // first read and the offset has to count from the file's start.
        QTest::newRow("NUL past the first piece")
            << QByteArray(3 << 20, 'a') + QByteArray("\0b", 2) << QByteArray(3 << 20, 'a') << qint64(3 << 20);
    }
    void textEndsAtTheFirstNul()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QFETCH(qint64, nulOffset);
        QTemporaryDir dir;
        QVERIFY(put(dir.filePath(u"doc.txt"_s), bytes));
        const fileaccess::ReadResult read = fileaccess::readText(dir.filePath(u"doc.txt"_s));
        QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
        QCOMPARE(read.value().bytes, text);
        QCOMPARE(read.value().nulOffset, nulOffset);
    }

    void textIsNotReadPastItsFirstNul()
    {
        // A sparse file of 1 GiB: its text is the few bytes before the
        // zeros, and the zeros are never read.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sparse.txt"_s);
        QVERIFY(put(path, "abc"));
        // Growing the file adds zeros without taking up disk space for them on file systems with
        // sparse files.
        QVERIFY(QFile::resize(path, qint64(1) << 30));
        // The allowance of 1 TiB is far beyond the file's 1 GiB, so nothing fails and the object
        // only counts.
        FailingDisk counting(qint64(1) << 40, 0);
        const fileaccess::ReadResult read = fileaccess::readText(path, 1000);
        QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
        QCOMPARE(read.value().bytes, QByteArray("abc"));
        // At most the limit and one byte more, which is enough to tell whether the text goes past
        // it. The count is looked at before readAll() below can add to it.
        QVERIFY2(FailingDisk::bytesRead <= 1001, qPrintable(QString::number(FailingDisk::bytesRead)));
        // Only the text counts against the limit.
        const fileaccess::ReadResult whole = fileaccess::readAll(path, 1000);
        QVERIFY(!whole.ok());
        QCOMPARE(whole.error().kind, FailureKind::TooLarge);
    }

    void textOverTheLimitIsRefused()
    {
        QTemporaryDir dir;
        // The file has 5001 bytes, but its text is the 5000 before the zero. That is over a limit
        // of 4999 and just within 5000.
        QVERIFY(put(dir.filePath(u"long.txt"_s), QByteArray(5000, 'x') + QByteArray("\0", 1)));
        const fileaccess::ReadResult read = fileaccess::readText(dir.filePath(u"long.txt"_s), 4999);
        QVERIFY(!read.ok());
        QCOMPARE(read.error().kind, FailureKind::TooLarge);
        QVERIFY(fileaccess::readText(dir.filePath(u"long.txt"_s), 5000).ok());
    }
};

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
