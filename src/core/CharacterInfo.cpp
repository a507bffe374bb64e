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

namespace {

struct Abbreviation {
    char32_t codePoint;
    const char16_t *text;
};

// Unicode's abbreviations: the first alias of type "abbreviation" of each
// character in NameAliases.txt (Unicode 15.0, Debian unicode-data),
// variation selectors aside (numbered below).
constexpr Abbreviation kAbbreviations[] = {
    {0x0000, u"NUL"},  {0x0001, u"SOH"},   {0x0002, u"STX"},  {0x0003, u"ETX"},  {0x0004, u"EOT"},  {0x0005, u"ENQ"},
    {0x0006, u"ACK"},  {0x0007, u"BEL"},   {0x0008, u"BS"},   {0x0009, u"HT"},   {0x000A, u"LF"},   {0x000B, u"VT"},
    {0x000C, u"FF"},   {0x000D, u"CR"},    {0x000E, u"SO"},   {0x000F, u"SI"},   {0x0010, u"DLE"},  {0x0011, u"DC1"},
    {0x0012, u"DC2"},  {0x0013, u"DC3"},   {0x0014, u"DC4"},  {0x0015, u"NAK"},  {0x0016, u"SYN"},  {0x0017, u"ETB"},
    {0x0018, u"CAN"},  {0x0019, u"EOM"},   {0x001A, u"SUB"},  {0x001B, u"ESC"},  {0x001C, u"FS"},   {0x001D, u"GS"},
    {0x001E, u"RS"},   {0x001F, u"US"},    {0x0020, u"SP"},   {0x007F, u"DEL"},  {0x0080, u"PAD"},  {0x0081, u"HOP"},
    {0x0082, u"BPH"},  {0x0083, u"NBH"},   {0x0084, u"IND"},  {0x0085, u"NEL"},  {0x0086, u"SSA"},  {0x0087, u"ESA"},
    {0x0088, u"HTS"},  {0x0089, u"HTJ"},   {0x008A, u"VTS"},  {0x008B, u"PLD"},  {0x008C, u"PLU"},  {0x008D, u"RI"},
    {0x008E, u"SS2"},  {0x008F, u"SS3"},   {0x0090, u"DCS"},  {0x0091, u"PU1"},  {0x0092, u"PU2"},  {0x0093, u"STS"},
    {0x0094, u"CCH"},  {0x0095, u"MW"},    {0x0096, u"SPA"},  {0x0097, u"EPA"},  {0x0098, u"SOS"},  {0x0099, u"SGC"},
    {0x009A, u"SCI"},  {0x009B, u"CSI"},   {0x009C, u"ST"},   {0x009D, u"OSC"},  {0x009E, u"PM"},   {0x009F, u"APC"},
    {0x00A0, u"NBSP"}, {0x00AD, u"SHY"},   {0x034F, u"CGJ"},  {0x061C, u"ALM"},  {0x180B, u"FVS1"}, {0x180C, u"FVS2"},
    {0x180D, u"FVS3"}, {0x180E, u"MVS"},   {0x180F, u"FVS4"}, {0x200B, u"ZWSP"}, {0x200C, u"ZWNJ"}, {0x200D, u"ZWJ"},
    {0x200E, u"LRM"},  {0x200F, u"RLM"},   {0x202A, u"LRE"},  {0x202B, u"RLE"},  {0x202C, u"PDF"},  {0x202D, u"LRO"},
    {0x202E, u"RLO"},  {0x202F, u"NNBSP"}, {0x205F, u"MMSP"}, {0x2060, u"WJ"},   {0x2066, u"LRI"},  {0x2067, u"RLI"},
    {0x2068, u"FSI"},  {0x2069, u"PDI"},   {0xFEFF, u"BOM"}};

// The spaces and separators Unicode gives no abbreviation: the ones its code
// charts (General Punctuation, CJK Symbols and Punctuation) draw in their
// dashed boxes.
constexpr Abbreviation kChartAbbreviations[] = {
    {0x2000, u"NQSP"},  {0x2001, u"MQSP"},  {0x2002, u"ENSP"}, {0x2003, u"EMSP"}, {0x2004, u"3/MSP"},
    {0x2005, u"4/MSP"}, {0x2006, u"6/MSP"}, {0x2007, u"FSP"},  {0x2008, u"PSP"},  {0x2009, u"THSP"},
    {0x200A, u"HSP"},   {0x2028, u"LSEP"},  {0x2029, u"PSEP"}, {0x3000, u"IDSP"},
};

} // namespace

QString blankSign(char32_t codePoint)
{
    if (codePoint > 0x10FFFF)
        return {};
    // Variation selectors: VS1 to VS16, then VS17 to VS256.
    if (codePoint >= 0xFE00 && codePoint <= 0xFE0F)
        return QStringLiteral("VS") + QString::number(codePoint - 0xFE00 + 1);
    if (codePoint >= 0xE0100 && codePoint <= 0xE01EF)
        return QStringLiteral("VS") + QString::number(codePoint - 0xE0100 + 17);
    for (const Abbreviation &abbreviation : kAbbreviations)
        if (abbreviation.codePoint == codePoint)
            return QString::fromUtf16(abbreviation.text);
    for (const Abbreviation &abbreviation : kChartAbbreviations)
        if (abbreviation.codePoint == codePoint)
            return QString::fromUtf16(abbreviation.text);
    // Other blank characters: the initials of the name ("FUNCTION
    // APPLICATION" FA). The Ogham space mark draws a line: not blank.
    const int8_t type = u_charType(UChar32(codePoint));
    const bool blank = type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR
                       || type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
    if (!blank || codePoint == 0x1680)
        return {};
    QString initials;
    for (const QString &word : QString(unicodeName(codePoint)).replace(u'-', u' ').split(u' ', Qt::SkipEmptyParts))
        if (initials.size() < 5 && word.front().isLetterOrNumber())
            initials += word.front();
    return initials;
}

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
