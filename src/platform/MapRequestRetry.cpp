// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapRequestRetry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kCheckIntervalMs = 500;
// A window manager that started this long after the window was shown took
// the window as it found it, mapped by the X server itself.
constexpr int kChecks = 60;

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether the X server has the window unmapped and no window manager has
// taken it in (which sets WM_STATE on it).
bool unmappedAndUnmanaged(xcb_connection_t *connection, xcb_window_t window)
{
    const char name[] = "WM_STATE";
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
    const xcb_get_window_attributes_cookie_t attributesCookie = xcb_get_window_attributes(connection, window);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection, attributesCookie, nullptr);
    bool result = attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    if (result && atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_property_reply_t *state = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
            nullptr);
        result = state && state->type == XCB_ATOM_NONE;
        std::free(state);
    }
    std::free(atom);
    return result;
}

} // namespace

MapRequestRetry::MapRequestRetry(QWindow *window)
    : QObject(window)
    , window_(window)
    , checksLeft_(kChecks)
{
    if (!x11Connection() || window->isExposed()) {
        finish();
        return;
    }
    window->installEventFilter(this);
    timer_.setInterval(kCheckIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &MapRequestRetry::check);
    timer_.start();
}

bool MapRequestRetry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed())
        finish();
    return false;
}

void MapRequestRetry::check()
{
    if (--checksLeft_ < 0) {
        finish();
        return;
    }
    // Hidden again on purpose, or not made yet: nothing to ask for.
    if (!window_->isVisible() || !window_->handle())
        return;
    xcb_connection_t *connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window_->winId());
    if (connection && unmappedAndUnmanaged(connection, id)) {
        xcb_map_window(connection, id);
        xcb_flush(connection);
    }
}

void MapRequestRetry::finish()
{
    timer_.stop();
    window_->removeEventFilter(this);
    deleteLater();
}
