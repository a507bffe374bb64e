// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Result.h"
#include "core/TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The keyboard layout file (".kbgtx"): Windows-1252 text, or UTF-8 after a
// byte order mark when a caption needs it (textencoding), every line ended
// by CR LF,
//
//   <font name>
//   <size, as the size field shows it>
//   tchA=<caption>
//   ...                 one line per layout key, in the window's key order
//   Button52=<caption>
//
// A caption is stored exactly as the key holds it, so the ampersand key's
// line reads "Button10=&&" and the "=" key's line "Button21==".
namespace layoutfile {

inline constexpr QLatin1StringView kExtension{".kbgtx"};

// A layout file is 83 short lines, a few kilobytes; a file larger than this
// is no layout, and reading it would only hold the window up.
inline constexpr qint64 kMaxFileBytes = qint64(1) << 20;

// One key line: the name of a push button and the caption it gets.
struct KeyCaption {
    QString name;
    QString caption;
    friend bool operator==(const KeyCaption &, const KeyCaption &) = default;
};

// What a layout file says.
struct Layout {
    std::optional<QString> fontName; // line 1; none in an empty file
    std::optional<QString> sizeText; // line 2; none in a file of fewer lines
    // From line 3 on: every button a line names, with the caption of the
    // last line that names it, in the order the names first appear.
    QList<KeyCaption> captions;
};

// A key line is split at its first "=": the name before it, the caption
// (possibly empty, possibly holding more "=") after it. A line without "="
// or with nothing before it names no button.
std::optional<KeyCaption> parseKeyLine(QStringView line);

// Reads the lines of a layout file. Line 1 is always the font name and
// line 2 the size, whatever they hold; every later line is a key line.
// Names are kept exactly, case included: whether a name belongs to a button
// is for the window to say.
Layout read(const QStringList &lines);

// The size a layout applies to the size field and the text: the size line
// when it holds a usable point size (as a formatted document's header
// would), else "12" and 12, also when the file has no size line. The size
// field's own bounds (6 to 72) do not apply here.
struct AppliedSize {
    QString text;
    int points = 12;
    friend bool operator==(const AppliedSize &, const AppliedSize &) = default;
};
AppliedSize appliedSize(const std::optional<QString> &sizeText);

// Where encoding stopped: the 1-based line of the file whose text holds a
// character that the encoding cannot store, and that character.
struct UnencodableLine {
    int line = 0;
    char32_t codePoint = 0;
};

// The bytes of a layout file with this font, size and keys (in the order
// given), each line ended by CR LF, in Windows-1252 unless told otherwise;
// UTF-8 with the mark goes before the first line. When a character cannot
// be stored, gives the line that holds it: a substitute is never written.
Result<QByteArray, UnencodableLine> write(const QString &fontName, const QString &sizeText,
                                          const QList<KeyCaption> &keys,
                                          textencoding::FileEncoding encoding = textencoding::kWindows1252);

// The lines of a layout file's bytes: Windows-1252, or UTF-8 after the
// mark (refused as a whole when the bytes after the mark are no UTF-8).
textencoding::ReadLines readLines(const QByteArray &bytes);

// The name the save dialog proposes when no layout file is known:
// "KB_" + font name + size text + ".kbgtx", without separators.
QString proposedFileName(const QString &fontName, const QString &sizeText);

// The name a layout is saved under: a name without extension gets
// ".kbgtx", a name ending in a lone "." gets "kbgtx"; any other extension
// stays as chosen.
QString repairedFileName(const QString &name);

} // namespace layoutfile
