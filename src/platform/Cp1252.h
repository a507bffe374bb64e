#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

// The single-byte character set of Glyphic's keyboards and files.
// All 256 bytes map to a character and back, so a file read and written
// again keeps every byte; the five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the
// same number.
namespace cp1252 {

// The character that byte `code` stands for.
QChar toUnicode(unsigned char code);

// The byte that stands for `ch`, or nothing when the code page has none.
std::optional<unsigned char> fromUnicode(QChar ch);

// Whole-buffer conversions.
QString decode(const QByteArray &bytes);

// Where an encoding stopped: the offending character and its offset.
struct EncodeFailure {
    qsizetype index = -1;
    QChar character;
};

// Encodes `text`; on a character the code page cannot hold, returns false
// and describes it in `failure` (the output is then incomplete).
bool encode(const QString &text, QByteArray &out, EncodeFailure *failure = nullptr);

} // namespace cp1252
