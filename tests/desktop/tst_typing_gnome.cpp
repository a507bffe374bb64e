// SPDX-License-Identifier: GPL-3.0-or-later
// The palette under a headless GNOME Shell (gnome-session.sh starts one):
// without Glyphic's extension it says which ways are left and how to turn
// the extension on; once it is on, clicks on the palette's keys, made with
// the compositor's own pointer, type through the extension into a GTK 3
// and a GTK 4 entry, characters beyond 16 bits and right-to-left letters
// included; afterwards the entry still has the keyboard focus, and a text
// of several characters arrives whole or not at all.
#include "core/Typist.h"
#include "palette/PaletteCommand.h"
#include "palette/PaletteWindow.h"
#include "platform/ShellExtensionTyping.h"
#include "window/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "GnomeDesktop.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kCharacters = {u"é"_s, u"€"_s, u"ł"_s, u"\U0001D11E"_s, u"\u05D0"_s};

constexpr int kStartMs = 30000;
constexpr int kArriveMs = 10000;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A GTK window with one entry that has the focus (entry-target.py), which
// writes what arrives to a file.
class Entry
{
public:
    bool start(const QString &version, const QString &output)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"GDK_BACKEND"_s, u"wayland"_s);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's Python, which has the GTK bindings.
        process_.start(u"/usr/bin/python3"_s, {QStringLiteral(GLYPHIC_ENTRY_TARGET), version, output});
        return process_.waitForStarted(kStartMs);
    }
    ~Entry()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    qint64 pid() const { return process_.processId(); }

private:
    QProcess process_;
};

} // namespace

class TestTypingGnome : public QObject
{
    Q_OBJECT

    gnomedesktop::Probe probe_;
    gnomedesktop::RemoteInput input_;
    QWidget mainWindow_;
    std::unique_ptr<PaletteCommand> command_;
    QTemporaryDir dir_;

    PaletteWindow &palette() { return *command_->palette(); }
    QString waysHere() { return palette().findChild<QLabel *>(u"PaletteWaysHere"_s)->text(); }

    // Where a key of the palette is on the screen: the shell knows where the
    // palette's surface is, Qt where the key is in it.
    QPoint onScreen(const QWidget *key)
    {
        const QRect surface = probe_.windowOf(QCoreApplication::applicationPid());
        const QMargins frame = palette().windowHandle()->frameMargins();
        return surface.topLeft() + QPoint(frame.left(), frame.top()) + key->mapTo(&palette(), key->rect().center());
    }

    // Clicks into the window of process `pid`, beside the palette, as the
    // user does to write there: the shell gives a new window the focus only
    // when the program was started with a token of the shell's.
    bool clickInto(qint64 pid)
    {
        // Placed once it has its size: the same place twice in a row.
        QRect window;
        if (!QTest::qWaitFor([&] {
                const QRect before = window;
                window = probe_.windowOf(pid);
                QTest::qWait(50);
                return !window.isEmpty() && window == before;
            }, kStartMs))
            return false;
        const QRect paletteRect = probe_.windowOf(QCoreApplication::applicationPid());
        QPoint at = window.center();
        for (const QPoint corner : {window.topLeft() + QPoint(30, 30), window.bottomRight() - QPoint(30, 30)}) {
            if (!paletteRect.contains(at))
                break;
            at = corner;
        }
        const bool clicked = !paletteRect.contains(at) && input_.moveTo(at) && input_.click();
        if (!clicked || !QTest::qWaitFor([&] { return probe_.focusedProcess() == pid; }, kArriveMs)) {
            qWarning("clicked at %d,%d: %s", at.x(), at.y(), qPrintable(probe_.describe()));
            return false;
        }
        return true;
    }

    // Clicks `key` the way a user does: the pointer comes over it first.
    bool click(KeyButton *key) { return pointAt(key) && input_.click(); }

    bool pointAt(KeyButton *key)
    {
        if (!input_.moveTo(onScreen(key)) || !QTest::qWaitFor([key] { return key->underMouse(); }, kArriveMs)) {
            const QWidget *under = QApplication::widgetAt(QCursor::pos());
            qWarning("pointer not over the key at %d,%d (Qt: %d,%d over %s, palette under: %d): %s", onScreen(key).x(),
                     onScreen(key).y(), QCursor::pos().x(), QCursor::pos().y(),
                     under ? qPrintable(under->objectName()) : "nothing", palette().underMouse(),
                     qPrintable(probe_.describe()));
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
        QVERIFY(dir_.isValid());
        QVERIFY(probe_.start());
        QVERIFY(input_.start());
        command_ = std::make_unique<PaletteCommand>(mainWindow_, QList<QPushButton *>{});
        command_->open();
        QTRY_VERIFY_WITH_TIMEOUT(!probe_.windowOf(QCoreApplication::applicationPid()).isEmpty(), kStartMs);
    }

    void withoutTheExtensionSaysWhatIsLeft()
    {
        QVERIFY(!gnomedesktop::hasName(QString::fromLatin1(ShellExtensionTyping::kBusName)));
        QCOMPARE(waysHere(),
                 u"Ways that work here: accessibility bus, clipboard\n"
                 "Glyphic's GNOME Shell extension would type any character where you write and leave the focus there: "
                 "turn it on with “gnome-extensions enable typing@glyphic.org”."_s);
        QVERIFY2(palette().wayLabel()->text().endsWith(
                     u"A click on the palette takes the keyboard focus here: click back into your program before typing on."_s),
                 qPrintable(palette().wayLabel()->text()));
    }

    void turningTheExtensionOnTakesItsWay()
    {
        QVERIFY(gnomedesktop::enableExtension(QString::fromLatin1(ShellExtensionTyping::kUuid),
                                              QString::fromLatin1(ShellExtensionTyping::kBusName)));
        QTRY_COMPARE(waysHere(), u"Ways that work here: GNOME Shell extension, accessibility bus, clipboard"_s);
        // The extension keeps the focus away from the palette now, and the
        // palette over the windows.
        QTRY_VERIFY(!palette().wayLabel()->text().contains(u"takes the keyboard focus"_s));
        bool above = false;
        probe_.windowOf(QCoreApplication::applicationPid(), &above);
        QVERIFY(above);
    }

    void typesIntoTheFocusedEntry_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("GTK 3 entry") << u"3.0"_s;
        QTest::newRow("GTK 4 entry") << u"4.0"_s;
    }
    void typesIntoTheFocusedEntry()
    {
        QFETCH(QString, version);
        const QString output = dir_.filePath(u"entry-"_s + version);
        Entry entry;
        QVERIFY(entry.start(version, output));
        QVERIFY(clickInto(entry.pid()));
        QTRY_VERIFY2_WITH_TIMEOUT(palette().wayLabel()->text().startsWith(u"Keys type into "_s)
                                      && palette().wayLabel()->text().endsWith(u" through the GNOME Shell extension."_s),
                                  qPrintable(palette().wayLabel()->text()), kStartMs);

        KeyButton *key = palette().keys().at(0);
        QByteArray expected;
        for (const QString &character : kCharacters) {
            key->setText(character);
            QVERIFY(click(key));
            expected += character.toUtf8();
            QVERIFY2(QTest::qWaitFor([&] { return contents(output) == expected; }, kArriveMs),
                     qPrintable(palette().messageLabel()->text() + u' ' + probe_.describe()));
            QVERIFY2(palette().messageLabel()->text().startsWith(u"Typed %1 into "_s.arg(character)),
                     qPrintable(palette().messageLabel()->text()));
        }
        // The entry kept the focus: a key pressed afterwards arrives there.
        QCOMPARE(probe_.focusedProcess(), entry.pid());
        QVERIFY(input_.press(45));
        expected += "x";
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), expected, kArriveMs);
    }

    // A Qt 6.4 line edit takes no text from the shell's input method (Qt
    // has no text input protocol of mutter's yet): its characters take the
    // accessibility bus, at once after the first, and it keeps the focus.
    void qtLineEditTakesTheNextWay()
    {
        const QString output = dir_.filePath(u"lineedit"_s);
        QProcess target;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
        target.setProcessEnvironment(environment);
        target.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        target.start(QStringLiteral(GLYPHIC_LINEEDIT_TARGET), {output});
        QVERIFY(target.waitForStarted(kStartMs));
        auto stop = qScopeGuard([&] {
            target.kill();
            target.waitForFinished(5000);
        });
        QVERIFY(clickInto(target.processId()));
        KeyButton *key = palette().keys().at(0);
        QVERIFY(pointAt(key));
        QByteArray expected;
        for (const QString &character : kCharacters) {
            key->setText(character);
            QElapsedTimer clock;
            clock.start();
            QVERIFY(input_.click());
            expected += character.toUtf8();
            QVERIFY2(QTest::qWaitFor([&] { return contents(output) == expected; }, kArriveMs),
                     qPrintable(palette().messageLabel()->text() + u' ' + probe_.describe()));
            // The first waits for a text field that does not come (half a
            // second); the others do not wait again.
            if (character != kCharacters.constFirst())
                QVERIFY2(clock.elapsed() < 400, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
            QCOMPARE(palette().messageLabel()->text(), u"Typed %1 into lineedit_target"_s.arg(character));
        }
        QCOMPARE(probe_.focusedProcess(), target.processId());
    }

    void aTextArrivesWholeOrNotAtAll()
    {
        const QString output = dir_.filePath(u"whole"_s);
        Entry entry;
        QVERIFY(entry.start(u"4.0"_s, output));
        QVERIFY(clickInto(entry.pid()));
        ShellExtensionTyping way;
        QVERIFY(way.reachesFocus());
        QString error;
        // The entry's text field takes typed text once the entry has
        // answered the focus; until then nothing arrives and the way says so.
        QVERIFY2(QTest::qWaitFor([&] { return way.type(kCharacters.join(QString()), &error); }, kArriveMs),
                 qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(contents(output), kCharacters.join(QString()).toUtf8(), kArriveMs);
        // A text the extension refuses leaves nothing behind, and says why.
        QVERIFY(!way.type(u"a\u0001b"_s, &error));
        QVERIFY2(error.contains(u"control character"_s), qPrintable(error));
        QVERIFY(!way.type(QString(65, u'a'), &error));
        QVERIFY2(error.contains(u"longer than 64"_s), qPrintable(error));
        QTest::qWait(200);
        QCOMPARE(contents(output), kCharacters.join(QString()).toUtf8());
    }

    // Turned off again, the extension's way is gone at once, and the
    // palette offers it again.
    void turningTheExtensionOffTakesItsWayAway()
    {
        QVERIFY(gnomedesktop::ok(gnomedesktop::call(u"org.gnome.Shell"_s, u"/org/gnome/Shell"_s,
                                                    u"org.gnome.Shell.Extensions"_s, u"DisableExtension"_s,
                                                    {QString::fromLatin1(ShellExtensionTyping::kUuid)})));
        QTRY_VERIFY(waysHere().startsWith(u"Ways that work here: accessibility bus, clipboard\n"
                                          "Glyphic's GNOME Shell extension would type any character"_s));
        QTRY_VERIFY(palette().wayLabel()->text().endsWith(u"click back into your program before typing on."_s));
    }

    // The shell ran the extension without an error: gjs logs each with the
    // extension's file in its stack.
    void cleanupTestCase()
    {
        command_.reset();
        const QByteArray log = contents(qEnvironmentVariable("GLYPHIC_SHELL_LOG"));
        QVERIFY(!log.isEmpty());
        for (const QByteArray &line : log.split('\n'))
            QVERIFY2(!line.contains("typing@glyphic.org"), line.constData());
    }
};

QTEST_MAIN(TestTypingGnome)
#include "tst_typing_gnome.moc"
