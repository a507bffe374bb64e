// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

#include <QList>
#include <QObject>

class AccessibilityTyping;
class ClipboardTyping;
class KeystrokeTyping;
class PortalTyping;
class ShellExtensionTyping;
class VirtualKeyboardTyping;

// The real ways of typing into other applications on this desktop, in the
// order they are tried: the compositor's virtual keyboard (where a Wayland
// compositor offers one, it reaches every application whatever its
// toolkit), the desktop portal (where it maps every character, once the
// user allows it), Glyphic's GNOME Shell extension (where the user has
// turned it on), the accessibility bus, simulated keys (X11), the
// clipboard. Made only when the palette is first opened, so a user who
// never opens it never connects to the accessibility bus.
class DesktopTyping : public QObject
{
    Q_OBJECT
public:
    explicit DesktopTyping(QObject *parent = nullptr);

    QList<TypingWay *> ways() const;

    AccessibilityTyping &accessibility() const { return *accessibility_; }
    KeystrokeTyping &keystrokes() const { return *keystrokes_; }
    VirtualKeyboardTyping &virtualKeyboard() const { return *virtualKeyboard_; }
    PortalTyping &portal() const { return *portal_; }
    ShellExtensionTyping &shellExtension() const { return *shellExtension_; }
    ClipboardTyping &clipboard() const { return *clipboard_; }

private:
    VirtualKeyboardTyping *virtualKeyboard_;
    PortalTyping *portal_;
    ShellExtensionTyping *shellExtension_;
    KeystrokeTyping *keystrokes_;
    AccessibilityTyping *accessibility_;
    ClipboardTyping *clipboard_;
};
