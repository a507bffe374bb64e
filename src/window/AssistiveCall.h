// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

// A screen reader presses a control (a menu command, a push button)
// through a call that waits for the press to return; a command that opens
// a modal dialog or asks a question would keep the reader waiting, deaf to
// that dialog, until it closed. While such a tool is active the command
// runs once the call has returned; otherwise at once, as a click runs it.
// `context` is the object the command belongs to: a command whose context
// is gone by then does not run.
void runAfterAssistiveCall(QObject *context, const std::function<void()> &command);
