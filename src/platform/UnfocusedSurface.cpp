// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UnfocusedSurface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

#include <cstring>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <wayland-client.h>
#include <wayland-cursor.h>

#include "relative-pointer-unstable-v1-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

namespace {

constexpr uint32_t kLayerOverlay = 3;
constexpr uint32_t kAnchorTop = 1;
constexpr uint32_t kAnchorRight = 8;
constexpr uint32_t kKeyboardNone = 0;
// What the surface is, for the compositor: KWin gives the keyboard to a
// layer surface that is clicked, even one that asked never to have it,
// unless it is a panel ("dock"), which it only raises.
constexpr char kNamespace[] = "dock";
// Clear of the output's edge, as a window manager would place it.
constexpr int kMargin = 8;

// One picture in shared memory, handed to the compositor; freed when the
// compositor no longer reads it.
struct Picture {
    wl_buffer *buffer = nullptr;
    void *data = nullptr;
    size_t size = 0;

    static void released(void *data, wl_buffer *)
    {
        delete static_cast<Picture *>(data);
    }
    ~Picture()
    {
        if (buffer)
            wl_buffer_destroy(buffer);
        if (data)
            munmap(data, size);
    }
};
constexpr wl_buffer_listener kBufferListener{&Picture::released};

} // namespace

struct UnfocusedSurface::Connection {
    UnfocusedSurface *owner = nullptr;
    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    wl_compositor *compositor = nullptr;
    wl_shm *shm = nullptr;
    wl_seat *seat = nullptr;
    wl_pointer *pointer = nullptr;
    zwlr_layer_shell_v1 *layerShell = nullptr;
    zwp_relative_pointer_manager_v1 *relativePointers = nullptr;
    zwp_relative_pointer_v1 *relativePointer = nullptr;
    wl_surface *surface = nullptr;
    zwlr_layer_surface_v1 *layer = nullptr;
    QHash<wl_output *, int> outputScales;
    QHash<wl_output *, QSize> outputModes; // in the output's pixels
    wl_cursor_theme *cursorTheme = nullptr;
    wl_surface *cursorSurface = nullptr;
    QSocketNotifier *notifier = nullptr;

    // The pointer over the palette shows the desktop's arrow: a surface
    // that sets no cursor shows whatever the last window left there.
    void showArrow(wl_pointer *over, uint32_t serial)
    {
        if (!cursorTheme) {
            const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE");
            const QByteArray theme = qgetenv("XCURSOR_THEME");
            cursorTheme = wl_cursor_theme_load(theme.isEmpty() ? nullptr : theme.constData(), size > 0 ? size : 24, shm);
            cursorSurface = wl_compositor_create_surface(compositor);
        }
        wl_cursor *arrow = cursorTheme ? wl_cursor_theme_get_cursor(cursorTheme, "left_ptr") : nullptr;
        if (!arrow && cursorTheme)
            arrow = wl_cursor_theme_get_cursor(cursorTheme, "default");
        if (!arrow || arrow->image_count == 0)
            return;
        wl_cursor_image *image = arrow->images[0];
        wl_pointer_set_cursor(over, serial, cursorSurface, int32_t(image->hotspot_x), int32_t(image->hotspot_y));
        wl_surface_attach(cursorSurface, wl_cursor_image_get_buffer(image), 0, 0);
        wl_surface_damage(cursorSurface, 0, 0, int32_t(image->width), int32_t(image->height));
        wl_surface_commit(cursorSurface);
    }

    void destroySurface()
    {
        if (layer)
            zwlr_layer_surface_v1_destroy(layer);
        if (surface)
            wl_surface_destroy(surface);
        layer = nullptr;
        surface = nullptr;
    }
    ~Connection()
    {
        delete notifier;
        destroySurface();
        if (cursorSurface)
            wl_surface_destroy(cursorSurface);
        if (cursorTheme)
            wl_cursor_theme_destroy(cursorTheme);
        if (relativePointer)
            zwp_relative_pointer_v1_destroy(relativePointer);
        if (relativePointers)
            zwp_relative_pointer_manager_v1_destroy(relativePointers);
        if (pointer)
            wl_pointer_destroy(pointer);
        if (seat)
            wl_seat_destroy(seat);
        if (layerShell)
            zwlr_layer_shell_v1_destroy(layerShell);
        if (shm)
            wl_shm_destroy(shm);
        if (compositor)
            wl_compositor_destroy(compositor);
        for (auto it = outputScales.cbegin(); it != outputScales.cend(); ++it)
            wl_output_destroy(it.key());
        if (registry)
            wl_registry_destroy(registry);
        if (display) {
            wl_display_flush(display);
            wl_display_disconnect(display);
        }
    }

    template<typename T>
    T *bind(uint32_t name, const wl_interface *interface, uint32_t version)
    {
        return static_cast<T *>(wl_registry_bind(registry, name, interface, version));
    }
    static void global(void *data, wl_registry *, uint32_t name, const char *interface, uint32_t version)
    {
        auto *self = static_cast<Connection *>(data);
        // Version 3 lets the picture be drawn at the output's scale.
        if (std::strcmp(interface, wl_compositor_interface.name) == 0)
            self->compositor = self->bind<wl_compositor>(name, &wl_compositor_interface, std::min(version, 3u));
        else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
            auto *output = self->bind<wl_output>(name, &wl_output_interface, 2);
            self->outputScales.insert(output, 1);
            wl_output_add_listener(output, &kOutputListener, self);
        }
        else if (std::strcmp(interface, wl_shm_interface.name) == 0)
            self->shm = self->bind<wl_shm>(name, &wl_shm_interface, 1);
        else if (!self->seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
            self->seat = self->bind<wl_seat>(name, &wl_seat_interface, std::min(version, 3u));
            wl_seat_add_listener(self->seat, &kSeatListener, self);
        } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0)
            self->layerShell = self->bind<zwlr_layer_shell_v1>(name, &zwlr_layer_shell_v1_interface, 1);
        else if (std::strcmp(interface, zwp_relative_pointer_manager_v1_interface.name) == 0)
            self->relativePointers = self->bind<zwp_relative_pointer_manager_v1>(
                name, &zwp_relative_pointer_manager_v1_interface, 1);
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}
    static constexpr wl_registry_listener kRegistryListener{&global, &globalRemove};

    static void outputGeometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *,
                               const char *, int32_t) {}
    static void outputMode(void *data, wl_output *output, uint32_t flags, int32_t width, int32_t height, int32_t)
    {
        if (flags & WL_OUTPUT_MODE_CURRENT)
            static_cast<Connection *>(data)->outputModes.insert(output, QSize(width, height));
    }
    QSize logicalSize(wl_output *output) const
    {
        return outputModes.value(output) / outputScales.value(output, 1);
    }
    static void outputDone(void *, wl_output *) {}
    static void outputScale(void *data, wl_output *output, int32_t factor)
    {
        static_cast<Connection *>(data)->outputScales.insert(output, std::max(factor, 1));
    }
    static void outputName(void *, wl_output *, const char *) {}
    static void outputDescription(void *, wl_output *, const char *) {}
    static constexpr wl_output_listener kOutputListener{&outputGeometry, &outputMode, &outputDone, &outputScale,
                                                        &outputName, &outputDescription};

    // The surface shows on an output: its picture follows that output's
    // scale, so that it is sharp on a high-resolution screen.
    static void surfaceEnter(void *data, wl_surface *, wl_output *output)
    {
        auto *self = static_cast<Connection *>(data);
        self->owner->setScale(self->outputScales.value(output, 1));
        self->owner->setOutputSize(self->logicalSize(output));
    }
    static void surfaceLeave(void *, wl_surface *, wl_output *) {}
    static constexpr wl_surface_listener kSurfaceListener{&surfaceEnter, &surfaceLeave};

    static void capabilities(void *data, wl_seat *seat, uint32_t capabilities)
    {
        auto *self = static_cast<Connection *>(data);
        const bool hasPointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
        if (hasPointer && !self->pointer) {
            self->pointer = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(self->pointer, &kPointerListener, self);
            // Globals come first, so the manager is known by now.
            if (self->relativePointers) {
                self->relativePointer = zwp_relative_pointer_manager_v1_get_relative_pointer(self->relativePointers,
                                                                                            self->pointer);
                zwp_relative_pointer_v1_add_listener(self->relativePointer, &kRelativeListener, self);
            }
        } else if (!hasPointer && self->pointer) {
            if (self->relativePointer)
                zwp_relative_pointer_v1_destroy(self->relativePointer);
            self->relativePointer = nullptr;
            wl_pointer_destroy(self->pointer);
            self->pointer = nullptr;
        }
    }
    static void seatName(void *, wl_seat *, const char *) {}
    static void relativeMotion(void *data, zwp_relative_pointer_v1 *, uint32_t, uint32_t, wl_fixed_t dx, wl_fixed_t dy,
                               wl_fixed_t, wl_fixed_t)
    {
        static_cast<Connection *>(data)->owner->pointerMovedBy(wl_fixed_to_double(dx), wl_fixed_to_double(dy));
    }
    static constexpr zwp_relative_pointer_v1_listener kRelativeListener{&relativeMotion};
    static constexpr wl_seat_listener kSeatListener{&capabilities, &seatName};

    static void enter(void *data, wl_pointer *pointer, uint32_t serial, wl_surface *, wl_fixed_t x, wl_fixed_t y)
    {
        auto *self = static_cast<Connection *>(data);
        self->showArrow(pointer, serial);
        self->owner->pointerAt(wl_fixed_to_double(x), wl_fixed_to_double(y));
    }
    static void leave(void *data, wl_pointer *, uint32_t, wl_surface *)
    {
        static_cast<Connection *>(data)->owner->pointerLeft();
    }
    static void motion(void *data, wl_pointer *, uint32_t, wl_fixed_t x, wl_fixed_t y)
    {
        static_cast<Connection *>(data)->owner->pointerAt(wl_fixed_to_double(x), wl_fixed_to_double(y));
    }
    static void button(void *data, wl_pointer *, uint32_t, uint32_t, uint32_t button, uint32_t state)
    {
        if (button == BTN_LEFT)
            static_cast<Connection *>(data)->owner->pointerButton(state == WL_POINTER_BUTTON_STATE_PRESSED);
    }
    static void axis(void *, wl_pointer *, uint32_t, uint32_t, wl_fixed_t) {}
    static void frame(void *, wl_pointer *) {}
    static void axisSource(void *, wl_pointer *, uint32_t) {}
    static void axisStop(void *, wl_pointer *, uint32_t, uint32_t) {}
    static void axisDiscrete(void *, wl_pointer *, uint32_t, int32_t) {}
    static void axisValue120(void *, wl_pointer *, uint32_t, int32_t) {}
    static constexpr wl_pointer_listener kPointerListener{&enter, &leave, &motion, &button, &axis, &frame,
                                                          &axisSource, &axisStop, &axisDiscrete, &axisValue120};

    static void configure(void *data, zwlr_layer_surface_v1 *, uint32_t serial, uint32_t width, uint32_t height)
    {
        static_cast<Connection *>(data)->owner->configured(serial, width, height);
    }
    static void closed(void *data, zwlr_layer_surface_v1 *)
    {
        // The compositor took the surface away (its output went): show it
        // again where it can.
        auto *self = static_cast<Connection *>(data);
        self->destroySurface();
        QTimer::singleShot(0, self->owner, &UnfocusedSurface::map);
    }
    static constexpr zwlr_layer_surface_v1_listener kLayerListener{&configure, &closed};
};

UnfocusedSurface::UnfocusedSurface(QObject *parent)
    : QObject(parent)
    , place_(kMargin, kMargin)
{
    repaint_.setSingleShot(true);
    repaint_.setInterval(0);
    connect(&repaint_, &QTimer::timeout, this, &UnfocusedSurface::refresh);
    // The toolkit shows tooltips on the pointer's real movements only; the
    // movements handed on from here need a delay of their own.
    toolTipDelay_.setSingleShot(true);
    toolTipDelay_.setInterval(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    connect(&toolTipDelay_, &QTimer::timeout, this, &UnfocusedSurface::askForToolTip);
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    auto wayland = std::make_unique<Connection>();
    wayland->owner = this;
    wayland->display = wl_display_connect(nullptr);
    if (!wayland->display)
        return;
    wayland->registry = wl_display_get_registry(wayland->display);
    wl_registry_add_listener(wayland->registry, &Connection::kRegistryListener, wayland.get());
    // The globals, then the seat's capabilities.
    if (wl_display_roundtrip(wayland->display) < 0 || wl_display_roundtrip(wayland->display) < 0)
        return;
    // The pointer may come later (a mouse plugged in): the seat says so.
    if (!wayland->layerShell || !wayland->compositor || !wayland->shm)
        return;
    wayland_ = std::move(wayland);
    // Until the surface shows on an output, the first one's size bounds
    // where it may be dragged.
    if (!wayland_->outputModes.isEmpty())
        outputSize_ = wayland_->logicalSize(wayland_->outputModes.cbegin().key());
    wayland_->notifier = new QSocketNotifier(wl_display_get_fd(wayland_->display), QSocketNotifier::Read);
    connect(wayland_->notifier, &QSocketNotifier::activated, this, &UnfocusedSurface::readEvents);
}

UnfocusedSurface::~UnfocusedSurface() = default;

bool UnfocusedSurface::isAvailable() const
{
    return wayland_ != nullptr;
}

void UnfocusedSurface::readEvents()
{
    // The compositor went away: the program ends with it.
    if (wayland_ && wl_display_dispatch(wayland_->display) < 0)
        wayland_.reset();
}

void UnfocusedSurface::present(QWidget &widget)
{
    widget_ = &widget;
    // Qt lays the widget out and paints it, but shows no window of its own.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.installEventFilter(this);
    // The toolkit's tooltip window is caught as it is shown (see
    // askForToolTip).
    qApp->installEventFilter(this);
    if (widget.isVisible())
        map();
}

bool UnfocusedSurface::eventFilter(QObject *watched, QEvent *event)
{
    // The tooltip asked for here is about to be shown: it is drawn on this
    // surface instead of as a window of its own. The toolkit sends this
    // before it shows the window, and then shows none.
    if (event->type() == QEvent::Show && askingToolTip_ && watched->isWidgetType()
        && watched->objectName() == u"qtooltip_label") {
        auto *tip = static_cast<QWidget *>(watched);
        tip->setAttribute(Qt::WA_DontShowOnScreen);
        toolTip_ = tip;
        repaint_.start();
    } else if (watched == toolTip_ && (event->type() == QEvent::Hide || event->type() == QEvent::Resize)) {
        repaint_.start();
    }
    if (watched == widget_) {
        switch (event->type()) {
        case QEvent::Show:
            QTimer::singleShot(0, this, &UnfocusedSurface::map);
            break;
        case QEvent::Hide:
            unmap();
            break;
        case QEvent::Resize:
            resize();
            break;
        case QEvent::UpdateRequest:
        case QEvent::LayoutRequest:
            repaint_.start();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void UnfocusedSurface::map()
{
    if (!wayland_ || !widget_ || !widget_->isVisible() || wayland_->surface)
        return;
    configured_ = false;
    wayland_->surface = wl_compositor_create_surface(wayland_->compositor);
    wl_surface_add_listener(wayland_->surface, &Connection::kSurfaceListener, wayland_.get());
    wayland_->layer = zwlr_layer_shell_v1_get_layer_surface(wayland_->layerShell, wayland_->surface, nullptr,
                                                            kLayerOverlay, kNamespace);
    zwlr_layer_surface_v1_add_listener(wayland_->layer, &Connection::kLayerListener, wayland_.get());
    zwlr_layer_surface_v1_set_anchor(wayland_->layer, kAnchorTop | kAnchorRight);
    zwlr_layer_surface_v1_set_margin(wayland_->layer, place_.y(), place_.x(), 0, 0);
    zwlr_layer_surface_v1_set_keyboard_interactivity(wayland_->layer, kKeyboardNone);
    resize();
}

void UnfocusedSurface::unmap()
{
    if (!wayland_)
        return;
    pointerLeft();
    wayland_->destroySurface();
    wl_display_flush(wayland_->display);
}

void UnfocusedSurface::resize()
{
    if (!wayland_ || !wayland_->layer || !widget_)
        return;
    zwlr_layer_surface_v1_set_size(wayland_->layer, uint32_t(widget_->width()), uint32_t(widget_->height()));
    // The first commit carries no picture; the compositor answers with the
    // size it gives, and the picture follows.
    wl_surface_commit(wayland_->surface);
    wl_display_flush(wayland_->display);
}

void UnfocusedSurface::configured(uint32_t serial, uint32_t, uint32_t)
{
    zwlr_layer_surface_v1_ack_configure(wayland_->layer, serial);
    configured_ = true;
    refresh();
}

void UnfocusedSurface::setScale(int scale)
{
    // A compositor before version 3 of the surface takes no scale.
    if (!wayland_ || wl_compositor_get_version(wayland_->compositor) < 3 || scale == scale_)
        return;
    scale_ = scale;
    refresh();
}

void UnfocusedSurface::refresh()
{
    if (!wayland_ || !wayland_->surface || !configured_ || !widget_)
        return;
    const QSize logical = widget_->size();
    if (logical.isEmpty())
        return;
    const QSize size = logical * scale_;
    const int stride = size.width() * 4;
    auto picture = std::make_unique<Picture>();
    picture->size = size_t(stride) * size_t(size.height());
    const int fd = memfd_create("glyphic-palette", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, off_t(picture->size)) < 0) {
        if (fd >= 0)
            close(fd);
        return;
    }
    picture->data = mmap(nullptr, picture->size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (picture->data == MAP_FAILED) {
        picture->data = nullptr;
        close(fd);
        return;
    }
    wl_shm_pool *pool = wl_shm_create_pool(wayland_->shm, fd, int32_t(picture->size));
    picture->buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride,
                                                WL_SHM_FORMAT_ARGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    {
        // Shared memory's ARGB8888 is Qt's premultiplied ARGB32 on a
        // little-endian machine, as Wayland is.
        QImage image(static_cast<uchar *>(picture->data), size.width(), size.height(), stride,
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale_);
        image.fill(widget_->palette().window().color());
        QPainter painter(&image);
        widget_->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // The tooltip below and right of the pointer, as the toolkit puts
        // it, moved to stay within the surface.
        toolTipArea_ = QRect();
        if (toolTip_ && toolTip_->isVisible()) {
            QRect area(pointer_.toPoint() + QPoint(2, 16), toolTip_->size());
            if (area.bottom() >= logical.height())
                area.moveBottom(pointer_.toPoint().y() - 4);
            area.moveLeft(std::clamp(area.left(), 0, std::max(0, logical.width() - area.width())));
            area.moveTop(std::clamp(area.top(), 0, std::max(0, logical.height() - area.height())));
            toolTip_->render(&painter, area.topLeft(), QRegion(),
                             QWidget::DrawWindowBackground | QWidget::DrawChildren);
            toolTipArea_ = area;
        }
    }
    wl_buffer_add_listener(picture->buffer, &kBufferListener, picture.get());
    wl_surface_attach(wayland_->surface, picture->buffer, 0, 0);
    if (wl_compositor_get_version(wayland_->compositor) >= 3)
        wl_surface_set_buffer_scale(wayland_->surface, scale_);
    wl_surface_damage(wayland_->surface, 0, 0, logical.width(), logical.height());
    wl_surface_commit(wayland_->surface);
    picture.release(); // the compositor's release frees it
    wl_display_flush(wayland_->display);
}

void UnfocusedSurface::pointerAt(double x, double y)
{
    if (!widget_)
        return;
    if (dragging_) {
        // Compositors differ in where they say the pointer is over a
        // surface that moved while a button is held: its movements, where
        // the compositor tells them, are the same everywhere. Without them,
        // the surface follows the pointer so that it stays where it took it.
        if (!wayland_->relativePointer) {
            const QPointF by = QPointF(x, y) - dragFrom_;
            dragTo(dragPlace_ + QPointF(-by.x(), by.y()));
        }
        return;
    }
    const bool entering = !hovered_ && !pressed_;
    pointer_ = QPointF(x, y);
    if (!pressed_)
        toolTipDelay_.start();
    if (entering) {
        // The widget learns the pointer is over it, as from a window.
        QEnterEvent enter(pointer_, pointer_, pointer_);
        QCoreApplication::sendEvent(widget_, &enter);
    }
    QWidget *under = widget_->childAt(pointer_.toPoint());
    if (!under)
        under = widget_;
    if (under != hovered_) {
        if (hovered_ && hovered_ != widget_) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(hovered_, &leave);
        }
        markUnderPointer(hovered_, false);
        hovered_ = under;
        // As Qt marks the widgets under the pointer of a window: the style
        // shows the key under it raised.
        markUnderPointer(hovered_, true);
        if (under != widget_) {
            const QPointF local = under->mapFrom(widget_, pointer_);
            QEnterEvent enter(local, pointer_, pointer_);
            QCoreApplication::sendEvent(under, &enter);
        }
    }
    // A widget pressed keeps the pointer until the button is released.
    QWidget *target = pressed_ ? pressed_.data() : under;
    const QPointF local = target->mapFrom(widget_, pointer_);
    QMouseEvent move(QEvent::MouseMove, local, pointer_, Qt::NoButton,
                     pressed_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    repaint_.start();
}

void UnfocusedSurface::pointerButton(bool pressed)
{
    if (!widget_)
        return;
    toolTipDelay_.stop();
    QToolTip::hideText();
    // A press on no button (the background, a status line) takes the
    // surface to move it, as a window's title bar would.
    const bool onControl = hovered_ && hovered_ != widget_ && qobject_cast<QAbstractButton *>(hovered_);
    if (pressed && !onControl && !pressed_) {
        dragging_ = true;
        dragFrom_ = pointer_;
        placeBeforeDrag_ = place_;
        dragPlace_ = place_;
        return;
    }
    if (!pressed && dragging_) {
        endDrag();
        return;
    }
    QWidget *target = pressed ? (hovered_ ? hovered_.data() : widget_.data()) : pressed_.data();
    if (!target)
        return;
    const QPointF local = target->mapFrom(widget_, pointer_);
    QMouseEvent event(pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local, pointer_,
                      Qt::LeftButton, pressed ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    pressed_ = pressed ? target : nullptr;
    QCoreApplication::sendEvent(target, &event);
    repaint_.start();
}

void UnfocusedSurface::markUnderPointer(QWidget *widget, bool under)
{
    for (QWidget *w = widget; w; w = w == widget_ ? nullptr : w->parentWidget()) {
        w->setAttribute(Qt::WA_UnderMouse, under);
        w->update();
    }
}

void UnfocusedSurface::setPlace(QPoint fromTopRight)
{
    place_ = clamped(fromTopRight);
    applyPlace();
}

QPoint UnfocusedSurface::clamped(QPoint fromTopRight) const
{
    QPoint result(std::max(fromTopRight.x(), 0), std::max(fromTopRight.y(), 0));
    // Never beyond the output's other edges, so that it can be taken back.
    if (widget_ && !outputSize_.isEmpty()) {
        result.setX(std::min(result.x(), std::max(0, outputSize_.width() - widget_->width())));
        result.setY(std::min(result.y(), std::max(0, outputSize_.height() - widget_->height())));
    }
    return result;
}

void UnfocusedSurface::pointerMovedBy(double dx, double dy)
{
    if (dragging_)
        dragTo(dragPlace_ + QPointF(-dx, dy));
}

void UnfocusedSurface::dragTo(QPointF fromTopRight)
{
    // Kept unrounded, so that slow movements add up.
    dragPlace_ = fromTopRight;
    const QPoint next = clamped(fromTopRight.toPoint());
    if (next != place_) {
        place_ = next;
        applyPlace();
    }
}

void UnfocusedSurface::endDrag()
{
    if (!dragging_)
        return;
    dragging_ = false;
    if (place_ != placeBeforeDrag_)
        emit moved(place_);
}

void UnfocusedSurface::applyPlace()
{
    if (!wayland_ || !wayland_->layer)
        return;
    zwlr_layer_surface_v1_set_margin(wayland_->layer, place_.y(), place_.x(), 0, 0);
    wl_surface_commit(wayland_->surface);
    wl_display_flush(wayland_->display);
}

void UnfocusedSurface::setOutputSize(QSize logical)
{
    if (logical.isEmpty() || logical == outputSize_)
        return;
    outputSize_ = logical;
    const QPoint inside = clamped(place_);
    if (inside != place_) {
        place_ = inside;
        applyPlace();
    }
}

void UnfocusedSurface::askForToolTip()
{
    if (!widget_ || !hovered_ || pressed_ || dragging_)
        return;
    // The widget shows its tooltip as for a real pointer; eventFilter
    // catches its window.
    const QPointF local = hovered_->mapFrom(widget_, pointer_);
    QHelpEvent help(QEvent::ToolTip, local.toPoint(), hovered_->mapToGlobal(local.toPoint()));
    askingToolTip_ = true;
    QCoreApplication::sendEvent(hovered_, &help);
    askingToolTip_ = false;
    repaint_.start();
}

void UnfocusedSurface::pointerLeft()
{
    toolTipDelay_.stop();
    QToolTip::hideText();
    endDrag();
    if (hovered_ && hovered_ != widget_) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(hovered_, &leave);
    }
    markUnderPointer(hovered_, false);
    if (widget_ && (hovered_ || pressed_)) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget_, &leave);
    }
    hovered_ = nullptr;
    pressed_ = nullptr;
    repaint_.start();
}
