#include "FileAccess.h"

#include <QFile>
#include <QSaveFile>

namespace fileaccess {

ReadResult readAll(const QString &path, qint64 limit)
{
    ReadResult result;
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
    if (!file.isSequential()) {
        // A regular file: its size is known, read it in one piece.
        result.bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            result.bytes.clear();
            result.error = file.errorString();
            return result;
        }
    } else {
        // Devices and pipes report no size: read in blocks, one byte past
        // the limit at most.
        constexpr qint64 kBlock = 1 << 20;
        for (;;) {
            const qsizetype before = result.bytes.size();
            const qint64 want = std::min<qint64>(kBlock, limit + 1 - before);
            result.bytes.resize(before + qsizetype(want));
            const qint64 got = file.read(result.bytes.data() + before, want);
            if (got < 0) {
                result.bytes.clear();
                result.error = file.errorString();
                return result;
            }
            result.bytes.resize(before + qsizetype(got));
            if (got == 0 || result.bytes.size() > limit)
                break;
        }
    }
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
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace fileaccess
