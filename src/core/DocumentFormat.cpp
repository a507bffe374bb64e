// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFormat.h"

#include "core/CharacterInfo.h"
#include "core/TextEncoding.h"
#include "core/FileKind.h"
#include "core/Cp1252.h"

#include <QSet>

#include <limits>
#include <optional>

namespace documentformat {
namespace {

// Offset just past the line break that ends the line holding `from`, or the
// text's end when that line is the last.
qsizetype nextLineStart(QStringView text, qsizetype from)
{
    const QChar *data = text.data();
    for (qsizetype i = from, n = text.size(); i < n; ++i) {
        if (isLineBreak(data[i]))
            return i + 1;
    }
    return text.size();
}

// Offset of the line break that ends the line holding `from`, or the
// text's end when that line is the last.
qsizetype lineEnd(QStringView text, qsizetype from)
{
    const qsizetype next = nextLineStart(text, from);
    return next > from && isLineBreak(text[next - 1]) ? next - 1 : next;
}

bool isTextMarkerAt(QStringView text, qsizetype hit)
{
    const qsizetype end = hit + kTextMarker.size();
    return (hit == 0 || isLineBreak(text[hit - 1])) && (end == text.size() || isLineBreak(text[end]));
}

// Calls `visit(line, end)` for each line from the first, `end` being the
// offset of the line's break (or of the text's end); stops when it returns
// false. A text that is empty or ends with a line break has an empty last
// line.
template <typename Visit>
void forEachLine(QStringView text, Visit visit)
{
    for (qsizetype start = 0;;) {
        const qsizetype end = lineEnd(text, start);
        if (!visit(text.sliced(start, end - start), end) || end == text.size())
            return;
        start = end + 1;
    }
}

} // namespace

QString headerLines(const QString &fontName, const QString &sizeText, int directionIndex)
{
    const QChar nl = u'\n';
    return kDocumentMarker + nl + kFontKey + fontName + nl + kSizeKey + sizeText + nl + kDirectionKey
           + QString::number(directionIndex) + nl + kTextMarker + nl;
}

int headerLineCount(QStringView text, int stopAbove)
{
    // Two quick passes over the text rather than one per key: one stops at
    // every '[' (for "[TXT]" lines), the other at every '=' (each key ends
    // with one).
    int count = 0;
    for (qsizetype from = 0; count <= stopAbove;) {
        const qsizetype hit = text.indexOf(u'[', from);
        if (hit < 0)
            break;
        if (text.sliced(hit).startsWith(kTextMarker) && isTextMarkerAt(text, hit))
            ++count;
        from = hit + 1;
    }
    const QLatin1StringView keys[] = {kFontKey, kSizeKey, kDirectionKey};
    // Per key, where the line after the last one it counted starts: a line
    // counts once however often the key appears on it.
    qsizetype nextLine[std::size(keys)] = {};
    for (qsizetype from = 0; count <= stopAbove;) {
        const qsizetype equals = text.indexOf(u'=', from);
        if (equals < 0)
            break;
        for (std::size_t k = 0; k < std::size(keys); ++k) {
            const qsizetype start = equals + 1 - keys[k].size();
            if (start >= nextLine[k] && text.sliced(start, keys[k].size()) == keys[k]) {
                ++count;
                nextLine[k] = nextLineStart(text, equals + 1);
            }
        }
        from = equals + 1;
    }
    return count;
}

HeaderValues readHeader(QStringView text)
{
    HeaderValues values;
    forEachLine(text, [&values](QStringView line, qsizetype) {
        if (line == kTextMarker)
            return false;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return true;
        const QStringView value = line.sliced(equals + 1);
        if (line.contains(kFontKey))
            values.font = value.toString();
        if (line.contains(kSizeKey))
            values.size = value.toString();
        if (line.contains(kDirectionKey))
            values.direction = value.toString();
        return true;
    });
    return values;
}

qsizetype strippedLength(QStringView text)
{
    const qsizetype firstEnd = lineEnd(text, 0);
    if (text.first(firstEnd) != kDocumentMarker)
        return 0;
    qsizetype stripped = 0;
    forEachLine(text, [&stripped, &text](QStringView line, qsizetype end) {
        if (line != kTextMarker)
            return true;
        stripped = std::min(end + 1, text.size());
        return false;
    });
    return stripped;
}

std::optional<qint64> parseDecimal(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<int> usablePointSize(QStringView sizeText)
{
    const std::optional<qint64> size = parseDecimal(sizeText);
    if (!size || *size < 1 || *size > kMaxPointSize)
        return std::nullopt;
    return int(*size);
}

int directionEntry(QStringView directionText)
{
    const std::optional<qint64> d = parseDecimal(directionText);
    if (!d)
        return 0;
    return int(std::clamp<qint64>(*d, -1, 1));
}

QString repairedFileName(const QString &name)
{
    return filekind::withExtension(name, QLatin1String(".gtx"));
}

bool appendEncoded(const TextParts &parts, textencoding::Encoding encoding, QByteArray &out,
                   cp1252::EncodeFailure *failure)
{
    const qsizetype oldSize = out.size();
    qsizetype offset = 0;
    for (qsizetype p = 0; p < parts.size(); ++p) {
        if (p > 0) {
            out.append("\r\n", 2);
            ++offset;
        }
        if (!textencoding::appendEncoded(parts[p], encoding, out, failure)) {
            if (failure)
                failure->index += offset;
            out.truncate(oldSize);
            return false;
        }
        offset += parts[p].size();
    }
    return true;
}

bool appendEncoded(const TextParts &parts, QByteArray &out, cp1252::EncodeFailure *failure)
{
    return appendEncoded(parts, textencoding::Encoding::Windows1252, out, failure);
}

bool appendEncoded(QStringView text, QByteArray &out, cp1252::EncodeFailure *failure)
{
    return appendEncoded(TextParts{text}, textencoding::Encoding::Windows1252, out, failure);
}

QList<cp1252::EncodeFailure> unencodable(const TextParts &parts)
{
    QList<cp1252::EncodeFailure> found;
    QSet<char32_t> seen;
    qsizetype offset = 0; // of the part in the whole text
    for (const QStringView part : parts) {
        for (qsizetype at = cp1252::firstUnencodableLine(part); at >= 0;
             at = cp1252::firstUnencodableLine(part, at + 1)) {
            const char16_t u = part.utf16()[at];
            char32_t codePoint = u;
            if (QChar::isHighSurrogate(u) && at + 1 < part.size() && part[at + 1].isLowSurrogate()) {
                codePoint = QChar::surrogateToUcs4(u, part[at + 1].unicode());
                if (!seen.contains(codePoint)) {
                    seen.insert(codePoint);
                    found.append({offset + at, codePoint});
                }
                ++at; // the pair's second half is no character of its own
                continue;
            }
            if (!seen.contains(codePoint)) {
                seen.insert(codePoint);
                found.append({offset + at, codePoint});
            }
        }
        offset += part.size() + 1;
    }
    return found;
}

qsizetype LineCounter::lineAt(qsizetype index)
{
    while (counted_ < index && part_ < parts_.size()) {
        const QStringView part = parts_[part_];
        const qsizetype partEnd = partStart_ + part.size();
        const QChar *data = part.data();
        for (const qsizetype end = std::min(index, partEnd); counted_ < end; ++counted_)
            line_ += isLineBreak(data[counted_ - partStart_]);
        if (counted_ < index && counted_ == partEnd) {
            // The break after the part.
            if (part_ + 1 < parts_.size())
                ++line_;
            ++counted_;
            partStart_ = counted_;
            ++part_;
        }
    }
    return line_;
}

qsizetype lineNumberAt(QStringView text, qsizetype index)
{
    return LineCounter(text).lineAt(index);
}

QString describeCharacter(char32_t codePoint)
{
    const QString code = characterinfo::codePointText(codePoint);
    // A line or paragraph separator shown as itself would break the
    // message's line between the quotes.
    const QChar::Category category = QChar::category(codePoint);
    if (!QChar::isPrint(codePoint) || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
        return code;
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&codePoint, 1), code);
}

} // namespace documentformat
