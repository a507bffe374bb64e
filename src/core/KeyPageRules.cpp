// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPageRules.h"

#include "core/Cp1252.h"

#include <algorithm>
#include <optional>

namespace keypages {

// Works out what the keyboard pages' keys show, which characters they stand for and how their
// letters change case. The functions keep no state, so they can be called in any order. Both case
// switches go through mapCase(), which splits text into whole characters for otherCase().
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
    // With three digits required here, the "t" can only be the first of the four characters.
    const QStringView digits = name.right(3);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int code = digits.toInt();
    // "t255" gives 255, while "t256" passes the earlier tests and is refused here.
    if (code > 255)
        return std::nullopt;
    return code;
}

int roundDownToMultiple(int n, int increment)
{
    if (increment < 1)
        return n;
    // The remainder of a negative number is negative in C++, so it is shifted into 0 .. increment
    // - 1. For -4 and 5: -4, then 1, and -4 - 1 is -5.
    const int remainder = ((n % increment) + increment) % increment;
    return n - remainder;
}

int stepperIndex(int code, Arrow arrow, int increment, int firstCode, int itemCount)
{
    if (itemCount <= 0)
        return -1;
    const int step = arrow == Arrow::Upper ? -increment : increment;
    // With code 100, increment 16 and firstCode 32, the upper arrow gives 52, rounded to item 48;
    // the lower gives 84, rounded to 80. Code 40 going up gives -8, rounded to -16 and clamped to
    // 0.
    const int index = roundDownToMultiple(code + step - firstCode, increment);
    return std::clamp(index, 0, itemCount - 1);
}

namespace {

bool inWindows1252(char32_t c)
{
    // The range is tested first because the cast drops the high bits: U+10041 would pass for "A".
    return c <= 0xFFFF && cp1252::fromUnicode(QChar(char16_t(c))).has_value();
}

// One character's other case. A character of Windows-1252 keeps the rule
// its keys always had: only A to Z and a to z change, so a user who never
// meets another character sees the same keys. Any other character takes
// Unicode's simple case mapping, but only to another character beyond
// Windows-1252 (İ's "i" and ı's "I" would not come back).
char32_t otherCase(char32_t c, bool lower)
{
    if (inWindows1252(c)) {
        if (lower && c >= U'A' && c <= U'Z')
            return c - U'A' + U'a';
        if (!lower && c >= U'a' && c <= U'z')
            return c - U'a' + U'A';
        return c;
    }
    const char32_t other = lower ? QChar::toLower(c) : QChar::toUpper(c);
    // The capital of ſ (U+017F) is a plain S, so ſ stays as it is.
    return inWindows1252(other) ? c : other;
}

QString mapCase(QStringView text, bool lower)
{
    QString mapped;
    mapped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A lone surrogate stays as it is.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t other = otherCase(QChar::surrogateToUcs4(unit, text[i + 1]), lower);
            mapped += QString::fromUcs4(&other, 1);
            // The low half was used with the high one and must not be mapped again.
            ++i;
        } else if (unit.isSurrogate()) {
            mapped += unit;
        } else {
            const char32_t other = otherCase(unit.unicode(), lower);
            mapped += QString::fromUcs4(&other, 1);
        }
    }
    return mapped;
}

} // namespace

bool joinsRightToLeftRun(QStringView before, char32_t character)
{
    // True for right to left, false for left to right, nothing for characters that leave the
    // question to their neighbours.
    const auto strong = [](char32_t c) -> std::optional<bool> {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        case QChar::DirL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirLRI:
            return false;
        default:
            return std::nullopt;
        }
    };
    if (const std::optional<bool> own = strong(character))
        return *own;
    // For "3" after "אב 12", the digits and the space are passed over and ב decides: true. A Latin
    // letter nearer to the end would give false.
    for (qsizetype i = before.size(); i > 0; --i) {
        char32_t c = before[i - 1].unicode();
        if (before[i - 1].isLowSurrogate() && i > 1 && before[i - 2].isHighSurrogate()) {
            c = QChar::surrogateToUcs4(before[i - 2], before[i - 1]);
            --i;
        }
        if (const std::optional<bool> found = strong(c))
            return *found;
    }
    // Empty text, or text with no letter to decide, counts as left to right.
    return false;
}

QString firstCharacter(QStringView caption)
{
    if (caption.size() >= 2 && caption[0].isHighSurrogate() && caption[1].isLowSurrogate())
        return caption.first(2).toString();
    // first() must not ask for more than the caption holds, so an empty caption gives an empty
    // string.
    return caption.first(std::min<qsizetype>(1, caption.size())).toString();
}

QString toLowerCase(QStringView text)
{
    return mapCase(text, true);
}

QString toUpperCase(QStringView text)
{
    return mapCase(text, false);
}

} // namespace keypages
