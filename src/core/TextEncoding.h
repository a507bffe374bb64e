// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Cp1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The two encodings of Glyphic's files, and the rules that pick one when a
// file is read and when a text is written.
//
// Windows-1252 is the default and stays byte for byte what it always was.
// UTF-8 serves every text Windows-1252 cannot hold:
// - a plain text file is UTF-8 when it starts with the byte order mark
//   (EF BB BF), or when its bytes are well-formed UTF-8 holding at least one
//   multi-byte sequence; otherwise Windows-1252;
// - a formatted document (".gtx") and a keyboard layout (".kbgtx") are
//   UTF-8 only after the mark, so their existing files (where C3 A9 is "Ã©")
//   read as they always did;
// - a text that came as UTF-8 is written back as UTF-8, with the mark when
//   it had one; any other text is written in Windows-1252 whenever every
//   character fits, and in UTF-8 only when the user agrees to it, a
//   formatted document or layout then with the mark before its first line.
//
// Line breaks, NUL and the limits follow the same rules in both encodings:
// the readable text ends before the first NUL byte, and every line break is
// written CR LF.
namespace textencoding {

enum class Encoding : quint8 { Windows1252, Utf8 };

// How a file's text is stored.
struct FileEncoding {
    Encoding encoding = Encoding::Windows1252;
    bool byteOrderMark = false; // UTF-8 only
    friend bool operator==(const FileEncoding &, const FileEncoding &) = default;
};
inline constexpr FileEncoding kWindows1252{Encoding::Windows1252, false};
inline constexpr FileEncoding kUtf8{Encoding::Utf8, false};
inline constexpr FileEncoding kUtf8WithMark{Encoding::Utf8, true};

// The UTF-8 byte order mark.
inline constexpr QByteArrayView kByteOrderMark{"\xEF\xBB\xBF", 3};

// Which rule picks the encoding of a file that is read.
enum class FileRule : quint8 {
    PlainText, // the mark, or well-formed UTF-8 with a multi-byte sequence
    MarkOnly,  // formatted documents and keyboard layouts: the mark alone
};

// Where UTF-8 bytes stop being well-formed. Overlong forms, encoded
// surrogates, values beyond U+10FFFF and sequences cut short are not
// well-formed.
struct Utf8Scan {
    qsizetype invalidAt = -1; // offset of the first byte that is not; -1 when all are
    bool multiByte = false;   // a sequence of two or more bytes occurs before that
};
Utf8Scan scanUtf8(QByteArrayView bytes);

// The encoding `readable` (a file's bytes before its first NUL) is read in.
FileEncoding detect(QByteArrayView readable, FileRule rule);

// A file's readable text as the program holds it.
struct ReadText {
    QString text;         // every line break as '\n'; the mark is not part of it
    FileEncoding encoding;
    // Set when the file starts with the mark but its bytes after it are not
    // well-formed UTF-8: the 1-based line of the first bad byte. Such a file
    // is refused as a whole (`text` stays empty): reading it any other way
    // would show a text that saving could not give back byte for byte.
    qsizetype invalidLine = 0;
    bool ok() const { return invalidLine == 0; }
};
ReadText readText(const QByteArray &bytes, FileRule rule);

// The lines of a file read by `rule`, as textlines::splitLines() splits a
// Windows-1252 file: a line break at the very end adds no empty line.
struct ReadLines {
    QStringList lines;
    FileEncoding encoding;
    qsizetype invalidLine = 0; // as in ReadText
    bool ok() const { return invalidLine == 0; }
};
ReadLines readLines(const QByteArray &bytes, FileRule rule);

// Where encoding stopped: the offset of the offending character in the
// text and the whole code point (both units of a surrogate pair). In UTF-8
// only a lone surrogate, which is no character at all, stops it.
using EncodeFailure = cp1252::EncodeFailure;

// Appends `text` to `out` in `encoding`, every line break ('\n', U+2029) as
// CR LF. A line separator (U+2028) is a character of its line like any
// other: UTF-8 writes its own bytes, Windows-1252 cannot hold it. On a
// character the encoding cannot hold, returns false, fills `failure` and
// leaves `out` as it was: no substitute is ever written.
// The mark is not written here: it goes once before a file's first line
// (see fileStart()).
bool appendEncoded(QStringView text, Encoding encoding, QByteArray &out, EncodeFailure *failure = nullptr);

// The same for a text whose every character is written as it is, line
// breaks included (a layout file's single lines).
bool appendEncodedAsIs(QStringView text, Encoding encoding, QByteArray &out, EncodeFailure *failure = nullptr);

// What a file in `encoding` starts with: the mark, or nothing.
QByteArray fileStart(FileEncoding encoding);

// True when Windows-1252 holds every character of `text` (line breaks
// included: they are written CR LF; a line separator, U+2028, is not one).
bool fitsWindows1252(QStringView text);

// The encoding a save writes, and whether the user must agree first.
struct SaveDecision {
    FileEncoding encoding;
    // The text needs UTF-8 but came in Windows-1252 (or is new), so UTF-8 is
    // only offered: the user agrees to it or nothing is written.
    bool askFirst = false;
    friend bool operator==(const SaveDecision &, const SaveDecision &) = default;
};

// How a text is saved.
// - `fits`: whether Windows-1252 holds every character to be written
//   (header included);
// - `came`: the encoding the document or layout came in; Windows-1252 for
//   a new one;
// - `markOnlyFile`: the target is a formatted document or a layout, read
//   back as UTF-8 only after the mark, so UTF-8 there always carries it;
// - `chosen`: an encoding the user picked explicitly ("Save as..." file
//   types); a chosen Windows-1252 that cannot hold the text offers UTF-8.
SaveDecision decideSave(bool fits, FileEncoding came, bool markOnlyFile,
                        std::optional<Encoding> chosen = std::nullopt);

// The encoding's name as the user sees it: "Windows-1252", "UTF-8" or
// "UTF-8 with BOM".
QString displayName(FileEncoding encoding);

} // namespace textencoding
