// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding a save writes, and the round trip of what it writes.
//
// - a text that fits Windows-1252 and came in Windows-1252 (or is new) is
//   written in Windows-1252 without a question, byte for byte as before;
// - Windows-1252 is never written for a text it cannot hold, and UTF-8 is
//   never written for a text that came in Windows-1252 without the user's
//   say (a question, or a chosen UTF-8 file type);
// - UTF-8 in a formatted document or a layout always carries the mark, and
//   a document that came with the mark keeps it;
// - what a save writes reads back, by the rule of the file's kind, as the
//   text with its line breaks as '\n', in the encoding it was written in.
//   Some read back otherwise, by design: a plain text in Windows-1252 whose
//   bytes happen to be UTF-8 with a multi-byte sequence reads as UTF-8, a
//   file written without the mark whose bytes start as the mark does reads
//   as UTF-8 after it, and a plain UTF-8 text of ASCII alone reads as
//   Windows-1252 (the same text);
// - in UTF-8 only a lone surrogate stops a save.
//
// The first byte of the input picks the encoding the text came in (bits
// 0-1), the file kind (bit 2) and the encoding chosen (bits 3-4); the rest
// is the text, as UTF-16.

#include "FuzzSupport.h"

#include "core/TextEncoding.h"

using namespace textencoding;

namespace {

// The text as it reads back: the paragraph separator is written as a line
// break; a line separator (U+2028) is a character like any other.
QString withNewlines(QString text)
{
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator)
            c = u'\n';
    }
    return text;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const FileEncoding cameIn[] = {kWindows1252, kUtf8, kUtf8WithMark, kWindows1252};
    const FileEncoding came = cameIn[data[0] & 3];
    const bool markOnlyFile = data[0] & 4;
    const std::optional<Encoding> choices[] = {std::nullopt, Encoding::Windows1252, Encoding::Utf8, std::nullopt};
    const std::optional<Encoding> chosen = choices[(data[0] >> 3) & 3];
    const QString text = fuzzinput::utf16(data + 1, size - 1);

    const bool fits = fitsWindows1252(text);
    // A line separator is no line break Windows-1252 could write as CR LF.
    if (text.contains(QChar::LineSeparator))
        FUZZ_CHECK(!fits);
    const SaveDecision decision = decideSave(fits, came, markOnlyFile, chosen);
    const bool writesUtf8 = decision.encoding.encoding == Encoding::Utf8;

    if (fits && came == kWindows1252 && !chosen)
        FUZZ_CHECK(decision == (SaveDecision{kWindows1252, false}));
    if (!writesUtf8)
        FUZZ_CHECK(fits && !decision.askFirst && !decision.encoding.byteOrderMark);
    if (writesUtf8 && came.encoding == Encoding::Windows1252 && chosen != Encoding::Utf8)
        FUZZ_CHECK(decision.askFirst);
    if (decision.askFirst)
        FUZZ_CHECK(!fits && writesUtf8);
    if (writesUtf8 && (markOnlyFile || came.byteOrderMark))
        FUZZ_CHECK(decision.encoding.byteOrderMark);

    QByteArray bytes = fileStart(decision.encoding);
    const QByteArray start = bytes;
    EncodeFailure failure;
    if (!appendEncoded(text, decision.encoding.encoding, bytes, &failure)) {
        FUZZ_CHECK(bytes == start);
        FUZZ_CHECK(failure.index >= 0 && failure.index < text.size());
        if (writesUtf8)
            FUZZ_CHECK(QChar::isSurrogate(failure.codePoint));
        return 0;
    }
    // The text area holds neither NUL nor CR.
    if (text.contains(u'\0') || text.contains(u'\r'))
        return 0;
    const FileRule rule = markOnlyFile ? FileRule::MarkOnly : FileRule::PlainText;
    const ReadText read = readText(bytes, rule);
    FUZZ_CHECK(read.ok());
    const Utf8Scan scan = scanUtf8(bytes);
    // Bytes that the reader takes for UTF-8 or for the mark, though not
    // written so: Windows-1252 that happens to be UTF-8, or that starts with
    // "ï»¿"; UTF-8 without the mark whose text starts with U+FEFF.
    const bool startsLikeTheMark = !decision.encoding.byteOrderMark && bytes.startsWith(kByteOrderMark);
    const bool looksLikeUtf8 = !markOnlyFile && !writesUtf8 && scan.invalidAt < 0 && scan.multiByte;
    if (startsLikeTheMark || looksLikeUtf8)
        return 0;
    FUZZ_CHECK(read.text == withNewlines(text));
    if (!markOnlyFile && writesUtf8 && !decision.encoding.byteOrderMark && isAscii(text))
        FUZZ_CHECK(read.encoding == kWindows1252);
    else
        FUZZ_CHECK(read.encoding == decision.encoding);
    return 0;
}
