// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/CreditsLayout.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <optional>

// Lines of text centred on a coloured field inside a one-pixel frame that,
// while animated, scroll upward one pixel per tick of their own timer and
// start again from below once the last line has left the top.
class ScrollingCredits : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollingCredits(QWidget *parent = nullptr);

    QStringList credits() const { return credits_; }
    void setCredits(const QStringList &lines);

    QFont creditsFont() const { return creditsFont_; }
    QColor creditsColor() const { return creditsColor_; }
    void setCreditsFont(const QFont &font, const QColor &color);

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor &color);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor &color);

    // Milliseconds between two one-pixel steps.
    int interval() const { return timer_.interval(); }
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }

    // Switching on places the block below the lower edge and starts the
    // ticks; switching off stops them where the block is.
    bool animate() const { return timer_.isActive(); }
    void setAnimate(bool on);

    // The top of the first line, in the control's coordinates.
    int blockTop() const { return blockTop_; }
    // One line height: the height of a line of the credits' font.
    int lineHeight() const;
    // Where each non-empty line is drawn now (left edge and top).
    QList<QPoint> linePositions() const;

signals:
    // The block has been placed below the lower edge, to enter from there.
    void restarted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step();
    void restart();
    // The font is measured on first need, not when the control is made, so
    // a control made at start-up costs no font work.
    const QFontMetrics &metrics() const;
    QList<creditslayout::PlacedLine> placedLines() const;

    QStringList credits_;
    QFont creditsFont_;
    QColor creditsColor_ = Qt::white;
    QColor backgroundColor_ = Qt::black;
    QColor borderColor_ = Qt::white;
    QTimer timer_;
    int blockTop_ = 0;
    mutable std::optional<QFontMetrics> metrics_;
};
