// The Windows-1252 codec, both ways.
//
// Bytes: every byte decodes to one character and encodes back to itself.
// Text: encoding either gives bytes that decode to the text, or stops at the
// first character the code page cannot hold, names it and keeps nothing of
// the text after it. The document encoder (which also turns line breaks
// into CR LF) agrees with the codec on every text without line breaks.

#include "FuzzSupport.h"

#include "document/DocumentFormat.h"
#include "platform/Cp1252.h"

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
    cp1252::EncodeFailure failure;
    FUZZ_CHECK(cp1252::encode(text, encoded, &failure));
    FUZZ_CHECK(encoded == bytes);
}

void checkText(const QString &text)
{
    QByteArray encoded("stale");
    cp1252::EncodeFailure failure;
    const bool ok = cp1252::encode(text, encoded, &failure);
    // The first character the code page cannot hold, or the text's end.
    qsizetype firstUnheld = 0;
    while (firstUnheld < text.size() && cp1252::fromUnicode(text[firstUnheld]))
        ++firstUnheld;
    FUZZ_CHECK(ok == (firstUnheld == text.size()));
    if (ok) {
        FUZZ_CHECK(cp1252::decode(encoded) == text);
    } else {
        FUZZ_CHECK(failure.index == firstUnheld);
        FUZZ_CHECK(failure.character == text[firstUnheld]);
        FUZZ_CHECK(cp1252::decode(encoded) == text.first(firstUnheld));
    }

    // The document encoder, on the same text with its line breaks left out.
    QString oneLine = text;
    oneLine.removeIf([](QChar c) { return documentformat::isLineBreak(c); });
    QByteArray direct;
    const bool directOk = cp1252::encode(oneLine, direct);
    QByteArray appended("kept");
    documentformat::EncodeFailure documentFailure;
    const bool appendedOk = documentformat::appendEncoded(oneLine, appended, &documentFailure);
    FUZZ_CHECK(appendedOk == directOk);
    if (appendedOk) {
        FUZZ_CHECK(appended == "kept" + direct);
    } else {
        FUZZ_CHECK(appended == "kept");
        FUZZ_CHECK(documentFailure.index == direct.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkBytes(fuzzinput::bytes(data, size));
    checkText(fuzzinput::utf16(data, size));
    return 0;
}
