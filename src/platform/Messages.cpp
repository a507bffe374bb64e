// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include <QApplication>
#include <QWidget>

// Picks the window a message box opens over; the QPointer reads as null once the main window is
// destroyed.
QWidget *MessageService::parentWindow() const
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return mainWindow_ && mainWindow_->isVisible() ? mainWindow_.data() : nullptr;
}

void MessageService::setMainWindow(QWidget *window)
{
    mainWindow_ = window;
}
