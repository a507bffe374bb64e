#include "TextLines.h"

#include "Cp1252.h"

#include <array>

namespace textlines {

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

QStringList splitLines(const QByteArray &bytes)
{
    QString text = decodeText(bytes);
    if (text.isEmpty())
        return {};
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

} // namespace textlines
