// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a file's bytes into lines, as every text file is read.
//
// Checked against a plain byte-by-byte reading of the rules: a NUL byte
// ends the readable text; CR LF, a lone CR and a lone LF each end a line;
// every other byte is its Windows-1252 character. The lines are the text
// cut at its line ends, a final line end adding no empty line.

#include "FuzzSupport.h"

#include "core/Cp1252.h"
#include "core/TextLines.h"

#include <QStringList>

namespace {

QString expectedText(QByteArrayView readable)
{
    QString text;
    for (qsizetype i = 0; i < readable.size(); ++i) {
        const auto byte = static_cast<unsigned char>(readable[i]);
        if (byte == '\r') {
            if (i + 1 < readable.size() && readable[i + 1] == '\n')
                ++i;
            text += u'\n';
        } else {
            text += cp1252::toUnicode(byte);
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzinput::bytes(data, size);

    const QByteArrayView readable = textlines::readablePart(bytes);
    FUZZ_CHECK(readable == bytes.first(readable.size()));
    FUZZ_CHECK(!readable.contains('\0'));
    FUZZ_CHECK(readable.size() == bytes.size() || bytes[readable.size()] == '\0');

    const QString text = textlines::decodeText(bytes);
    FUZZ_CHECK(text == expectedText(readable));

    const QStringList lines = textlines::splitLines(bytes);
    if (text.isEmpty()) {
        FUZZ_CHECK(lines.isEmpty());
    } else {
        const qsizetype breaks = text.count(u'\n');
        const bool finalBreak = text.endsWith(u'\n');
        FUZZ_CHECK(lines.size() == breaks + (finalBreak ? 0 : 1));
        FUZZ_CHECK(lines.join(u'\n') + (finalBreak ? QStringLiteral("\n") : QString()) == text);
    }
    return 0;
}
