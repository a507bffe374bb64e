// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard layout file, read and written.
//
// Reading: the file's bytes are split into lines as every text file is;
// line 1 is the font name, line 2 the size, every later line a key line cut
// at its first "=", the last line naming a button giving its caption. The
// reader is checked against a plain reading of those rules, and the size
// it applies against the document header's size rule.
//
// Writing: any font name, size and keys the window can hold (Windows-1252
// characters other than NUL, CR and LF; names non-empty and without "=",
// each named once) are written and read back unchanged. A character the
// code page cannot hold stops the write, which names its line and the
// character.
//
// The input is read as a file's bytes, and as UTF-16 text holding the font
// name, the size text and then names and captions in turn, separated by NUL
// characters.

#include "FuzzSupport.h"

#include "core/DocumentFormat.h"
#include "core/FileKind.h"
#include "core/LayoutFile.h"
#include "core/Cp1252.h"
#include "core/TextLines.h"

#include <QStringList>

#include <algorithm>

using namespace layoutfile;

namespace {

void checkRead(const QByteArray &bytes)
{
    const QStringList lines = textlines::splitLines(bytes);
    const Layout layout = read(lines);
    FUZZ_CHECK(layout.fontName == (lines.isEmpty() ? std::nullopt : std::optional(lines[0])));
    FUZZ_CHECK(layout.sizeText == (lines.size() < 2 ? std::nullopt : std::optional(lines[1])));

    QList<KeyCaption> expected;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const qsizetype equals = lines[i].indexOf(u'=');
        const std::optional<KeyCaption> key = parseKeyLine(lines[i]);
        FUZZ_CHECK(key.has_value() == (equals > 0));
        if (!key)
            continue;
        FUZZ_CHECK(key->name == lines[i].first(equals) && key->caption == lines[i].sliced(equals + 1));
        const auto known = std::find_if(expected.begin(), expected.end(),
                                        [&key](const KeyCaption &k) { return k.name == key->name; });
        if (known != expected.end())
            known->caption = key->caption;
        else
            expected.append(*key);
    }
    FUZZ_CHECK(layout.captions == expected);

    const AppliedSize size = appliedSize(layout.sizeText);
    const std::optional<int> usable =
        layout.sizeText ? documentformat::usablePointSize(*layout.sizeText) : std::nullopt;
    if (usable)
        FUZZ_CHECK(size == (AppliedSize{*layout.sizeText, *usable}));
    else
        FUZZ_CHECK(size == (AppliedSize{QStringLiteral("12"), 12}));
}

bool canHold(QStringView text)
{
    return !text.contains(u'\0') && !text.contains(u'\r') && !text.contains(u'\n');
}

char32_t firstUnheld(QStringView text, qsizetype *index)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!cp1252::fromUnicode(text[i])) {
            *index = i;
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                return QChar::surrogateToUcs4(text[i], text[i + 1]);
            return text[i].unicode();
        }
    }
    *index = -1;
    return 0;
}

void checkWrite(const QString &input)
{
    const QStringList fields = input.split(u'\0');
    const QString font = fields.value(0);
    const QString size = fields.value(1);
    QList<KeyCaption> keys;
    for (qsizetype i = 2; i + 1 < fields.size(); i += 2)
        keys.append({fields[i], fields[i + 1]});

    const auto bytes = write(font, size, keys);

    // The file's lines in order: which one first holds a character the code
    // page cannot, if any.
    QStringList fileLines{font, size};
    for (const KeyCaption &key : keys)
        fileLines.append(key.name + u'=' + key.caption);
    int stopLine = 0;
    char32_t stopCharacter = 0;
    for (qsizetype i = 0; i < fileLines.size() && stopLine == 0; ++i) {
        qsizetype at;
        stopCharacter = firstUnheld(fileLines[i], &at);
        if (at >= 0)
            stopLine = int(i + 1);
    }
    FUZZ_CHECK(bytes.ok() == (stopLine == 0));
    if (!bytes) {
        FUZZ_CHECK(bytes.error().line == stopLine && bytes.error().codePoint == stopCharacter);
        return;
    }
    QByteArray expectedBytes;
    for (const QString &line : fileLines) {
        FUZZ_CHECK(cp1252::encode(line, expectedBytes));
        expectedBytes += "\r\n";
    }
    FUZZ_CHECK(bytes.value() == expectedBytes);

    bool holdable = canHold(font) && canHold(size);
    QStringList names;
    for (const KeyCaption &key : keys) {
        holdable = holdable && canHold(key.name) && canHold(key.caption) && !key.name.isEmpty()
                   && !key.name.contains(u'=') && !names.contains(key.name);
        names.append(key.name);
    }
    if (!holdable)
        return;
    const Layout layout = read(textlines::splitLines(bytes.value()));
    FUZZ_CHECK(layout.fontName == font && layout.sizeText == size && layout.captions == keys);
}

void checkFileNames(const QString &name)
{
    const QString repaired = repairedFileName(name);
    FUZZ_CHECK(repaired.startsWith(name));
    const QString extension = filekind::extension(repaired);
    FUZZ_CHECK(!extension.isEmpty() && extension != u'.');
    FUZZ_CHECK(repairedFileName(repaired) == repaired);
    const QString before = filekind::extension(name);
    if (!before.isEmpty() && before != u'.')
        FUZZ_CHECK(repaired == name);
    else
        FUZZ_CHECK(repaired.endsWith(kExtension));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkRead(fuzzinput::bytes(data, size));
    const QString text = fuzzinput::utf16(data, size);
    checkWrite(text);
    checkFileNames(text);
    return 0;
}
