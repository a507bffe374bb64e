// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScrollingCredits.h"

#include "core/CreditsLayout.h"

#include <QPainter>

// Scrolls by changing a single number, blockTop_, which the timer lowers tick by tick and painting
// turns into line positions. No positions are stored: each paint and each linePositions() call has
// creditslayout place the lines again from the current width, text and font. The setters therefore
// only store their value and ask for a repaint, and the font setter also drops the cached
// measurements. Setting new credits leaves blockTop_ alone, so a running scroll carries on with
// the new lines from where it was.
ScrollingCredits::ScrollingCredits(QWidget *parent)
    : QWidget(parent)
{
    timer_.setObjectName(QStringLiteral("scrollTimer"));
    timer_.setParent(this);
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &ScrollingCredits::step);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScrollingCredits::setCredits(const QStringList &lines)
{
    credits_ = lines;
    update();
}

void ScrollingCredits::setCreditsFont(const QFont &font, const QColor &color)
{
    creditsFont_ = font;
    creditsColor_ = color;
    metrics_.reset();
    update();
}

void ScrollingCredits::setBackgroundColor(const QColor &color)
{
    backgroundColor_ = color;
    update();
}

void ScrollingCredits::setBorderColor(const QColor &color)
{
    borderColor_ = color;
    update();
}

void ScrollingCredits::setAnimate(bool on)
{
    if (on) {
        // The restart comes before the timer starts, so a slot on restarted() still sees animate()
        // false on a first switch-on. Switching on while already running sends the block back
        // below the edge.
        restart();
        timer_.start();
    } else {
        timer_.stop();
    }
}

const QFontMetrics &ScrollingCredits::metrics() const
{
    // Measured against this widget so that the figures suit its resolution; setCreditsFont()
    // empties the cache.
    if (!metrics_)
        metrics_.emplace(creditsFont_, this);
    return *metrics_;
}

int ScrollingCredits::lineHeight() const
{
    // A line is as high as the font's tallest letter reaches up and down.
    return metrics().height();
}

QList<creditslayout::PlacedLine> ScrollingCredits::placedLines() const
{
    // The whole line is measured, blanks included, so the centring counts
    // trailing and doubled blanks.
    const QFontMetrics &m = metrics();
    return creditslayout::placeLines(credits_, width(), blockTop_, lineHeight(),
                                     [&m](const QString &text) { return m.horizontalAdvance(text); });
}

QList<QPoint> ScrollingCredits::linePositions() const
{
    QList<QPoint> positions;
    for (const creditslayout::PlacedLine &line : placedLines())
        positions.append({line.left, line.top});
    return positions;
}

void ScrollingCredits::restart()
{
    blockTop_ = creditslayout::startTop(height(), lineHeight());
    update();
    emit restarted();
}

void ScrollingCredits::step()
{
    const int next = creditslayout::nextTop(blockTop_, height(), int(credits_.size()), lineHeight());
    // Scrolling up only ever lowers the top, so a larger value means the block has wrapped round.
    if (next > blockTop_) {
        restart();
        return;
    }
    blockTop_ = next;
    update();
}

void ScrollingCredits::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor_);
    painter.setPen(borderColor_);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
    // hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The lines pass under the frame, not over it.
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.setFont(creditsFont_);
    painter.setPen(creditsColor_);
    const int ascent = metrics().ascent();
    const int height = lineHeight();
    for (const creditslayout::PlacedLine &line : placedLines()) {
        // A line partly outside is still drawn: at height 15, a top of -14 passes and -15 does
        // not.
        if (line.top + height > 0 && line.top < this->height())
            painter.drawText(line.left, line.top + ascent, credits_.at(line.index));
    }
}
