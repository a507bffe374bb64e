// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

// Hovers over `widget` at `where` and returns the tooltip it shows (empty
// when none shows within two seconds).
inline QString toolTipAt(QWidget *widget, QPoint where)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, where, widget->mapToGlobal(where));
    QCoreApplication::sendEvent(widget, &help);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000))
        return {};
    return QToolTip::text();
}
