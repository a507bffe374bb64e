// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

#include <QList>
#include <QObject>

class AccessibilityTyping;
class ClipboardTyping;
class KeystrokeTyping;

// The real ways of typing into other applications on this desktop, in the
// order they are tried: the accessibility bus, simulated keys, the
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
    ClipboardTyping &clipboard() const { return *clipboard_; }

private:
    KeystrokeTyping *keystrokes_;
    AccessibilityTyping *accessibility_;
    ClipboardTyping *clipboard_;
};
