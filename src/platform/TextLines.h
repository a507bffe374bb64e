#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How Glyphic reads its text files: CR LF, a lone CR and a lone LF each end
// a line, and a NUL byte ends the readable text.
namespace textlines {

// The readable part of `bytes`: everything before the first NUL byte.
QByteArrayView readablePart(const QByteArray &bytes);

// Splits file bytes into decoded lines. A line break at the very end adds
// no empty line; an empty file has no lines.
QStringList splitLines(const QByteArray &bytes);

// The whole file as one text whose line breaks are all '\n'
// (the form the text area holds); a final line break is kept.
QString decodeText(const QByteArray &bytes);

} // namespace textlines
