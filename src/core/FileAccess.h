#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

// Reading and writing whole files with explicit results: nothing here
// throws or fails silently, and every failure carries the system's own
// description of what went wrong.
namespace fileaccess {

// Files above this size are refused: the text area holds at most 2^31
// characters, and a document this large would take several gigabytes of
// memory once shown.
inline constexpr qint64 kDefaultReadLimit = qint64(1) << 30;

// Why a read failed: the system's description, or that the file holds
// more than the limit allows (`message` says so in general terms; callers
// may name their own limit).
struct ReadFailure {
    QString message;
    bool tooLarge = false;
};
// The file's bytes, or why they could not be read.
using ReadResult = Result<QByteArray, ReadFailure>;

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

// Nothing, or the system's description of why the write failed.
using WriteResult = Result<void>;

// Replaces the file at `path` with `bytes` atomically: the bytes go to a
// temporary file beside it that takes the file's place only once every byte
// has reached the disk, so a write that fails (a full disk, a power cut)
// leaves the old file whole.
WriteResult replaceAtomically(const QString &path, const QByteArray &bytes, const Progress &progress = {});

// The call that reads from an open file: the system's read(2), unless a
// test stands a failing disk in for it. Returns the call it replaces.
using ReadCall = ssize_t (*)(int fd, void *buffer, size_t count);
ReadCall setReadCall(ReadCall call);

} // namespace fileaccess
