// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What a character is, for the people who pick it: its Unicode name and
// code point, its Windows-1252 byte and the ways of typing it in other
// programs. Names come from ICU's character database, so every
// character of the keyboards has one, including those that draw nothing
// (the space, the no-break space, the soft hyphen) and the five bytes
// Windows-1252 leaves unassigned.
namespace characterinfo {

// ICU's name of `codePoint` ("LATIN SMALL LETTER E WITH ACUTE"), its
// corrected name where Unicode corrected one, and for a character without
// a name (the control characters) ICU's label for it ("<control-0081>").
// Empty only for a value that is not a code point.
QString unicodeName(char32_t codePoint);

// What a character map shows for a character that draws nothing but blank
// space or nothing at all (spaces, separators, control and format
// characters, variation selectors): a short abbreviation for a dotted box,
// "NBSP", "ZWJ", "EMSP", "VS16". Unicode's own (its name aliases of type
// abbreviation), else the one its code charts draw in the box, else the
// initials of the name. Empty for a character that shows a glyph.
QString blankSign(char32_t codePoint);

// "U+00E9": at least four upper-case hexadecimal digits.
QString codePointText(char32_t codePoint);

struct Description {
    char32_t codePoint = 0;
    QString name;
    // The Windows-1252 byte of the character, if the code page holds it.
    std::optional<unsigned char> byte;
    // One of the five bytes the code page assigns no character to; they
    // stand for the control characters of the same number.
    bool unassignedByte = false;
};

Description describe(char32_t codePoint);

// The character a key with `caption` inserts: its first character (a
// doubled "&" shows and inserts one "&"), or nothing for an empty caption.
std::optional<char32_t> insertedBy(QStringView caption);

// "233 (0xE9)".
QString byteText(unsigned char byte);

// "Alt+0233": how the byte is typed in Windows programs.
QString altCode(unsigned char byte);

// The ways of typing the character in other programs, one line each,
// labelled by where they work: Ctrl+Shift+U and the hexadecimal code point
// in GTK applications and under IBus, and for a character of the code page
// the Alt code on Windows.
QStringList typingLines(const Description &description);

// The facts below the name, one per line: the code point, the byte (or, for
// a character outside the code page, a line saying so), then the ways of
// typing it (typingLines).
QStringList detailLines(const Description &description);

// The same facts as one sentence, for a screen reader.
QString spokenDetails(const Description &description);

} // namespace characterinfo
