// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PortalRules.h"

namespace portalrules {

bool keysymsArriveWhole(const QStringList &compositorGlobals, uint remoteDesktopVersion)
{
    return remoteDesktopVersion >= 2 && compositorGlobals.contains(QStringLiteral("org_kde_kwin_blur_manager"));
}

QString requestPath(const QString &uniqueName, const QString &token)
{
    QString sender = uniqueName;
    if (sender.startsWith(u':'))
        sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + u'/' + token;
}

} // namespace portalrules
