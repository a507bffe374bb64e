// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileAccess.h"
#include "core/LayoutFile.h"
#include "core/Result.h"
#include "core/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

// The recovery journal: what a running program keeps of its unsaved text
// and keyboard layout, so that a kill, a crash or a power cut loses at most
// the last moment of typing. Each record stands alone: a header naming the
// document, then a full snapshot of the text, then edit entries appended as
// the user types. Every part is framed with its length and a CRC-32, so a
// record cut short by a power cut, or with a bit flipped on the disk, is
// read up to its last whole entry and no further; nothing in it is ever a
// difference against the file on disk, which may have changed meanwhile.
//
// The frames, after the 12-byte start ("GLYPHJRN" and the format version,
// little-endian): one byte of kind, four of payload length, the payload,
// four of CRC-32 over the kind, the length and the payload. Numbers are
// little-endian; a text is its count of UTF-16 units and the units.
//
// The snapshot's last field, a formatted document's header, and the
// header's last, whether the file held paragraph separators, were added
// within version 1 and are written only when they say something: a record
// without them (most records, and earlier ones) reads as before.
namespace recoveryjournal {

inline constexpr quint32 kVersion = 1;
inline constexpr char kMagic[] = "GLYPHJRN";
inline constexpr qsizetype kStartSize = 12;
// Each record is "<id>.journal" in the recovery folder, beside
// "<id>.lock", which the instance that writes it holds for its whole life.
inline constexpr char kRecordSuffix[] = ".journal";
inline constexpr char kLockSuffix[] = ".lock";
// A record being replaced is first written as "<id>.journal.tmp-<pid>-…";
// one that a killed program left is removed with its record.
inline constexpr char kTemporaryInfix[] = ".tmp-";
// A record left behind that cannot be read (its start damaged, or of
// another format version) is kept, unchanged, as "<id>.unreadable": no
// longer a record, so it is reported once and never removed.
inline constexpr char kUnreadableSuffix[] = ".unreadable";

// The standard CRC-32 (as zlib and PNG compute it).
quint32 crc32(QByteArrayView bytes, quint32 crc = 0);

// What the record is about, written once at its start.
struct Header {
    QString documentPath;      // empty for a new text
    bool formatted = false;    // a formatted document (header above its text)
    textencoding::FileEncoding encoding;
    fileaccess::FileStamp stamp; // the document's file when it was loaded or saved
    QString layoutPath;        // the keyboard layout's file, empty when none
    qint64 time = 0;           // when the record was started, ms since the epoch
    // The document's file holds paragraph separators (U+2029), which the
    // text holds as line breaks.
    bool paragraphSeparators = false;
    friend bool operator==(const Header &, const Header &) = default;
};

// The work the record holds.
struct State {
    QString text;              // lines separated by '\n'
    bool textChanged = false;  // the text differs from the document's file
    bool layoutChanged = false;
    QList<layoutfile::KeyCaption> layoutKeys; // when layoutChanged: every layout key's caption
    // A formatted document's header lines (its font, size and direction) as
    // a save writes them; empty for any other text.
    QString documentHeader;
    qint64 time = 0;           // of the last entry, ms since the epoch
    friend bool operator==(const State &, const State &) = default;
};

// A record's bytes: the start, the header and the snapshot; entries follow.
QByteArray encodeRecord(const Header &header, const State &state);
// An edit: `removed` characters at `position` replaced with `inserted`.
QByteArray encodeEdit(qint64 position, qint64 removed, QStringView inserted, qint64 time);
// The layout as it is now (changed or no longer changed).
QByteArray encodeLayout(bool changed, const QList<layoutfile::KeyCaption> &keys, qint64 time);
// Whether the text now differs from the document's file.
QByteArray encodeTextChanged(bool changed, qint64 time);

enum class Status {
    Whole,        // every byte read
    DamagedTail,  // restored up to the last whole entry; what follows is cut short or damaged
    Empty,        // no bytes at all
    NotJournal,   // not a record of this program
    WrongVersion, // a record of another format version
    DamagedStart, // the header or the snapshot is damaged: nothing to restore
};

struct Reading {
    Status status = Status::Empty;
    Header header;
    State state;
    qsizetype entries = 0;    // entries applied after the snapshot
    qsizetype wholeBytes = 0; // the length up to the end of the last whole frame
    // Something can be restored from it.
    bool usable() const { return status == Status::Whole || status == Status::DamagedTail; }
};

// Reads a record, never trusting a length or a position it holds: a frame
// that goes past the end, fails its checksum or makes no sense (an edit
// outside the text) ends the reading there.
Reading read(QByteArrayView bytes);

// The steps of replacing a record, for a test that fails or stops at each.
enum class Step { Create, Write, Sync, Rename, SyncFolder };
// Called before each step; false makes the step fail as the system would.
using StepSeam = std::function<bool(Step)>;

// Replaces the file at `path` with `bytes` so that a kill or a power cut at
// any moment leaves the old file or the new one whole: a temporary file
// beside it (the owner's alone), fsync, rename, fsync of the folder. Every
// error is checked and the temporary file removed after one.
Result<void> replaceRecord(const QString &path, const QByteArray &bytes, const StepSeam &seam = {});


// An open record that entries are appended to.
class RecordFile
{
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Replaces the record at `path` with `bytes` (see replaceRecord) and
    // keeps it open for appends.
    Result<void> start(const QString &path, const QByteArray &bytes, const StepSeam &seam = {});
    // Appends `bytes` and waits until they are on the disk (fdatasync). A
    // failed append is cut off again, so that the record stays whole up to
    // its last good entry; the record must then be started again.
    Result<void> append(QByteArrayView bytes);
    bool isOpen() const { return fd_ >= 0; }
    qint64 size() const { return size_; }
    void close();

private:
    int fd_ = -1;
    qint64 size_ = 0;
};

} // namespace recoveryjournal
