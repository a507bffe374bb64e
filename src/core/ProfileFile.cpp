// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <limits>

namespace {

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kReadLimit = qint64(16) << 20;

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// Names and values as written. The file's own UTF-8 mark is taken off its
// first line before this; a U+FEFF at the start of a name or value is part
// of it (QString::fromUtf8 would drop it).
QString fromUtf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

bool sameName(QByteArrayView utf8, QStringView name)
{
    return fromUtf8(utf8).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

// The line end a held line carries: CR LF, LF, a lone CR, or none (the
// file's last line).
QByteArrayView lineEndOf(QByteArrayView line)
{
    if (line.endsWith("\r\n"))
        return line.last(2);
    if (line.endsWith('\n') || line.endsWith('\r'))
        return line.last(1);
    return {};
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

// What one line of the file is, read without its line end.
struct ProfileFile::Line {
    enum Kind { Other, Section, Key } kind = Other;
    QByteArrayView name;      // section or key name, blanks trimmed
    QByteArrayView value;     // for a key: everything after the first "="
    QByteArrayView content;   // the whole line without its line end
};

ProfileFile ProfileFile::fromBytes(const QByteArray &bytes)
{
    // A file saved in UTF-16 by another editor, with its byte order mark,
    // is read as its text and written back in UTF-8.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
        return fromBytes(text.toUtf8());
    }
    ProfileFile profile;
    qsizetype start = 0;
    // A line ends with CR LF, LF or a lone CR, and keeps its own line end.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        profile.lines_.append(bytes.mid(start, i + 1 - start));
        start = i + 1;
    }
    if (start < bytes.size())
        profile.lines_.append(bytes.mid(start));
    return profile;
}

ProfileFile ProfileFile::load(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    const fileaccess::ReadResult read = fileaccess::readAll(path, kReadLimit);
    if (!read.ok()) {
        ProfileFile profile;
        profile.loadError_ = read.error().message;
        return profile;
    }
    return fromBytes(read.value().bytes);
}

QByteArray ProfileFile::bytes() const
{
    QByteArray all;
    for (const QByteArray &line : lines_)
        all += line;
    return all;
}

fileaccess::WriteResult ProfileFile::save(const QString &path) const
{
    if (!loadError_.isEmpty())
        return fileaccess::WriteResult::failure(FailureKind::InputOutput, loadError_);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fileaccess::WriteResult::failure(
            FailureKind::InputOutput,
            QCoreApplication::translate("ProfileFile", "The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)));
    return fileaccess::replaceAtomically(path, bytes());
}

ProfileFile::Line ProfileFile::parse(qsizetype index) const
{
    Line line;
    QByteArrayView content(lines_[index]);
    content.chop(lineEndOf(content).size());
    line.content = content;
    if (index == 0 && content.startsWith(kUtf8Mark))
        content = content.sliced(kUtf8Mark.size());

    const QByteArrayView visible = trimmed(content);
    if (visible.startsWith('[')) {
        const qsizetype close = visible.indexOf(']');
        if (close > 0) {
            line.kind = Line::Section;
            line.name = trimmed(visible.sliced(1, close - 1));
        }
        return line;
    }
    if (visible.startsWith(';') || visible.startsWith('#'))
        return line;
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return line;
    line.name = trimmed(content.first(equals));
    if (line.name.isEmpty())
        return line;
    line.kind = Line::Key;
    line.value = content.sliced(equals + 1);
    return line;
}

std::optional<qsizetype> ProfileFile::findSection(QStringView section) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line line = parse(i);
        if (line.kind == Line::Section && sameName(line.name, section))
            return i;
    }
    return std::nullopt;
}

qsizetype ProfileFile::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < lines_.size() && parse(i).kind != Line::Section)
        ++i;
    return i;
}

std::optional<qsizetype> ProfileFile::findKey(qsizetype header, QStringView key) const
{
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line line = parse(i);
        if (line.kind == Line::Key && sameName(line.name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> ProfileFile::value(QStringView section, QStringView key) const
{
    const std::optional<qsizetype> header = findSection(section);
    if (!header)
        return std::nullopt;
    const std::optional<qsizetype> index = findKey(*header, key);
    if (!index)
        return std::nullopt;
    return fromUtf8(parse(*index).value);
}

QString ProfileFile::readString(QStringView section, QStringView key, const QString &fallback) const
{
    return value(section, key).value_or(fallback);
}

int ProfileFile::readInteger(QStringView section, QStringView key, int fallback) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return fallback;
    return parseInteger(*text).value_or(fallback);
}

QByteArray ProfileFile::lineEnd() const
{
    // New lines follow the file's own line ends: those of its first line.
    for (const QByteArray &line : lines_) {
        if (const QByteArrayView end = lineEndOf(line); !end.isEmpty())
            return end.toByteArray();
    }
    return QByteArray("\n");
}

void ProfileFile::endLastLine()
{
    if (lines_.isEmpty())
        return;
    QByteArray &last = lines_.last();
    const QByteArray eol = lineEnd();
    if (last.endsWith('\n') || (last.endsWith('\r') && eol == "\r"))
        return;
    // A last line ending in a lone CR in a file of other line ends already
    // reads as ended there; an LF completes that line end, so the line keeps
    // the value it reads.
    last += last.endsWith('\r') ? QByteArray("\n") : eol;
}

bool ProfileFile::writeString(QStringView section, QStringView key, const QString &value)
{
    if (value.contains(u'\n') || value.contains(u'\r'))
        return false;
    const QByteArray eol = lineEnd();
    const QByteArray keyLine = key.trimmed().toUtf8() + '=' + value.toUtf8();

    const std::optional<qsizetype> header = findSection(section);
    if (!header) {
        endLastLine();
        lines_.append('[' + section.trimmed().toUtf8() + ']' + eol);
        lines_.append(keyLine + eol);
        return true;
    }
    if (const std::optional<qsizetype> index = findKey(*header, key)) {
        QByteArray &line = lines_[*index];
        const QByteArray ending = lineEndOf(line).toByteArray();
        // Keep a UTF-8 mark that a file starting with this line carries.
        const QByteArray mark = *index == 0 && line.startsWith(kUtf8Mark) ? kUtf8Mark : QByteArray();
        line = mark + keyLine + ending;
        return true;
    }
    // A new key goes after the section's last line that is not blank, so
    // the blank lines that set the next section apart stay before it.
    qsizetype insertAt = sectionEnd(*header);
    while (insertAt > *header + 1 && trimmed(parse(insertAt - 1).content).isEmpty())
        --insertAt;
    if (insertAt == lines_.size())
        endLastLine();
    else if (lineEndOf(lines_[insertAt - 1]).isEmpty())
        lines_[insertAt - 1] += eol;
    lines_.insert(insertAt, keyLine + eol);
    return true;
}

void ProfileFile::writeInteger(QStringView section, QStringView key, int value)
{
    writeString(section, key, QString::number(value));
}

std::optional<int> ProfileFile::parseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    text = text.sliced(i);

    const qsizetype hexPrefix = text.startsWith(u'$')                          ? 1
                                : text.startsWith(u"0x", Qt::CaseInsensitive) ? 2
                                                                              : 0;
    if (hexPrefix > 0) {
        const QStringView hexDigits = text.sliced(hexPrefix);
        if (hexDigits.isEmpty())
            return std::nullopt;
        quint64 number = 0;
        for (QChar c : hexDigits) {
            const int digit = hexDigit(c);
            if (digit < 0)
                return std::nullopt;
            number = number * 16 + quint64(digit);
            if (number > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return static_cast<int>(static_cast<quint32>(number));
    }

    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 number = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
        if (number > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        number = -number;
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}
