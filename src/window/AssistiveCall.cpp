// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssistiveCall.h"

#include <QAccessible>
#include <QMetaObject>
#include <QObject>

// Checks for an active assistive tool at each call, then either queues the command or runs it
// before returning.
void runAfterAssistiveCall(QObject *context, const std::function<void()> &command)
{
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(context, command, Qt::QueuedConnection);
    else
        command();
}
