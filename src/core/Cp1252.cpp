// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The byte of every character from U+0080 up to the last of the code page
// (U+2122), 0 where it has none: a save looks up each non-ASCII character
// once, without a search.
constexpr char16_t kTableStart = 0x80;
constexpr char16_t kTableEnd = 0x2200;
constexpr std::array<unsigned char, kTableEnd - kTableStart> kBytes = [] {
    std::array<unsigned char, kTableEnd - kTableStart> bytes{};
    for (int b = 0x80; b < 256; ++b)
        bytes[kCharacters[b] - kTableStart] = static_cast<unsigned char>(b);
    return bytes;
}();

// The line breaks of a file's lines: '\n' and the text area's paragraph
// separator. A line separator (U+2028) stays inside its line, and the code
// page has no byte for it.
constexpr bool isLineBreak(char16_t u)
{
    return u == u'\n' || u == 0x2029;
}

// The byte of `u` (not ASCII), or 0 when the code page has none.
inline unsigned char byteOf(char16_t u)
{
    return u >= kTableStart && u < kTableEnd ? kBytes[u - kTableStart] : 0;
}

// The 8 units from `src` as bytes, written to `dst` (room for 8), right for
// every unit that is its own byte; returns two bits per unit, lowest first,
// set for each that is not (0x80..0x9F, and from 0x100 on; with
// `newlineToo`, '\n' as well), whose bytes the caller writes.
template <bool newlineToo>
inline unsigned otherUnits8(const char16_t *src, char *dst)
{
#if defined(__SSE2__)
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
    const __m128i low = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(short(0xFF00))), _mm_setzero_si128());
    __m128i other = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(short(0xFFE0))), _mm_set1_epi16(0x80));
    if constexpr (newlineToo)
        other = _mm_or_si128(other, _mm_cmpeq_epi16(units, _mm_set1_epi16('\n')));
    const __m128i own = _mm_andnot_si128(other, low);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(dst), _mm_packus_epi16(units, units));
    return ~unsigned(_mm_movemask_epi8(own)) & 0xFFFFu;
#else
    unsigned other = 0;
    for (int k = 0; k < 8; ++k) {
        dst[k] = static_cast<char>(src[k]);
        if (!isOwnByte(src[k]) || (newlineToo && src[k] == u'\n'))
            other |= 3u << (2 * k);
    }
    return other;
#endif
}

// Writes the byte of each unit `other` names (as otherUnits8() gives it) to
// `dst`; false, at the first one the code page has no single byte for.
inline bool writeOtherUnits(const char16_t *src, char *dst, unsigned other, int *stop = nullptr)
{
    while (other != 0) {
        const int lane = std::countr_zero(other) / 2;
        other &= ~(3u << (2 * lane));
        const unsigned char byte = byteOf(src[lane]);
        if (!byte) {
            if (stop)
                *stop = lane;
            return false;
        }
        dst[lane] = static_cast<char>(byte);
    }
    return true;
}

// What a file's line holds for each unit up to the last character of the
// code page, and for every unit beyond it (the last entry): its bytes (the
// low 16 bits, the first byte lowest) and how many of them there are (the
// bits above): two for a line break (CR LF), one for a character of the
// code page, none for one it cannot hold. Taken without a branch, so a text
// whose every few characters need the table encodes at the speed of one
// that needs none; made on the first save.
const quint32 *lineCodes()
{
    static const std::array<quint32, kTableEnd + 1> codes = [] {
        std::array<quint32, kTableEnd + 1> table{};
        for (int u = 0; u < kTableEnd; ++u) {
            const char16_t c = char16_t(u);
            if (isLineBreak(c))
                table[u] = (2u << 16) | ('\n' << 8) | '\r';
            else if (isOwnByte(c))
                table[u] = (1u << 16) | u;
            else if (const unsigned char byte = byteOf(c))
                table[u] = (1u << 16) | byte;
        }
        return table;
    }();
    return codes.data();
}

inline quint32 lineCode(const quint32 *codes, char16_t u)
{
    return codes[u < kTableEnd ? u : kTableEnd];
}

constexpr qsizetype kChunk = 64 * 1024;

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
    const auto fail = [&](qsizetype at) {
        if (failure) {
            const char16_t u = src[at];
            char32_t codePoint = u;
            if (QChar::isHighSurrogate(u) && at + 1 < n && QChar::isLowSurrogate(src[at + 1]))
                codePoint = QChar::surrogateToUcs4(u, src[at + 1]);
            *failure = {at, codePoint};
        }
        out.truncate(oldSize);
        return false;
    };
    qsizetype i = 0;
    // Eight at a time, as they are, then the few that are not their own
    // byte by the table, first to last: the first one the code page cannot
    // hold is the text's first.
    for (; i + 8 <= n; i += 8) {
        int stop = 0;
        if (!writeOtherUnits(src + i, dst + i, otherUnits8<false>(src + i, dst + i), &stop))
            return fail(i + stop);
    }
    for (; i < n; ++i) {
        const char16_t u = src[i];
        if (isOwnByte(u))
            dst[i] = static_cast<char>(u);
        else if (const unsigned char byte = byteOf(u))
            dst[i] = static_cast<char>(byte);
        else
            return fail(i);
    }
    return true;
}

bool encodeLines(QStringView text, QByteArray &out, EncodeFailure *failure)
{
    const qsizetype oldSize = out.size();
    const qsizetype n = text.size();
    const char16_t *src = text.utf16();
    const quint32 *codes = lineCodes();
    qsizetype i = 0;
    while (i < n) {
        // A chunk at a time into room made ahead: a line break takes two
        // bytes, any other character one (two are always stored).
        const qsizetype end = std::min(n, i + kChunk);
        const qsizetype at = out.size();
        const qsizetype room = 2 * (end - i) + 8;
        if (out.capacity() - at < room)
            out.reserve(std::max(at + room, 2 * out.capacity()));
        out.resize(at + room);
        char *const start = out.data() + at;
        char *dst = start;
        // Eight units at a time: as they are when each is its own byte,
        // otherwise each by the table.
        bool held = true;
        const qsizetype blockStart = i;
        for (; held && i + 8 <= end; i += 8) {
            // A line break (two bytes) or a character the code page cannot
            // hold sends the eight by the table.
            if (writeOtherUnits(src + i, dst, otherUnits8<true>(src + i, dst))) {
                dst += 8;
                continue;
            }
            quint32 fewest = 1u << 16;
            for (int k = 0; k < 8; ++k) {
                const quint32 code = lineCode(codes, src[i + k]);
                std::memcpy(dst, &code, 2);
                dst += code >> 16;
                fewest = std::min(fewest, code);
            }
            held = fewest >= (1u << 16);
        }
        for (; held && i < end; ++i) {
            const quint32 code = lineCode(codes, src[i]);
            std::memcpy(dst, &code, 2);
            dst += code >> 16;
            held = code >= (1u << 16);
        }
        if (!held) {
            // The first character the table has no bytes for.
            qsizetype bad = std::max(blockStart, i - 8);
            while (lineCode(codes, src[bad]) >= (1u << 16))
                ++bad;
            if (failure) {
                const char16_t u = src[bad];
                char32_t codePoint = u;
                if (QChar::isHighSurrogate(u) && bad + 1 < n && QChar::isLowSurrogate(src[bad + 1]))
                    codePoint = QChar::surrogateToUcs4(u, src[bad + 1]);
                *failure = {bad, codePoint};
            }
            out.truncate(oldSize);
            return false;
        }
        out.truncate(at + (dst - start));
    }
    return true;
}

qsizetype firstUnencodableLine(QStringView text, qsizetype from)
{
    const qsizetype n = text.size();
    const char16_t *src = text.utf16();
    const quint32 *codes = lineCodes();
    char scratch[8];
    qsizetype i = from;
    for (; i + 8 <= n; i += 8) {
        if (otherUnits8<true>(src + i, scratch) == 0)
            continue;
        for (int k = 0; k < 8; ++k) {
            if (lineCode(codes, src[i + k]) < (1u << 16))
                return i + k;
        }
    }
    for (; i < n; ++i) {
        if (lineCode(codes, src[i]) < (1u << 16))
            return i;
    }
    return -1;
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
