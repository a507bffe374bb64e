// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIcons.h"

#include <QPainter>
#include <QPixmap>

namespace windowicons {

QIcon quitIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 30, 30), 2));
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from 120 the arc
    // sweeps 300 degrees to 60, leaving a gap at the top for the stroke.
    p.drawArc(QRectF(2.5, 3.5, 11, 11), 120 * 16, 300 * 16);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 8));
    return QIcon(pixmap);
}

QIcon copyIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 90));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 9, 11);
    // Drawn second, its white fill covers the first sheet's corner.
    p.drawRect(5, 4, 9, 11);
    for (int y = 7; y <= 12; y += 2)
        p.drawLine(7, y, 12, y);
    return QIcon(pixmap);
}

} // namespace windowicons
