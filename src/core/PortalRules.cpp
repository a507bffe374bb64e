// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PortalRules.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace portalrules {

bool keysymsArriveWhole(const QStringList &compositorGlobals, uint remoteDesktopVersion)
{
    // Offered to every client by KWin alone (sway offers KDE's server-side
    // decoration too, so that one is no sign); the blur is left out, as KWin
    // offers it only where it paints with OpenGL.
    static const QStringList kwinOnly = {u"org_kde_plasma_shell"_s, u"org_kde_kwin_appmenu_manager"_s,
                                         u"org_kde_kwin_shadow_manager"_s,
                                         u"org_kde_kwin_server_decoration_palette_manager"_s,
                                         u"org_kde_kwin_blur_manager"_s};
    const bool kwin = std::any_of(kwinOnly.cbegin(), kwinOnly.cend(),
                                  [&](const QString &global) { return compositorGlobals.contains(global); });
    // The cursor shapes came after Plasma 5's last features and with KWin 6.
    return remoteDesktopVersion >= 2 && kwin && compositorGlobals.contains(u"wp_cursor_shape_manager_v1"_s);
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
