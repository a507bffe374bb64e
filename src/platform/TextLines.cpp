#include "TextLines.h"

#include "Cp1252.h"

namespace textlines {

QByteArrayView readablePart(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
}

QString decodeText(const QByteArray &bytes)
{
    const QByteArrayView src = readablePart(bytes);
    QString text(src.size(), Qt::Uninitialized);
    QChar *out = text.data();
    const char *p = src.data();
    const char *end = p + src.size();
    while (p < end) {
        const auto b = static_cast<unsigned char>(*p++);
        if (b == '\r') {
            if (p < end && *p == '\n')
                ++p;
            *out++ = QLatin1Char('\n');
        } else {
            *out++ = cp1252::toUnicode(b);
        }
    }
    text.truncate(out - text.constData());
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
