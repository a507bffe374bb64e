// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutFile.h"

#include "core/DocumentFormat.h"
#include "core/FileKind.h"
#include "core/Cp1252.h"

#include <QHash>

namespace layoutfile {

// Converts a keyboard layout between file lines and its font, size and key captions, and builds
// the names it is saved under. On the way in, readLines turns bytes into lines, and read takes the
// first two by position and passes the rest to parseKeyLine. write puts out the same order again.
// The size stays plain text throughout; appliedSize alone turns it into points.
std::optional<KeyCaption> parseKeyLine(QStringView line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // No push button has an empty name, so "=x" names none.
    if (equals <= 0)
        return std::nullopt;
    return KeyCaption{line.first(equals).toString(), line.sliced(equals + 1).toString()};
}

Layout read(const QStringList &lines)
{
    Layout layout;
    if (!lines.isEmpty())
        layout.fontName = lines.at(0);
    if (lines.size() > 1)
        layout.sizeText = lines.at(1);
    // The last line naming a button wins. Keeping one entry per name means a
    // file repeating a name a million times still sets that caption once.
    QHash<QString, qsizetype> entryOf;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        std::optional<KeyCaption> key = parseKeyLine(lines.at(i));
        if (!key)
            continue;
        // The map holds positions in captions, not pointers, since appending can move the entries.
        const auto found = entryOf.constFind(key->name);
        if (found != entryOf.cend()) {
            layout.captions[*found].caption = std::move(key->caption);
        } else {
            // Must come before the append: the current size is the position the new entry will
            // get, and the append moves the name out of key.
            entryOf.insert(key->name, layout.captions.size());
            layout.captions.append(std::move(*key));
        }
    }
    return layout;
}

AppliedSize appliedSize(const std::optional<QString> &sizeText)
{
    if (sizeText) {
        // A usable size keeps its text as written beside the parsed number.
        if (const std::optional<int> points = documentformat::usablePointSize(*sizeText))
            return {*sizeText, *points};
    }
    return {QString::number(documentformat::kFallbackPointSize), documentformat::kFallbackPointSize};
}

textencoding::ReadLines readLines(const QByteArray &bytes)
{
    return textencoding::readLines(bytes, textencoding::FileRule::MarkOnly);
}

Result<QByteArray, UnencodableLine> write(const QString &fontName, const QString &sizeText,
                                          const QList<KeyCaption> &keys, textencoding::FileEncoding encoding)
{
    QByteArray bytes = textencoding::fileStart(encoding);
    // Only an estimate to save reallocations; longer lines still fit, as the array grows.
    bytes.reserve(fontName.size() + sizeText.size() + keys.size() * 16);
    int lineNumber = 0;
    UnencodableLine failure;
    const auto appendLine = [&](const QString &line) {
        ++lineNumber;
        textencoding::EncodeFailure where;
        if (!textencoding::appendEncodedAsIs(line, encoding.encoding, bytes, &where)) {
            failure = {lineNumber, where.codePoint};
            return false;
        }
        bytes += "\r\n";
        return true;
    };
    // The first failure stops all further lines, so the reported line is the earliest one.
    bool written = appendLine(fontName) && appendLine(sizeText);
    for (qsizetype i = 0; written && i < keys.size(); ++i)
        written = appendLine(keys[i].name + QLatin1Char('=') + keys[i].caption);
    // The bytes gathered so far are dropped, so a caller never gets part of a layout.
    if (!written)
        return Result<QByteArray, UnencodableLine>::failure(failure);
    return bytes;
}

QString proposedFileName(const QString &fontName, const QString &sizeText)
{
    return QStringLiteral("KB_") + fontName + sizeText + kExtension;
}

QString repairedFileName(const QString &name)
{
    return filekind::withExtension(name, kExtension);
}

} // namespace layoutfile
