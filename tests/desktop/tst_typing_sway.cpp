// SPDX-License-Identifier: GPL-3.0-or-later
// The palette under sway (sway-session.sh starts one, headless): it shows
// on a layer that never takes the keyboard, and clicks on its keys, made
// with the compositor's own pointer, type through the compositor's virtual
// keyboard into a terminal, a GTK 3 entry, a GTK 4 entry and a Qt line
// edit, the first character included; afterwards the application still has
// the keyboard focus, and the palette never had it.
#include "core/StateStore.h"
#include "core/Typist.h"
#include "palette/PaletteCommand.h"
#include "palette/PaletteWindow.h"
#include "platform/UnfocusedSurface.h"
#include "window/Controls.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "SwayDesktop.h"

using namespace Qt::StringLiterals;

namespace {

// Accented letters, a character beyond 16 bits and a right-to-left letter,
// one click each.
const QStringList kCharacters = {u"é"_s, u"€"_s, u"ł"_s, u"\U0001D11E"_s, u"\u05D0"_s};

// Generous bounds: a slow machine gets time, a broken one still ends.
constexpr int kStartMs = 30000;
constexpr int kArriveMs = 10000;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTypingSway : public QObject
{
    Q_OBJECT

    swaydesktop::PointerDevice mouse_;
    swaydesktop::Ipc sway_;
    swaydesktop::UserKeyboard userKeyboard_;
    QWidget mainWindow_;
    std::unique_ptr<PaletteCommand> command_;
    QTemporaryDir dir_;
    std::unique_ptr<StateStore> state_;

    PaletteWindow &palette() { return *command_->palette(); }
    UnfocusedSurface *surface() { return palette().findChild<UnfocusedSurface *>(); }

    // Where a widget of the palette is on the output: the surface sits at
    // its place from the top right corner.
    QPoint onOutput(const QWidget *key)
    {
        const QPoint place = surface()->place();
        const QPoint origin(swaydesktop::kOutputWidth - place.x() - palette().width(), place.y());
        return origin + key->mapTo(&palette(), key->rect().center());
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
        QVERIFY(dir_.isValid());
        QVERIFY(sway_.connectToSway());
        QVERIFY(mouse_.plugIn());
        // The palette as the menu command opens it, with the desktop's ways.
        state_ = std::make_unique<StateStore>(dir_.filePath(u"state"_s));
        command_ = std::make_unique<PaletteCommand>(mainWindow_, QList<QPushButton *>{});
        command_->setState(state_.get());
        command_->open();
        QTRY_VERIFY(palette().isVisible());
        QVERIFY(surface());
        QCOMPARE(surface()->place(), QPoint(swaydesktop::kPaletteMargin, swaydesktop::kPaletteMargin));
        // The seat had no keyboard before the palette's; the user's comes
        // after, as one plugged in.
        QVERIFY(userKeyboard_.plugIn());
        // No window has the focus yet: a key would go nowhere.
        QCOMPARE(palette().wayLabel()->text(), u"Keys copy their character to the clipboard."_s);
        auto *waysHere = palette().findChild<QLabel *>(u"PaletteWaysHere"_s);
        QVERIFY(waysHere);
        QVERIFY2(waysHere->text().startsWith(u"Ways that work here: virtual keyboard, "_s), qPrintable(waysHere->text()));
        QVERIFY(waysHere->text().endsWith(u"clipboard"_s));
        // Shown on the layer, not as a window sway could focus.
        QVERIFY(!palette().windowHandle() || !palette().windowHandle()->isVisible());
        QVERIFY(!sway_.hasWindow(QCoreApplication::applicationPid()));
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
        QTRY_COMPARE_WITH_TIMEOUT(sway_.focusedProcess(), target.processId(), kStartMs);
        // The terminal's program has set its terminal up, the toolkits their
        // entries, when the file is there (the entries write it on their
        // first change only: wait for the window instead).
        if (program == u"foot")
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), kStartMs);

        // The palette names the application it types into.
        const QString appId = sway_.appIdOf(target.processId());
        QVERIFY(!appId.isEmpty());
        QTRY_COMPARE(palette().wayLabel()->text(),
                     u"Keys type into %1 through the compositor's virtual keyboard."_s.arg(appId));

        KeyButton *key = palette().keys().at(0);
        QByteArray expected;
        for (const QString &character : kCharacters) {
            key->setText(character);
            // The user sees the pointer over the key before clicking.
            QVERIFY(sway_.moveTo(onOutput(key)));
            QTRY_VERIFY_WITH_TIMEOUT(key->underMouse(), kArriveMs);
            QVERIFY(sway_.click());
            expected += character.toUtf8();
            QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
            QCOMPARE(palette().messageLabel()->text(), u"Typed %1 into %2"_s.arg(character, appId));
        }
        // The application kept the focus, and reads the user's layout again:
        // the X key of the user's own keyboard types an x there.
        QCOMPARE(sway_.focusedProcess(), target.processId());
        QVERIFY(!sway_.hasWindow(QCoreApplication::applicationPid()));
        QVERIFY(!palette().windowHandle() || !palette().windowHandle()->isVisible());
        QVERIFY(userKeyboard_.press(45));
        expected += "x";
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
        QVERIFY(!palette().isActiveWindow());
    }

    // The user holds keys on the keyboard while clicking the palette, with
    // a second layout (German) locked: the palette's keys arrive as they
    // are, without the held Shift, and the keyboard goes on as it was. The
    // held Shift still makes the next letter a capital, the locked group
    // still gives the German letter, and a held letter stops when let go
    // (no key is left pressed to repeat).
    void leavesTheUsersKeyboardAsItWas()
    {
        const QString output = dir_.filePath(u"held-keys"_s);
        QProcess target;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        target.setProcessEnvironment(environment);
        target.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        target.start(QStringLiteral(GLYPHIC_LINEEDIT_TARGET), {output});
        QVERIFY2(target.waitForStarted(kStartMs), qPrintable(target.errorString()));
        auto stop = qScopeGuard([&] {
            target.kill();
            target.waitForFinished(5000);
        });
        QTRY_COMPARE_WITH_TIMEOUT(sway_.focusedProcess(), target.processId(), kStartMs);
        QTRY_VERIFY_WITH_TIMEOUT(palette().wayLabel()->text().endsWith(u"through the compositor's virtual keyboard."_s),
                                 kStartMs);

        // Evdev codes: the key right of T (Y on a US keyboard, Z on a
        // German one), Left Shift, A.
        constexpr uint32_t kYZ = 21;
        constexpr uint32_t kShift = 42;
        constexpr uint32_t kA = 30;
        swaydesktop::UserKeyboard keyboard;
        QVERIFY(keyboard.plugIn("us,de"));
        QVERIFY(keyboard.lockGroup(1));
        QVERIFY(keyboard.press(kYZ));
        QByteArray expected = "z";
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);

        KeyButton *key = palette().keys().at(0);
        const auto clickKey = [&](const QString &character) {
            key->setText(character);
            return sway_.moveTo(onOutput(key)) && QTest::qWaitFor([&] { return key->underMouse(); }, kArriveMs)
                && sway_.click();
        };

        // Shift held: é, not É, then Z from the keyboard.
        QVERIFY(keyboard.hold(kShift));
        QVERIFY(clickKey(u"é"_s));
        expected += "é";
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
        QVERIFY(keyboard.press(kYZ));
        expected += "Z";
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
        QVERIFY(keyboard.release(kShift));
        QVERIFY(keyboard.press(kYZ));
        expected += "z";
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);

        // A held: it may repeat while held, and stops once let go.
        QVERIFY(keyboard.hold(kA));
        expected += "a";
        QTRY_VERIFY_WITH_TIMEOUT(contents(output).startsWith(expected), kArriveMs);
        QVERIFY(clickKey(u"ł"_s));
        QTRY_VERIFY_WITH_TIMEOUT(contents(output).endsWith("ł"), kArriveMs);
        QVERIFY(keyboard.release(kA));
        const QByteArray released = contents(output);
        // Longer than the keyboard's delay before repeating.
        QTest::qWait(1200);
        QCOMPARE(contents(output), released);
        QVERIFY2(released.startsWith(expected) && released.endsWith("ł")
                     && released.mid(expected.size(), released.size() - expected.size() - 2).count('a')
                         == released.size() - expected.size() - 2,
                 released.constData());
        // Then the keyboard types on, still in German.
        QVERIFY(keyboard.press(kYZ));
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), released + "z", kArriveMs);
        QCOMPARE(sway_.focusedProcess(), target.processId());
    }

    // A key's tooltip shows within the palette's surface, not as a window
    // of its own, and goes when the pointer leaves the key. Then the palette
    // is dragged by its status line, as by a title bar: it follows the
    // pointer on the output, its keys are where it now shows them, and its
    // place is remembered.
    void showsToolTipsAndIsMovedByDragging()
    {
        KeyButton *key = palette().keys().at(1);
        key->setText(u"€"_s);
        QVERIFY(sway_.moveTo(onOutput(key)));
        QTRY_VERIFY_WITH_TIMEOUT(key->underMouse(), kArriveMs);
        QTRY_VERIFY_WITH_TIMEOUT(!surface()->toolTipArea().isNull(), kArriveMs);
        QVERIFY2(QToolTip::text().contains(u"EURO SIGN"_s), qPrintable(QToolTip::text()));
        QVERIFY(palette().rect().contains(surface()->toolTipArea()));
        QVERIFY(!sway_.hasWindow(QCoreApplication::applicationPid()));
        QWidget *status = palette().wayLabel();
        QVERIFY(sway_.moveTo(onOutput(status)));
        QTRY_VERIFY_WITH_TIMEOUT(surface()->toolTipArea().isNull(), kArriveMs);

        const QPoint before = surface()->place();
        QVERIFY(sway_.run(u"seat seat0 cursor press button1"_s));
        // In steps, as a hand moves.
        const QPoint by(-300, 120);
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step) {
            QVERIFY(mouse_.moveBy(by / kSteps));
            QTRY_COMPARE_WITH_TIMEOUT(surface()->place(), before + QPoint(-by.x(), by.y()) * step / kSteps, kArriveMs);
        }
        QVERIFY(sway_.run(u"seat seat0 cursor release button1"_s));
        QTRY_COMPARE_WITH_TIMEOUT(state_->paletteOnLayer(), std::optional<QPoint>(before + QPoint(300, 120)), kArriveMs);
        // sway shows it there: the pointer over where a key now is finds it.
        QVERIFY(sway_.moveTo(onOutput(key)));
        QTRY_VERIFY_WITH_TIMEOUT(key->underMouse(), kArriveMs);
        QVERIFY(!sway_.hasWindow(QCoreApplication::applicationPid()));
    }
};

QTEST_MAIN(TestTypingSway)
#include "tst_typing_sway.moc"
