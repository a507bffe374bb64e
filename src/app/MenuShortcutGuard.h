// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

// Makes the window's menu shortcuts win over the focused control: a key
// that is an enabled command's shortcut runs the command (Ctrl+V runs the
// program's "Paste", Ctrl+A "Save as..."), and a disabled command's
// shortcut does nothing at all instead of reaching the control.
class MenuShortcutGuard : public QObject
{
    Q_OBJECT
public:
    MenuShortcutGuard(QWidget *window, QList<QAction *> actions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *actionFor(const QKeyCombination &key) const;

    QList<QAction *> actions_;
};
