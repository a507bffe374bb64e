// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClipboardTyping.h"
#include "core/FileAccess.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <pthread.h>
#include <unistd.h>

#include <wayland-client.h>

#include "wlr-data-control-unstable-v1-client-protocol.h"

namespace {

// What a text on the clipboard is offered as: the names toolkits ask for.
const char *const kTextTypes[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "STRING", "TEXT"};

// Writes `text` to the application that pastes it. One that closed its end
// before reading all must not end this program with SIGPIPE: the signal is
// held back meanwhile, and taken away if it came.
void writeWhole(int fd, const QByteArray &text)
{
    // SIGPIPE is blocked for this thread only, and `before` keeps the old mask so that the end of
    // the function can put it back exactly as it was.
    sigset_t pipe;
    sigset_t before;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    int error = 0;
    const bool broken = !fileaccess::writeAll(fd, text, error) && error == EPIPE;
    // A blocked SIGPIPE stays pending and would strike as soon as the mask is restored, so it is
    // consumed first; the zero time-out makes this a poll that never waits. If the caller already
    // had the signal blocked, it is left pending, since it may be the caller's own and cannot
    // strike on the restore.
    if (broken && !sigismember(&before, SIGPIPE)) {
        const timespec now{0, 0};
        sigtimedwait(&pipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

} // namespace

// One connection to the compositor and every object made on it. The listeners are static functions
// that get this object's address as `data`, so it must stay at the same address for as long as the
// connection lives.
struct ClipboardTyping::DataControl {
    ClipboardTyping *owner = nullptr;
    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    zwlr_data_control_manager_v1 *manager = nullptr;
    zwlr_data_control_device_v1 *device = nullptr;
    // The texts put on the clipboard that the compositor may still ask
    // for; the newest is the clipboard's, the others wait for their end.
    QHash<zwlr_data_control_source_v1 *, QByteArray> sources;
    // What others put on the clipboard: never read, released when replaced.
    QList<zwlr_data_control_offer_v1 *> offers;
    QSocketNotifier *notifier = nullptr;

    ~DataControl()
    {
        // The notifier watches the connection's descriptor, so it goes before the disconnect
        // closes that descriptor.
        delete notifier;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it)
            zwlr_data_control_source_v1_destroy(it.key());
        for (zwlr_data_control_offer_v1 *offer : std::as_const(offers))
            zwlr_data_control_offer_v1_destroy(offer);
        // The constructor may give up half-way, so each of these can still be null here.
        if (device)
            zwlr_data_control_device_v1_destroy(device);
        if (manager)
            zwlr_data_control_manager_v1_destroy(manager);
        if (seat)
            wl_seat_destroy(seat);
        if (registry)
            wl_registry_destroy(registry);
        // The destroy requests above are only queued; the flush sends them. The display goes last
        // because the other objects belong to it.
        if (display) {
            wl_display_flush(display);
            wl_display_disconnect(display);
        }
    }

    // Runs once for each global the compositor announces, during the constructor's first
    // roundtrip. Both are bound at version 1, so no event of a later version arrives.
    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
    {
        auto *self = static_cast<DataControl *>(data);
        // The first seat is the one the user types with.
        if (!self->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
            self->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
            self->manager = static_cast<zwlr_data_control_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}
    static constexpr wl_registry_listener kRegistryListener{&global, &globalRemove};

    static void offerType(void *, zwlr_data_control_offer_v1 *, const char *) {}
    static constexpr zwlr_data_control_offer_v1_listener kOfferListener{&offerType};

    static void dataOffer(void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer)
    {
        // An offer is announced before the selection event that names it, so it is kept here until
        // `selection` decides its fate.
        zwlr_data_control_offer_v1_add_listener(offer, &kOfferListener, data);
        static_cast<DataControl *>(data)->offers.append(offer);
    }
    static void selection(void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *current)
    {
        auto *self = static_cast<DataControl *>(data);
        // With offers A and B and `current` B, A is destroyed and the list becomes just B. A null
        // `current` means an empty clipboard, and all of them go.
        for (zwlr_data_control_offer_v1 *offer : std::as_const(self->offers)) {
            if (offer != current)
                zwlr_data_control_offer_v1_destroy(offer);
        }
        self->offers.clear();
        if (current)
            self->offers.append(current);
    }
    static void finished(void *data, zwlr_data_control_device_v1 *)
    {
        // The seat went: the toolkit's clipboard is left.
        auto *self = static_cast<DataControl *>(data);
        // This runs inside the dispatch of the very connection that the reset would destroy, so
        // the reset waits for the event loop. With the owner as context, the call is dropped if
        // the owner is gone by then.
        QMetaObject::invokeMethod(self->owner, [owner = self->owner] { owner->wayland_.reset(); },
                                  Qt::QueuedConnection);
    }
    static constexpr zwlr_data_control_device_v1_listener kDeviceListener{&dataOffer, &selection, &finished};

    // The requested type is ignored, because the same UTF-8 bytes serve all the offered ones. The
    // descriptor belongs to this side and must be closed, or the reader would never see the end of
    // the text.
    static void send(void *data, zwlr_data_control_source_v1 *source, const char *, int32_t fd)
    {
        // An application pastes: it reads the text from the other end.
        writeWhole(fd, static_cast<DataControl *>(data)->sources.value(source));
        ::close(fd);
    }
    static void cancelled(void *data, zwlr_data_control_source_v1 *source)
    {
        // Something else is on the clipboard now.
        static_cast<DataControl *>(data)->sources.remove(source);
        // Its entry has left `sources` by now, so the destructor cannot destroy it a second time.
        zwlr_data_control_source_v1_destroy(source);
    }
    static constexpr zwlr_data_control_source_v1_listener kSourceListener{&send, &cancelled};
};

// Sets up data control where it can. Each early return drops the half-built connection and leaves
// `wayland_` null, which is what sends `type` to the toolkit's clipboard.
ClipboardTyping::ClipboardTyping(QObject *parent)
    : TypingWay(parent)
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    auto wayland = std::make_unique<DataControl>();
    wayland->owner = this;
    wayland->display = wl_display_connect(nullptr);
    if (!wayland->display)
        return;
    wayland->registry = wl_display_get_registry(wayland->display);
    wl_registry_add_listener(wayland->registry, &DataControl::kRegistryListener, wayland.get());
    // The roundtrip returns once the compositor has handled the registry request, so `global` has
    // seen the announced globals and a null member means the compositor lacks it.
    if (wl_display_roundtrip(wayland->display) < 0 || !wayland->manager || !wayland->seat)
        return;
    wayland->device = zwlr_data_control_manager_v1_get_data_device(wayland->manager, wayland->seat);
    zwlr_data_control_device_v1_add_listener(wayland->device, &DataControl::kDeviceListener, wayland.get());
    if (wl_display_roundtrip(wayland->display) < 0)
        return;
    // Moving the pointer does not move the object, so the address given to the listeners above
    // stays valid.
    wayland_ = std::move(wayland);
    wayland_->notifier = new QSocketNotifier(wl_display_get_fd(wayland_->display), QSocketNotifier::Read);
    connect(wayland_->notifier, &QSocketNotifier::activated, this, &ClipboardTyping::readEvents);
}

// Defined here, where DataControl is complete, as the unique_ptr needs that to delete it.
ClipboardTyping::~ClipboardTyping() = default;

// Called when the connection has something to read; the dispatch runs the listeners above, so
// pastes are answered from here.
void ClipboardTyping::readEvents()
{
    // The compositor went away: the toolkit's clipboard is left.
    if (wayland_ && wl_display_dispatch(wayland_->display) < 0)
        wayland_.reset();
}

bool ClipboardTyping::worksHere(QString *why) const
{
    const bool works = wayland_ || QGuiApplication::clipboard() != nullptr;
    if (why)
        *why = works ? QString() : QCoreApplication::translate("ClipboardTyping", "there is no clipboard");
    return works;
}

bool ClipboardTyping::type(const QString &text, QString *error)
{
    if (wayland_) {
        zwlr_data_control_source_v1 *source = zwlr_data_control_manager_v1_create_data_source(wayland_->manager);
        zwlr_data_control_source_v1_add_listener(source, &DataControl::kSourceListener, wayland_.get());
        for (const char *type : kTextTypes)
            zwlr_data_control_source_v1_offer(source, type);
        // The text must outlive this call: it is sent only when an application pastes, and again
        // at each further paste. Earlier sources stay beside it until the compositor cancels them.
        wayland_->sources.insert(source, text.toUtf8());
        zwlr_data_control_device_v1_set_selection(wayland_->device, source);
        if (wl_display_flush(wayland_->display) >= 0)
            return true;
        // The connection failed, so it is dropped for good and this same text goes through the
        // toolkit below, as will later ones.
        wayland_.reset();
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        *error = QCoreApplication::translate("ClipboardTyping", "there is no clipboard");
        return false;
    }
    clipboard->setText(text, QClipboard::Clipboard);
    return true;
}
