// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterInfo.h"

#include "Cp1252.h"

#include <QCoreApplication>

#include <unicode/uchar.h>

#include <array>

namespace characterinfo {
namespace {

// ICU's name of `codePoint` under `choice`, or empty when it has none.
QString icuName(char32_t codePoint, UCharNameChoice choice)
{
    // The longest Unicode name has 88 characters.
    std::array<char, 128> buffer{};
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(codePoint), choice, buffer.data(),
                                      static_cast<int32_t>(buffer.size()), &error);
    if (U_FAILURE(error) || length <= 0 || length >= static_cast<int32_t>(buffer.size()))
        return {};
    return QString::fromLatin1(buffer.data(), length);
}

} // namespace

QString unicodeName(char32_t codePoint)
{
    if (codePoint > 0x10FFFF)
        return {};
    // A corrected name replaces a name Unicode got wrong and cannot change.
    QString name = icuName(codePoint, U_CHAR_NAME_ALIAS);
    if (name.isEmpty())
        name = icuName(codePoint, U_UNICODE_CHAR_NAME);
    // Control characters have no name, only a label such as "<control-0081>".
    if (name.isEmpty())
        name = icuName(codePoint, U_EXTENDED_CHAR_NAME);
    return name;
}

QString codePointText(char32_t codePoint)
{
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

Description describe(char32_t codePoint)
{
    Description description;
    description.codePoint = codePoint;
    description.name = unicodeName(codePoint);
    if (codePoint <= 0xFFFF) {
        description.byte = cp1252::fromUnicode(QChar(char16_t(codePoint)));
        // The code page fills 0x80..0x9F with printable characters, except
        // for the bytes it leaves to the control character of their number.
        description.unassignedByte = description.byte && *description.byte >= 0x80 && *description.byte <= 0x9F
                                     && codePoint == *description.byte;
    }
    return description;
}

std::optional<char32_t> insertedBy(QStringView caption)
{
    if (caption.isEmpty())
        return std::nullopt;
    const QChar first = caption.front();
    if (first.isHighSurrogate() && caption.size() > 1 && caption[1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, caption[1]);
    return first.unicode();
}

QString byteText(unsigned char byte)
{
    return QStringLiteral("%1 (0x%2)").arg(byte).arg(QString::number(byte, 16).toUpper().rightJustified(2, u'0'));
}

QString altCode(unsigned char byte)
{
    return QStringLiteral("Alt+%1").arg(byte, 4, 10, QLatin1Char('0'));
}

QStringList typingLines(const Description &description)
{
    // GTK applications and the IBus input method take the code point in
    // hexadecimal after Ctrl+Shift+U, ended by Space.
    QStringList lines{QCoreApplication::translate("characterinfo", "GTK and IBus: Ctrl+Shift+U, %1, Space")
                          .arg(QString::number(uint(description.codePoint), 16).toUpper())};
    if (description.byte)
        lines << QCoreApplication::translate("characterinfo", "Windows: %1").arg(altCode(*description.byte));
    return lines;
}

QStringList detailLines(const Description &description)
{
    QStringList lines{codePointText(description.codePoint)};
    if (!description.byte) {
        lines << QCoreApplication::translate("characterinfo", "Not in Windows-1252");
    } else if (description.unassignedByte) {
        lines << QCoreApplication::translate("characterinfo", "Windows-1252 byte %1, assigned to no character")
                     .arg(byteText(*description.byte));
    } else {
        lines << QCoreApplication::translate("characterinfo", "Windows-1252 byte %1").arg(byteText(*description.byte));
    }
    return lines + typingLines(description);
}

QString spokenDetails(const Description &description)
{
    return detailLines(description).join(QStringLiteral(", "));
}

} // namespace characterinfo
