// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// One way of putting characters into the application that has the keyboard
// focus, which may be any program on the desktop. The palette types through
// these ways, tried in order (Typist); the real ones (in src/platform) talk
// to the desktop, tests hand in scripted ones, so nothing else needs a
// desktop.
enum class TypingMethod {
    Accessibility, // inserted through the accessibility bus at the caret
    Keystrokes,    // simulated key presses (X11 only)
    VirtualKeyboard, // key presses of a virtual keyboard (wlroots compositors)
    Portal,        // key symbols through the desktop portal's remote desktop
    ShellExtension, // committed by Glyphic's GNOME Shell extension
    Clipboard,     // put on the clipboard for the user to paste
};

class TypingWay : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual TypingMethod method() const = 0;

    // Whether the way can work on this desktop at all (an accessibility
    // bus, an X11 display with simulated input); when not, `why` says why in
    // words for the user.
    virtual bool worksHere(QString *why = nullptr) const = 0;

    // Whether it reaches the application that has the keyboard focus now.
    virtual bool reachesFocus() const = 0;

    // The focused application's name as this way knows it; empty when it
    // does not know.
    virtual QString focusedApplication() const = 0;

    // Puts `text` at the focused application's caret. Returns false when
    // nothing of it arrived, with the reason in `error`, so that the next
    // way can try: a way either types all of `text` or none of it, and
    // never types a character other than the one asked for.
    virtual bool type(const QString &text, QString *error) = 0;

    // Asks the desktop never to leave the keyboard focus in this program's
    // window titled `windowTitle` (the palette), where this way can; asked
    // again whenever the desktop's side comes back.
    virtual void keepFocusAwayFrom(const QString &windowTitle) { Q_UNUSED(windowTitle) }
    // Whether the desktop keeps the focus away from that window now.
    virtual bool keepsFocusAway() const { return false; }

    // What the user can do to make this way work here, in words for the
    // user; empty when nothing (it works, or nothing would make it).
    virtual QString offer() const { return {}; }

signals:
    // The focused application changed, or whether this way reaches it.
    void focusChanged();
};
