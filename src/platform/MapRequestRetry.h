// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QWindow;

// Asks the X server again to map a top-level window that was shown but never
// came on screen. A window manager that starts at the moment the window is
// shown (a desktop session starting its programs beside it, a window manager
// replacing another) can drop the map request it was handed while it was
// setting itself up; the window then stays unmapped for good, and the toolkit
// never asks again. Until the window is first exposed this checks every
// half second whether it is still unmapped and unmanaged (no WM_STATE: a
// window manager keeping it iconic is left alone) and, if so, repeats the
// request, which a running window manager then answers. A repeated request
// for a window being managed already is harmless. Does nothing where the
// program does not run on X11, and goes away once the window is on screen.
class MapRequestRetry : public QObject
{
public:
    explicit MapRequestRetry(QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();
    void finish();

    QWindow *window_;
    QTimer timer_;
    int checksLeft_;
};
