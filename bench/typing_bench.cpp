// SPDX-License-Identifier: GPL-3.0-or-later
// Click to character: how long from a click on a palette key until the
// character is in the target application, for the accessibility way and
// the simulated-keys way. Runs inside tests/desktop/desktop-session.sh
// (bench/typing.sh does it), against a Qt editor.
//
// "In the target" is when the editor itself announces the insertion on the
// accessibility bus (its text-changed event), so the figure includes the
// editor's own handling of the key press and the event's way back: it can
// only overstate the time the user waits.
#include "core/Typist.h"
#include "palette/PaletteWindow.h"
#include "platform/AccessibilityTyping.h"
#include "platform/DesktopTyping.h"
#include "platform/KeystrokeTyping.h"
#include "window/Controls.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>

#include <X11/Xlib.h>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Hears the editor's text-changed events on the accessibility bus.
class InsertionWatch : public QObject
{
    Q_OBJECT
public:
    bool connectToBus()
    {
        QDBusMessage request = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                              u"org.a11y.Bus"_s, u"GetAddress"_s);
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(request);
        if (!address.isValid())
            return false;
        QDBusConnection bus = QDBusConnection::connectToBus(address.value(), u"glyphic-bench-watch"_s);
        bus.connect(QString(), QString(), u"org.a11y.atspi.Event.Object"_s, u"TextChanged"_s, this,
                    SLOT(onTextChanged(QDBusMessage)));
        QDBusMessage listen = QDBusMessage::createMethodCall(u"org.a11y.atspi.Registry"_s,
            u"/org/a11y/atspi/registry"_s, u"org.a11y.atspi.Registry"_s, u"RegisterEvent"_s);
        listen << u"object:text-changed:insert"_s;
        bus.call(listen);
        return bus.isConnected();
    }
    int inserted = 0;

private slots:
    void onTextChanged(const QDBusMessage &message)
    {
        if (!message.arguments().isEmpty() && message.arguments().at(0).toString().startsWith(u"insert"))
            ++inserted;
    }
};

void report(const char *way, QList<double> ms)
{
    if (ms.isEmpty()) {
        std::printf("%-16s no sample\n", way);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size()))); };
    std::printf("%-16s n=%lld  median %.1f ms  p90 %.1f ms  max %.1f ms  (goal: under 50 ms)\n", way,
                qlonglong(ms.size()), at(0.5), at(0.9), ms.last());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 40;

    InsertionWatch watch;
    if (!watch.connectToBus()) {
        std::fprintf(stderr, "typing_bench: no accessibility bus\n");
        return 1;
    }
    // The window manager gives the editor the focus: wait for it first.
    Display *display = XOpenDisplay(nullptr);
    const Atom check = display ? XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False) : 0;
    const bool managed = QTest::qWaitFor([&] {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (display)
            XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type,
                               &format, &items, &after, &data);
        if (data)
            XFree(data);
        return items == 1;
    }, 30000);
    if (display)
        XCloseDisplay(display);
    if (!managed)
        std::fprintf(stderr, "typing_bench: no window manager\n");
    DesktopTyping desk;
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    editor.setProcessEnvironment(environment);
    editor.start(u"featherpad"_s, {});
    // The editor's own focus event names its text; looking through the
    // tree again after that could settle on a focused object around it
    // that takes no text, so the tree is searched only while nothing is
    // reached.
    if (!QTest::qWaitFor([&] {
            if (!desk.accessibility().reachesFocus())
                desk.accessibility().findFocus();
            return desk.accessibility().reachesFocus();
        }, 30000)) {
        const auto target = desk.accessibility().target();
        std::fprintf(stderr, "typing_bench: the editor did not take the focus (focused process %lld, editor %lld, accessible target %lld, %s, editable %d)\n",
                     qlonglong(desk.keystrokes().focusedProcess()), qlonglong(editor.processId()),
                     qlonglong(target ? target->process : 0), target ? qPrintable(target->path) : "", target ? int(target->editable) : -1);
        return 1;
    }

    for (TypingWay *way : {static_cast<TypingWay *>(&desk.accessibility()),
                           static_cast<TypingWay *>(&desk.keystrokes())}) {
        // The palette types through this way alone.
        Typist typist({way});
        PaletteWindow palette(typist);
        palette.show();
        KeyButton *key = palette.keys().at(0);
        key->setText(u"ł"_s);
        QList<double> ms;
        for (int i = 0; i < clicks + 3; ++i) {
            const int before = watch.inserted;
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(key, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return watch.inserted > before; }, 5000)) {
                std::fprintf(stderr, "typing_bench: a character did not arrive\n");
                return 1;
            }
            if (i >= 3) // the first clicks warm up both sides
                ms.append(clock.nsecsElapsed() / 1e6);
        }
        report(way->method() == TypingMethod::Accessibility ? "accessibility" : "simulated keys", ms);
    }
    desk.keystrokes().restoreKeyboardMap();
    editor.kill();
    editor.waitForFinished();
    return 0;
}

#include "typing_bench.moc"
