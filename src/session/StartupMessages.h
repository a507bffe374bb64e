// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Messages.h"

#include <QList>

// The program's message boxes, passed on to the desktop's, except while
// the start-up runs before the main window is on screen: a notice raised
// then (settings that could not be read, a keyboard layout that could not
// be loaded) would open alone on an empty screen, before the window it is
// about. Those notices are held, and shown in their order once the window
// is on screen.
class StartupMessages : public MessageService
{
public:
    explicit StartupMessages(MessageService &shown);

    MessageAnswer ask(MessageKind kind, const QString &text, MessageButtons buttons) override;

    // From now on notices wait for release().
    void hold();
    // Shows the held notices, in their order, and every later box at once.
    void release();

private:
    struct Held {
        MessageKind kind;
        QString text;
    };
    void showHeld();

    MessageService &shown_;
    QList<Held> held_;
    bool holding_ = false;
};
