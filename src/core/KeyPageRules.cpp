#include "KeyPageRules.h"

#include <QList>

#include <algorithm>

namespace keypages {

QString captionFor(QChar ch)
{
    if (ch == QLatin1Char('&'))
        return QStringLiteral("&&");
    return QString(ch);
}

std::optional<int> allCharactersCode(QStringView name)
{
    if (name.size() != 4)
        return std::nullopt;
    if (!name.contains(u"t0") && !name.contains(u"t1") && !name.contains(u"t2"))
        return std::nullopt;
    const QStringView digits = name.right(3);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int code = digits.toInt();
    if (code > 255)
        return std::nullopt;
    return code;
}

int roundDownToMultiple(int n, int increment)
{
    if (increment < 1)
        return n;
    const int remainder = ((n % increment) + increment) % increment;
    return n - remainder;
}

int stepperIndex(int code, Arrow arrow, int increment, int firstCode, int itemCount)
{
    if (itemCount <= 0)
        return -1;
    const int step = arrow == Arrow::Upper ? -increment : increment;
    const int index = roundDownToMultiple(code + step - firstCode, increment);
    return std::clamp(index, 0, itemCount - 1);
}

namespace {

template <typename Map>
QString mapCase(QStringView text, Map map)
{
    QString mapped;
    mapped.reserve(text.size());
    const QList<uint> characters = text.toUcs4();
    for (const uint c : characters) {
        const char32_t other = map(c);
        mapped += QString::fromUcs4(&other, 1);
    }
    return mapped;
}

} // namespace

QString firstCharacter(QStringView caption)
{
    if (caption.size() >= 2 && caption[0].isHighSurrogate() && caption[1].isLowSurrogate())
        return caption.first(2).toString();
    return caption.first(std::min<qsizetype>(1, caption.size())).toString();
}

QString toLowerCase(QStringView text)
{
    return mapCase(text, [](char32_t c) { return QChar::toLower(c); });
}

QString toUpperCase(QStringView text)
{
    return mapCase(text, [](char32_t c) { return QChar::toUpper(c); });
}

} // namespace keypages
