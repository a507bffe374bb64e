#include "KeyPageRules.h"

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

QString mapLatinLetters(QString text, char16_t from, char16_t to)
{
    for (QChar &c : text) {
        if (c.unicode() >= from && c.unicode() <= from + 25)
            c = QChar(char16_t(c.unicode() - from + to));
    }
    return text;
}

} // namespace

QString toLowerLatin(QString text)
{
    return mapLatinLetters(std::move(text), u'A', u'a');
}

QString toUpperLatin(QString text)
{
    return mapLatinLetters(std::move(text), u'a', u'A');
}

} // namespace keypages
