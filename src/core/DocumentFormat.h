// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Cp1252.h"
#include "core/TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The formatted document format: a five-line header above the text,
//
//   [VANTIS]
//   Police=<font name>
//   TaillePol=<size as shown by the size field>
//   Alignement=<direction: 0 left to right, 1 right to left, -1 none>
//   [TXT]
//   <the text>
//
// and the rules for reading it back. Keys and markers are case-sensitive.
//
// Texts handled here separate their lines with '\n'; the text area's own
// separators (U+2029 between paragraphs, U+2028 inside one) count as line
// breaks too when the header is read and lines are numbered, so the
// functions work on the text area's raw text as well. Written to a file, a
// U+2028 is a character of its line (see appendEncoded()).
namespace documentformat {

inline constexpr QLatin1StringView kDocumentMarker{"[VANTIS]"};
inline constexpr QLatin1StringView kTextMarker{"[TXT]"};
inline constexpr QLatin1StringView kFontKey{"Police="};
inline constexpr QLatin1StringView kSizeKey{"TaillePol="};
inline constexpr QLatin1StringView kDirectionKey{"Alignement="};

// Largest point size a document may ask for. Anything bigger (or below 1)
// is no usable size: it would make every glyph larger than any screen and
// the text area unusable.
inline constexpr int kMaxPointSize = 1638;
// Documents beyond these sizes load only after a question: their bytes of
// text (those before the first NUL byte), and their longest line, in
// characters. Measured on the text area: a 32 MB document of prose lines
// loads in about three seconds (shown piece by piece) and takes under
// 500 MB of memory; 50 MB take twice as long, 100 MB five times. A line of
// 100,000 characters is drawn right up to 72 points and takes a key click in
// about a tenth of a second; a line of a million characters takes seconds
// to draw and to take each click.
inline constexpr qint64 kComfortableDocumentBytes = qint64(32) << 20;
inline constexpr qsizetype kComfortableLineLength = 100000;
// The largest document the text area loads at all: 256 MB of text take
// minutes and several gigabytes of memory once shown.
inline constexpr qint64 kMaxDocumentBytes = qint64(256) << 20;

// The size a document gets when its header names no usable size.
inline constexpr int kFallbackPointSize = 12;

// True for the characters that end a line of a text.
constexpr bool isLineBreak(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The five header lines for these values, each followed by '\n'.
QString headerLines(const QString &fontName, const QString &sizeText, int directionIndex);

// Over all lines of `text`: 1 for each line equal to "[TXT]", 1 for each
// line containing "Police=", 1 for each containing "TaillePol=" and 1 for
// each containing "Alignement=" (a line can count more than once). Counting
// stops as soon as the count exceeds `stopAbove`, since callers only need
// to know whether it is exactly 4.
int headerLineCount(QStringView text, int stopAbove = 1 << 30);

struct HeaderValues {
    QString font;
    QString size;
    QString direction;
    bool operator==(const HeaderValues &) const = default;
};

// Reads the lines from the first up to (not including) the first line equal
// to "[TXT]", or to the end of the text when there is none. The value of a
// line is what follows its first "="; a later line overrides an earlier one.
HeaderValues readHeader(QStringView text);

// How many characters at the start of `text` form a document header to take
// off: when the first line is "[VANTIS]", the lines down to and including
// the first line equal to "[TXT]", with that line's break. Zero when the
// first line is something else, and also when no line equals "[TXT]": the
// text then has no header end, and nothing of it is taken away.
qsizetype strippedLength(QStringView text);

// A decimal integer, optionally signed and surrounded by spaces. Values
// beyond the range of qint64 saturate, so "999999999999999999999" still
// reads as a (very large) integer.
std::optional<qint64> parseDecimal(QStringView text);

// The point size a header's size text gives: the integer it holds when that
// is a usable size (1 .. kMaxPointSize), otherwise nothing.
std::optional<int> usablePointSize(QStringView sizeText);

// The direction entry a header's direction text selects: a d above 1
// selects entry 1, a d below -1 counts as -1 (no entry); text that is no
// integer selects entry 0.
int directionEntry(QStringView directionText);

// "Save as..." name repair (filekind::withExtension): no extension gets
// ".gtx", a bare "." gets "gtx".
QString repairedFileName(const QString &name);

// A text held in parts, one after the other with a line break between two
// parts (the text area's copy of its text is kept that way); the views stay
// valid while their owner lives.
using TextParts = QList<QStringView>;

// Appends the text of `parts` to `out` in `encoding`, every line break
// (the breaks between the parts, and '\n' and U+2029 inside them) as CR LF.
// A line separator (U+2028) inside a part is written as the character it
// is: UTF-8 holds it, Windows-1252 does not. On a character the encoding
// cannot hold (in UTF-8 only a lone surrogate), returns false,
// fills `failure` (its offset counted in the whole text, each break between
// parts one character) and leaves `out` as it was. One pass over the text,
// whatever its size.
bool appendEncoded(const TextParts &parts, textencoding::Encoding encoding, QByteArray &out,
                   cp1252::EncodeFailure *failure = nullptr);
// The same in Windows-1252.
bool appendEncoded(const TextParts &parts, QByteArray &out, cp1252::EncodeFailure *failure = nullptr);
// The same for a text in one part.
bool appendEncoded(QStringView text, QByteArray &out, cp1252::EncodeFailure *failure = nullptr);

// Every distinct character of the text of `parts` Windows-1252 cannot hold,
// in the order they first appear, each with the offset of its first
// appearance in the whole text; line breaks are held (written CR LF), a
// line separator (U+2028) is not. Read
// in place: the text is never joined.
QList<cp1252::EncodeFailure> unencodable(const TextParts &parts);

// The 1-based numbers of the lines that hold offsets of a text, asked in
// increasing order: each character is read once however many are asked.
// The text may be held in parts (each break between two parts one line
// break, one character).
class LineCounter
{
public:
    explicit LineCounter(QStringView text)
        : parts_{text}
    {
    }
    explicit LineCounter(const TextParts &parts)
        : parts_(parts)
    {
    }
    // The line of `index`; `index` is never below the one asked before.
    qsizetype lineAt(qsizetype index);

private:
    TextParts parts_;
    qsizetype part_ = 0;      // the part being counted
    qsizetype partStart_ = 0; // its offset in the whole text
    qsizetype counted_ = 0;   // offset in the whole text counted up to
    qsizetype line_ = 1;
};

// The 1-based number of the line of `text` that holds offset `index`.
qsizetype lineNumberAt(QStringView text, qsizetype index);

// How a character that stops a save is named in messages: "→" (U+2192);
// one that cannot be shown on its own (a control character, a line or
// paragraph separator) by its code alone: U+2028.
QString describeCharacter(char32_t codePoint);

} // namespace documentformat
