// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace cp1252 {
namespace {

// The character of every byte. Bytes 0x80..0x9F differ from Latin-1; the
// rest of the code page equals it.
constexpr std::array<char16_t, 256> kCharacters = [] {
    constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = b >= 0x80 && b <= 0x9F ? high[b - 0x80] : char16_t(b);
    return table;
}();

// The 32 characters of bytes 0x80..0x9F with their bytes, in the order of
// the characters, so encoding finds one in five comparisons: text with
// quotation marks, dashes or the euro sign meets them often.
struct HighByte {
    char16_t character;
    unsigned char byte;
};
constexpr std::array<HighByte, 32> kHighBytes = [] {
    std::array<HighByte, 32> pairs{};
    for (int b = 0x80; b <= 0x9F; ++b)
        pairs[b - 0x80] = {kCharacters[b], static_cast<unsigned char>(b)};
    std::sort(pairs.begin(), pairs.end(), [](HighByte a, HighByte b) { return a.character < b.character; });
    return pairs;
}();

// Characters that are their own byte: ASCII and the Latin-1 half.
constexpr bool isOwnByte(char16_t u)
{
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
}

} // namespace

QChar toUnicode(unsigned char code)
{
    return QChar(kCharacters[code]);
}

std::optional<unsigned char> fromUnicode(QChar ch)
{
    const char16_t u = ch.unicode();
    if (isOwnByte(u))
        return static_cast<unsigned char>(u);
    const auto found = std::lower_bound(kHighBytes.begin(), kHighBytes.end(), u,
                                        [](HighByte pair, char16_t c) { return pair.character < c; });
    if (found != kHighBytes.end() && found->character == u)
        return found->byte;
    return std::nullopt;
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char b : bytes)
        *out++ = kCharacters[static_cast<unsigned char>(b)];
    return text;
}

bool encode(QStringView text, QByteArray &out, EncodeFailure *failure)
{
    const qsizetype oldSize = out.size();
    const qsizetype n = text.size();
    out.resize(oldSize + n);
    char *dst = out.data() + oldSize;
    const char16_t *src = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = src[i];
        if (isOwnByte(u)) {
            dst[i] = static_cast<char>(u);
            continue;
        }
        const std::optional<unsigned char> byte = fromUnicode(QChar(u));
        if (!byte) {
            if (failure) {
                char32_t codePoint = u;
                if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
                    codePoint = QChar::surrogateToUcs4(u, src[i + 1]);
                *failure = {i, codePoint};
            }
            out.truncate(oldSize);
            return false;
        }
        dst[i] = static_cast<char>(*byte);
    }
    return true;
}

QList<EncodeFailure> unencodable(QStringView text, bool (*skip)(char32_t))
{
    QList<EncodeFailure> found;
    QSet<char32_t> seen;
    const qsizetype n = text.size();
    const char16_t *src = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = src[i];
        if (isOwnByte(u) || fromUnicode(QChar(u)))
            continue;
        const qsizetype at = i;
        char32_t codePoint = u;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
            codePoint = QChar::surrogateToUcs4(u, src[++i]);
        if ((skip && skip(codePoint)) || seen.contains(codePoint))
            continue;
        seen.insert(codePoint);
        found.append({at, codePoint});
    }
    return found;
}

} // namespace cp1252
