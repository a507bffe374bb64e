// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fileaccess {

namespace {

ssize_t systemRead(int fd, void *buffer, size_t count)
{
    return ::read(fd, buffer, count);
}

ReadCall readCall = systemRead;

// Large files are read and written in pieces of this size, reporting
// progress after each.
constexpr qint64 kPiece = qint64(1) << 20;

QString tooLargeError(qint64 limit)
{
    return QCoreApplication::translate("fileaccess", "The file is too large to open (more than %1 bytes).").arg(limit);
}

FileStamp stampFrom(const struct stat &status)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = quint64(status.st_dev);
    stamp.inode = quint64(status.st_ino);
    stamp.size = status.st_size;
    stamp.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

ReadResult read(const QString &path, qint64 limit, bool toFirstNul, const Progress &progress)
{
    const auto failed = [](const QString &message) { return ReadResult::failure(FailureKind::InputOutput, message); };
    const auto tooLarge = [limit] { return ReadResult::failure(FailureKind::TooLarge, tooLargeError(limit)); };
    // Opening without waiting: a named pipe would otherwise wait for a
    // writer that may never come, freezing the window. For a regular file
    // the flag changes nothing.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd() < 0)
        return failed(systemError(errno));
    // Only regular files (or links to them) are documents: a pipe or a
    // device such as /dev/zero may never end.
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0)
        return failed(systemError(errno));
    if (!S_ISREG(status.st_mode))
        return failed(QCoreApplication::translate("fileaccess", "Not a regular file."));
    FileContents contents;
    contents.stamp = stampFrom(status);
    const qint64 size = status.st_size;
    if (!toFirstNul && size > limit)
        return tooLarge();

    QByteArray &bytes = contents.bytes;
    bytes.reserve(std::min(size, limit) + 1);
    qint64 got = 0;
    for (;;) {
        // One byte past the limit tells a file that goes beyond it.
        const qint64 wanted = std::min(kPiece, limit + 1 - got);
        bytes.resize(got + wanted);
        const ssize_t n = readCall(file.fd(), bytes.data() + got, size_t(wanted));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(systemError(errno));
        }
        if (n == 0)
            break;
        if (toFirstNul) {
            if (const void *nul = std::memchr(bytes.constData() + got, 0, size_t(n))) {
                contents.nulOffset = static_cast<const char *>(nul) - bytes.constData();
                bytes.truncate(contents.nulOffset);
                return contents;
            }
        }
        got += n;
        // A file can also grow while it is read.
        if (got > limit)
            return tooLarge();
        if (progress)
            progress(got, std::min(size, limit));
    }
    bytes.truncate(got);
    // A disk that fails part-way may end the reading early instead of
    // reporting an error: a part of a document is never taken for the whole.
    if (got < size)
        return failed(QCoreApplication::translate("fileaccess", "Only %1 of the file's %2 bytes could be read.").arg(got).arg(size));
    return contents;
}

// Makes the folder entry of a file just renamed into `folder` durable.
// Nothing depends on it succeeding: the new file is complete either way.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr char kTemporaryMark[] = ".glyphic-";
constexpr int kRandomLength = 6;
constexpr char kUnfinished[] = "unfinished";
constexpr int kNameMax = 255; // bytes of one name in a folder

QByteArray randomPart()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray part(kRandomLength, '\0');
    for (char &c : part)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return part;
}

// Writes all of `bytes` at `offset` of `fd`, reporting the bytes done.
bool writeAllAt(int fd, const char *bytes, qint64 size, qint64 offset, const Progress &progress, qint64 total)
{
    for (qint64 done = 0; done < size;) {
        const qint64 piece = std::min(kPiece, size - done);
        const ssize_t n = ::pwrite(fd, bytes + done, size_t(piece), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += n;
        if (progress)
            progress(offset + done, total);
    }
    return true;
}

// Copies the whole of `from` to `to`, both from their start; `to` ends
// where the copy ends.
bool copyContent(int from, int to)
{
    QByteArray buffer(int(kPiece), '\0');
    qint64 at = 0;
    for (;;) {
        const ssize_t n = ::pread(from, buffer.data(), size_t(buffer.size()), off_t(at));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        if (!writeAllAt(to, buffer.constData(), n, at, {}, 0))
            return false;
        at += n;
    }
    return ::ftruncate(to, off_t(at)) == 0 && ::fsync(to) == 0;
}

// A temporary file beside the file being saved, locked for as long as it
// is open: the lock is what tells a save's own file from one that a killed
// program left behind. Removed when it goes out of scope, unless kept.
class TemporaryFile
{
public:
    // `mode`: the permissions it is made with (less the process's umask).
    TemporaryFile(const QByteArray &folder, const QByteArray &prefix, mode_t mode)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder + '/' + prefix + randomPart();
            fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ < 0) {
                if (errno == EEXIST)
                    continue;
                error_ = errno;
                return;
            }
            // A file system without locks leaves the file unlocked: a later
            // save then takes it for nobody's, and this save fails at its end.
            if (::flock(fd_, LOCK_EX) != 0)
                return;
            // Between the creation and the lock, another save could take
            // the file for a left-over one and remove it: then try again.
            struct stat opened {}, named {};
            if (::fstat(fd_, &opened) == 0 && ::lstat(path_.constData(), &named) == 0 && opened.st_ino == named.st_ino
                && opened.st_dev == named.st_dev)
                return;
            ::close(fd_);
            fd_ = -1;
        }
        error_ = EEXIST;
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0) {
            if (!kept_)
                ::unlink(path_.constData());
            ::close(fd_);
        }
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }
    const QByteArray &path() const { return path_; }
    // The file has taken another name, or must stay where it is.
    void keep() { kept_ = true; }

private:
    QByteArray path_;
    int fd_ = -1;
    int error_ = 0;
    bool kept_ = false;
};

// Removes the temporary files of earlier saves of the same file that no
// save holds any more: left behind by a program that was killed or lost
// its power half-way.
void removeLeftOvers(const QByteArray &folder, const QByteArray &prefix)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + kRandomLength)
            continue;
        const QByteArray path = folder + '/' + name.toByteArray();
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::lstat(path.constData(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
            ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(dir);
}

// Gives the new file `fd` the owner, group, permissions and extended
// attributes (among them the access control list) of the old file at
// `path`. False when any of them cannot be given.
bool takeAttributes(int fd, const struct stat &old, const QByteArray &path)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: changing it clears the set-user and set-group bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return false;
    ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    QByteArray names(size, '\0');
    size = ::listxattr(path.constData(), names.data(), size_t(names.size()));
    if (size < 0)
        return false;
    names.truncate(size);
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = ::getxattr(path.constData(), name.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, '\0');
        const ssize_t got = ::getxattr(path.constData(), name.constData(), value.data(), size_t(value.size()));
        if (got < 0)
            return false;
        if (::fsetxattr(fd, name.constData(), value.constData(), size_t(got), 0) != 0)
            return false;
    }
    return true;
}

} // namespace

ReadCall setReadCall(ReadCall call)
{
    const ReadCall previous = readCall;
    readCall = call ? call : systemRead;
    return previous;
}

QByteArray temporaryNamePrefix(const QString &fileName)
{
    QByteArray name = QFile::encodeName(fileName);
    const qsizetype room = kNameMax - 1 - qsizetype(sizeof kTemporaryMark - 1) - kRandomLength;
    name.truncate(room);
    return '.' + name + kTemporaryMark;
}

FileStamp stampOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return stampFrom(status);
}

namespace {

// Writes the pieces `nextPiece` gives one after the other into `fd` from
// its start, and cuts the file where they end. False on a failure (errno
// tells) or when the maker of the pieces gives up (`abandoned` set).
bool writePieces(int fd, const PieceSource &nextPiece, qint64 total, const Progress &progress, bool &abandoned)
{
    qint64 done = 0;
    QByteArray piece;
    for (Piece state = Piece::More; state == Piece::More;) {
        state = nextPiece(piece);
        if (state == Piece::Abandon) {
            abandoned = true;
            return false;
        }
        if (!writeAllAt(fd, piece.constData(), piece.size(), done, progress, std::max(total, done + piece.size())))
            return false;
        done += piece.size();
    }
    return ::ftruncate(fd, off_t(done)) == 0;
}

// The name under which the old bytes of a file wait while its in-place
// write goes on: found after a kill or a power cut, it means the file may
// hold part old and part new bytes, and the old ones are put back. Longer
// than the temporary names' random part, so no save takes it for theirs.
QByteArray unfinishedWriteName(const QByteArray &target)
{
    // Named after the file itself (its device and inode), not one of its
    // names: a read or save through another name in the folder finds it.
    struct stat status {};
    if (::stat(target.constData(), &status) != 0)
        return {};
    const QFileInfo info(QFile::decodeName(target));
    return QFile::encodeName(info.absolutePath()) + "/.glyphic-" + kUnfinished + '-'
           + QByteArray::number(quint64(status.st_dev)) + '-' + QByteArray::number(quint64(status.st_ino));
}

// Under the file's lock: when an earlier in-place write of the file was
// stopped half-way, puts the old bytes it kept back into the file `fd`
// (every name of the file sees them) and only then removes them. False
// when they were there and could not be put back: they stay.
bool putBackUnfinishedWrite(const QByteArray &target, int fd)
{
    const QByteArray kept = unfinishedWriteName(target);
    if (kept.isEmpty())
        return false;
    const Descriptor old(::open(kept.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (old.fd() < 0)
        return errno == ENOENT;
    struct stat status {};
    if (::fstat(old.fd(), &status) != 0 || !S_ISREG(status.st_mode) || !copyContent(old.fd(), fd))
        return false;
    ::unlink(kept.constData());
    syncFolder(QFileInfo(QFile::decodeName(target)).absolutePath());
    return true;
}

// Takes the lock on the file itself that in-place writes of it hold, so
// that two of them (two running programs saving one hard-linked file)
// never write at once.
bool lockForWriting(int fd)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// The old bytes go to `safe` first, and are linked under the unfinished
// write's name, both on the disk; then the new ones are written into the
// file itself, which keeps its every name and attribute. Any failure after
// the first new byte, or pieces given up, puts the old bytes back; a kill
// or a power cut leaves them for the next read or save of the file.
WriteResult writeInPlace(const QByteArray &target, TemporaryFile &safe, const PieceSource &nextPiece, qint64 total,
                         const Progress &progress)
{
    const Descriptor file(::open(target.constData(), O_WRONLY | O_CLOEXEC));
    if (file.fd() < 0 || !lockForWriting(file.fd()))
        return WriteResult::failure(FailureKind::InputOutput, systemError(errno));
    // What an interrupted write left is put back before it is taken for
    // the old content: the file may hold a mix.
    if (!putBackUnfinishedWrite(target, file.fd()))
        return WriteResult::failure(FailureKind::InputOutput, systemError(errno));
    const Descriptor old(::open(target.constData(), O_RDONLY | O_CLOEXEC));
    struct stat before {};
    if (old.fd() < 0 || ::fstat(old.fd(), &before) != 0 || !copyContent(old.fd(), safe.fd()))
        return WriteResult::failure(FailureKind::InputOutput, systemError(errno));
    const QByteArray unfinished = unfinishedWriteName(target);
    const QString folder = QFileInfo(QFile::decodeName(target)).absolutePath();
    if (::link(safe.path().constData(), unfinished.constData()) != 0)
        return WriteResult::failure(FailureKind::InputOutput, systemError(errno));
    syncFolder(folder);
    struct stat written {};
    bool abandoned = false;
    if (writePieces(file.fd(), nextPiece, total, progress, abandoned) && ::fsync(file.fd()) == 0
        && ::fstat(file.fd(), &written) == 0) {
        ::unlink(unfinished.constData());
        syncFolder(folder);
        return stampFrom(written);
    }
    const FailureKind kind = abandoned ? FailureKind::Abandoned : FailureKind::InputOutput;
    QString error = abandoned ? QString() : systemError(errno);
    if (copyContent(safe.fd(), file.fd())) {
        // The old bytes are back, and so is their time: the file reads as
        // unchanged to whoever compares its stamp.
        const struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
        ::futimens(file.fd(), times);
        ::unlink(unfinished.constData());
        return WriteResult::failure(kind, error);
    }
    // The old bytes could not be put back: they stay in a file of their
    // own, under a name that no later save takes for a left-over.
    const QByteArray kept = target + ".glyphic-old-" + randomPart();
    const bool linked = ::link(safe.path().constData(), kept.constData()) == 0;
    if (!linked)
        safe.keep();
    if (!error.isEmpty())
        error += u'\r';
    error += QCoreApplication::translate("fileaccess", "The file's previous content is kept in %1.")
                 .arg(QFile::decodeName(linked ? kept : safe.path()));
    return WriteResult::failure(kind, error);
}

} // namespace

WriteResult replaceAtomically(const QString &path, const QByteArray &bytes, const Progress &progress)
{
    qint64 done = 0;
    return replaceAtomically(
        path,
        [&](QByteArray &piece) {
            const qint64 size = std::min(kPiece, bytes.size() - done);
            // A view of the caller's bytes, not a copy.
            piece = QByteArray::fromRawData(bytes.constData() + done, size);
            done += size;
            return done < bytes.size() ? Piece::More : Piece::Last;
        },
        bytes.size(), progress);
}

WriteResult replaceAtomically(const QString &path, const PieceSource &nextPiece, qint64 total,
                              const Progress &progress)
{
    // Through a symbolic link, the file it names is the one replaced.
    const QFileInfo info(path);
    const QString resolved = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QFileInfo targetInfo(resolved);
    const QByteArray target = QFile::encodeName(resolved);
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    const QByteArray prefix = temporaryNamePrefix(targetInfo.fileName());

    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return WriteResult::failure(FailureKind::InputOutput, systemError(S_ISDIR(old.st_mode) ? EISDIR : EINVAL));
    removeLeftOvers(folder, prefix);
    // A new file gets the permissions the user's umask gives; one that
    // replaces a file, or holds its old bytes, is the owner's alone until it
    // takes the old file's permissions.
    TemporaryFile temporary(folder, prefix, exists ? 0600 : 0666);
    if (temporary.fd() < 0)
        return WriteResult::failure(FailureKind::InputOutput, systemError(temporary.error()));
    // A new file would part the file's names from one another, or lose what
    // it cannot take over: write into the file itself instead.
    if (exists && (old.st_nlink > 1 || !takeAttributes(temporary.fd(), old, target)))
        return writeInPlace(target, temporary, nextPiece, total, progress);

    // The bytes reach the disk before the new file takes the old one's
    // name, so that after a power cut the name holds the old document or
    // the new one, never an empty or partial file.
    struct stat written {};
    bool abandoned = false;
    if (!writePieces(temporary.fd(), nextPiece, total, progress, abandoned))
        return abandoned ? WriteResult::failure(FailureKind::Abandoned)
                         : WriteResult::failure(FailureKind::InputOutput, systemError(errno));
    if (::fsync(temporary.fd()) != 0 || ::fstat(temporary.fd(), &written) != 0
        || ::rename(temporary.path().constData(), target.constData()) != 0)
        return WriteResult::failure(FailureKind::InputOutput, systemError(errno));
    temporary.keep();
    syncFolder(targetInfo.absolutePath());
    return stampFrom(written);
}

bool writeAll(int fd, QByteArrayView bytes, int &error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        done += n;
    }
    return true;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Result<void> makePrivateFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    const auto failed = [](const QByteArray &part, int error) {
        return Result<void>::failure(FailureKind::InputOutput,
                                     QStringLiteral("%1: %2").arg(QFile::decodeName(part), systemError(error)));
    };
    qsizetype from = 1;
    while (true) {
        const qsizetype slash = clean.indexOf(u'/', from);
        const QByteArray part = QFile::encodeName(slash < 0 ? clean : clean.left(slash));
        if (::mkdir(part.constData(), 0700) == 0) {
            if (::chmod(part.constData(), 0700) != 0)
                return failed(part, errno);
        } else if (errno != EEXIST) {
            return failed(part, errno);
        }
        if (slash < 0)
            return {};
        from = slash + 1;
    }
}

bool finishInterruptedWrite(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray target =
        QFile::encodeName(info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());
    const QByteArray unfinished = unfinishedWriteName(target);
    if (unfinished.isEmpty() || ::access(unfinished.constData(), F_OK) != 0)
        return false;
    const Descriptor file(::open(target.constData(), O_WRONLY | O_CLOEXEC));
    // A write under way holds the lock: its old bytes are its own business.
    if (file.fd() < 0 || ::flock(file.fd(), LOCK_EX | LOCK_NB) != 0)
        return false;
    return ::access(unfinished.constData(), F_OK) == 0 && putBackUnfinishedWrite(target, file.fd());
}

ReadResult readAll(const QString &path, qint64 limit, const Progress &progress)
{
    finishInterruptedWrite(path);
    return read(path, limit, false, progress);
}

ReadResult readText(const QString &path, qint64 limit, const Progress &progress)
{
    finishInterruptedWrite(path);
    return read(path, limit, true, progress);
}

} // namespace fileaccess
