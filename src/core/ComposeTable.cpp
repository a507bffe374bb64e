// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComposeTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace compose {
namespace {

// Key names of the Compose tables for the keys that type a character
// other than their own name.
// clang-format off
constexpr struct { const char *name; char16_t key; } kKeyNames[] = {
    {"space", u' '}, {"exclam", u'!'}, {"quotedbl", u'"'}, {"numbersign", u'#'}, {"dollar", u'$'},
    {"percent", u'%'}, {"ampersand", u'&'}, {"apostrophe", u'\''}, {"parenleft", u'('}, {"parenright", u')'},
    {"asterisk", u'*'}, {"plus", u'+'}, {"comma", u','}, {"minus", u'-'}, {"period", u'.'}, {"slash", u'/'},
    {"colon", u':'}, {"semicolon", u';'}, {"less", u'<'}, {"equal", u'='}, {"greater", u'>'},
    {"question", u'?'}, {"at", u'@'}, {"bracketleft", u'['}, {"backslash", u'\\'}, {"bracketright", u']'},
    {"asciicircum", u'^'}, {"underscore", u'_'}, {"grave", u'`'}, {"braceleft", u'{'}, {"bar", u'|'},
    {"braceright", u'}'}, {"asciitilde", u'~'},
};
// clang-format on

// How a key of a sequence is labelled, or empty for a key that is not on
// an ordinary keyboard (a dead key, a key for an accented letter).
QString keyLabel(const QByteArray &name)
{
    // parseInto compares the first label of a sequence with this very word, so the two must change
    // together.
    if (name == "Multi_key")
        return QStringLiteral("Compose");
    // The cast to uchar keeps a byte above 0x7F from becoming a negative number before it is read
    // as Latin-1.
    if (name.size() == 1 && QChar::isLetterOrNumber(uchar(name[0])))
        return QString(QLatin1Char(name[0]));
    for (const auto &key : kKeyNames)
        if (name == key.name)
            return key.key == u' ' ? QStringLiteral("Space") : QString(QChar(key.key));
    // "U2030": the key for that code point.
    static const QRegularExpression unicode(QStringLiteral("^U([0-9A-Fa-f]{4,6})$"));
    if (const auto match = unicode.match(QString::fromLatin1(name)); match.hasMatch()) {
        const char32_t c = match.captured(1).toUInt(nullptr, 16);
        // Only code points between the blank and 0x80 get a label: "U0041" gives "A", while
        // "U2030" falls through to the empty result.
        if (c < 0x80 && c > 0x20)
            return QString::fromUcs4(&c, 1);
    }
    // The empty label makes parseInto drop the whole sequence.
    return {};
}

} // namespace

ComposeTable ComposeTable::parse(const QByteArray &text, const Include &include)
{
    ComposeTable table;
    table.parseInto(text, include, 0);
    return table;
}

// Adds the entries of one file to sequences_ and calls itself for include lines at the point where
// they stand. All files therefore fill one table, in reading order, which decides between
// sequences of equal length.
void ComposeTable::parseInto(const QByteArray &text, const Include &include, int depth)
{
    static const QRegularExpression keyPattern(QStringLiteral("<([^>]+)>"));
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("include")) {
            const int open = line.indexOf('"'), close = line.lastIndexOf('"');
            // The depth limit ends a chain of files that include each other: the text passed to
            // parse() is depth 0, and a file at depth 4 is still read but its own includes are
            // skipped. Without an include function, these lines are ignored.
            if (include && depth < 4 && open >= 0 && close > open)
                parseInto(include(QString::fromUtf8(line.mid(open + 1, close - open - 1))), include, depth + 1);
            continue;
        }
        // The first colon ends the key list, since a colon key is written by its name, "colon".
        // Lines that do not begin with a key in angle brackets are passed over.
        const int colon = line.indexOf(':');
        if (colon < 0 || !line.startsWith('<'))
            continue;
        // The result: the quoted text after the colon, where a backslash
        // takes the next byte as it is.
        const int open = line.indexOf('"', colon);
        if (open < 0)
            continue;
        QByteArray bytes;
        bool closed = false;
        // Bytes are collected raw and decoded afterwards, because one UTF-8 character may span
        // several. An escaped quote does not end the text, so "\"" yields a single quotation mark;
        // closed tells a finished text from one cut off by the line's end.
        for (int i = open + 1; i < line.size() && !closed; ++i) {
            if (line[i] == '\\' && i + 1 < line.size())
                bytes += line[++i];
            else if (line[i] == '"')
                closed = true;
            else
                bytes += line[i];
        }
        if (!closed)
            continue;
        const QString result = QString::fromUtf8(bytes);
        // Counting code points rather than QChars lets a character beyond U+FFFF, two QChars long,
        // pass as one. Empty results and results of several characters are skipped.
        const QList<uint> points = result.toUcs4();
        if (points.size() != 1)
            continue;
        const QString keys = QString::fromUtf8(line.left(colon));
        QStringList labels;
        bool typeable = true;
        auto it = keyPattern.globalMatch(keys);
        // The loop stops at the first key without a label, as one such key rules out the sequence.
        while (it.hasNext() && typeable) {
            const QString label = keyLabel(it.next().captured(1).toLatin1());
            typeable = !label.isEmpty();
            labels << label;
        }
        // Sequences that start with another key, such as a dead key, are left out, and Compose
        // alone is not enough.
        if (!typeable || labels.size() < 2 || labels.front() != u"Compose")
            continue;
        const QString sequence = labels.join(u' ');
        // operator[] inserts an empty string for a new character, so an empty value means that no
        // sequence is known yet. By this point every check has passed, so the entry is sure to be
        // filled below.
        QString &known = sequences_[char32_t(points.front())];
        // No label contains a blank, so the blanks plus one give the number of keys: "Compose ' e"
        // has two blanks and three keys. Only a strictly shorter sequence replaces the known one;
        // among equals the first read stays.
        if (known.isEmpty() || labels.size() < known.count(u' ') + 1)
            known = sequence;
    }
}

QString ComposeTable::sequenceFor(char32_t character) const
{
    return sequences_.value(character);
}

ComposeTable loadFor(const QString &localeName, const QString &x11LocaleDir)
{
    // A file that cannot be opened reads as empty, which parses to a table without entries.
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // compose.dir: "en_US.UTF-8/Compose    de_DE.UTF-8", the file first.
    auto localeFile = [&]() -> QString {
        const QByteArray dir = read(x11LocaleDir + QStringLiteral("/compose.dir"));
        QString wanted = localeName;
        // Locale names may spell the encoding "utf8", as in de_DE.utf8, while the lookup below
        // compares with the "UTF-8" spelling exactly.
        wanted.replace(QStringLiteral(".utf8"), QStringLiteral(".UTF-8"), Qt::CaseInsensitive);
        for (const QByteArray &line : dir.split('\n')) {
            // simplified() turns runs of tabs and blanks into single blanks, so the split gives
            // clean fields. The first line naming the locale wins, and a colon after the file name
            // is dropped.
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 2 && !fields[0].startsWith('#') && QString::fromLatin1(fields[1]) == wanted)
                return x11LocaleDir + u'/' + QString::fromLatin1(fields[0].endsWith(':') ? fields[0].chopped(1) : fields[0]);
        }
        // Also reached when compose.dir cannot be read or the locale name is empty.
        return x11LocaleDir + QStringLiteral("/en_US.UTF-8/Compose");
    };
    // Expands the placeholders of an include path: %L is the locale's own table, %S the X11 locale
    // directory, %H the home directory. It captures by reference, which holds because parsing
    // finishes before loadFor returns.
    const ComposeTable::Include include = [&](const QString &argument) {
        QString path = argument;
        path.replace(QStringLiteral("%L"), localeFile());
        path.replace(QStringLiteral("%S"), x11LocaleDir);
        path.replace(QStringLiteral("%H"), QDir::homePath());
        return read(path);
    };
    QString user = qEnvironmentVariable("XCOMPOSEFILE");
    if (user.isEmpty())
        user = QDir::home().filePath(QStringLiteral(".XCompose"));
    // A user's file takes the place of the locale's table; the locale's sequences are then found
    // only if that file includes them, for example through "%L".
    if (QFile::exists(user))
        return ComposeTable::parse(read(user), include);
    return ComposeTable::parse(read(localeFile()), include);
}

QString sessionSequenceFor(char32_t character)
{
    // Built on the first call and kept for the life of the process, so later changes to the
    // Compose files or the environment have no effect.
    static std::unique_ptr<ComposeTable> table;
    if (!table) {
        // LC_ALL overrides LC_CTYPE, which overrides LANG; a variable set to nothing counts as
        // unset.
        QString locale = qEnvironmentVariable("LC_ALL");
        if (locale.isEmpty())
            locale = qEnvironmentVariable("LC_CTYPE");
        if (locale.isEmpty())
            locale = qEnvironmentVariable("LANG");
        table = std::make_unique<ComposeTable>(loadFor(locale));
    }
    return table->sequenceFor(character);
}

} // namespace compose
