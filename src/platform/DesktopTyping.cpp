// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopTyping.h"

#include <QDir>

#include "platform/AccessibilityTyping.h"
#include "platform/ClipboardTyping.h"
#include "core/StateFile.h"
#include "platform/KeystrokeTyping.h"
#include "platform/PortalTyping.h"
#include "platform/ShellExtensionTyping.h"
#include "platform/VirtualKeyboardTyping.h"

DesktopTyping::DesktopTyping(QObject *parent)
    : QObject(parent)
    , virtualKeyboard_(new VirtualKeyboardTyping(this))
    , portal_(new PortalTyping(VirtualKeyboardTyping::compositorGlobals(),
                               statefile::folderFor(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath()), this))
    , shellExtension_(new ShellExtensionTyping(this))
    , keystrokes_(new KeystrokeTyping(this))
{
    // On X11 the window manager says which process has the focus, under
    // GNOME Shell Glyphic's extension does; the accessibility way types
    // only into an object of that process.
    KeystrokeTyping *keystrokes = keystrokes_;
    ShellExtensionTyping *shell = shellExtension_;
    accessibility_ = new AccessibilityTyping(
        [keystrokes, shell] { return keystrokes->worksHere() ? keystrokes->focusedProcess() : shell->focusedProcess(); },
        this);
    clipboard_ = new ClipboardTyping(this);
    // Another window took the focus. A program already running may send
    // no focus event for it; when the accessibility way does not know the
    // focused text of that window's program, it looks for it.
    AccessibilityTyping *accessibility = accessibility_;
    const auto findFocus = [accessibility] {
        if (!accessibility->reachesFocus())
            accessibility->findFocus();
        emit accessibility->focusChanged();
    };
    connect(keystrokes_, &TypingWay::focusChanged, accessibility_, findFocus);
    connect(shellExtension_, &TypingWay::focusChanged, accessibility_, findFocus);
    accessibility_->findFocus();
}

QList<TypingWay *> DesktopTyping::ways() const
{
    return {virtualKeyboard_, portal_, shellExtension_, accessibility_, keystrokes_, clipboard_};
}
