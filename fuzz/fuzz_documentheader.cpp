// SPDX-License-Identifier: GPL-3.0-or-later
// The formatted document header as loading reads it: counting the header
// lines, reading the values, taking the header off, the size and direction
// rules; and the file-kind and extension rules applied to names.
//
// The input is read twice: as a file's bytes are loaded (Windows-1252, line
// ends made '\n'), and as UTF-16 text the way the text area holds it
// (paragraph and line separators as line breaks). The fast scanners are
// checked against plain line-by-line readings of the rules.

#include "FuzzSupport.h"

#include "core/DocumentFormat.h"
#include "core/FileKind.h"
#include "core/TextLines.h"

#include <QList>

#include <limits>

using namespace documentformat;

namespace {

struct Line {
    QStringView text;
    qsizetype next; // where the following line starts; past the end for the last
};

QList<Line> linesOf(QStringView text)
{
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i])) {
            lines.append({text.sliced(start, i - start), i + 1});
            start = i + 1;
        }
    }
    lines.append({text.sliced(start), text.size() + 1});
    return lines;
}

int expectedCount(const QList<Line> &lines)
{
    int count = 0;
    for (const Line &line : lines) {
        count += line.text == kTextMarker;
        count += line.text.contains(kFontKey);
        count += line.text.contains(kSizeKey);
        count += line.text.contains(kDirectionKey);
    }
    return count;
}

HeaderValues expectedValues(const QList<Line> &lines)
{
    HeaderValues values;
    for (const Line &line : lines) {
        if (line.text == kTextMarker)
            break;
        const QString value = line.text.sliced(line.text.indexOf(u'=') + 1).toString();
        if (line.text.contains(kFontKey))
            values.font = value;
        if (line.text.contains(kSizeKey))
            values.size = value;
        if (line.text.contains(kDirectionKey))
            values.direction = value;
    }
    return values;
}

qsizetype expectedStripped(QStringView text, const QList<Line> &lines)
{
    if (lines.first().text != kDocumentMarker)
        return 0;
    for (const Line &line : lines) {
        if (line.text == kTextMarker)
            return std::min(line.next, text.size());
    }
    return 0;
}

std::optional<qint64> expectedDecimal(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.startsWith(u'-');
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Saturates at the largest qint64 rather than overflowing.
        const int digit = c.unicode() - u'0';
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

void checkValueRules(QStringView value)
{
    const std::optional<qint64> number = parseDecimal(value);
    FUZZ_CHECK(number == expectedDecimal(value));

    const std::optional<int> size = usablePointSize(value);
    FUZZ_CHECK(size.has_value() == (number && *number >= 1 && *number <= kMaxPointSize));
    if (size)
        FUZZ_CHECK(*size == *number);

    const int entry = directionEntry(value);
    FUZZ_CHECK(entry == (!number ? 0 : *number > 1 ? 1 : *number < -1 ? -1 : int(*number)));
}

void checkHeader(const QString &text)
{
    const QList<Line> lines = linesOf(text);

    const int count = expectedCount(lines);
    FUZZ_CHECK(headerLineCount(text) == count);
    // Stopping early still tells exactly-four from anything else.
    for (int stopAbove : {0, 3, 4}) {
        const int counted = headerLineCount(text, stopAbove);
        FUZZ_CHECK(count <= stopAbove ? counted == count : counted > stopAbove);
    }

    const HeaderValues values = readHeader(text);
    FUZZ_CHECK(values == expectedValues(lines));
    checkValueRules(values.font);
    checkValueRules(values.size);
    checkValueRules(values.direction);

    const qsizetype stripped = strippedLength(text);
    FUZZ_CHECK(stripped == expectedStripped(text, lines));

    for (qsizetype index : {qsizetype(-1), qsizetype(0), text.size() / 2, text.size(), text.size() + 1}) {
        const qsizetype line = lineNumberAt(text, index);
        FUZZ_CHECK(line >= 1 && line <= lines.size());
    }
}

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/' || c == u':';
}

void checkFileName(const QString &name)
{
    const QString ext = filekind::extension(name);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (ext.isEmpty()) {
        // No dot, or the last one belongs to a folder.
        FUZZ_CHECK(dot < 0 || std::any_of(name.cbegin() + dot, name.cend(), isSeparator));
    } else {
        FUZZ_CHECK(ext == name.sliced(dot));
        FUZZ_CHECK(std::none_of(ext.cbegin(), ext.cend(), isSeparator));
    }

    QString upper = ext;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    FUZZ_CHECK(filekind::isFormattedDocument(name) == upper.contains(QLatin1StringView("GTX")));

    const QString repaired = repairedFileName(name);
    FUZZ_CHECK(repaired.startsWith(name));
    const QString repairedExt = filekind::extension(repaired);
    FUZZ_CHECK(!repairedExt.isEmpty() && repairedExt != u'.');
    FUZZ_CHECK(repairedFileName(repaired) == repaired);
    if (!ext.isEmpty() && ext != u'.')
        FUZZ_CHECK(repaired == name);
    else
        FUZZ_CHECK(filekind::isFormattedDocument(repaired));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    for (const QString &text : {textlines::decodeText(fuzzinput::bytes(data, size)), fuzzinput::utf16(data, size)}) {
        checkHeader(text);
        checkFileName(text);
    }
    return 0;
}
