/*
 * Converts between single bytes and UTF-16 units, one for one, so text and bytes have equal
 * lengths and offsets. Only 0x80 to 0x9F need the table; other bytes keep their number. Decoding
 * cannot fail, while encoding stops at the first character without a byte.
 */
#include "Cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar toUnicode(unsigned char code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[code - 0x80]);
    return QChar(char16_t(code));
}

std::optional<unsigned char> fromUnicode(QChar ch)
{
    const char16_t u = ch.unicode();
    // U+0080 to U+009F are left to the search, which finds only the five that the table maps to
    // themselves.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    // For example, U+2122 sits at index 25 and gives 0x80 + 25 = 0x99.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

QString decode(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes)
        *out++ = toUnicode(static_cast<unsigned char>(b));
    return text;
}

bool encode(const QString &text, QByteArray &out, EncodeFailure *failure)
{
    out.resize(text.size());
    char *dst = out.data();
    const QChar *src = text.constData();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t u = src[i].unicode();
        // Fast path for the common case: ASCII and Latin-1 letters.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            dst[i] = static_cast<char>(u);
            continue;
        }
        const auto byte = fromUnicode(src[i]);
        if (!byte) {
            if (failure)
                *failure = {i, src[i]};
            // Keeps just the bytes before the failure: if the third character fails, two remain
            // and the index is 2.
            out.truncate(i);
            return false;
        }
        dst[i] = static_cast<char>(*byte);
    }
    return true;
}

} // namespace cp1252
