// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuShortcutGuard.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

MenuShortcutGuard::MenuShortcutGuard(QWidget *window, QList<QAction *> actions)
    : QObject(window)
    , actions_(std::move(actions))
{
    // Shortcut overrides go to the focused control itself, so watch every
    // control that can take the focus.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
    }
}

QAction *MenuShortcutGuard::actionFor(const QKeyCombination &key) const
{
    const QKeySequence pressed(key);
    for (QAction *action : actions_) {
        if (action->shortcuts().contains(pressed))
            return action;
    }
    return nullptr;
}

bool MenuShortcutGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    QAction *action = actionFor(keyEvent->keyCombination());
    if (!action)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // Leave the key to the shortcut map rather than to the control.
        event->ignore();
        return true;
    }
    // A key press arrives only when no enabled shortcut took the key: the
    // command is disabled, and its key does nothing.
    return true;
}
