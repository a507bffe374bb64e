// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The single-byte character set of Glyphic's keyboards and files, and the
// one codec that reads and writes them.
// All 256 bytes map to a character and back, so a file read and written
// again keeps every byte; the five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the
// same number.
namespace cp1252 {

// The character that byte `code` stands for.
QChar toUnicode(unsigned char code);

// The byte that stands for `ch`, or nothing when the code page has none.
std::optional<unsigned char> fromUnicode(QChar ch);

// Every byte as its character; nothing else changes (line ends, NUL).
QString decode(QByteArrayView bytes);

// Where an encoding stopped: the offset of the offending character in the
// text, and that character as a whole code point (even when it takes two
// UTF-16 units).
struct EncodeFailure {
    qsizetype index = -1;
    char32_t codePoint = 0;
};

// Appends `text` to `out`, one byte per character. On a character the code
// page cannot hold, returns false, describes it in `failure` and leaves
// `out` as it was: no character is ever written as a substitute.
bool encode(QStringView text, QByteArray &out, EncodeFailure *failure = nullptr);

// The same, every line break ('\n', U+2029) written as CR LF: a file's
// lines. A line separator (U+2028) is no line break here but a character
// the code page cannot hold. One pass at memory speed: runs of ASCII are taken many
// characters at a time, the rest by table.
bool encodeLines(QStringView text, QByteArray &out, EncodeFailure *failure = nullptr);

// The offset of the first character of `text` at or after `from` the code
// page cannot hold, line breaks ('\n', U+2029) counting as held;
// -1 when there is none.
qsizetype firstUnencodableLine(QStringView text, qsizetype from = 0);

// Every distinct character of `text` the code page cannot hold, in the
// order they first appear, each with the offset of its first appearance.
// Characters for which `skip` returns true are left out (a caller's own
// line breaks, say).
QList<EncodeFailure> unencodable(QStringView text, bool (*skip)(char32_t) = nullptr);

} // namespace cp1252
