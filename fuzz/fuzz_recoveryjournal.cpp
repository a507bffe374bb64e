// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal's reader, given any bytes: it never reads past them,
// never trusts a length or a position, and what it restores is exactly what
// the whole frames it reports say. The input is read as a record, and as a
// record with its tail cut at every length the input's first byte names:
// a reading of a prefix never restores more entries than the whole does.
// A record written from what was read reads back the same.

#include "FuzzSupport.h"

#include "core/RecoveryJournal.h"

using namespace recoveryjournal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzinput::bytes(data, size);
    const Reading reading = read(bytes);
    FUZZ_CHECK(reading.wholeBytes <= bytes.size());
    FUZZ_CHECK(reading.usable() || (reading.entries == 0 && reading.state == State() && reading.header == Header()));
    if (!reading.usable())
        return 0;
    FUZZ_CHECK((reading.status == Status::Whole) == (reading.wholeBytes == bytes.size()));

    // The whole frames alone read the same, and whole.
    const Reading whole = read(QByteArrayView(bytes).first(reading.wholeBytes));
    FUZZ_CHECK(whole.status == Status::Whole);
    FUZZ_CHECK(whole.state == reading.state && whole.header == reading.header && whole.entries == reading.entries);

    // A cut never restores more.
    const qsizetype cut = size > 0 ? qsizetype(data[0]) * bytes.size() / 256 : 0;
    const Reading shorter = read(QByteArrayView(bytes).first(cut));
    FUZZ_CHECK(shorter.entries <= reading.entries);

    // A fresh record of what was restored.
    const Reading again = read(encodeRecord(reading.header, reading.state));
    FUZZ_CHECK(again.status == Status::Whole && again.entries == 0);
    FUZZ_CHECK(again.header == reading.header);
    FUZZ_CHECK(again.state.text == reading.state.text && again.state.textChanged == reading.state.textChanged
               && again.state.layoutChanged == reading.state.layoutChanged
               && again.state.documentHeader == reading.state.documentHeader);
    return 0;
}
