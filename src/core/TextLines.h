// SPDX-License-Identifier: GPL-3.0-or-later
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

struct LongestLine {
    qsizetype length = 0; // in characters (one byte each), its line break not counted
    qsizetype number = 0; // 1 for the first line; 0 for an empty file
};
// The longest line of the readable part of `bytes` (the first of them when
// several are as long), with the line breaks splitLines() knows.
LongestLine longestLine(QByteArrayView bytes);

// The whole file as one text whose line breaks are all '\n'
// (the form the text area holds); a final line break is kept.
QString decodeText(const QByteArray &bytes);

// `text` with every CR LF and lone CR made '\n'.
QString withNewlines(QString text);

// `text` cut into lines at '\n'; a line break at the very end adds no
// empty line, and an empty text has no lines.
QStringList linesOf(QString text);

} // namespace textlines
