// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The rules of typing through the desktop portal's remote desktop
// (org.freedesktop.portal.RemoteDesktop), apart from the bus.
namespace portalrules {

// Whether a key symbol sent through the portal arrives as that character
// whatever the user's layout. KWin from Plasma 6 on maps any symbol onto a
// key of a temporary map; GNOME's mutter drops every symbol that is not on
// the current layout (so é or € could be lost while the portal said it
// typed them), and Plasma 5 offers no such mapping. So: the compositor is
// KWin (it alone offers Plasma's own globals, such as `org_kde_plasma_shell`,
// to every client), of version 6 or later (it offers the cursor shapes,
// `wp_cursor_shape_manager_v1`, which KWin 5 never did), and the portal is
// version 2 or later of the interface, which Plasma 6 needs; never decided
// by the desktop's name.
bool keysymsArriveWhole(const QStringList &compositorGlobals, uint remoteDesktopVersion);

// The object a portal request answers on, known before the call so that
// the answer cannot come before the program listens:
// /org/freedesktop/portal/desktop/request/SENDER/TOKEN, SENDER being the
// caller's unique bus name without its ':' and with '_' for each '.'.
QString requestPath(const QString &uniqueName, const QString &token);

// The device types of the remote desktop, as a bit mask.
inline constexpr uint kKeyboard = 1;
// "Remember the permission until revoked": the portal hands back a token
// that a later session shows to skip the question.
inline constexpr uint kPersistUntilRevoked = 2;

} // namespace portalrules
