// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileKind.h"

namespace filekind {

QString extension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        // A folder separator after the dot: the dot belongs to a folder.
        if (name[i] == QLatin1Char('\\') || name[i] == QLatin1Char(':') || name[i] == QLatin1Char('/'))
            return {};
    }
    return name.mid(dot);
}

bool isFormattedDocument(const QString &name)
{
    QString ext = extension(name);
    // Only a to z change case, whatever the locale.
    for (QChar &c : ext) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return ext.contains(QLatin1String("GTX"));
}

QString withExtension(const QString &name, QLatin1StringView extension)
{
    const QString ext = filekind::extension(name);
    if (ext.isEmpty())
        return name + extension;
    if (ext == QLatin1String("."))
        return name + extension.sliced(1);
    return name;
}

} // namespace filekind
