// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationName.h"

#include <QDir>
#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace applicationname {

namespace {

// The keys of the main group, as written.
QHash<QString, QString> mainGroup(const QByteArray &entry)
{
    QHash<QString, QString> keys;
    bool inMain = false;
    for (const QByteArray &rawLine : entry.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            // A later group turns this off again, so its own Name cannot overwrite the main one.
            inMain = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMain || line.startsWith(u'#') || equals <= 0)
            continue;
        // The first "=" splits the line, so a value may hold more of them; a repeated key keeps
        // its last value.
        keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

// Desktop entries are read whole; none is anywhere near this size.
constexpr qint64 kLargestEntry = 256 * 1024;

// A missing, unreadable or oversized file comes back empty, so it yields no name and shownName
// passes over it.
QByteArray readEntry(const QString &path)
{
    QFile file(path);
    if (file.size() > kLargestEntry || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kLargestEntry);
}

} // namespace

QString entryName(const QByteArray &entry, const QStringList &languages)
{
    const QHash<QString, QString> keys = mainGroup(entry);
    // With "fr-FR" then "en", the keys tried are Name[fr_FR], Name[fr], Name[en] and last plain
    // Name; an empty value counts as missing.
    for (QString language : languages) {
        language.replace(u'-', u'_');
        // "fr_FR" is looked for as itself, then as "fr".
        for (const QString &tag : {language, language.section(u'_', 0, 0)}) {
            const QString name = keys.value(u"Name["_s + tag + u']');
            if (!name.isEmpty())
                return name;
        }
    }
    return keys.value(QStringLiteral("Name"));
}

// Folders are searched in the order given. A file name match ends the search at once, while a
// StartupWMClass match is only held until every folder has been looked through.
QString shownName(const QString &instance, const QString &windowClass, const QStringList &applicationDirs,
                  const QStringList &languages)
{
    const QString fallback = windowClass.isEmpty() ? instance : windowClass;
    QStringList wanted;
    // The class "XTerm" and instance "xterm" both become "xterm.desktop", compared with
    // lower-cased file names.
    for (const QString &part : {windowClass, instance}) {
        if (!part.isEmpty())
            wanted << part.toLower() + u".desktop"_s;
    }
    if (wanted.isEmpty())
        return fallback;
    QString byStartupClass;
    for (const QString &folder : applicationDirs) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable)) {
            const bool named = wanted.contains(file.toLower());
            // With a class match in hand only a file name match can still win, so other files are
            // not read and the first class match stays.
            if (!named && !byStartupClass.isEmpty())
                continue;
            const QByteArray entry = readEntry(dir.filePath(file));
            const QString name = entryName(entry, languages);
            if (name.isEmpty())
                continue;
            if (named)
                return name;
            const QString startupClass = mainGroup(entry).value(QStringLiteral("StartupWMClass"));
            if (!windowClass.isEmpty() && startupClass.compare(windowClass, Qt::CaseInsensitive) == 0)
                byStartupClass = name;
        }
    }
    return byStartupClass.isEmpty() ? fallback : byStartupClass;
}

} // namespace applicationname
