// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <memory>

class QWidget;

// Shows a top-level widget on a layer of the Wayland output that the
// compositor never gives the keyboard to (the wlroots layer shell, with
// keyboard interactivity "none"), so that clicking it leaves the focus in
// the application the user is writing in. An ordinary Wayland window takes
// the focus when clicked, whatever the program asks, and Qt 6.4 offers no
// layer of its own; so the widget is laid out and painted by Qt as usual
// but not shown by it (Qt::WA_DontShowOnScreen): this surface, on a
// connection of its own, shows its picture and hands it the pointer's
// presses, releases and movements. The user moves it by dragging any part
// of it that is no button; its widgets' tooltips are drawn within it, since
// a tooltip window of its own would be a window the compositor focuses.
class UnfocusedSurface : public QObject
{
    Q_OBJECT
public:
    // Connects to the compositor; the surface stays unavailable unless it
    // offers the layer shell and shared memory.
    explicit UnfocusedSurface(QObject *parent = nullptr);
    ~UnfocusedSurface() override;

    bool isAvailable() const;

    // Shows `widget` (a top-level one) at its place on the output (at first
    // the top right) from now on, whenever it is shown, until it is
    // destroyed. Must be called before the widget is first shown.
    void present(QWidget &widget);

    // Where the surface sits: its distance from the output's top right
    // corner, in the output's logical pixels.
    QPoint place() const { return place_; }
    void setPlace(QPoint fromTopRight);

    // Where the tooltip shown now is drawn within the surface; null when
    // none is.
    QRect toolTipArea() const { return toolTipArea_; }

    // Paints the widget's picture again.
    void refresh();

    struct Connection;

signals:
    // The user dragged the surface to `fromTopRight` and let go.
    void moved(QPoint fromTopRight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readEvents();
    void map();
    void unmap();
    void resize();
    void configured(uint32_t serial, uint32_t width, uint32_t height);
    void setScale(int scale);
    void pointerAt(double x, double y);
    void pointerButton(bool pressed);
    void pointerLeft();
    void markUnderPointer(QWidget *widget, bool under);
    void applyPlace();
    void endDrag();
    void pointerMovedBy(double dx, double dy);
    void dragTo(QPointF fromTopRight);
    QPoint clamped(QPoint fromTopRight) const;
    void askForToolTip();
    void setOutputSize(QSize logical);

    std::unique_ptr<Connection> wayland_;
    QPointer<QWidget> widget_;
    QPointer<QWidget> hovered_;
    QPointer<QWidget> pressed_;
    QPointF pointer_;
    bool configured_ = false;
    int scale_ = 1;
    QTimer repaint_;
    QPoint place_;
    QSize outputSize_;          // logical; empty until known
    bool dragging_ = false;
    QPointF dragFrom_;          // where the pointer took the surface
    QPoint placeBeforeDrag_;
    QPointF dragPlace_;         // where the drag has taken it, unbounded
    QTimer toolTipDelay_;
    bool askingToolTip_ = false;
    QPointer<QWidget> toolTip_; // the toolkit's tooltip, drawn here
    QRect toolTipArea_;
};
