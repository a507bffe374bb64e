// SPDX-License-Identifier: GPL-3.0-or-later
// The palette under KWin 5.27 (kwin-session.sh starts one on a virtual
// output): KWin offers no virtual keyboard, and a portal that would type
// (a stand-in, fake-portal.py) is not taken, since KWin 5.27 would lose the
// characters off the layout; so the palette types through the accessibility
// bus where the focused application exposes its text, and through the
// clipboard elsewhere. It shows on a layer that never takes the keyboard:
// clicks on its keys, made with KWin's own pointer (kwin_input), leave the
// focus in the application, where the next keys of the keyboard arrive. It
// is moved by dragging, and shows its keys' tooltips within it.
#include "core/Typist.h"
#include "platform/UnfocusedSurface.h"
#include "palette/PaletteCommand.h"
#include "palette/PaletteWindow.h"
#include "window/Controls.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <linux/input-event-codes.h>

using namespace Qt::StringLiterals;

namespace {

// Accented letters, a character beyond 16 bits and a right-to-left letter,
// one click each.
const QStringList kCharacters = {u"é"_s, u"€"_s, u"ł"_s, u"\U0001D11E"_s, u"\u05D0"_s};

// Generous bounds: a slow machine gets time, a broken one still ends.
constexpr int kStartMs = 30000;
constexpr int kArriveMs = 10000;

// The output kwin-session.sh sets up; the palette's layer sits at its top
// right, clear of the edge.
constexpr int kOutputWidth = 1280;
constexpr int kPaletteMargin = 8;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the Wayland clipboard holds, as another application pastes it. The
// palette hands it over from this process's event loop, which must go on.
QByteArray pasted()
{
    QProcess paste;
    paste.start(u"wl-paste"_s, {u"--no-newline"_s, u"--type"_s, u"text/plain;charset=utf-8"_s});
    if (!QTest::qWaitFor([&] { return paste.state() == QProcess::NotRunning; }, 5000)) {
        paste.kill();
        paste.waitForFinished();
        return {};
    }
    return paste.readAllStandardOutput();
}

// KWin's pointer and keyboard, through the tests' input program.
class KWinInput
{
public:
    bool start()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(GLYPHIC_KWIN_INPUT), QStringList{});
        return process_.waitForStarted(kStartMs) && answer() == "ready";
    }
    ~KWinInput()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }

    bool moveTo(QPoint at) { return send(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())); }
    bool moveBy(QPoint by) { return send(QStringLiteral("moveby %1 %2").arg(by.x()).arg(by.y())); }
    bool press() { return send(u"press"_s); }
    bool release() { return send(u"release"_s); }
    bool click() { return press() && release(); }
    bool key(int code, bool pressed) { return send(QStringLiteral("key %1 %2").arg(code).arg(pressed ? 1 : 0)); }
    bool tap(int code) { return key(code, true) && key(code, false); }

private:
    bool send(const QString &command)
    {
        process_.write(command.toLatin1() + '\n');
        return answer() == "ok";
    }
    QByteArray answer()
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(kStartMs))
                return {};
        }
        return process_.readLine().trimmed();
    }

    QProcess process_;
};

} // namespace

class TestTypingKWin : public QObject
{
    Q_OBJECT

    KWinInput input_;
    QProcess portal_;
    QWidget mainWindow_;
    std::unique_ptr<PaletteCommand> command_;
    QTemporaryDir dir_;

    PaletteWindow &palette() { return *command_->palette(); }
    QString portalLog() const { return dir_.filePath(u"portal.log"_s); }

    UnfocusedSurface *surface() { return palette().findChild<UnfocusedSurface *>(); }

    // Where a widget of the palette is on the output: the surface sits at
    // its place from the top right corner.
    QPoint onOutput(const QWidget *key)
    {
        const QPoint place = surface()->place();
        const QPoint origin(kOutputWidth - place.x() - palette().width(), place.y());
        return origin + key->mapTo(&palette(), key->rect().center());
    }

    // Clicks `key` showing `character` with KWin's pointer, as the user
    // would: the pointer comes over the key first.
    bool clickKey(KeyButton *key, const QString &character)
    {
        key->setText(character);
        if (!input_.moveTo(onOutput(key)))
            return false;
        if (!QTest::qWaitFor([&] { return key->underMouse(); }, kArriveMs))
            return false;
        return input_.click();
    }

private slots:
    void cleanupTestCase()
    {
        portal_.kill();
        portal_.waitForFinished(5000);
    }

    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
        QVERIFY(dir_.isValid());
        QVERIFY2(input_.start(), "KWin gave the tests' input program no fake input");
        // A portal that would allow typing, of the version Plasma 6's has:
        // KWin 5.27 would lose the characters off the layout, so the palette
        // must not take it.
        portal_.setProcessChannelMode(QProcess::ForwardedChannels);
        portal_.start(u"/usr/bin/python3"_s, {QStringLiteral(GLYPHIC_FAKE_PORTAL), portalLog(), u"allow"_s, u"2"_s});
        QVERIFY(portal_.waitForStarted(kStartMs));
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                     u"org.freedesktop.portal.Desktop"_s).value(), kStartMs);
        command_ = std::make_unique<PaletteCommand>(mainWindow_, QList<QPushButton *>{});
        command_->open();
        QTRY_VERIFY(palette().isVisible());
        // KWin 5.27 offers neither a virtual keyboard nor a portal that
        // types: the accessibility bus and the clipboard are left.
        auto *waysHere = palette().findChild<QLabel *>(u"PaletteWaysHere"_s);
        QVERIFY(waysHere);
        QCOMPARE(waysHere->text(), u"Ways that work here: accessibility bus, clipboard"_s);
        QVERIFY2(waysHere->toolTip().startsWith(
                     u"virtual keyboard: the Wayland compositor offers no virtual keyboard\n"
                     "desktop portal: this desktop's portal types only the characters of the current layout\n"_s),
                 qPrintable(waysHere->toolTip()));
        // Not even asked: no session was made.
        QVERIFY(!contents(portalLog()).contains("CreateSession"));
        // Shown on the layer, with no warning about the focus: not as a
        // window of Qt's that KWin would focus.
        QVERIFY(!palette().windowHandle() || !palette().windowHandle()->isVisible());
        QVERIFY(!palette().wayLabel()->text().contains(u"takes the keyboard focus"_s));
        QVERIFY(surface());
        QCOMPARE(surface()->place(), QPoint(kPaletteMargin, kPaletteMargin));
    }

    // Qt and GTK 3 entries on Wayland, with accessibility on: the
    // characters arrive through the accessibility bus, exactly as clicked.
    // A Qt line edit without it, and a GTK 4 entry (GTK 4.8 lets no other
    // program edit its text), get them through the clipboard, and Ctrl+V on
    // the keyboard pastes them there. Either way the entry keeps the focus:
    // the keys of the keyboard, pressed through KWin after the clicks,
    // arrive in it.
    void typesIntoTheFocusedApplication_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments"); // %1: the file that shows what arrived
        QTest::addColumn<bool>("accessible");    // the toolkit's accessibility switched on
        QTest::addColumn<bool>("typesThrough"); // the accessibility bus types, not the clipboard
        const QString lineEdit = QStringLiteral(GLYPHIC_LINEEDIT_TARGET);
        const QString entry = QStringLiteral(GLYPHIC_ENTRY_TARGET);
        QTest::newRow("Qt line edit, accessibility bus") << lineEdit << QStringList{u"%1"_s} << true << true;
        QTest::newRow("Qt line edit, clipboard") << lineEdit << QStringList{u"%1"_s} << false << false;
        // Debian's Python, which has the GTK bindings.
        QTest::newRow("GTK 3 entry, accessibility bus") << u"/usr/bin/python3"_s << QStringList{entry, u"3.0"_s, u"%1"_s}
                                                        << true << true;
        QTest::newRow("GTK 4 entry, clipboard") << u"/usr/bin/python3"_s << QStringList{entry, u"4.0"_s, u"%1"_s}
                                                << true << false;
    }
    void typesIntoTheFocusedApplication()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, accessible);
        QFETCH(bool, typesThrough);
        const QString output = dir_.filePath(QString::fromLatin1(QTest::currentDataTag())
                                                 .replace(u' ', u'-').remove(u','));
        for (QString &argument : arguments)
            argument.replace(u"%1"_s, output);
        QProcess target;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        environment.insert(u"GDK_BACKEND"_s, u"wayland"_s);
        if (accessible) {
            environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
            environment.insert(u"NO_AT_BRIDGE"_s, u"0"_s);
            environment.insert(u"GTK_A11Y"_s, u"atspi"_s);
        } else {
            environment.insert(u"QT_ACCESSIBILITY"_s, u"0"_s);
        }
        target.setProcessEnvironment(environment);
        target.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        target.start(program, arguments);
        QVERIFY2(target.waitForStarted(kStartMs), qPrintable(target.errorString()));
        auto stop = qScopeGuard([&] {
            target.kill();
            target.waitForFinished(5000);
        });
        // The entry has the keyboard focus once a key of the keyboard
        // arrives there. Keys pressed before its window is there go
        // nowhere; more than one may arrive, and all go again.
        QVERIFY(QTest::qWaitFor([&] {
            return (input_.tap(KEY_A) && QTest::qWaitFor([&] { return !contents(output).isEmpty(); }, 300))
                || !contents(output).isEmpty();
        }, kStartMs));
        QVERIFY(input_.key(KEY_LEFTCTRL, true) && input_.tap(KEY_A) && input_.key(KEY_LEFTCTRL, false));
        QVERIFY(input_.tap(KEY_BACKSPACE));
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), QByteArray(), kArriveMs);

        // The palette names the application it types into, as the
        // accessibility bus knows it.
        const QString prefix = u"Keys type into "_s;
        const QString suffix = u" through the accessibility bus."_s;
        QString application;
        if (typesThrough) {
            QTRY_VERIFY_WITH_TIMEOUT(palette().wayLabel()->text().startsWith(prefix)
                                         && palette().wayLabel()->text().endsWith(suffix), kStartMs);
            application = palette().wayLabel()->text().mid(prefix.size());
            application.chop(suffix.size());
            QVERIFY(!application.isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(palette().wayLabel()->text(), u"Keys copy their character to the clipboard."_s,
                                      kStartMs);
        }

        KeyButton *key = palette().keys().at(0);
        QByteArray expected;
        for (const QString &character : kCharacters) {
            QVERIFY(clickKey(key, character));
            expected += character.toUtf8();
            if (typesThrough) {
                QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
                QCOMPARE(palette().messageLabel()->text(), u"Typed %1 into %2"_s.arg(character, application));
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(pasted(), character.toUtf8(), kArriveMs);
                QCOMPARE(palette().messageLabel()->text(), u"Copied %1: paste it with Ctrl+V"_s.arg(character));
                QVERIFY(input_.key(KEY_LEFTCTRL, true) && input_.tap(KEY_V) && input_.key(KEY_LEFTCTRL, false));
                QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
            }
        }
        // Still the line edit's keyboard, with its layout: the X key types x.
        QVERIFY(input_.tap(KEY_X));
        expected += "x";
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
        QVERIFY(!palette().isActiveWindow());
    }

    // Dragged by its status line, the palette follows KWin's pointer, and a
    // key's tooltip shows within it.
    void isMovedByDraggingAndShowsToolTips()
    {
        QWidget *status = palette().wayLabel();
        QVERIFY(input_.moveTo(onOutput(status)));
        QTRY_VERIFY_WITH_TIMEOUT(status->underMouse(), kArriveMs);
        const QPoint before = surface()->place();
        QVERIFY(input_.press());
        const QPoint by(-300, 120);
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step) {
            QVERIFY(input_.moveBy(by / kSteps));
            QTRY_COMPARE_WITH_TIMEOUT(surface()->place(), before + QPoint(-by.x(), by.y()) * step / kSteps, kArriveMs);
        }
        QVERIFY(input_.release());
        KeyButton *key = palette().keys().at(1);
        key->setText(u"€"_s);
        QVERIFY(input_.moveTo(onOutput(key)));
        QTRY_VERIFY_WITH_TIMEOUT(key->underMouse(), kArriveMs);
        QTRY_VERIFY_WITH_TIMEOUT(!surface()->toolTipArea().isNull(), kArriveMs);
        QVERIFY(palette().rect().contains(surface()->toolTipArea()));
    }
};

QTEST_MAIN(TestTypingKWin)
#include "tst_typing_kwin.moc"
