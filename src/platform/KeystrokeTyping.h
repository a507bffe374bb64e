// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/KeystrokeRules.h"
#include "core/TypingWay.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <memory>

class QSocketNotifier;

// Types with simulated key presses through the X11 test extension, as a
// person at the keyboard would: the application needs no accessibility
// support at all. A character gets a free key code of its own for the
// press, mapped to its key symbol in every group and level, so it arrives
// whatever layout, group or Shift state is in effect; the key code is given
// back once the application has had time to read the changed map. Works
// only on an X11 desktop, for the X11 windows on it.
class KeystrokeTyping : public TypingWay
{
    Q_OBJECT
public:
    // Opens its own connection to the program's display; the way stays
    // unavailable unless the program runs on X11 with simulated input.
    explicit KeystrokeTyping(QObject *parent = nullptr);
    ~KeystrokeTyping() override;

    TypingMethod method() const override { return TypingMethod::Keystrokes; }
    bool worksHere(QString *why = nullptr) const override;
    bool reachesFocus() const override;
    QString focusedApplication() const override;
    bool type(const QString &text, QString *error) override;

    // The process of the window that has the focus, as the window manager
    // says (0 when unknown): the accessibility way checks that the object
    // it would type into belongs to it.
    qint64 focusedProcess() const;

    // Gives every borrowed key code back now.
    void restoreKeyboardMap();

private:
    struct Display;
    void readEvents();
    void returnDueKeys();
    bool findSpareKeys();
    void giveBack(int keycode, quint32 keysym);
    unsigned long focusedWindow() const;

    std::unique_ptr<Display> x_;
    QString unavailable_;
    QSocketNotifier *notifier_ = nullptr;
    keystrokerules::SpareKeys spare_{{}, 0};
    QElapsedTimer clock_;
    QTimer restoreTimer_;
    // The name the desktop shows for each window class met so far.
    mutable QHash<QString, QString> shownNames_;
};
