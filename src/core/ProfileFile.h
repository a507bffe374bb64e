// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileAccess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A profile file in the INI form: "[section]" header lines, then
// "key=value" lines. Section and key names match without regard to case
// (and to blanks around them); a value is everything after the first "="
// on its line, as written. Lines whose first visible character is ";" or
// "#" are comments.
//
// The file is held as its lines, each with its own line end, and writing a
// key changes only that key's line (or adds one): every other section, key,
// comment and blank line stays byte for byte and in its order, whatever
// line ends it uses (CR LF, LF or a lone CR, each line its own). Names and
// values are UTF-8, since values hold file paths; a file in UTF-16 with a
// byte order mark is read as its text and written back in UTF-8.
class ProfileFile
{
public:
    ProfileFile() = default;
    static ProfileFile fromBytes(const QByteArray &bytes);

    // The profile held in the file at `path`. A missing file is an empty
    // profile. A file that exists but cannot be read is an empty profile
    // too, with loadError() saying why; saving it is refused, so that the
    // content we could not see is never replaced.
    static ProfileFile load(const QString &path);
    const QString &loadError() const { return loadError_; }

    QByteArray bytes() const;

    // Writes the profile to `path` in one atomic replace (the old file stays
    // whole when anything fails), creating the file and its folder when they
    // are missing.
    fileaccess::WriteResult save(const QString &path) const;

    // The value of `key` in `section`, or nothing when either is missing. A
    // key present with an empty value reads as an empty text. When a section
    // or key appears more than once, the first counts.
    std::optional<QString> value(QStringView section, QStringView key) const;
    QString readString(QStringView section, QStringView key, const QString &fallback) const;
    // The key's value when it is a whole number (see parseInteger), else
    // `fallback`.
    int readInteger(QStringView section, QStringView key, int fallback) const;

    // Sets `key` in `section`: the key's line is rewritten as "key=value"
    // (under the name given here), or added after the last line of the
    // section, or the section is added at the end of the file. A value
    // holding a line break cannot be stored in one line and is refused
    // (false); the profile is then unchanged.
    bool writeString(QStringView section, QStringView key, const QString &value);
    void writeInteger(QStringView section, QStringView key, int value);

    // A whole number as a profile value holds it: after leading blanks,
    // either a decimal number with an optional sign, or a hexadecimal one
    // after "0x" or "$" (up to 32 bits; 0xFFFFFFFF is -1). Nothing may follow
    // the digits. Anything else, and a decimal number beyond 32 bits, is no
    // whole number.
    static std::optional<int> parseInteger(QStringView text);

private:
    struct Line;
    Line parse(qsizetype index) const;
    std::optional<qsizetype> findSection(QStringView section) const;
    // Index of the first line after the section starting at `header`.
    qsizetype sectionEnd(qsizetype header) const;
    std::optional<qsizetype> findKey(qsizetype header, QStringView key) const;
    QByteArray lineEnd() const;
    void endLastLine();

    QList<QByteArray> lines_; // each with its line end, the last maybe without
    QString loadError_;
};
