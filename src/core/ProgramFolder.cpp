// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace programfolder {

// Resolves the folder to its real path first, then checks the list of system folders by prefix,
// and last looks for the data folder next to it. A path that does not exist has no canonical form,
// so its cleaned absolute form is compared instead.
bool isInstalled(const QString &programDir)
{
    const QFileInfo folder(programDir);
    // Through links, as /bin is /usr/bin on merged systems.
    const QString path = folder.canonicalFilePath().isEmpty() ? QDir::cleanPath(folder.absoluteFilePath())
                                                              : folder.canonicalFilePath();
    static const QStringList systemFolders{
        QStringLiteral("/usr"), QStringLiteral("/bin"),  QStringLiteral("/sbin"),
        QStringLiteral("/lib"), QStringLiteral("/opt"),  QStringLiteral("/snap"),
        QStringLiteral("/app"), QStringLiteral("/nix/store"), QStringLiteral("/gnu/store"),
        QStringLiteral("/var/lib/flatpak"),
    };
    for (const QString &system : systemFolders) {
        // The added slash keeps "/optional" from matching "/opt", while "/opt/x" still does.
        if (path == system || path.startsWith(system + QLatin1Char('/')))
            return true;
    }
    return QFileInfo(QDir(path).filePath(QStringLiteral("../share/glyphic"))).isDir();
}

bool takesLayouts(const QString &programDir)
{
    const QFileInfo folder(programDir);
    // The install check comes last, so its lookups are skipped for a missing or read-only folder.
    return folder.isDir() && folder.isWritable() && !isInstalled(programDir);
}

} // namespace programfolder
