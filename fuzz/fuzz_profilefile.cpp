// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file (the settings file), read and written.
//
// Reading keeps the file byte for byte (a file in UTF-16 with its byte order
// mark as its text in UTF-8). Writing a key changes what that key
// reads and nothing else: every other key of the file reads as before, and
// a file read back from the written bytes reads the same. A value holding a
// line break is refused and changes nothing. A whole number written reads
// back as itself, and the number rule is checked against a plain reading.
//
// The input holds the file's bytes, then, after the last NUL byte, UTF-8
// text naming a section, a key and a value on lines of their own (any
// further line is a number to write).

#include "FuzzSupport.h"

#include "core/ProfileFile.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

struct Name {
    QString section;
    QString key;
};

bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The section and key names the file's lines seem to hold (a rough reading:
// it only chooses which keys to compare before and after a write).
QList<Name> namesIn(const QByteArray &bytes)
{
    QList<Name> names;
    QString section;
    for (const QByteArray &line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(u'[') && text.contains(u']'))
            section = text.sliced(1, text.indexOf(u']') - 1);
        else if (text.contains(u'='))
            names.append({section, text.first(text.indexOf(u'='))});
        if (names.size() == 16)
            break;
    }
    return names;
}

// A name as the program uses them: no line break, no "=" or brackets, not
// a comment, something besides blanks, and whole UTF-16.
bool isPlainName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return false;
    for (QChar c : name) {
        if (c == u'=' || c == u'[' || c == u']' || c == u'\n' || c == u'\r' || c.isSurrogate() || c == u'\0')
            return false;
    }
    return true;
}

std::optional<int> expectedInteger(QStringView text)
{
    while (text.startsWith(u' ') || text.startsWith(u'\t'))
        text = text.sliced(1);
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.sliced(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.sliced(2);
    }
    bool negative = false;
    if (base == 10 && (text.startsWith(u'-') || text.startsWith(u'+'))) {
        negative = text.startsWith(u'-');
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Capped at 2^40, far beyond any int, so it never overflows.
    qint64 value = 0;
    for (QChar c : text) {
        const int digit = c >= u'0' && c <= u'9' ? c.unicode() - u'0'
                          : base == 16 && c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                          : base == 16 && c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                                                  : -1;
        if (digit < 0)
            return std::nullopt;
        value = std::min<qint64>(value * base + digit, qint64(1) << 40);
    }
    if (base == 16)
        return value > 0xFFFFFFFF ? std::nullopt : std::optional<int>(int(quint32(value)));
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzzinput::bytes(data, size);
    const qsizetype split = input.lastIndexOf('\0');
    const QByteArray fileBytes = split < 0 ? input : input.first(split);
    const QStringList request = split < 0 ? QStringList() : QString::fromUtf8(input.sliced(split + 1)).split(u'\n');

    const ProfileFile profile = ProfileFile::fromBytes(fileBytes);
    const bool littleEndian = fileBytes.startsWith("\xFF\xFE");
    if (littleEndian || fileBytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        FUZZ_CHECK(profile.bytes() == QString(decoder.decode(QByteArrayView(fileBytes).sliced(2))).toUtf8());
    } else {
        FUZZ_CHECK(profile.bytes() == fileBytes);
    }
    const QList<Name> names = namesIn(fileBytes);
    for (const Name &name : names)
        FUZZ_CHECK(profile.readString(name.section, name.key, QString()) == profile.value(name.section, name.key).value_or(QString()));

    for (const QString &text : request)
        FUZZ_CHECK(ProfileFile::parseInteger(text) == expectedInteger(text));
    if (request.size() < 3)
        return 0;
    const Name target{request[0], request[1]};
    const QString value = request[2];

    ProfileFile written = profile;
    const bool holdsBreak = value.contains(u'\r') || value.contains(u'\n');
    FUZZ_CHECK(written.writeString(target.section, target.key, value) == !holdsBreak);
    if (holdsBreak) {
        FUZZ_CHECK(written.bytes() == fileBytes);
        return 0;
    }
    if (!isPlainName(target.section) || !isPlainName(target.key))
        return 0;
    const bool wholeValue = !std::any_of(value.begin(), value.end(), [](QChar c) { return c.isSurrogate(); });
    if (wholeValue)
        FUZZ_CHECK(written.value(target.section, target.key) == value);
    const ProfileFile reread = ProfileFile::fromBytes(written.bytes());
    FUZZ_CHECK(reread.value(target.section, target.key) == written.value(target.section, target.key));
    for (const Name &name : names) {
        if (sameName(name.section, target.section) && sameName(name.key, target.key))
            continue;
        FUZZ_CHECK(written.value(name.section, name.key) == profile.value(name.section, name.key));
        FUZZ_CHECK(reread.value(name.section, name.key) == profile.value(name.section, name.key));
    }

    if (request.size() > 3) {
        if (const std::optional<int> number = ProfileFile::parseInteger(request[3])) {
            written.writeInteger(target.section, target.key, *number);
            FUZZ_CHECK(written.readInteger(target.section, target.key, *number == 0 ? 1 : 0) == *number);
        }
    }
    return 0;
}
