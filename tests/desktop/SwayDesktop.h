// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sway tests and the benchmark need of the compositor that
// sway-session.sh starts: its IPC (the same socket and messages swaymsg
// uses) to read the window tree and drive sway's own pointer, a pointer
// device on its headless seat, and a keyboard of the user's own.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <functional>

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <wayland-client.h>

#include <xkbcommon/xkbcommon.h>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace swaydesktop {

// sway's IPC: "i3-ipc", the payload's length and the message's type
// (32 bits each, in the machine's order), then the payload; the answer has
// the same form.
class Ipc
{
public:
    enum Type : quint32 { RunCommand = 0, GetTree = 4 };

    bool connectToSway()
    {
        const QByteArray path = qgetenv("SWAYSOCK");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return socket_ >= 0 && ::connect(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~Ipc()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }

    QByteArray ask(Type type, const QByteArray &payload = {})
    {
        QByteArray message = "i3-ipc";
        const quint32 header[2] = {quint32(payload.size()), type};
        message.append(reinterpret_cast<const char *>(header), sizeof header);
        message.append(payload);
        if (!sendAll(message))
            return {};
        QByteArray answerHeader = receive(6 + qsizetype(sizeof header));
        if (answerHeader.size() < 6 + qsizetype(sizeof header))
            return {};
        quint32 size = 0;
        std::memcpy(&size, answerHeader.constData() + 6, sizeof size);
        return receive(qsizetype(size));
    }

    // A command, as swaymsg would send it; the answer says whether it ran.
    bool run(const QString &command)
    {
        const QJsonArray results = QJsonDocument::fromJson(ask(RunCommand, command.toUtf8())).array();
        for (const QJsonValue &result : results) {
            if (!result.toObject().value(QStringLiteral("success")).toBool())
                return false;
        }
        return !results.isEmpty();
    }

    // sway's own pointer, moved and clicked as a mouse would.
    bool moveTo(QPoint at)
    {
        return run(QStringLiteral("seat seat0 cursor set %1 %2").arg(at.x()).arg(at.y()));
    }
    bool click()
    {
        return run(QStringLiteral("seat seat0 cursor press button1, seat seat0 cursor release button1"));
    }

    // The process of the window with the keyboard focus, 0 for none.
    qint64 focusedProcess()
    {
        qint64 pid = 0;
        forEachWindow(tree(), [&](const QJsonObject &node) {
            if (node.value(QStringLiteral("focused")).toBool())
                pid = node.value(QStringLiteral("pid")).toInteger();
        });
        return pid;
    }

    // The application id sway knows the window of process `pid` by.
    QString appIdOf(qint64 pid)
    {
        QString appId;
        forEachWindow(tree(), [&](const QJsonObject &node) {
            if (node.value(QStringLiteral("pid")).toInteger() == pid)
                appId = node.value(QStringLiteral("app_id")).toString();
        });
        return appId;
    }

    // Whether sway has a window of process `pid`.
    bool hasWindow(qint64 pid)
    {
        bool found = false;
        forEachWindow(tree(), [&](const QJsonObject &node) {
            found = found || node.value(QStringLiteral("pid")).toInteger() == pid;
        });
        return found;
    }

private:
    bool sendAll(const QByteArray &bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::write(socket_, bytes.constData() + sent, size_t(bytes.size() - sent));
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }
    QByteArray receive(qsizetype size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype got = 0; got < size;) {
            const ssize_t n = ::read(socket_, bytes.data() + got, size_t(size - got));
            if (n <= 0)
                return bytes.left(got);
            got += n;
        }
        return bytes;
    }
    QJsonObject tree() { return QJsonDocument::fromJson(ask(GetTree)).object(); }
    static void forEachWindow(const QJsonObject &node, const std::function<void(const QJsonObject &)> &visit)
    {
        if (node.contains(QStringLiteral("pid")))
            visit(node);
        for (const QString &children : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")}) {
            for (const QJsonValue &child : node.value(children).toArray())
                forEachWindow(child.toObject(), visit);
        }
    }

    int socket_ = -1;
};

// A pointer device on sway's seat, as a mouse plugged in: a headless seat
// has none, and without one sway gives no application pointer events.
class PointerDevice
{
public:
    bool plugIn()
    {
        display_ = wl_display_connect(nullptr);
        if (!display_)
            return false;
        wl_registry *registry = wl_display_get_registry(display_);
        wl_registry_add_listener(registry, &kListener, this);
        wl_display_roundtrip(display_);
        if (!seat_ || !manager_)
            return false;
        pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager_, seat_);
        return wl_display_roundtrip(display_) >= 0;
    }

    // Moves sway's pointer by (dx, dy), as the mouse does: unlike a move
    // through IPC, it reaches the surface holding a pressed button.
    bool moveBy(QPoint by)
    {
        zwlr_virtual_pointer_v1_motion(pointer_, 0, wl_fixed_from_int(by.x()), wl_fixed_from_int(by.y()));
        zwlr_virtual_pointer_v1_frame(pointer_);
        return wl_display_roundtrip(display_) >= 0;
    }
    ~PointerDevice()
    {
        if (display_)
            wl_display_disconnect(display_);
    }

private:
    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
    {
        auto *self = static_cast<PointerDevice *>(data);
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->seat_)
            self->seat_ = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
            self->manager_ = static_cast<zwlr_virtual_pointer_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}
    static constexpr wl_registry_listener kListener{&global, &globalRemove};

    wl_display *display_ = nullptr;
    wl_seat *seat_ = nullptr;
    zwlr_virtual_pointer_manager_v1 *manager_ = nullptr;
    zwlr_virtual_pointer_v1 *pointer_ = nullptr;
};

// The user's own keyboard, with the usual US layout or the layouts given
// (XKB's names, "us,de"), as a further device on sway's seat: it presses
// and holds keys by their codes, as a physical keyboard does, so what it
// types shows whether the application reads the user's layout, group and
// held modifiers again after the palette's keys.
class UserKeyboard
{
public:
    bool plugIn(const char *layouts = "us")
    {
        display_ = wl_display_connect(nullptr);
        if (!display_)
            return false;
        wl_registry *registry = wl_display_get_registry(display_);
        wl_registry_add_listener(registry, &kListener, this);
        wl_display_roundtrip(display_);
        if (!seat_ || !manager_)
            return false;
        keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager_, seat_);
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names{"evdev", "pc105", layouts, "", ""};
        xkb_keymap *keymap = context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
        char *text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
        bool uploaded = false;
        if (text) {
            const size_t size = std::strlen(text) + 1;
            const int fd = memfd_create("user-keymap", MFD_CLOEXEC);
            uploaded = fd >= 0 && ::write(fd, text, size) == ssize_t(size);
            if (uploaded)
                zwp_virtual_keyboard_v1_keymap(keyboard_, 1, fd, uint32_t(size));
            if (fd >= 0)
                ::close(fd);
            std::free(text);
        }
        // A keyboard map of its own tells which modifiers its keys hold.
        state_ = keymap ? xkb_state_new(keymap) : nullptr;
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
        return uploaded && state_ && wl_display_roundtrip(display_) >= 0;
    }
    ~UserKeyboard()
    {
        if (state_)
            xkb_state_unref(state_);
        if (display_)
            wl_display_disconnect(display_);
    }

    // Presses and releases the key of evdev code `code` (45: X on a US
    // keyboard).
    bool press(uint32_t code) { return hold(code) && release(code); }
    // Presses the key, or lets it go: between the two it is held.
    bool hold(uint32_t code) { return key(code, 1); }
    bool release(uint32_t code) { return key(code, 0); }
    // Locks the layout group `group` (0: the first layout), as a layout
    // switcher does.
    bool lockGroup(uint32_t group)
    {
        xkb_state_update_mask(state_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                              xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                              xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED), 0, 0, group);
        sendModifiers();
        return wl_display_roundtrip(display_) >= 0;
    }

private:
    // The compositor takes a virtual keyboard's modifiers from what it
    // says, not from its keys: as the driver of a physical keyboard does,
    // this one works them out from the keys it presses.
    bool key(uint32_t code, uint32_t state)
    {
        zwp_virtual_keyboard_v1_key(keyboard_, 0, code, state);
        const int changed = xkb_state_update_key(state_, code + 8, state ? XKB_KEY_DOWN : XKB_KEY_UP);
        if (changed != 0)
            sendModifiers();
        return wl_display_roundtrip(display_) >= 0;
    }
    void sendModifiers()
    {
        zwp_virtual_keyboard_v1_modifiers(keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                                          xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                                          xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
                                          xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
    }

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
    {
        auto *self = static_cast<UserKeyboard *>(data);
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->seat_)
            self->seat_ = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
            self->manager_ = static_cast<zwp_virtual_keyboard_manager_v1 *>(
                wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}
    static constexpr wl_registry_listener kListener{&global, &globalRemove};

    wl_display *display_ = nullptr;
    wl_seat *seat_ = nullptr;
    zwp_virtual_keyboard_manager_v1 *manager_ = nullptr;
    zwp_virtual_keyboard_v1 *keyboard_ = nullptr;
    xkb_state *state_ = nullptr;
};

// The output sway-session.sh sets up, and where the palette's layer sits on
// it: the top right, clear of the edge.
constexpr int kOutputWidth = 1280;
constexpr int kPaletteMargin = 8;

} // namespace swaydesktop
