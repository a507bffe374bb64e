#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing whole files with explicit results: nothing here
// throws or fails silently, and every failure carries the system's own
// description of what went wrong.
namespace fileaccess {

// Files above this size are refused: the text area holds at most 2^31
// characters, and a document this large would take several gigabytes of
// memory once shown.
inline constexpr qint64 kDefaultReadLimit = qint64(1) << 30;

struct ReadResult {
    bool ok = false;
    QByteArray bytes;
    QString error; // the system's description when !ok
};

// The whole content of the regular file at `path`; anything else (a folder,
// a named pipe, a device) is refused before it is opened. A file of more
// than `limit` bytes is refused too.
ReadResult readAll(const QString &path, qint64 limit = kDefaultReadLimit);

struct WriteResult {
    bool ok = false;
    QString error; // the system's description when !ok
};

// Replaces the file at `path` with `bytes` atomically: the bytes go to a
// temporary file beside it that takes the file's place only once it is
// complete, so a write that fails leaves the old file whole.
WriteResult replaceAtomically(const QString &path, const QByteArray &bytes);

} // namespace fileaccess
