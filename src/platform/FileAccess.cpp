#include "FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fileaccess {

ReadResult readAll(const QString &path, qint64 limit)
{
    ReadResult result;
    // Only regular files (or links to them) are documents. Opening a named
    // pipe would wait for a writer that may never come, freezing the
    // window, and a device such as /dev/zero never ends.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        result.error = QStringLiteral("Not a regular file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const qint64 size = file.size();
    if (size > limit) {
        result.error = QStringLiteral("The file is too large to open (%1 bytes; at most %2 bytes).").arg(size).arg(limit);
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.error = file.errorString();
        return result;
    }
    // A file can grow while it is read, and some system files report no
    // size at all.
    if (result.bytes.size() > limit) {
        result.bytes.clear();
        result.error = QStringLiteral("The file is too large to open (more than %1 bytes).").arg(limit);
        return result;
    }
    result.ok = true;
    return result;
}

WriteResult replaceAtomically(const QString &path, const QByteArray &bytes)
{
    WriteResult result;
    QSaveFile file(path);
    // Never fall back to writing over the file in place: a failure half-way
    // would leave neither the old document nor the new one.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a write the disk cuts short shows here: through
    // the buffer, a short write of a small file went unnoticed and the cut
    // file replaced the whole one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }
    // A short write is no error by itself; the next write says why.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            result.error = file.errorString();
            file.cancelWriting();
            return result;
        }
        done += written;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace fileaccess
