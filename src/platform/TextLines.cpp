/*
 * Turns the bytes of a text file into text or lines, and finds its longest line. Decoding goes
 * through a Windows-1252 table, and splitLines() builds on decodeText(), so both treat breaks and
 * NUL alike. longestLine() follows the same rules on the raw bytes, without decoding them.
 */
#include "TextLines.h"

#include "Cp1252.h"

#include <array>

namespace textlines {

// A view, not a copy: `bytes` must outlive it and stay unchanged.
QByteArrayView readablePart(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
}

QString decodeText(const QByteArray &bytes)
{
    // The character of every byte, looked up rather than computed: this
    // loop runs over whole documents.
    static const std::array<char16_t, 256> characters = [] {
        std::array<char16_t, 256> table{};
        for (int b = 0; b < 256; ++b)
            table[b] = cp1252::toUnicode(static_cast<unsigned char>(b)).unicode();
        return table;
    }();
    const QByteArrayView src = readablePart(bytes);
    // No byte gives more than one character, so the source's size is enough; "a\r\nb" fills 3 of 4
    // places and the rest is cut off below.
    QString text(src.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *p = reinterpret_cast<const unsigned char *>(src.data());
    const auto *end = p + src.size();
    while (p < end) {
        const unsigned char b = *p++;
        if (b == '\r') {
            if (p < end && *p == '\n')
                ++p;
            *out++ = u'\n';
        } else {
            *out++ = characters[b];
        }
    }
    text.truncate(out - reinterpret_cast<const char16_t *>(text.constData()));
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
        // The first of equally long lines wins; the test for 0 lets an empty first line count.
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
    QString text = decodeText(bytes);
    if (text.isEmpty())
        return {};
    // Only one break is dropped: "a\n\n" gives "a" and an empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

} // namespace textlines
