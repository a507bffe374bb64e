// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupMessages.h"

#include <utility>

StartupMessages::StartupMessages(MessageService &shown)
    : shown_(shown)
{
}

MessageAnswer StartupMessages::ask(MessageKind kind, const QString &text, MessageButtons buttons)
{
    if (holding_ && buttons == MessageButtons::Ok) {
        held_.append({kind, text});
        return MessageAnswer::Ok;
    }
    // A question needs its answer now; the notices raised before it come
    // first, so that the user reads them in the order they arose.
    showHeld();
    return shown_.ask(kind, text, buttons);
}

void StartupMessages::hold()
{
    holding_ = true;
}

void StartupMessages::release()
{
    holding_ = false;
    showHeld();
}

void StartupMessages::showHeld()
{
    // Taken out first: a box's own event loop may raise another notice.
    const QList<Held> held = std::exchange(held_, {});
    for (const Held &notice : held)
        shown_.ask(notice.kind, notice.text, MessageButtons::Ok);
}
