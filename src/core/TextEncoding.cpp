// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include "core/TextLines.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace textencoding {
namespace {

constexpr bool isLineBreak(char16_t u)
{
    return u == u'\n' || u == 0x2028 || u == 0x2029;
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

// Appends the Windows-1252 bytes of `text`, which holds no line break.
bool appendWindows1252Line(QStringView line, QByteArray &out, EncodeFailure *failure)
{
    return cp1252::encode(line, out, failure);
}

// Appends the UTF-8 bytes of `line`, which holds no line break. A lone
// surrogate stops it; `out` is then as it was.
bool appendUtf8Line(QStringView line, QByteArray &out, EncodeFailure *failure)
{
    const qsizetype oldSize = out.size();
    const qsizetype n = line.size();
    const char16_t *src = line.utf16();
    // At most three bytes for each unit (a pair's four bytes take two).
    out.resize(oldSize + 3 * n);
    char *dst = out.data() + oldSize;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = src[i];
        if (u < 0x80) {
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
    }
    out.truncate(dst - out.constData());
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
    const auto appendLine = encoding == Encoding::Utf8 ? appendUtf8Line : appendWindows1252Line;
    const qsizetype oldSize = out.size();
    const qsizetype n = text.size();
    // Room made ahead, but never exactly to size: called line after line on
    // one array, an exact reserve would copy it again at every call.
    if (out.capacity() < oldSize + n)
        out.reserve(std::max(oldSize + n + n / 8, 2 * out.capacity()));
    const char16_t *data = text.utf16();
    qsizetype lineStart = 0;
    for (qsizetype i = 0;; ++i) {
        if (i < n && !isLineBreak(data[i]))
            continue;
        if (!appendLine(text.sliced(lineStart, i - lineStart), out, failure)) {
            if (failure)
                failure->index += lineStart;
            out.truncate(oldSize);
            return false;
        }
        if (i == n)
            return true;
        out.append("\r\n", 2);
        lineStart = i + 1;
    }
}

bool appendEncodedAsIs(QStringView text, Encoding encoding, QByteArray &out, EncodeFailure *failure)
{
    return encoding == Encoding::Utf8 ? appendUtf8Line(text, out, failure)
                                      : appendWindows1252Line(text, out, failure);
}

QByteArray fileStart(FileEncoding encoding)
{
    if (encoding.encoding == Encoding::Utf8 && encoding.byteOrderMark)
        return kByteOrderMark.toByteArray();
    return {};
}

bool fitsWindows1252(QStringView text)
{
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Plain ASCII, four units at a time: a save checks every character
        // of the text before it writes one.
        if (i + 4 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, sizeof word);
            if ((word & 0xFF80FF80FF80FF80ull) == 0) {
                i += 4;
                continue;
            }
        }
        const char16_t u = p[i++];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || isLineBreak(u))
            continue;
        if (!cp1252::fromUnicode(QChar(u)))
            return false;
    }
    return true;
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
