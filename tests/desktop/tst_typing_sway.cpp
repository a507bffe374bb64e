// SPDX-License-Identifier: GPL-3.0-or-later
// The palette under sway (sway-session.sh starts one, headless): it shows
// on a layer that never takes the keyboard, and clicks on its keys, made
// with the compositor's own pointer, type through the compositor's virtual
// keyboard into a terminal, a GTK 3 entry, a GTK 4 entry and a Qt line
// edit, the first character included; afterwards the application still has
// the keyboard focus, and the palette never had it.
#include "core/Typist.h"
#include "palette/PaletteCommand.h"
#include "palette/PaletteWindow.h"
#include "platform/VirtualKeyboardTyping.h"
#include "window/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>

#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

using namespace Qt::StringLiterals;

namespace {

// Accented letters, a character beyond 16 bits and a right-to-left letter,
// one click each.
const QStringList kCharacters = {u"é"_s, u"€"_s, u"ł"_s, u"\U0001D11E"_s, u"\u05D0"_s};

// Generous bounds: a slow machine gets time, a broken one still ends.
constexpr int kStartMs = 30000;
constexpr int kArriveMs = 10000;

// The output sway-session.sh sets up.
constexpr int kOutputWidth = 1280;
// Where the palette's layer sits: the output's top right, clear of its edge.
constexpr int kMargin = 8;

QByteArray swaymsg(const QStringList &arguments)
{
    QProcess process;
    process.start(u"swaymsg"_s, arguments);
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

void forEachWindow(const QJsonObject &node, const std::function<void(const QJsonObject &)> &visit)
{
    if (node.contains(u"pid"_s))
        visit(node);
    for (const char16_t *children : {u"nodes", u"floating_nodes"}) {
        for (const QJsonValue &child : node.value(QStringView(children)).toArray())
            forEachWindow(child.toObject(), visit);
    }
}

// The process of the window sway gives the keyboard focus, 0 for none.
qint64 focusedProcess()
{
    qint64 pid = 0;
    forEachWindow(QJsonDocument::fromJson(swaymsg({u"-t"_s, u"get_tree"_s})).object(),
                  [&](const QJsonObject &node) {
                      if (node.value(u"focused"_s).toBool())
                          pid = node.value(u"pid"_s).toInteger();
                  });
    return pid;
}

// Whether sway knows a window of process `pid`.
bool hasWindow(qint64 pid)
{
    bool found = false;
    forEachWindow(QJsonDocument::fromJson(swaymsg({u"-t"_s, u"get_tree"_s})).object(),
                  [&](const QJsonObject &node) { found = found || node.value(u"pid"_s).toInteger() == pid; });
    return found;
}

// sway's own pointer, moved and clicked as a mouse would.
void moveTo(QPoint at)
{
    swaymsg({u"seat seat0 cursor set %1 %2"_s.arg(at.x()).arg(at.y())});
}
void click()
{
    swaymsg({u"seat seat0 cursor press button1, seat seat0 cursor release button1"_s});
}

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
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager_, seat_);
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
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTypingSway : public QObject
{
    Q_OBJECT

    PointerDevice mouse_;
    QWidget mainWindow_;
    std::unique_ptr<PaletteCommand> command_;
    QTemporaryDir dir_;

    PaletteWindow &palette() { return *command_->palette(); }

    // Where a key of the palette is on the output.
    QPoint onOutput(const QWidget *key)
    {
        const QPoint origin(kOutputWidth - kMargin - palette().width(), kMargin);
        return origin + key->mapTo(&palette(), key->rect().center());
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
        QVERIFY(dir_.isValid());
        QVERIFY(mouse_.plugIn());
        // The palette as the menu command opens it, with the desktop's ways.
        command_ = std::make_unique<PaletteCommand>(mainWindow_, QList<QPushButton *>{});
        command_->open();
        QTRY_VERIFY(palette().isVisible());
        QCOMPARE(palette().wayLabel()->text(), u"Keys type through the compositor's virtual keyboard."_s);
        auto *waysHere = palette().findChild<QLabel *>(u"PaletteWaysHere"_s);
        QVERIFY(waysHere);
        QVERIFY2(waysHere->text().startsWith(u"Ways that work here: virtual keyboard, "_s), qPrintable(waysHere->text()));
        QVERIFY(waysHere->text().endsWith(u"clipboard"_s));
        // Shown on the layer, not as a window sway could focus.
        QVERIFY(!palette().windowHandle() || !palette().windowHandle()->isVisible());
        QVERIFY(!hasWindow(QCoreApplication::applicationPid()));
    }

    void typesIntoTheFocusedApplication_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments"); // %1: the file that shows what arrived
        const QString entry = QStringLiteral(GLYPHIC_ENTRY_TARGET);
        QTest::newRow("foot terminal") << u"foot"_s
                                       << QStringList{u"sh"_s, u"-c"_s, u"stty raw -echo; exec cat > \"$0\""_s, u"%1"_s};
        // Debian's Python, which has the GTK bindings.
        QTest::newRow("GTK 3 entry") << u"/usr/bin/python3"_s << QStringList{entry, u"3.0"_s, u"%1"_s};
        QTest::newRow("GTK 4 entry") << u"/usr/bin/python3"_s << QStringList{entry, u"4.0"_s, u"%1"_s};
        QTest::newRow("Qt line edit") << QStringLiteral(GLYPHIC_LINEEDIT_TARGET) << QStringList{u"%1"_s};
    }
    void typesIntoTheFocusedApplication()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const QString output = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        for (QString &argument : arguments)
            argument.replace(u"%1"_s, output);

        QProcess target;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"GDK_BACKEND"_s, u"wayland"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        target.setProcessEnvironment(environment);
        target.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        target.start(program, arguments);
        QVERIFY2(target.waitForStarted(kStartMs), qPrintable(target.errorString()));
        auto stop = qScopeGuard([&] {
            target.kill();
            target.waitForFinished(5000);
        });
        QTRY_COMPARE_WITH_TIMEOUT(focusedProcess(), target.processId(), kStartMs);
        // The terminal's program has set its terminal up, the toolkits their
        // entries, when the file is there (the entries write it on their
        // first change only: wait for the window instead).
        if (program == u"foot")
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), kStartMs);

        KeyButton *key = palette().keys().at(0);
        QByteArray expected;
        for (const QString &character : kCharacters) {
            key->setText(character);
            // The user sees the pointer over the key before clicking.
            moveTo(onOutput(key));
            QTRY_VERIFY_WITH_TIMEOUT(key->underMouse(), kArriveMs);
            click();
            expected += character.toUtf8();
            QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
            QVERIFY2(palette().messageLabel()->text() == u"Typed "_s + character,
                     qPrintable(palette().messageLabel()->text()));
        }
        // The application kept the focus: what the user types next on
        // another keyboard goes on arriving there.
        QCOMPARE(focusedProcess(), target.processId());
        QVERIFY(!hasWindow(QCoreApplication::applicationPid()));
        QVERIFY(!palette().windowHandle() || !palette().windowHandle()->isVisible());
        VirtualKeyboardTyping userKeyboard;
        QString error;
        QVERIFY2(userKeyboard.type(u"x"_s, &error), qPrintable(error));
        expected += "x";
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
        QVERIFY(!palette().isActiveWindow());
    }
};

QTEST_MAIN(TestTypingSway)
#include "tst_typing_sway.moc"
