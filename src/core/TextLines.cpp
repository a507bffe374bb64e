// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"

#include "Cp1252.h"

namespace textlines {

// Turns a file's bytes into text with '\n' line breaks and cuts that into lines. splitLines() goes
// through decodeText(), which stops at the first NUL, decodes Windows-1252 and unifies the breaks,
// then linesOf() cuts. longestLine() walks the raw bytes instead, so its NUL and line break rules
// must stay in step with the others.
QByteArrayView readablePart(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
}

QString decodeText(const QByteArray &bytes)
{
    return withNewlines(cp1252::decode(readablePart(bytes)));
}

QString withNewlines(QString text)
{
    // CR LF and a lone CR become '\n', in place: the text only shrinks.
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    const char16_t *p = begin;
    const char16_t *const end = begin + text.size();
    // Writing cannot overtake reading: each step consumes one or two characters and writes one, so
    // "a\r\nb" goes from 4 to 3.
    char16_t *out = begin;
    while (p < end) {
        const char16_t c = *p++;
        if (c == u'\r') {
            if (p < end && *p == u'\n')
                ++p;
            *out++ = u'\n';
        } else {
            *out++ = c;
        }
    }
    text.truncate(out - begin);
    return text;
}

LongestLine longestLine(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    LongestLine longest;
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    qsizetype number = 0;
    while (p < end) {
        ++number;
        const char *start = p;
        while (p < end && *p != '\r' && *p != '\n')
            ++p;
        // The strict comparison keeps the first of equally long lines; the number test lets an
        // empty first line count.
        if (p - start > longest.length || longest.number == 0)
            longest = {p - start, number};
        // CR LF, a lone CR or a lone LF ends the line.
        if (p < end && *p++ == '\r' && p < end && *p == '\n')
            ++p;
    }
    return longest;
}

QStringList splitLines(const QByteArray &bytes)
{
    return linesOf(decodeText(bytes));
}

QStringList linesOf(QString text)
{
    if (text.isEmpty())
        return {};
    // Only one break is dropped: "a\n\n" still gives "a" and an empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

} // namespace textlines
