// SPDX-License-Identifier: GPL-3.0-or-later
// Types into real applications on a real desktop: a Qt editor, a GTK
// editor and a terminal, through every way that applies to each, and
// reads back what arrived (through the accessibility bus, or the file the
// terminal writes). Runs inside desktop-session.sh, which gives it a
// display, a window manager and an accessibility bus of its own.
#include "core/Typist.h"
#include "platform/AccessibilityTyping.h"
#include "platform/ClipboardTyping.h"
#include "platform/DesktopTyping.h"
#include "platform/KeystrokeTyping.h"
#include "palette/PaletteWindow.h"
#include "window/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What every target receives, one click each: accented letters, a
// character beyond 16 bits, and two right-to-left letters, which must
// arrive in the order clicked.
const QStringList kCharacters = {u"é"_s, u"€"_s, u"ł"_s, u"\U0001D11E"_s, u"\u05D0"_s, u"\u05D1"_s};

// Generous bounds: a slow machine gets time, a broken one still ends.
constexpr int kStartMs = 30000;
constexpr int kArriveMs = 10000;

struct XDisplay {
    Display *display = XOpenDisplay(nullptr);
    ~XDisplay()
    {
        if (display)
            XCloseDisplay(display);
    }
};

void pressChord(Display *display, KeySym modifier, KeySym key)
{
    const KeyCode modifierCode = XKeysymToKeycode(display, modifier);
    const KeyCode keyCode = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, modifierCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
    XTestFakeKeyEvent(display, modifierCode, False, CurrentTime);
    XFlush(display);
}

} // namespace

class TestTypingDesktop : public QObject
{
    Q_OBJECT

    std::unique_ptr<DesktopTyping> desk_;
    std::unique_ptr<Typist> typist_;
    QTemporaryDir dir_;
    XDisplay x_;

    // Starts `program` with the accessibility switches on and waits until
    // the way `expected` reaches it with the focus.
    bool start(QProcess &process, const QString &program, const QStringList &arguments,
               TypingMethod expected, const QString &application)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"NO_AT_BRIDGE"_s, u"0"_s);
        environment.insert(u"GTK_A11Y"_s, u"atspi"_s);
        environment.insert(u"LANG"_s, u"C.UTF-8"_s);
        environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        process.setProcessEnvironment(environment);
        process.setProgram(QStandardPaths::findExecutable(program));
        process.setArguments(arguments);
        if (process.program().isEmpty()) {
            qWarning("%s is not installed (scripts/setup.sh installs it)", qPrintable(program));
            return false;
        }
        process.start();
        if (!process.waitForStarted(kStartMs))
            return false;
        // The way must reach this very process: a window of the editor
        // started for the previous row may still be going away.
        return QTest::qWaitFor([&] {
            if (expected == TypingMethod::Accessibility && !desk_->accessibility().reachesFocus())
                desk_->accessibility().findFocus();
            const TypingWay *way = typist_->wayInEffect();
            if (!way || way->method() != expected
                || typist_->focusedApplication().compare(application, Qt::CaseInsensitive) != 0)
                return false;
            if (expected == TypingMethod::Accessibility)
                return desk_->accessibility().target()->process == process.processId()
                    && desk_->keystrokes().focusedProcess() == process.processId();
            // A terminal may not name its process on its window.
            const qint64 focused = desk_->keystrokes().focusedProcess();
            return focused == 0 || focused == process.processId();
        }, kStartMs);
    }

    void stop(QProcess &process)
    {
        process.kill();
        process.waitForFinished(5000);
    }

    QList<KeySym> keyboardMap() const
    {
        int first = 0, last = 0, perKey = 0;
        XDisplayKeycodes(x_.display, &first, &last);
        KeySym *map = XGetKeyboardMapping(x_.display, KeyCode(first), last - first + 1, &perKey);
        QList<KeySym> result(map, map + (last - first + 1) * perKey);
        XFree(map);
        return result;
    }

    // What the focused text holds, read through the accessibility bus.
    QString accessibleText() const { return desk_->accessibility().focusedText(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(x_.display, "no X display: run inside desktop-session.sh");
        // Wait for the window manager, which gives new windows the focus.
        const Atom check = XInternAtom(x_.display, "_NET_SUPPORTING_WM_CHECK", False);
        QVERIFY(QTest::qWaitFor([&] {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char *data = nullptr;
            XGetWindowProperty(x_.display, DefaultRootWindow(x_.display), check, 0, 1, False, AnyPropertyType,
                               &type, &format, &items, &after, &data);
            if (data)
                XFree(data);
            return items == 1;
        }, kStartMs));
        QVERIFY(dir_.isValid());
        desk_ = std::make_unique<DesktopTyping>();
        typist_ = std::make_unique<Typist>(desk_->ways());
        QString why;
        QVERIFY2(desk_->accessibility().worksHere(&why), qPrintable(why));
        QVERIFY2(desk_->keystrokes().worksHere(&why), qPrintable(why));
    }

    void cleanup()
    {
        desk_->keystrokes().restoreKeyboardMap();
    }

    // Each editor through each way that reaches it; the text read back must
    // be exactly the characters clicked, so a lost, doubled, misplaced or
    // wrong character fails the row. The clipboard is pasted with Ctrl+V,
    // as the palette tells the user to.
    void typesIntoEditors_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("application");
        QTest::addColumn<int>("way");
        for (const auto &[program, application] : {std::pair{u"featherpad"_s, u"FeatherPad"_s},
                                                   std::pair{u"mousepad"_s, u"Mousepad"_s}}) {
            QTest::addRow("%s, accessibility bus", qPrintable(program))
                << program << application << int(TypingMethod::Accessibility);
            QTest::addRow("%s, simulated keys", qPrintable(program))
                << program << application << int(TypingMethod::Keystrokes);
            QTest::addRow("%s, clipboard", qPrintable(program))
                << program << application << int(TypingMethod::Clipboard);
        }
    }
    void typesIntoEditors()
    {
        QFETCH(QString, program);
        QFETCH(QString, application);
        QFETCH(int, way);

        QProcess editor;
        auto stopEditor = qScopeGuard([&] { stop(editor); });
        // Whatever the way, an editor is first reached through the
        // accessibility bus: that is the way chosen for it.
        QVERIFY2(start(editor, program, {}, TypingMethod::Accessibility, application),
                 qPrintable(program + u" did not take the focus"_s));
        QCOMPARE(accessibleText(), QString());

        const QString kept = u"the user's clipboard"_s;
        QGuiApplication::clipboard()->setText(kept);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), kept);

        TypingWay *chosen = nullptr;
        for (TypingWay *candidate : desk_->ways()) {
            if (int(candidate->method()) == way)
                chosen = candidate;
        }
        QVERIFY(chosen);
        QString expected;
        for (const QString &character : kCharacters) {
            QString error;
            QVERIFY2(chosen->type(character, &error), qPrintable(character + u": "_s + error));
            if (way == int(TypingMethod::Clipboard)) {
                QCOMPARE(QGuiApplication::clipboard()->text(), character);
                pressChord(x_.display, XK_Control_L, XK_v);
            }
            expected += character;
            QTRY_COMPARE_WITH_TIMEOUT(accessibleText(), expected, kArriveMs);
        }
        // Only the clipboard way touched the clipboard.
        if (way != int(TypingMethod::Clipboard))
            QCOMPARE(QGuiApplication::clipboard()->text(), kept);
    }

    // As a user would: the palette over an editor, five keys clicked with
    // the pointer. Each character arrives in the editor, which keeps the
    // focus throughout: the palette never takes it.
    void paletteClicksLeaveTheFocusInTheEditor()
    {
        QProcess editor;
        auto stopEditor = qScopeGuard([&] { stop(editor); });
        QVERIFY(start(editor, u"featherpad"_s, {}, TypingMethod::Accessibility, u"FeatherPad"_s));

        PaletteWindow palette(*typist_);
        palette.move(0, 0);
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        QTRY_COMPARE(palette.wayLabel()->text(), u"Keys type into FeatherPad through the accessibility bus."_s);
        QString expected;
        for (int i = 0; i < 5; ++i) {
            KeyButton *key = palette.keys().at(i);
            key->setText(kCharacters.at(i));
            const QPoint centre = key->mapToGlobal(key->rect().center());
            XTestFakeMotionEvent(x_.display, -1, centre.x(), centre.y(), CurrentTime);
            XTestFakeButtonEvent(x_.display, 1, True, CurrentTime);
            XTestFakeButtonEvent(x_.display, 1, False, CurrentTime);
            XFlush(x_.display);
            expected += kCharacters.at(i);
            QTRY_COMPARE_WITH_TIMEOUT(accessibleText(), expected, kArriveMs);
            QCOMPARE(desk_->keystrokes().focusedProcess(), editor.processId());
        }
        QCOMPARE(palette.messageLabel()->text(), u"Typed %1 into FeatherPad"_s.arg(kCharacters.at(4)));
    }

    // The palette opens over an application that already has the focus, in
    // an editable combo box: the box and the line edit inside it both say
    // they have the focus. The line edit is the one typed into.
    void findsTheFocusedTextInsideAFocusedControl()
    {
        const QString file = dir_.filePath(u"combo.txt"_s);
        QProcess target;
        auto stopTarget = qScopeGuard([&] { stop(target); });
        QVERIFY(start(target, QStringLiteral(GLYPHIC_LINEEDIT_TARGET), {u"--combo"_s, file},
                      TypingMethod::Accessibility, u"lineedit_target"_s));
        // A way made now has had no focus event: it must find the text.
        KeystrokeTyping *keystrokes = &desk_->keystrokes();
        AccessibilityTyping late([keystrokes] { return keystrokes->focusedProcess(); });
        QVERIFY(!late.target());
        late.findFocus();
        QVERIFY(late.target());
        QCOMPARE(late.target()->process, target.processId());
        QVERIFY(late.target()->editable);
        QVERIFY(late.reachesFocus());
        QString error;
        QVERIFY2(late.type(u"\U0001D11E"_s, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(QFile::exists(file) ? QString::fromUtf8([&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }()) : QString(), u"\U0001D11E"_s, kArriveMs);
    }

    // The terminal has no accessibility: simulated keys are the way chosen
    // for it, and what `cat` writes shows exactly what arrived, byte for
    // byte. Typed again with a second layout group locked, with Caps Lock
    // refused, and with the key map given back afterwards.
    void typesIntoTerminal()
    {
        const QString file = dir_.filePath(u"typed.txt"_s);
        QProcess terminal;
        auto stopTerminal = qScopeGuard([&] { stop(terminal); });
        const QString command = u"stty -icanon -echo; exec cat > '%1'"_s.arg(file);
        QVERIFY2(start(terminal, u"xterm"_s, {u"-u8"_s, u"-e"_s, u"sh"_s, u"-c"_s, command},
                       TypingMethod::Keystrokes, u"XTerm"_s),
                 "xterm did not take the focus");
        QVERIFY(!desk_->accessibility().reachesFocus());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), kStartMs);

        const auto contents = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : u"<unreadable>"_s;
        };
        const auto typeAll = [&](QString &expected) {
            for (const QString &character : kCharacters) {
                Typist::Outcome outcome = typist_->type(character);
                QVERIFY2(outcome.arrived, qPrintable(outcome.message));
                QCOMPARE(int(outcome.method), int(TypingMethod::Keystrokes));
                expected += character;
                QTRY_COMPARE_WITH_TIMEOUT(contents(), expected, kArriveMs);
            }
        };
        QString expected;
        typeAll(expected);
        if (QTest::currentTestFailed())
            return;

        // Two layouts, the second one locked: the borrowed keys carry their
        // character in every group.
        QProcess setxkbmap;
        setxkbmap.start(u"setxkbmap"_s, {u"-layout"_s, u"us,ru"_s});
        QVERIFY(setxkbmap.waitForFinished(kStartMs));
        QCOMPARE(setxkbmap.exitCode(), 0);
        QVERIFY(XkbLockGroup(x_.display, XkbUseCoreKbd, 1));
        XSync(x_.display, False);
        const QList<KeySym> mapBefore = keyboardMap();
        typeAll(expected);
        if (QTest::currentTestFailed())
            return;
        XkbStateRec state;
        QCOMPARE(XkbGetState(x_.display, XkbUseCoreKbd, &state), Success);
        QCOMPARE(int(state.locked_group), 1);

        // Caps Lock would turn é into É: nothing is typed. The next
        // character shows that é never arrived, since key presses arrive in
        // order.
        XkbLockModifiers(x_.display, XkbUseCoreKbd, LockMask, LockMask);
        XSync(x_.display, False);
        QString error;
        QVERIFY(!desk_->keystrokes().type(u"é"_s, &error));
        QCOMPARE(error, u"Caps Lock is on and would change the letter"_s);
        XkbLockModifiers(x_.display, XkbUseCoreKbd, LockMask, 0);
        XSync(x_.display, False);
        QVERIFY2(desk_->keystrokes().type(u"x"_s, &error), qPrintable(error));
        expected += u"x"_s;
        QTRY_COMPARE_WITH_TIMEOUT(contents(), expected, kArriveMs);

        // Every borrowed key code is given back: the map is as it was.
        desk_->keystrokes().restoreKeyboardMap();
        QCOMPARE(keyboardMap(), mapBefore);
    }
};

QTEST_MAIN(TestTypingDesktop)
#include "tst_typing_desktop.moc"
