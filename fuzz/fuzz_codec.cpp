// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 codec, both ways.
//
// Bytes: every byte decodes to one character and encodes back to itself.
// Text: encoding either gives bytes that decode to the text, or stops at the
// first character the code page cannot hold, names it and keeps nothing of
// the text after it. The document encoder (which also turns line breaks
// into CR LF) agrees with the codec on every text without line breaks.

#include "FuzzSupport.h"

#include "core/DocumentFormat.h"
#include "core/Cp1252.h"

namespace {

void checkBytes(const QByteArray &bytes)
{
    const QString text = cp1252::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        FUZZ_CHECK(text[i] == cp1252::toUnicode(byte));
        FUZZ_CHECK(cp1252::fromUnicode(text[i]) == byte);
    }
    QByteArray encoded;
    FUZZ_CHECK(cp1252::encode(text, encoded));
    FUZZ_CHECK(encoded == bytes);
}

char32_t codePointAt(QStringView text, qsizetype index)
{
    const QChar unit = text[index];
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[index + 1]);
    return unit.unicode();
}

void checkText(const QString &text)
{
    // Encoding appends, and a failed one leaves what was there.
    QByteArray encoded("kept");
    cp1252::EncodeFailure failure;
    const bool ok = cp1252::encode(text, encoded, &failure);
    // The first character the code page cannot hold, or the text's end.
    qsizetype firstUnheld = 0;
    while (firstUnheld < text.size() && cp1252::fromUnicode(text[firstUnheld]))
        ++firstUnheld;
    FUZZ_CHECK(ok == (firstUnheld == text.size()));
    if (ok) {
        FUZZ_CHECK(encoded.startsWith("kept"));
        FUZZ_CHECK(cp1252::decode(QByteArrayView(encoded).sliced(4)) == text);
    } else {
        FUZZ_CHECK(encoded == "kept");
        FUZZ_CHECK(failure.index == firstUnheld);
        FUZZ_CHECK(failure.codePoint == codePointAt(text, firstUnheld));
    }

    // The document encoder, on the same text with its line breaks left out.
    QString oneLine = text;
    oneLine.removeIf([](QChar c) { return documentformat::isLineBreak(c); });
    QByteArray direct;
    cp1252::EncodeFailure directFailure;
    const bool directOk = cp1252::encode(oneLine, direct, &directFailure);
    QByteArray appended("kept");
    cp1252::EncodeFailure documentFailure;
    const bool appendedOk = documentformat::appendEncoded(oneLine, appended, &documentFailure);
    FUZZ_CHECK(appendedOk == directOk);
    if (appendedOk) {
        FUZZ_CHECK(appended == "kept" + direct);
    } else {
        FUZZ_CHECK(appended == "kept");
        FUZZ_CHECK(documentFailure.index == directFailure.index);
        FUZZ_CHECK(documentFailure.codePoint == directFailure.codePoint);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkBytes(fuzzinput::bytes(data, size));
    checkText(fuzzinput::utf16(data, size));
    return 0;
}
