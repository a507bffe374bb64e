// SPDX-License-Identifier: GPL-3.0-or-later
// The palette under a Wayland compositor (desktop-session.sh --wayland):
// it starts, says which ways work there, and types through the
// accessibility bus into a Qt editor when the compositor lets the editor
// have the focus.
#include "core/Typist.h"
#include "palette/PaletteCommand.h"
#include "palette/PaletteWindow.h"
#include "platform/AccessibilityTyping.h"
#include "platform/DesktopTyping.h"
#include "platform/KeystrokeTyping.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTypingWayland : public QObject
{
    Q_OBJECT
private slots:
    void paletteSaysAClickTakesTheFocus()
    {
        // weston has no layer that keeps the keyboard away: the palette is
        // an ordinary window, and says what a click on it does.
        QWidget mainWindow;
        PaletteCommand command(mainWindow, {});
        command.open();
        PaletteWindow *palette = command.palette();
        QVERIFY(palette);
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        QVERIFY(palette->wayLabel()->text().endsWith(
            u" A click on the palette takes the keyboard focus here: click back into your program before typing on."_s));
    }

    void paletteOnWayland()
    {
        QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
        DesktopTyping desk;
        Typist typist(desk.ways());
        QString why;
        QVERIFY2(desk.accessibility().worksHere(&why), qPrintable(why));
        QVERIFY(!desk.keystrokes().worksHere(&why));
        QCOMPARE(why, u"simulated keys work only on an X11 desktop"_s);

        PaletteWindow palette(typist);
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        auto *waysHere = palette.findChild<QLabel *>(u"PaletteWaysHere"_s);
        QVERIFY(waysHere);
        QCOMPARE(waysHere->text(), u"Ways that work here: accessibility bus, clipboard"_s);
        // weston offers no virtual keyboard, and this session no portal.
        QCOMPARE(waysHere->toolTip(), u"virtual keyboard: the Wayland compositor offers no virtual keyboard\n"
                                      "desktop portal: the desktop portal is not running\n"
                                      "GNOME Shell extension: GNOME Shell is not running\n"
                                      "simulated keys: simulated keys work only on an X11 desktop"_s);

        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        editor.setProcessEnvironment(environment);
        editor.start(u"featherpad"_s, {});
        QVERIFY(editor.waitForStarted(30000));
        auto stopEditor = qScopeGuard([&] {
            editor.kill();
            editor.waitForFinished(5000);
        });
        const bool focused = QTest::qWaitFor([&] {
            desk.accessibility().findFocus();
            return desk.accessibility().reachesFocus();
        }, 15000);
        if (!focused) {
            // A compositor without a keyboard (weston's headless one) gives
            // no window the focus, so no text is "where the user types":
            // the palette must say the character goes to the clipboard,
            // and put it there, rather than type blindly.
            qInfo("No window has the keyboard focus under this compositor: the palette falls back to the clipboard");
            QTRY_COMPARE(palette.wayLabel()->text(), u"Keys copy their character to the clipboard."_s);
            const Typist::Outcome outcome = typist.type(u"ł"_s);
            QVERIFY(outcome.arrived);
            QCOMPARE(int(outcome.method), int(TypingMethod::Clipboard));
            QCOMPARE(outcome.message, u"Copied ł: paste it with Ctrl+V"_s);
            return;
        }
        qInfo("The editor has the focus: typing through the accessibility bus");
        QString expected;
        for (const QString &character : {u"é"_s, u"€"_s, u"ł"_s, u"\U0001D11E"_s}) {
            const Typist::Outcome outcome = typist.type(character);
            QVERIFY2(outcome.arrived, qPrintable(outcome.message));
            QCOMPARE(int(outcome.method), int(TypingMethod::Accessibility));
            expected += character;
            QTRY_COMPARE(desk.accessibility().focusedText(), expected);
        }
    }
};

QTEST_MAIN(TestTypingWayland)
#include "tst_typing_wayland.moc"
