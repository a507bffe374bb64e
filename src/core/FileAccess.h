// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <utility>
#include <sys/types.h>

// Reading and writing whole files with explicit results: nothing here
// throws or fails silently, and every failure carries the system's own
// description of what went wrong.
namespace fileaccess {

// Files above this size are refused: the text area holds at most 2^31
// characters, and a document this large would take several gigabytes of
// memory once shown.
inline constexpr qint64 kDefaultReadLimit = qint64(1) << 30;

// What a file was at one moment: enough to tell, later, whether another
// program has replaced, changed or deleted it since.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file at `path` now (through a symbolic link, the stamp
// of the file it names); `exists` is false when there is none.
FileStamp stampOf(const QString &path);

// What a read found.
struct FileContents {
    QByteArray bytes;
    // The file as it was when it was opened for this read.
    FileStamp stamp;
    // readText: the offset of the first NUL byte, where the text ended;
    // -1 when the file holds none.
    qint64 nulOffset = -1;
};
// The file's bytes, or why they could not be read: InputOutput with the
// system's description, or TooLarge when the file holds more than the limit
// allows (the message says so in general terms; callers may name their own
// limit).
using ReadResult = Result<FileContents>;

// Told, while a long read or write goes on, how many bytes of how many are
// done; a caller keeps its window alive and shows the progress.
using Progress = std::function<void(qint64 done, qint64 total)>;

// The whole content of the regular file at `path`; anything else (a folder,
// a named pipe, a device) is refused before anything is read. A file of
// more than `limit` bytes is refused too. Reading fails, with the system's
// reason, when it gets fewer bytes than the file holds.
ReadResult readAll(const QString &path, qint64 limit = kDefaultReadLimit, const Progress &progress = {});

// The readable text of the regular file at `path`: its bytes before the
// first NUL byte. Reading stops at that byte, so whatever follows it is
// never read, and only the bytes before it count against `limit`.
ReadResult readText(const QString &path, qint64 limit = kDefaultReadLimit, const Progress &progress = {});

// The file as written, or why the write failed: InputOutput with the
// system's description, or Abandoned when the content gave up.
using WriteResult = Result<FileStamp>;

// Replaces the file at `path` with `bytes`, so that a write that fails (a
// full disk, a power cut, the program killed) leaves the old file whole.
//
// Normally the bytes go to a temporary file beside it, which takes the
// file's place only once every byte has reached the disk; it first takes
// the old file's owner, group, permissions, access control list and
// extended attributes. When it cannot take them all (the file belongs to
// another user of a shared group), or the file has more than one name (hard
// links, which a new file would part from), the old bytes are copied to a
// temporary file first and the new ones written into the file itself; a
// write that fails then puts the old bytes back. A symbolic link stays a
// link: the file it names gets the new bytes.
//
// Temporary files are hidden and named after the file (".notes.gtx.glyphic-"
// and six characters); those that a killed program left behind are removed
// by the next save of the same file, while one that another save is using
// stays.
//
// An in-place write holds a lock on the file itself, so that two of them
// never overlap, and keeps the old bytes on the disk, under the hidden name
// ".glyphic-unfinished-<device>-<inode>" (the file's, so that every name
// of the file in its folder finds it), until the new ones are: a write stopped
// half-way (a kill, a power cut) is undone by the next read or save of the
// file (see finishInterruptedWrite), and the old bytes are never removed
// before they are back in the file.
WriteResult replaceAtomically(const QString &path, const QByteArray &bytes, const Progress &progress = {});

// The same for content made piece by piece while it is written, so that a
// large file never stands whole in memory: `nextPiece` fills `bytes` with
// the next piece and returns Piece::More, or Piece::Last with the final
// one, or Piece::Abandon to give up (the old file then stays as it was, and
// the result is an Abandoned failure: the caller knows why it gave up; its
// message is empty unless the old bytes could not be put back). `total`, when known, is the content's size, for the progress.
// Temporary files, attributes, hard links and links as above.
enum class Piece { More, Last, Abandon };
using PieceSource = std::function<Piece(QByteArray &bytes)>;
WriteResult replaceAtomically(const QString &path, const PieceSource &nextPiece, qint64 total = 0,
                              const Progress &progress = {});

// When an in-place write of the file at `path` was stopped half-way and
// no write of it goes on now: puts back the old bytes it kept, so that the
// file (through every name it has) holds the whole old content again, and
// returns true. readAll() and readText() do this first, and so does every
// save.
bool finishInterruptedWrite(const QString &path);

// The start of the names of the temporary files that saves of a file called
// `fileName` use (".notes.gtx.glyphic-" for "notes.gtx"), as bytes of the
// file system's encoding; cut short where the whole name would be too long.
QByteArray temporaryNamePrefix(const QString &fileName);

// The call that reads from an open file: the system's read(2), unless a
// test stands a failing disk in for it. Returns the call it replaces.
using ReadCall = ssize_t (*)(int fd, void *buffer, size_t count);
ReadCall setReadCall(ReadCall call);

// The system's description of an error number, in the user's language.
QString systemError(int code);

// Writes all of `bytes` to `fd` from where it stands, going on after an
// interrupted call; false with the call's error in `error` when a write
// fails.
bool writeAll(int fd, QByteArrayView bytes, int &error);

// An open file descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor();
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int fd() const { return fd_; }
    // Hands the descriptor on: it is no longer closed here.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Makes `folder` and every missing folder above it, each the owner's alone
// whatever the umask (the umask can only take bits away; chmod sets them).
// The failure names the folder that could not be made.
Result<void> makePrivateFolder(const QString &folder);

} // namespace fileaccess
