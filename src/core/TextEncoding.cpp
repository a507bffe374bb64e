// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include "core/TextLines.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace textencoding {
namespace {

// The line breaks of a text: '\n' and the paragraph separator the text
// area puts between its lines. A line separator (U+2028) is no line end
// here: the text area holds it inside a line, and writing it as CR LF would
// read back as another character.
constexpr bool isLineBreak(char16_t u)
{
    return u == u'\n' || u == 0x2029;
}

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The 1-based line of `bytes` that holds offset `at`, with CR LF, a lone CR
// and a lone LF as line ends.
qsizetype lineAt(QByteArrayView bytes, qsizetype at)
{
    qsizetype line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// How many of the 8 units from `src` are ASCII other than '\n', from the
// start, written to `dst` (which has room for 8 bytes).
inline int asciiRun8(const char16_t *src, char *dst)
{
    quint64 a;
    quint64 b;
    std::memcpy(&a, src, 8);
    std::memcpy(&b, src + 4, 8);
    if (((a | b) & 0xFF80FF80FF80FF80ull) == 0) {
        // No unit is '\n' when no 16-bit lane of x ^ 0x000A... is zero.
        constexpr quint64 kOnes = 0x0001000100010001ull;
        constexpr quint64 kHigh = 0x8000800080008000ull;
        constexpr quint64 kNewlines = 0x000A000A000A000Aull;
        const quint64 xa = a ^ kNewlines;
        const quint64 xb = b ^ kNewlines;
        if ((((xa - kOnes) & ~xa) | ((xb - kOnes) & ~xb)) & kHigh) {
            int k = 0;
            while (src[k] != u'\n')
                dst[k] = char(src[k]), ++k;
            return k;
        }
        for (int k = 0; k < 8; ++k)
            dst[k] = char(src[k]);
        return 8;
    }
    int k = 0;
    while (k < 8 && src[k] < 0x80 && src[k] != u'\n')
        dst[k] = char(src[k]), ++k;
    return k;
}

// Appends the UTF-8 bytes of `text`; with `crlf`, every line break
// ('\n', U+2029) as CR LF, otherwise every character as it is. A
// lone surrogate stops it; `out` is then as it was. One pass: runs of ASCII
// are taken eight characters at a time.
bool appendUtf8(QStringView text, bool crlf, QByteArray &out, EncodeFailure *failure)
{
    constexpr qsizetype kChunk = 64 * 1024;
    const qsizetype oldSize = out.size();
    const qsizetype n = text.size();
    const char16_t *src = text.utf16();
    qsizetype i = 0;
    while (i < n) {
        // At most three bytes for each unit (a pair's four bytes take two),
        // one more for a pair cut at the chunk's end.
        const qsizetype end = std::min(n, i + kChunk);
        const qsizetype at = out.size();
        const qsizetype room = 3 * (end - i) + 4;
        if (out.capacity() - at < room)
            out.reserve(std::max(at + room, 2 * out.capacity()));
        out.resize(at + room);
        char *const start = out.data() + at;
        char *dst = start;
        while (i < end) {
            if (i + 8 <= end) {
                const int plain = asciiRun8(src + i, dst);
                dst += plain;
                i += plain;
                if (plain == 8)
                    continue;
            }
            const char16_t u = src[i];
            if (crlf && isLineBreak(u)) {
                *dst++ = '\r';
                *dst++ = '\n';
            } else if (u < 0x80) {
                *dst++ = char(u);
            } else if (u < 0x800) {
                *dst++ = char(0xC0 | (u >> 6));
                *dst++ = char(0x80 | (u & 0x3F));
            } else if (QChar::isSurrogate(u)) {
                if (!QChar::isHighSurrogate(u) || i + 1 >= n || !QChar::isLowSurrogate(src[i + 1])) {
                    if (failure)
                        *failure = {i, u};
                    out.truncate(oldSize);
                    return false;
                }
                const char32_t c = QChar::surrogateToUcs4(u, src[++i]);
                *dst++ = char(0xF0 | (c >> 18));
                *dst++ = char(0x80 | ((c >> 12) & 0x3F));
                *dst++ = char(0x80 | ((c >> 6) & 0x3F));
                *dst++ = char(0x80 | (c & 0x3F));
            } else {
                *dst++ = char(0xE0 | (u >> 12));
                *dst++ = char(0x80 | ((u >> 6) & 0x3F));
                *dst++ = char(0x80 | (u & 0x3F));
            }
            ++i;
        }
        out.truncate(at + (dst - start));
    }
    return true;
}

} // namespace

Utf8Scan scanUtf8(QByteArrayView bytes)
{
    Utf8Scan scan;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Plain ASCII, eight bytes at a time.
        if (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length and the range of the second byte,
        // which rules out overlong forms, surrogates and values beyond
        // U+10FFFF.
        qsizetype length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            scan.invalidAt = i;
            return scan;
        }
        if (i + 1 >= n || p[i + 1] < low || p[i + 1] > high) {
            scan.invalidAt = i;
            return scan;
        }
        for (qsizetype k = 2; k < length; ++k) {
            if (i + k >= n || !isContinuation(p[i + k])) {
                scan.invalidAt = i;
                return scan;
            }
        }
        scan.multiByte = true;
        i += length;
    }
    return scan;
}

FileEncoding detect(QByteArrayView readable, FileRule rule)
{
    if (readable.startsWith(kByteOrderMark))
        return kUtf8WithMark;
    if (rule == FileRule::PlainText) {
        const Utf8Scan scan = scanUtf8(readable);
        if (scan.invalidAt < 0 && scan.multiByte)
            return kUtf8;
    }
    return kWindows1252;
}

ReadText readText(const QByteArray &bytes, FileRule rule)
{
    const QByteArrayView readable = textlines::readablePart(bytes);
    ReadText read;
    read.encoding = detect(readable, rule);
    if (read.encoding.encoding == Encoding::Windows1252) {
        read.text = textlines::decodeText(bytes);
        return read;
    }
    const qsizetype start = read.encoding.byteOrderMark ? kByteOrderMark.size() : 0;
    const QByteArrayView body = readable.sliced(start);
    // Without the mark, detect() has already found the bytes well-formed.
    if (read.encoding.byteOrderMark) {
        const Utf8Scan scan = scanUtf8(body);
        if (scan.invalidAt >= 0) {
            read.invalidLine = lineAt(readable, start + scan.invalidAt);
            return read;
        }
    }
    // Qt's plain fromUtf8() drops a U+FEFF at the start of what it decodes:
    // after the mark that would be a character of the text lost.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    read.text = textlines::withNewlines(decoder.decode(body));
    return read;
}

ReadLines readLines(const QByteArray &bytes, FileRule rule)
{
    ReadText read = readText(bytes, rule);
    return {textlines::linesOf(std::move(read.text)), read.encoding, read.invalidLine};
}

bool appendEncoded(QStringView text, Encoding encoding, QByteArray &out, EncodeFailure *failure)
{
    return encoding == Encoding::Utf8 ? appendUtf8(text, true, out, failure) : cp1252::encodeLines(text, out, failure);
}

bool appendEncodedAsIs(QStringView text, Encoding encoding, QByteArray &out, EncodeFailure *failure)
{
    return encoding == Encoding::Utf8 ? appendUtf8(text, false, out, failure) : cp1252::encode(text, out, failure);
}

QByteArray fileStart(FileEncoding encoding)
{
    if (encoding.encoding == Encoding::Utf8 && encoding.byteOrderMark)
        return kByteOrderMark.toByteArray();
    return {};
}

bool fitsWindows1252(QStringView text)
{
    return cp1252::firstUnencodableLine(text) < 0;
}

SaveDecision decideSave(bool fits, FileEncoding came, bool markOnlyFile, std::optional<Encoding> chosen)
{
    // UTF-8 keeps the mark a document came with; a formatted document or a
    // layout without it would read back as Windows-1252.
    const FileEncoding utf8{Encoding::Utf8,
                            markOnlyFile || (came.encoding == Encoding::Utf8 && came.byteOrderMark)};
    if (chosen == Encoding::Utf8 || (!chosen && came.encoding == Encoding::Utf8))
        return {utf8, false};
    if (fits)
        return {kWindows1252, false};
    return {utf8, true};
}

QString displayName(FileEncoding encoding)
{
    if (encoding.encoding == Encoding::Windows1252)
        return QStringLiteral("Windows-1252");
    if (encoding.byteOrderMark)
        return QCoreApplication::translate("TextEncoding", "UTF-8 with BOM");
    return QStringLiteral("UTF-8");
}

} // namespace textencoding
