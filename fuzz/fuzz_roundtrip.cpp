// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving give each other back.
//
// File to text to file: any bytes, decoded as a load does and encoded as a
// save does, give back the readable part (everything before the first NUL)
// with every line end (CR LF, lone CR, lone LF) made CR LF.
//
// Text to file to text: any text the text area can hold (characters of
// Windows-1252 other than NUL and CR; '\n', paragraph and line separators
// as line breaks) is saved and loaded back with its line breaks as '\n'. A
// character the code page cannot hold stops the save, which then writes
// nothing. A formatted document, header above the text, gives back the
// font, size and direction it was saved with, and the text without the
// header, whenever the text holds no header line and neither value holds
// another header key.
//
// The input is read as a file's bytes, and as UTF-16 text for the other
// direction. For a formatted document the first byte picks the direction
// entry, and the UTF-16 text after it holds the font name, the size text and
// the text, separated by NUL characters.

#include "FuzzSupport.h"

#include "core/DocumentFormat.h"
#include "core/TextLines.h"

#include <QStringList>

using namespace documentformat;

namespace {

QByteArray withCrLf(QByteArrayView bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else {
            out += bytes[i];
        }
    }
    return out;
}

QString withNewlines(QString text)
{
    for (QChar &c : text) {
        if (isLineBreak(c))
            c = u'\n';
    }
    return text;
}

bool canHold(QStringView text)
{
    return !text.contains(u'\0') && !text.contains(u'\r');
}

void fileToText(const QByteArray &bytes)
{
    QByteArray saved("before");
    FUZZ_CHECK(appendEncoded(textlines::decodeText(bytes), saved));
    FUZZ_CHECK(saved == "before" + withCrLf(textlines::readablePart(bytes)));
}

// Checks that a save that stops leaves the bytes as they were and names
// the first character the file cannot hold.
void checkStoppedSave(QStringView text, const QByteArray &before, const QByteArray &after, const cp1252::EncodeFailure &failure)
{
    FUZZ_CHECK(after == before);
    FUZZ_CHECK(failure.index >= 0 && failure.index < text.size());
    // Everything before the character saves, the character itself doesn't.
    QByteArray scratch;
    FUZZ_CHECK(appendEncoded(text.first(failure.index), scratch));
    FUZZ_CHECK(!appendEncoded(text.sliced(failure.index, 1), scratch));
    const QChar unit = text[failure.index];
    if (unit.isHighSurrogate() && failure.index + 1 < text.size() && text[failure.index + 1].isLowSurrogate())
        FUZZ_CHECK(failure.codePoint == QChar::surrogateToUcs4(unit, text[failure.index + 1]));
    else
        FUZZ_CHECK(failure.codePoint == unit.unicode());
}

// The file's bytes for `header` followed by `text`, or nothing when either
// holds a character the file cannot.
std::optional<QByteArray> save(const QString &header, QStringView text)
{
    QByteArray bytes("kept");
    cp1252::EncodeFailure failure;
    for (QStringView part : {QStringView(header), text}) {
        const QByteArray before = bytes;
        if (!appendEncoded(part, bytes, &failure)) {
            checkStoppedSave(part, before, bytes, failure);
            return std::nullopt;
        }
    }
    return bytes.sliced(4);
}

void textToFile(const QString &text)
{
    const std::optional<QByteArray> bytes = save(QString(), text);
    if (!bytes || !canHold(text))
        return;
    FUZZ_CHECK(textlines::decodeText(*bytes) == withNewlines(text));
}

// True when the header line `key` + `value` counts as more than one header
// line: the value holds one of the other keys (its own key again adds
// nothing: a line counts once per key).
bool addsHeaderLines(QLatin1StringView key, QStringView value)
{
    for (QLatin1StringView other : {kFontKey, kSizeKey, kDirectionKey}) {
        if (other != key && value.contains(other))
            return true;
    }
    return false;
}

bool holdsLineBreak(QStringView value)
{
    return std::any_of(value.begin(), value.end(), isLineBreak);
}

void documentToFile(int direction, const QString &input)
{
    const QStringList fields = input.split(u'\0');
    const QString font = fields.value(0);
    const QString size = fields.value(1);
    const QString text = fields.mid(2).join(u' ');
    if (!canHold(font) || !canHold(size) || !canHold(text) || holdsLineBreak(font) || holdsLineBreak(size))
        return;
    const std::optional<QByteArray> bytes = save(headerLines(font, size, direction), text);
    if (!bytes)
        return;

    const QString loaded = textlines::decodeText(*bytes);
    const bool headerReads = !addsHeaderLines(kFontKey, font) && !addsHeaderLines(kSizeKey, size)
                             && headerLineCount(withNewlines(text)) == 0;
    FUZZ_CHECK((headerLineCount(loaded, 4) == 4) == headerReads);
    if (!headerReads)
        return;
    const HeaderValues expected{font, size, QString::number(direction)};
    FUZZ_CHECK(readHeader(loaded) == expected);
    FUZZ_CHECK(loaded.sliced(strippedLength(loaded)) == withNewlines(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fileToText(fuzzinput::bytes(data, size));
    const QString text = fuzzinput::utf16(data, size);
    textToFile(text);
    if (size > 0)
        documentToFile(data[0] % 3 - 1, fuzzinput::utf16(data + 1, size - 1));
    return 0;
}
