// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFile.h"

#include <QDir>
#include <QFileInfo>

namespace helpfile {

// Builds help file paths and tests them on disk, all starting from the one name returned here. The
// path locate() finds can go to chosen() as `found`; an empty one makes chosen() fall back to the
// program's folder.
QString fileName()
{
    return QStringLiteral("glyphic.hlp");
}

QString locate(const QString &programDir, const QStringList &dataDirs)
{
    QStringList candidates{QDir(programDir).filePath(fileName()),
                           QDir(programDir).filePath(QStringLiteral("../share/glyphic/") + fileName())};
    for (const QString &dataDir : dataDirs)
        candidates.append(QDir(dataDir).filePath(QStringLiteral("glyphic/") + fileName()));
    // The list's order is the order of preference, so the first regular file wins.
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString translated(const QString &helpFile, const QString &language)
{
    if (language.isEmpty() || helpFile.isEmpty())
        return helpFile;
    const QFileInfo file(helpFile);
    // Only the last suffix is split off: a.b.hlp with "fr" gives a.b_fr.hlp.
    const QString candidate =
        file.dir().filePath(file.completeBaseName() + QLatin1Char('_') + language + QLatin1Char('.') + file.suffix());
    return QFileInfo(candidate).isFile() ? candidate : helpFile;
}

QString chosen(const QString &programDir, const QString &found)
{
    const QString beside = QDir(programDir).filePath(fileName());
    if (QFileInfo::exists(beside) || found.isEmpty())
        return beside;
    return found;
}

} // namespace helpfile
