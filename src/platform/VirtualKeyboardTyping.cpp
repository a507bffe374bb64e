// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VirtualKeyboardTyping.h"

#include "core/FileAccess.h"
#include "core/KeystrokeRules.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace {

// Types text into the focused application by pressing keys on a virtual keyboard created in the
// Wayland compositor. The constructor connects, binds what the compositor offers and uploads a
// first keyboard map; after that, type() turns text into keysyms, has keymap_ find a key code for
// each, uploads the map again if it changed, and sends the presses. Window events read from the
// same connection keep a table that answers which application has the focus. Once the connection
// fails, fail() drops it and nothing here opens another, so the object stays unavailable with its
// reason kept.
constexpr uint32_t kKeymapFormatXkbV1 = 1;
constexpr uint32_t kReleased = 0;
constexpr uint32_t kPressed = 1;

// Key codes on the wire are evdev's, eight below XKB's.
constexpr int kEvdevOffset = 8;

} // namespace

// Owns the connection and the protocol objects made on it, and holds the static callbacks
// libwayland calls. Each callback gets the Connection as its `data`, so the object must stay at
// one address from the first listener on; moving the unique_ptr that holds it is fine.
struct VirtualKeyboardTyping::Connection {
    // Not owned. It must be set before the first events are dispatched, since done() and closed()
    // emit through it.
    VirtualKeyboardTyping *owner = nullptr;
    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *manager = nullptr;
    zwp_virtual_keyboard_v1 *keyboard = nullptr;
    QSocketNotifier *notifier = nullptr;

    // The compositor's toplevel windows, where it lists them: the one
    // activated has the keyboard focus, and its application's id names it.
    struct Toplevel {
        QString appId;
        QString title;
        bool activated = false;
        // What the latest state event said; it becomes `activated` when done() closes the batch of
        // changes.
        bool pendingActivated = false;
    };
    zwlr_foreign_toplevel_manager_v1 *toplevels = nullptr;
    // Owns its keys: a handle is destroyed either in closed(), which also takes it out of the
    // table, or in the destructor.
    QHash<zwlr_foreign_toplevel_handle_v1 *, Toplevel> windows;

    // Takes things down in reverse: the notifier goes before the descriptor it watches is closed,
    // and the proxies before the display they belong to. It copes with members still null, because
    // the constructor may give up halfway.
    ~Connection()
    {
        delete notifier;
        for (auto it = windows.cbegin(); it != windows.cend(); ++it)
            zwlr_foreign_toplevel_handle_v1_destroy(it.key());
        if (toplevels)
            zwlr_foreign_toplevel_manager_v1_stop(toplevels);
        if (keyboard)
            zwp_virtual_keyboard_v1_destroy(keyboard);
        if (manager)
            zwp_virtual_keyboard_manager_v1_destroy(manager);
        if (seat)
            wl_seat_destroy(seat);
        if (registry)
            wl_registry_destroy(registry);
        if (display) {
            // The requests above are merely buffered; flushing hands them to the socket before it
            // closes.
            wl_display_flush(display);
            wl_display_disconnect(display);
        }
    }

    // Returns a pointer into the hash, or null when no window is activated. Use it before more
    // events are dispatched, as a window added or removed may move the entries.
    const Toplevel *focused() const
    {
        for (const Toplevel &window : windows) {
            if (window.activated)
                return &window;
        }
        return nullptr;
    }

    // Called for each global announced. Everything is bound at version 1, so the listeners need to
    // handle just that version's events; a higher version would need callbacks for the events it
    // adds.
    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
    {
        auto *self = static_cast<Connection *>(data);
        // The first seat is the one the user types with.
        if (!self->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
            self->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
            self->manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
                wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
        else if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0) {
            self->toplevels = static_cast<zwlr_foreign_toplevel_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface, 1));
            // Attached right after binding, so that the windows the compositor lists next find a
            // handler.
            zwlr_foreign_toplevel_manager_v1_add_listener(self->toplevels, &kToplevelsListener, self);
        }
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}
    static constexpr wl_registry_listener kRegistryListener{&global, &globalRemove};

    // A new window starts with no name and no focus; its title, application id and state follow as
    // events on the handle, up to a done.
    static void toplevel(void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *window)
    {
        auto *self = static_cast<Connection *>(data);
        self->windows.insert(window, {});
        zwlr_foreign_toplevel_handle_v1_add_listener(window, &kWindowListener, self);
    }
    // The compositor sends nothing more through this manager. With `toplevels` null again,
    // reachesFocus() treats the compositor as one that does not list its windows.
    static void finished(void *data, zwlr_foreign_toplevel_manager_v1 *)
    {
        auto *self = static_cast<Connection *>(data);
        zwlr_foreign_toplevel_manager_v1_destroy(self->toplevels);
        self->toplevels = nullptr;
    }
    static constexpr zwlr_foreign_toplevel_manager_v1_listener kToplevelsListener{&toplevel, &finished};

    static void title(void *data, zwlr_foreign_toplevel_handle_v1 *window, const char *text)
    {
        static_cast<Connection *>(data)->windows[window].title = QString::fromUtf8(text);
    }
    static void appId(void *data, zwlr_foreign_toplevel_handle_v1 *window, const char *text)
    {
        static_cast<Connection *>(data)->windows[window].appId = QString::fromUtf8(text);
    }
    static void outputEnter(void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {}
    static void outputLeave(void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {}
    // Each event carries the window's full set of states, so a missing "activated" means the focus
    // is gone; an empty array gives false. The size is in bytes: 8 bytes hold two states.
    static void state(void *data, zwlr_foreign_toplevel_handle_v1 *window, wl_array *states)
    {
        bool activated = false;
        const auto *state = static_cast<const uint32_t *>(states->data);
        for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i)
            activated = activated || state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
        static_cast<Connection *>(data)->windows[window].pendingActivated = activated;
    }
    // Applies the pending state and signals only a real change, so a new title alone is silent.
    // When the focus passes from window A to window B, each gets its own done and focusChanged()
    // is emitted twice; if A's comes first, focused() is null in between.
    static void done(void *data, zwlr_foreign_toplevel_handle_v1 *window)
    {
        auto *self = static_cast<Connection *>(data);
        Toplevel &changed = self->windows[window];
        const bool focusMoved = changed.activated != changed.pendingActivated;
        changed.activated = changed.pendingActivated;
        if (focusMoved)
            emit self->owner->focusChanged();
    }
    static void closed(void *data, zwlr_foreign_toplevel_handle_v1 *window)
    {
        auto *self = static_cast<Connection *>(data);
        // Read before the entry is removed, and signalled after it, so that whoever hears the
        // signal no longer finds the closed window.
        const bool wasFocused = self->windows.value(window).activated;
        self->windows.remove(window);
        zwlr_foreign_toplevel_handle_v1_destroy(window);
        if (wasFocused)
            emit self->owner->focusChanged();
    }
    static constexpr zwlr_foreign_toplevel_handle_v1_listener kWindowListener{
        &title, &appId, &outputEnter, &outputLeave, &state, &done, &closed};
};

// Each early return leaves wayland_ null and a reason in unavailable_, which is what worksHere()
// reports; the local Connection then cleans up whatever it had got so far.
VirtualKeyboardTyping::VirtualKeyboardTyping(QObject *parent)
    : TypingWay(parent)
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        unavailable_ = tr("the virtual keyboard works only under a Wayland compositor");
        return;
    }
    auto wayland = std::make_unique<Connection>();
    wayland->owner = this;
    wayland->display = wl_display_connect(nullptr);
    if (!wayland->display) {
        unavailable_ = tr("the Wayland compositor cannot be reached");
        return;
    }
    wayland->registry = wl_display_get_registry(wayland->display);
    wl_registry_add_listener(wayland->registry, &Connection::kRegistryListener, wayland.get());
    // Waits until the compositor has announced its globals, so the manager and seat can be checked
    // below. A window list bound during this trip needs the second one to receive its windows.
    if (wl_display_roundtrip(wayland->display) < 0) {
        unavailable_ = tr("the Wayland compositor cannot be reached");
        return;
    }
    if (!wayland->manager) {
        unavailable_ = tr("the Wayland compositor offers no virtual keyboard");
        return;
    }
    if (!wayland->seat) {
        unavailable_ = tr("the Wayland compositor offers no seat");
        return;
    }
    // The windows there are now, and which one has the focus.
    if (wayland->toplevels)
        wl_display_roundtrip(wayland->display);
    wayland->keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(wayland->manager, wayland->seat);
    // Must come before uploadKeymap(), which works through wayland_.
    wayland_ = std::move(wayland);
    QString error;
    // A keyboard without a map may not press keys. The round trip makes
    // sure the compositor has it, and has told the applications of the new
    // keyboard, before the first character comes.
    if (!uploadKeymap(&error)) {
        fail(error);
        return;
    }
    // The compositor may send events (a new output, a seat's name); read
    // them so that they never fill the connection.
    wayland_->notifier = new QSocketNotifier(wl_display_get_fd(wayland_->display), QSocketNotifier::Read);
    connect(wayland_->notifier, &QSocketNotifier::activated, this, &VirtualKeyboardTyping::readEvents);
}

VirtualKeyboardTyping::~VirtualKeyboardTyping() = default;

// Drops the connection before emitting, so that slots asking reachesFocus() or
// focusedApplication() already see it gone. Later calls to type() fail with `why`.
void VirtualKeyboardTyping::fail(const QString &why)
{
    wayland_.reset();
    unavailable_ = why;
    emit focusChanged();
}

// Runs when the socket has data, since wl_display_dispatch() would otherwise block waiting for
// some. The window callbacks run inside that call.
void VirtualKeyboardTyping::readEvents()
{
    if (!wayland_)
        return;
    if (wl_display_dispatch(wayland_->display) < 0)
        fail(tr("the connection to the Wayland compositor was lost"));
}

bool VirtualKeyboardTyping::worksHere(QString *why) const
{
    if (why)
        *why = unavailable_;
    return wayland_ != nullptr;
}

bool VirtualKeyboardTyping::reachesFocus() const
{
    // Keys pressed while no window has the focus go nowhere. A compositor
    // that does not list its windows is trusted to have one focused.
    return wayland_ && (!wayland_->toplevels || wayland_->focused());
}

// Falls back to the title for a window without an application id; empty when there is no
// connection or no window is known to have the focus.
QString VirtualKeyboardTyping::focusedApplication() const
{
    const Connection::Toplevel *focused = wayland_ ? wayland_->focused() : nullptr;
    if (!focused)
        return {};
    return focused->appId.isEmpty() ? focused->title : focused->appId;
}

// Sends the whole of keymap_ as it stands now, replacing the map sent before. Needs wayland_ with
// its keyboard, and a non-null `error`.
bool VirtualKeyboardTyping::uploadKeymap(QString *error)
{
    const QByteArray map = keymap_.text();
    // The map travels as a file descriptor with its size, so it is written to an anonymous file in
    // memory.
    const int fd = memfd_create("glyphic-keymap", MFD_CLOEXEC);
    if (fd < 0) {
        *error = tr("no memory for the keyboard map: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    int failure = 0;
    if (!fileaccess::writeAll(fd, map, failure)) {
        close(fd);
        *error = tr("no memory for the keyboard map: %1").arg(QString::fromLocal8Bit(std::strerror(failure)));
        return false;
    }
    zwp_virtual_keyboard_v1_keymap(wayland_->keyboard, kKeymapFormatXkbV1, fd, uint32_t(map.size()));
    // libwayland duplicates a descriptor when it queues the request, so ours can be closed at
    // once.
    close(fd);
    // No modifier of the virtual keyboard is held: what it types is the
    // symbol on the key, never a shortcut.
    zwp_virtual_keyboard_v1_modifiers(wayland_->keyboard, 0, 0, 0, 0);
    // Requests get no reply of their own; a protocol error shows up here as a negative result. The
    // trip also dispatches waiting window events, so focusChanged() may be emitted from within
    // type().
    if (wl_display_roundtrip(wayland_->display) < 0) {
        *error = tr("the Wayland compositor refused the keyboard map");
        return false;
    }
    return true;
}

// Lists the interface names the compositor announces, over a short-lived connection of its own, so
// it does not touch wayland_. An interface announced twice is listed twice; without a compositor
// the list is empty.
QStringList VirtualKeyboardTyping::compositorGlobals()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return {};
    QStringList names;
    static constexpr wl_registry_listener kListener{
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            static_cast<QStringList *>(data)->append(QString::fromLatin1(interface));
        },
        [](void *, wl_registry *, uint32_t) {}};
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &names);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return names;
}

// Gives one keysym per code point, in order and with repeats, or nothing at all if a single
// character cannot be typed.
std::optional<QList<quint32>> VirtualKeyboardTyping::keysymsOf(const QString &text, QString *error)
{
    const auto codes = keystrokerules::codePoints(text);
    if (!codes) {
        *error = tr("the text holds half a character");
        return std::nullopt;
    }
    QList<quint32> keysyms;
    for (char32_t codePoint : *codes) {
        // Control characters would be keys with a meaning of their own.
        if (!keystrokerules::keysymFor(codePoint)) {
            *error = tr("a key press cannot type a control character");
            return std::nullopt;
        }
        // The symbol XKB knows the character by; one beyond its names is
        // the Unicode symbol.
        xkb_keysym_t keysym = xkb_utf32_to_keysym(uint32_t(codePoint));
        // For example, U+1F600 would become 0x01000000 + 0x1F600 = 0x0101F600.
        if (keysym == XKB_KEY_NoSymbol)
            keysym = 0x01000000u + uint32_t(codePoint);
        keysyms.append(keysym);
    }
    return keysyms;
}

// Returns true once the key events are handed to the socket; that says nothing of what the
// application did with them. Text refused for its characters or their number leaves the connection
// usable, while a failed upload or flush ends it through fail().
bool VirtualKeyboardTyping::type(const QString &text, QString *error)
{
    if (!wayland_) {
        *error = unavailable_;
        return false;
    }
    const std::optional<QList<quint32>> keysyms = keysymsOf(text, error);
    if (!keysyms)
        return false;
    bool changed = false;
    // `changed` tells whether the map gained keys the compositor does not know yet; text whose
    // keys are all there skips the upload and its round trip.
    const std::optional<QList<int>> keycodes = keymap_.place(*keysyms, &changed);
    if (!keycodes) {
        *error = tr("the text holds more characters than a keyboard has keys");
        return false;
    }
    // Every key of the text is on the map before the first press, so that
    // the text arrives whole or not at all.
    if (changed && !uploadKeymap(error)) {
        fail(*error);
        return false;
    }
    // Milliseconds of a monotonic clock, cut to the 32 bits the protocol carries, so it wraps
    // after about 49 days. All keys of one text share it.
    const uint32_t time = uint32_t(QDeadlineTimer::current().deadline());
    // Each key is released before the next is pressed, so a doubled letter makes two separate
    // strokes. XKB key code 38, for instance, is sent as 30.
    for (int keycode : *keycodes) {
        zwp_virtual_keyboard_v1_key(wayland_->keyboard, time, uint32_t(keycode - kEvdevOffset), kPressed);
        zwp_virtual_keyboard_v1_key(wayland_->keyboard, time, uint32_t(keycode - kEvdevOffset), kReleased);
    }
    if (wl_display_flush(wayland_->display) < 0) {
        *error = tr("the connection to the Wayland compositor was lost");
        fail(*error);
        return false;
    }
    return true;
}
