#include "platform/DesktopTyping.h"

#include "platform/AccessibilityTyping.h"
#include "platform/ClipboardTyping.h"
#include "platform/KeystrokeTyping.h"

DesktopTyping::DesktopTyping(QObject *parent)
    : QObject(parent)
    , keystrokes_(new KeystrokeTyping(this))
{
    // On X11 the window manager says which process has the focus; the
    // accessibility way types only into an object of that process.
    KeystrokeTyping *keystrokes = keystrokes_;
    accessibility_ = new AccessibilityTyping(
        [keystrokes] { return keystrokes->worksHere() ? keystrokes->focusedProcess() : 0; }, this);
    clipboard_ = new ClipboardTyping(this);
    // Another window took the focus: the accessibility way's answer may
    // have changed with it.
    connect(keystrokes_, &TypingWay::focusChanged, accessibility_, &TypingWay::focusChanged);
    accessibility_->findFocus();
}

QList<TypingWay *> DesktopTyping::ways() const
{
    return {accessibility_, keystrokes_, clipboard_};
}
