// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file's encoding: which bytes are UTF-8, which encoding a file
// is read in, and that a UTF-8 file read and written again keeps its bytes.
//
// - scanUtf8 agrees with a plain decoder written here from the definition
//   (a sequence's length from its lead byte, its value, the shortest form,
//   no surrogate, nothing beyond U+10FFFF), on where the bytes stop being
//   well-formed and on whether a multi-byte sequence came before;
// - a formatted document or layout without the byte order mark is read
//   exactly as before: Windows-1252, the same text as textlines gives;
// - plain text is UTF-8 exactly when it starts with the mark or is
//   well-formed UTF-8 holding a multi-byte sequence;
// - a file read as UTF-8 and written again in the encoding it came in
//   gives back its readable part with every line end made CR LF; one that
//   starts with the mark but is no UTF-8 after it is refused, naming a line
//   the file has.
//
// The input is read as a file's bytes, by both rules.

#include "FuzzSupport.h"

#include "core/TextEncoding.h"
#include "core/TextLines.h"

using namespace textencoding;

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

// The plain decoder: where the first ill-formed sequence starts.
Utf8Scan referenceScan(QByteArrayView bytes)
{
    Utf8Scan scan;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char b = p[i];
        int length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) {
            scan.invalidAt = i;
            return scan;
        }
        char32_t value = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                scan.invalidAt = i;
                return scan;
            }
            value = (value << 6) | (p[i + k] & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            scan.invalidAt = i;
            return scan;
        }
        scan.multiByte = scan.multiByte || length > 1;
        i += length;
    }
    return scan;
}

qsizetype lineCount(QByteArrayView bytes)
{
    return textlines::splitLines(bytes.toByteArray()).size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzinput::bytes(data, size);
    const Utf8Scan scan = scanUtf8(bytes);
    const Utf8Scan reference = referenceScan(bytes);
    FUZZ_CHECK(scan.invalidAt == reference.invalidAt);
    FUZZ_CHECK(scan.multiByte == reference.multiByte);

    const QByteArrayView readable = textlines::readablePart(bytes);
    const bool marked = readable.startsWith(kByteOrderMark);
    const Utf8Scan readableScan = scanUtf8(readable);

    const ReadText document = readText(bytes, FileRule::MarkOnly);
    if (!marked) {
        FUZZ_CHECK(document.ok());
        FUZZ_CHECK(document.encoding == kWindows1252);
        FUZZ_CHECK(document.text == textlines::decodeText(bytes));
    }

    const ReadText plain = readText(bytes, FileRule::PlainText);
    const bool utf8 = marked || (readableScan.invalidAt < 0 && readableScan.multiByte);
    FUZZ_CHECK((plain.encoding.encoding == Encoding::Utf8) == utf8);
    FUZZ_CHECK(plain.encoding.byteOrderMark == marked);

    for (const ReadText *read : {&document, &plain}) {
        if (!read->ok()) {
            // Refused only after the mark, on a line of the file.
            FUZZ_CHECK(marked);
            FUZZ_CHECK(scanUtf8(readable.sliced(kByteOrderMark.size())).invalidAt >= 0);
            FUZZ_CHECK(read->invalidLine >= 1 && read->invalidLine <= std::max<qsizetype>(1, lineCount(readable)));
            FUZZ_CHECK(read->text.isEmpty());
            continue;
        }
        QByteArray written = fileStart(read->encoding);
        FUZZ_CHECK(appendEncoded(read->text, read->encoding.encoding, written));
        FUZZ_CHECK(written == withCrLf(readable));
    }
    return 0;
}
