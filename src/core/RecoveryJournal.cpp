// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryJournal.h"

#include "core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <array>
#include <optional>
#include <utility>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recoveryjournal {

namespace {

// These values are stored as the first byte of each frame, so changing one makes existing records
// unreadable. A record holds one header frame, one snapshot frame, then any number of the other
// three, and read() accepts them in no other order.
enum Kind : quint8 { HeaderFrame = 1, SnapshotFrame = 2, EditFrame = 3, LayoutFrame = 4, TextChangedFrame = 5 };

// Kind, payload length and checksum: a frame takes nine bytes more than its payload, and an empty
// payload still takes nine.
constexpr qsizetype kFrameOverhead = 1 + 4 + 4;

using fileaccess::Descriptor;
using fileaccess::systemError;

// Entry n is what the byte n leaves after eight shift steps with the bit-reversed CRC-32
// polynomial, so crc32() can take a whole byte per lookup instead of a bit at a time.
constexpr std::array<quint32, 256> makeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<quint32, 256> kCrcTable = makeCrcTable();

// Little-endian numbers and texts into a payload.
class Out
{
public:
    void u8(quint8 v) { bytes.append(char(v)); }
    void u32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    }
    void u64(quint64 v)
    {
        for (int i = 0; i < 8; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    }
    // Writes each unit low byte first whatever the machine's own order: "A" becomes 01 00 00 00 41
    // 00. The count is of UTF-16 units, not bytes, and In::text() relies on that.
    void text(QStringView s)
    {
        u32(quint32(s.size()));
        const qsizetype at = bytes.size();
        bytes.resize(at + s.size() * 2);
        char *out = bytes.data() + at;
        for (const QChar c : s) {
            *out++ = char(c.unicode() & 0xFF);
            *out++ = char(c.unicode() >> 8);
        }
    }
    QByteArray bytes;
};

// Reads a payload; every read checks that the bytes are there, and a short
// payload makes `ok` false instead of reading past it.
class In
{
public:
    explicit In(QByteArrayView b)
        : bytes(b)
    {
    }
    quint8 u8()
    {
        if (!need(1))
            return 0;
        return quint8(bytes[at++]);
    }
    quint32 u32()
    {
        if (!need(4))
            return 0;
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(quint8(bytes[at++])) << (8 * i);
        return v;
    }
    quint64 u64()
    {
        if (!need(8))
            return 0;
        quint64 v = 0;
        for (int i = 0; i < 8; ++i)
            v |= quint64(quint8(bytes[at++])) << (8 * i);
        return v;
    }
    // A byte other than 0 or 1 fails the whole payload rather than counting as true.
    bool flag()
    {
        const quint8 v = u8();
        if (v > 1)
            ok = false;
        return v == 1;
    }
    QString text()
    {
        const quint32 units = u32();
        // Compared in 64 bits, so doubling a count near the 32-bit limit cannot wrap, and done
        // before the string is allocated, so a damaged count cannot ask for gigabytes.
        if (!ok || qint64(units) * 2 > bytes.size() - at) {
            ok = false;
            return {};
        }
        QString s(qsizetype(units), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(s.data());
        for (quint32 i = 0; i < units; ++i) {
            *out++ = char16_t(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
            at += 2;
        }
        return s;
    }
    // The whole payload was read, and no more.
    bool finished() const { return ok && at == bytes.size(); }
    // Tells whether an optional last field follows. Ask it only while `ok` holds, since a failed
    // read may stop short of the end.
    bool atEnd() const { return at == bytes.size(); }
    bool ok = true;

private:
    // Once `ok` is false it stays false, so each later read gives zero or an empty text without
    // moving on. Callers can therefore read a row of fields and check once at the end.
    bool need(qsizetype n)
    {
        if (bytes.size() - at < n)
            ok = false;
        return ok;
    }
    QByteArrayView bytes;
    qsizetype at = 0;
};

QByteArray frame(Kind kind, const QByteArray &payload)
{
    Out out;
    out.u8(kind);
    out.u32(quint32(payload.size()));
    out.bytes += payload;
    // Computed before its own four bytes are appended, so it covers the kind, the length and the
    // payload, as frameAt() checks it.
    out.u32(crc32(out.bytes));
    return out.bytes;
}

void writeKeys(Out &out, const QList<layoutfile::KeyCaption> &keys)
{
    out.u32(quint32(keys.size()));
    for (const layoutfile::KeyCaption &key : keys) {
        out.text(key.name);
        out.text(key.caption);
    }
}

bool readKeys(In &in, QList<layoutfile::KeyCaption> &keys)
{
    const quint32 count = in.u32();
    keys.clear();
    // Stopping at the first short read matters: a damaged count could otherwise run the loop
    // billions of times.
    for (quint32 i = 0; i < count && in.ok; ++i) {
        layoutfile::KeyCaption key;
        key.name = in.text();
        key.caption = in.text();
        if (in.ok)
            keys.append(std::move(key));
    }
    return in.ok;
}

// The payload is a view into the record's bytes, which must outlive the frame.
struct Frame {
    Kind kind;
    QByteArrayView payload;
};

// The frame at `at`, or nothing when it is cut short or damaged.
std::optional<Frame> frameAt(QByteArrayView bytes, qsizetype at)
{
    // Ensures that the fixed parts fit, so the subtraction in the length check below cannot go
    // negative. With 20 bytes left, a length of up to 11 is accepted.
    if (bytes.size() - at < kFrameOverhead)
        return std::nullopt;
    In head(bytes.sliced(at, 5));
    const quint8 kind = head.u8();
    const quint32 length = head.u32();
    // A length past the end is a torn or damaged frame, whatever it says.
    if (qint64(length) > bytes.size() - at - kFrameOverhead)
        return std::nullopt;
    const QByteArrayView framed = bytes.sliced(at, 5 + qsizetype(length));
    In tail(bytes.sliced(at + 5 + qsizetype(length), 4));
    if (tail.u32() != crc32(framed))
        return std::nullopt;
    // The kind may be a number outside the enum. The checksum does not rule that out; read() and
    // applyEntry() refuse a kind they do not expect.
    return Frame{Kind(kind), framed.sliced(5)};
}

// Reads the fields in the order encodeRecord() writes them; the two must change together. On
// false, `header` may be partly filled, and the caller clears it.
bool readHeader(QByteArrayView payload, Header &header)
{
    In in(payload);
    header.documentPath = in.text();
    header.formatted = in.flag();
    const quint8 encoding = in.u8();
    // Checked before the cast, so that no number above the last accepted encoding becomes an enum
    // value. A payload that ended early reads as 0 here and is caught by finished().
    if (encoding > quint8(textencoding::Encoding::Utf8))
        return false;
    header.encoding.encoding = textencoding::Encoding(encoding);
    header.encoding.byteOrderMark = in.flag();
    header.stamp.exists = in.flag();
    header.stamp.device = in.u64();
    header.stamp.inode = in.u64();
    header.stamp.size = qint64(in.u64());
    header.stamp.modified = qint64(in.u64());
    header.layoutPath = in.text();
    header.time = qint64(in.u64());
    // Bytes left over mean that the optional flag was written; without them the field keeps its
    // default of false. A further optional field would have to come after this one.
    if (in.ok && !in.atEnd())
        header.paragraphSeparators = in.flag();
    return in.finished();
}

// The counterpart of the snapshot part of encodeRecord(), with the same field order. Like
// readHeader(), it can leave `state` half filled when it returns false.
bool readSnapshot(QByteArrayView payload, State &state)
{
    In in(payload);
    state.time = qint64(in.u64());
    state.textChanged = in.flag();
    state.layoutChanged = in.flag();
    if (!readKeys(in, state.layoutKeys))
        return false;
    state.text = in.text();
    // Only a formatted document's snapshot carries its header.
    if (in.ok && !in.atEnd())
        state.documentHeader = in.text();
    return in.finished();
}

// Applies one entry to `state`; false when it is no entry this version
// writes or makes no sense for the state it would change.
bool applyEntry(const Frame &entry, State &state)
{
    In in(entry.payload);
    switch (entry.kind) {
    case EditFrame: {
        const qint64 time = qint64(in.u64());
        const quint64 position = in.u64();
        const quint64 removed = in.u64();
        const QString inserted = in.text();
        // The removed length is compared with what remains after the position, not added to it, so
        // huge numbers cannot wrap round. In a text of 10 units, position 8 with 3 removed is
        // refused, as 2 remain; position 10 with 0 removed is an append and passes.
        if (!in.finished() || position > quint64(state.text.size())
            || removed > quint64(state.text.size()) - position)
            return false;
        state.text.replace(qsizetype(position), qsizetype(removed), inserted);
        state.textChanged = true;
        state.time = time;
        return true;
    }
    case LayoutFrame: {
        const qint64 time = qint64(in.u64());
        const bool changed = in.flag();
        QList<layoutfile::KeyCaption> keys;
        if (!readKeys(in, keys) || !in.finished())
            return false;
        state.layoutChanged = changed;
        // Keys are kept only while the layout counts as changed, which matches what the encoders
        // write.
        state.layoutKeys = changed ? std::move(keys) : QList<layoutfile::KeyCaption>();
        state.time = time;
        return true;
    }
    case TextChangedFrame: {
        const qint64 time = qint64(in.u64());
        const bool changed = in.flag();
        if (!in.finished())
            return false;
        state.textChanged = changed;
        state.time = time;
        return true;
    }
    default:
        return false;
    }
}

// An empty `what` gives the system's message alone; RecordFile::append() uses this, as it keeps no
// path to name.
Result<void> failure(const QString &what, int error)
{
    if (what.isEmpty())
        return Result<void>::failure(FailureKind::InputOutput, systemError(error));
    return Result<void>::failure(FailureKind::InputOutput, QStringLiteral("%1: %2").arg(what, systemError(error)));
}

} // namespace

// The inversions on entry and exit cancel between calls, so passing an earlier result as `crc`
// continues it: crc32(b, crc32(a)) equals the checksum of a followed by b.
quint32 crc32(QByteArrayView bytes, quint32 crc)
{
    crc = ~crc;
    for (const char b : bytes)
        crc = kCrcTable[(crc ^ quint8(b)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

QByteArray encodeRecord(const Header &header, const State &state)
{
    Out start;
    // The explicit length leaves out the literal's closing zero; with the version's four bytes
    // this makes up kStartSize.
    start.bytes = QByteArray(kMagic, 8);
    start.u32(kVersion);

    Out h;
    h.text(header.documentPath);
    h.u8(header.formatted);
    h.u8(quint8(header.encoding.encoding));
    h.u8(header.encoding.byteOrderMark);
    h.u8(header.stamp.exists);
    h.u64(header.stamp.device);
    h.u64(header.stamp.inode);
    h.u64(quint64(header.stamp.size));
    h.u64(quint64(header.stamp.modified));
    h.text(header.layoutPath);
    h.u64(quint64(header.time));
    // Written only when true and always last, because readHeader() recognises it by there being
    // bytes left.
    if (header.paragraphSeparators)
        h.u8(1);

    Out s;
    s.u64(quint64(state.time));
    s.u8(state.textChanged);
    s.u8(state.layoutChanged);
    // An unchanged layout is stored as an empty list, whatever keys the state still holds.
    writeKeys(s, state.layoutChanged ? state.layoutKeys : QList<layoutfile::KeyCaption>());
    s.text(state.text);
    if (!state.documentHeader.isEmpty())
        s.text(state.documentHeader);

    return start.bytes + frame(HeaderFrame, h.bytes) + frame(SnapshotFrame, s.bytes);
}

// Positions and lengths count UTF-16 units of the text as it stands after all earlier entries, so
// edits must be appended in the order they were made. Inserting one unit gives a payload of 8 + 8
// + 8 + 4 + 2 = 30 bytes and a frame of 39.
QByteArray encodeEdit(qint64 position, qint64 removed, QStringView inserted, qint64 time)
{
    Out out;
    out.u64(quint64(time));
    out.u64(quint64(position));
    out.u64(quint64(removed));
    out.text(inserted);
    return frame(EditFrame, out.bytes);
}

QByteArray encodeLayout(bool changed, const QList<layoutfile::KeyCaption> &keys, qint64 time)
{
    Out out;
    out.u64(quint64(time));
    out.u8(changed);
    writeKeys(out, changed ? keys : QList<layoutfile::KeyCaption>());
    return frame(LayoutFrame, out.bytes);
}

QByteArray encodeTextChanged(bool changed, qint64 time)
{
    Out out;
    out.u64(quint64(time));
    out.u8(changed);
    return frame(TextChangedFrame, out.bytes);
}

// Works through the start, the header and the snapshot, any of which can end the reading with
// nothing to restore, then applies entries in order until the end or the first one that fails.
Reading read(QByteArrayView bytes)
{
    Reading reading;
    if (bytes.isEmpty())
        return reading;
    // The size test comes first, so first(8) is never asked of fewer than 12 bytes. A file holding
    // just "GLYP" is a damaged start, and one holding "GLYX" is no journal.
    if (bytes.size() < kStartSize || bytes.first(8) != QByteArrayView(kMagic, 8)) {
        // A start cut short by a power cut is still ours when what there is
        // matches; there is nothing in it to restore either way.
        reading.status = QByteArrayView(kMagic, 8).startsWith(bytes.first(qMin<qsizetype>(bytes.size(), 8)))
                             ? Status::DamagedStart
                             : Status::NotJournal;
        return reading;
    }
    In version(bytes.sliced(8, 4));
    // Tested before any frame, since the frames are read by the rules of this version alone.
    if (version.u32() != kVersion) {
        reading.status = Status::WrongVersion;
        return reading;
    }
    qsizetype at = kStartSize;
    const std::optional<Frame> header = frameAt(bytes, at);
    if (!header || header->kind != HeaderFrame || !readHeader(header->payload, reading.header)) {
        reading.status = Status::DamagedStart;
        reading.header = {};
        return reading;
    }
    at += kFrameOverhead + header->payload.size();
    const std::optional<Frame> snapshot = frameAt(bytes, at);
    if (!snapshot || snapshot->kind != SnapshotFrame || !readSnapshot(snapshot->payload, reading.state)) {
        // Nothing half-read is handed on.
        reading.status = Status::DamagedStart;
        reading.header = {};
        reading.state = {};
        return reading;
    }
    at += kFrameOverhead + snapshot->payload.size();
    // From here on the record is usable, even when no entry follows. `wholeBytes` moves on only
    // past frames that were applied, so it marks where the good part ends.
    reading.wholeBytes = at;
    reading.status = Status::Whole;
    while (at < bytes.size()) {
        const std::optional<Frame> entry = frameAt(bytes, at);
        // An entry applies whole or not at all.
        State next = reading.state;
        // An entry after a bad one is not tried: edit positions depend on every edit before them,
        // and a damaged length hides where the next frame begins. With three entries and the
        // second damaged, `entries` ends at 1.
        if (!entry || !applyEntry(*entry, next)) {
            reading.status = Status::DamagedTail;
            break;
        }
        reading.state = std::move(next);
        ++reading.entries;
        at += kFrameOverhead + entry->payload.size();
        reading.wholeBytes = at;
    }
    return reading;
}

// Until the rename, an error leaves the old file untouched and removes the temporary one. After it
// the new file is already in place, so a failure then means that the change may not survive a
// power cut, not that the old record is back.
Result<void> replaceRecord(const QString &path, const QByteArray &bytes, const StepSeam &seam)
{
    const auto step = [&seam](Step s) { return !seam || seam(s); };
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    if (!step(Step::Create))
        return failure(path, EIO);
    // A killed writer may have left a temporary file of the same name (a
    // forked process draws the same numbers): another name then.
    QByteArray temporary;
    Descriptor file(-1);
    for (int attempt = 0; attempt < 8 && file.fd() < 0; ++attempt) {
        temporary = target + kTemporaryInfix + QByteArray::number(::getpid()) + '-'
                    + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        // O_EXCL refuses a name that exists, so another writer's file is never opened or cut. Only
        // that refusal leads to another try, up to eight; other errors end the call.
        file = Descriptor(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (file.fd() < 0 && errno != EEXIST)
            return failure(path, errno);
    }
    if (file.fd() < 0)
        return failure(path, EEXIST);
    // Takes the error by value, so that unlink() changing errno does not alter what is reported.
    const auto abandon = [&temporary](int error) {
        ::unlink(temporary.constData());
        return failure(QFile::decodeName(temporary), error);
    };
    // Whatever the umask: the record holds the user's text.
    if (::fchmod(file.fd(), 0600) != 0)
        return abandon(errno);
    int error = 0;
    if (!step(Step::Write))
        return abandon(ENOSPC);
    if (!fileaccess::writeAll(file.fd(), bytes, error))
        return abandon(error);
    if (!step(Step::Sync))
        return abandon(EIO);
    // The content must be on the disk before the rename; otherwise a power cut could leave the new
    // name on an empty or partial file.
    if (::fsync(file.fd()) != 0)
        return abandon(errno);
    // release() gives up ownership first, so the descriptor is not closed a second time on return.
    // Closing by hand lets its error be seen.
    if (::close(file.release()) != 0)
        return abandon(errno);
    if (!step(Step::Rename))
        return abandon(EIO);
    // Both names are in one folder, so this replaces the old file in a single step.
    if (::rename(temporary.constData(), target.constData()) != 0)
        return abandon(errno);
    // The rename reaches the disk with the folder.
    if (!step(Step::SyncFolder))
        return failure(QFile::decodeName(folder), EIO);
    Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.fd() < 0)
        return failure(QFile::decodeName(folder), errno);
    if (::fsync(directory.fd()) != 0)
        return failure(QFile::decodeName(folder), errno);
    return {};
}

RecordFile::~RecordFile()
{
    close();
}

// May be called repeatedly: the reset to -1 keeps a descriptor number that the system has since
// reused from being closed by mistake.
void RecordFile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

// The previous record is closed before anything else, so after any failure here isOpen() is false
// and append() refuses.
Result<void> RecordFile::start(const QString &path, const QByteArray &bytes, const StepSeam &seam)
{
    close();
    const Result<void> replaced = replaceRecord(path, bytes, seam);
    if (!replaced)
        return replaced;
    // Opened anew by path, because replaceRecord() has closed its own descriptor. O_APPEND puts
    // each write at the file's current end.
    fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ < 0)
        return failure(path, errno);
    size_ = bytes.size();
    return {};
}

Result<void> RecordFile::append(QByteArrayView bytes)
{
    if (fd_ < 0)
        return failure(QString(), EBADF);
    int error = 0;
    if (!fileaccess::writeAll(fd_, bytes, error) || ::fdatasync(fd_) != 0) {
        // An error still at zero is taken from errno now, before the truncation and the close
        // below can overwrite it.
        if (error == 0)
            error = errno;
        // What part of the entry got written is cut off again, so that a
        // later reading ends at the last whole entry either way; the caller
        // starts the record afresh before the next entry.
        if (::ftruncate(fd_, off_t(size_)) == 0)
            ::fdatasync(fd_);
        // Closing makes later appends fail with EBADF until start() is called, so nothing can be
        // added after a possibly torn entry.
        close();
        return failure(QString(), error);
    }
    // Grows only once the bytes are synced, so it is always the length to cut back to.
    size_ += bytes.size();
    return {};
}

} // namespace recoveryjournal
