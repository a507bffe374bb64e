#include "FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString tooLargeError(qint64 limit)
{
    return QCoreApplication::translate("fileaccess", "The file is too large to open (more than %1 bytes).").arg(limit);
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

ReadResult read(const QString &path, qint64 limit, bool toFirstNul, const Progress &progress)
{
    const auto failed = [](const QString &message) { return ReadResult::failure({message, false}); };
    const auto tooLarge = [limit] { return ReadResult::failure({tooLargeError(limit), true}); };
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
    const qint64 size = status.st_size;
    if (!toFirstNul && size > limit)
        return tooLarge();

    QByteArray bytes;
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
                bytes.truncate(static_cast<const char *>(nul) - bytes.constData());
                return bytes;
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
    return bytes;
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

} // namespace

ReadResult readAll(const QString &path, qint64 limit, const Progress &progress)
{
    return read(path, limit, false, progress);
}

ReadResult readText(const QString &path, qint64 limit, const Progress &progress)
{
    return read(path, limit, true, progress);
}

ReadCall setReadCall(ReadCall call)
{
    const ReadCall previous = readCall;
    readCall = call ? call : systemRead;
    return previous;
}

WriteResult replaceAtomically(const QString &path, const QByteArray &bytes, const Progress &progress)
{
    QSaveFile file(path);
    // Never fall back to writing over the file in place: a failure half-way
    // would leave neither the old document nor the new one.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::failure(file.errorString());
    const auto fail = [&file](const QString &error) {
        file.cancelWriting();
        return WriteResult::failure(error);
    };
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 piece = std::min(kPiece, bytes.size() - done);
        if (file.write(bytes.constData() + done, piece) != piece)
            return fail(file.errorString());
        done += piece;
        if (progress)
            progress(done, bytes.size());
    }
    // The last bytes may still sit in the write buffer. commit() flushes it
    // but does not report a flush that fails (a full disk), and would then
    // put the short file in the old one's place: flush and check first.
    if (!file.flush())
        return fail(file.errorString());
    // The bytes reach the disk before the new file takes the old one's
    // name, so that after a power cut the name holds the old document or
    // the new one, never an empty or partial file.
    if (::fsync(file.handle()) != 0)
        return fail(systemError(errno));
    if (!file.commit())
        return WriteResult::failure(file.errorString());
    syncFolder(QFileInfo(path).absolutePath());
    return {};
}

} // namespace fileaccess
