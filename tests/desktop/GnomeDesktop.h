// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the GNOME Shell test and its benchmark need of the shell that
// gnome-session.sh starts: extensions turned on through the shell's bus,
// the test probe's answers (where a window is, which process has the
// focus), and the pointer and keyboard of a remote desktop session, which
// the compositor moves and presses as its own.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QPoint>
#include <QRect>
#include <QTest>

namespace gnomedesktop {

// The virtual monitor gnome-session.sh asks for.
constexpr QRect kScreen(0, 0, 1280, 1024);

inline QDBusMessage call(const QString &service, const QString &path, const QString &interface,
                         const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
}

inline bool ok(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning("%s: %s", qPrintable(reply.errorName()), qPrintable(reply.errorMessage()));
    return reply.type() == QDBusMessage::ReplyMessage;
}

inline bool hasName(const QString &name)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
}

// Turns an extension on, as `gnome-extensions enable` does, and waits for
// the bus name it takes.
inline bool enableExtension(const QString &uuid, const QString &busName)
{
    return ok(call(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                   QStringLiteral("org.gnome.Shell.Extensions"), QStringLiteral("EnableExtension"), {uuid}))
        && QTest::qWaitFor([&] { return hasName(busName); }, 10000);
}

// The test probe's answers (tests/desktop/gnome-shell/probe@tests.glyphic.org).
class Probe
{
public:
    bool start()
    {
        return enableExtension(QStringLiteral("probe@tests.glyphic.org"), kName)
            && ok(ask(QStringLiteral("LeaveOverview")));
    }
    // The windows, the focus, the pointer, the overview: for a failure.
    QString describe()
    {
        const QDBusMessage reply = ask(QStringLiteral("Describe"));
        return ok(reply) ? reply.arguments().value(0).toString() : QString();
    }
    qint64 focusedProcess()
    {
        const QDBusMessage reply = ask(QStringLiteral("FocusedProcess"));
        return ok(reply) ? reply.arguments().value(0).toUInt() : -1;
    }
    // The surface of process `pid`'s window on the screen (empty: none), and
    // whether it stays above the others.
    QRect windowOf(qint64 pid, bool *above = nullptr)
    {
        const QDBusMessage reply = ask(QStringLiteral("WindowOf"), {uint(pid)});
        if (!ok(reply) || reply.arguments().size() != 5)
            return {};
        const QVariantList a = reply.arguments();
        if (above)
            *above = a.at(4).toBool();
        return a.at(2).toInt() > 0 ? QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()) : QRect();
    }

private:
    static inline const QString kName = QStringLiteral("org.glyphic.TestProbe");
    QDBusMessage ask(const QString &method, const QVariantList &arguments = {})
    {
        return call(kName, QStringLiteral("/org/glyphic/TestProbe"), kName, method, arguments);
    }
};

// The pointer and keyboard of a remote desktop session of mutter's: moved
// and pressed by the compositor itself, as a mouse and a keyboard plugged
// in. Moves are relative (absolute ones need a screen cast): first far to
// the bottom right corner, where the pointer stops, then back to the place
// (the top left corner would open the overview).
class RemoteInput
{
public:
    bool start()
    {
        const QDBusMessage reply = call(kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService,
                                        QStringLiteral("CreateSession"));
        if (!ok(reply) || reply.arguments().isEmpty())
            return false;
        session_ = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        // The session's keyboard is plugged in on its first key: a Shift,
        // before any window opens, so that every window knows the keyboard.
        constexpr uint kLeftShift = 42;
        return ok(session(QStringLiteral("Start"))) && press(kLeftShift);
    }
    bool moveTo(QPoint at)
    {
        // The last step is a small one inside the place, as a mouse makes:
        // a window the pointer jumps into learns where it is from the
        // motion that follows.
        const bool moved = ok(session(QStringLiteral("NotifyPointerMotionRelative"), {100000.0, 100000.0}))
            && ok(session(QStringLiteral("NotifyPointerMotionRelative"),
                          {double(at.x() - 1 - kScreen.right()), double(at.y() - kScreen.bottom())}))
            && pointerSettled();
        QTest::qWait(20);
        return moved && ok(session(QStringLiteral("NotifyPointerMotionRelative"), {1.0, 0.0}));
    }
    bool click()
    {
        if (!pointerSettled())
            return false;
        constexpr int kLeftButton = 0x110; // BTN_LEFT
        return ok(session(QStringLiteral("NotifyPointerButton"), {kLeftButton, true}))
            && ok(session(QStringLiteral("NotifyPointerButton"), {kLeftButton, false}));
    }
    // Presses and releases the key of evdev code `code` (45: X on the US
    // layout the shell starts with).
    bool press(uint code)
    {
        return ok(session(QStringLiteral("NotifyKeyboardKeycode"), {code, true}))
            && ok(session(QStringLiteral("NotifyKeyboardKeycode"), {code, false}));
    }

private:
    // The compositor moves the pointer in a thread of its own: a round trip
    // through the shell's bus lets the moves land before the button.
    static bool pointerSettled()
    {
        return ok(call(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                       QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    }
    static inline const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
    QDBusMessage session(const QString &method, const QVariantList &arguments = {})
    {
        return call(kService, session_, kService + QStringLiteral(".Session"), method, arguments);
    }
    QString session_;
};

} // namespace gnomedesktop
