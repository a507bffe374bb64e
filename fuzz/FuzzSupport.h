// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the fuzz targets: how a target states a property that must hold
// for every input, and how it reads the fuzzer's bytes as the values a
// reader takes.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property that fails stops the run the way a crash does: the fuzzer keeps
// the input as a finding, and the corpus replay fails on it.
#define FUZZ_CHECK(condition)                                                                         \
    do {                                                                                              \
        if (!(condition)) {                                                                           \
            std::fprintf(stderr, "%s:%d: property does not hold: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                             \
        }                                                                                             \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace fuzzinput {

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The bytes as UTF-16 code units, two bytes each (low byte first), so every
// QChar value can occur, lone surrogates included; an odd last byte is
// dropped.
inline QString utf16(const std::uint8_t *data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (std::size_t i = 0; i + 1 < size; i += 2)
        *out++ = char16_t(data[i] | (data[i + 1] << 8));
    return text;
}

} // namespace fuzzinput
