// SPDX-License-Identifier: GPL-3.0-or-later
// The GNOME Shell extension's way against a stand-in shell (fake-shell.py)
// on a session bus of the test's own (dbus-run-session): what the way says
// for each state the shell reports the extension in, and how it offers to
// turn it on; with the extension there, what it types and refuses, and
// that it lets go when the extension leaves the bus.
#include "platform/ShellExtensionTyping.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTypingShellExtension : public QObject
{
    Q_OBJECT

    QProcess shell_;

    bool startShell(const QString &state, const QString &error = {})
    {
        shell_.setProcessChannelMode(QProcess::ForwardedChannels);
        shell_.start(u"/usr/bin/python3"_s, {QStringLiteral(GLYPHIC_FAKE_SHELL), state, error});
        return shell_.waitForStarted(10000) && QTest::qWaitFor([&] {
            const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
            return bus->isServiceRegistered(u"org.gnome.Shell"_s).value()
                && (state != u"1" || bus->isServiceRegistered(QString::fromLatin1(ShellExtensionTyping::kBusName)).value());
        }, 10000);
    }

    bool stopShell()
    {
        shell_.kill();
        shell_.waitForFinished(5000);
        return QTest::qWaitFor([] {
            return !QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.gnome.Shell"_s).value();
        }, 5000);
    }

private slots:
    void cleanup() { QVERIFY(stopShell()); }

    void offerFollowsTheShellsState_data()
    {
        const QString turnOn = u"Glyphic's GNOME Shell extension would type any character where you write and leave "
                               "the focus there: turn it on with “gnome-extensions enable typing@glyphic.org”."_s;
        QTest::addColumn<QString>("state"); // empty: no shell on the bus
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("offer");
        QTest::newRow("no GNOME Shell") << QString() << QString() << u"GNOME Shell is not running"_s << QString();
        QTest::newRow("installed after the shell started")
            << u"none"_s << QString() << u"GNOME Shell has not found Glyphic's extension"_s
            << u"Glyphic's GNOME Shell extension would type any character where you write and leave the focus "
               "there: log out and back in so that GNOME Shell finds it, then turn it on with "
               "“gnome-extensions enable typing@glyphic.org”."_s;
        QTest::newRow("turned off") << u"2"_s << QString() << u"Glyphic's GNOME Shell extension is off"_s << turnOn;
        QTest::newRow("never turned on") << u"6"_s << QString() << u"Glyphic's GNOME Shell extension is off"_s << turnOn;
        QTest::newRow("failed") << u"3"_s << u"TypeError: x is undefined"_s
                                << u"Glyphic's GNOME Shell extension failed: TypeError: x is undefined"_s << QString();
        QTest::newRow("too old for the shell")
            << u"4"_s << QString() << u"Glyphic's GNOME Shell extension does not support this version of GNOME Shell"_s
            << QString();
    }
    void offerFollowsTheShellsState()
    {
        QFETCH(QString, state);
        QFETCH(QString, error);
        QFETCH(QString, why);
        QFETCH(QString, offer);
        if (!state.isEmpty())
            QVERIFY(startShell(state, error));
        ShellExtensionTyping way;
        QString whyNot;
        QVERIFY(!way.worksHere(&whyNot));
        QCOMPARE(whyNot, why);
        QCOMPARE(way.offer(), offer);
        QVERIFY(!way.reachesFocus());
        QString typeError;
        QVERIFY(!way.type(u"é"_s, &typeError));
        QCOMPARE(typeError, why);
    }

    void typesThroughTheExtension()
    {
        QVERIFY(startShell(u"1"_s));
        ShellExtensionTyping way;
        QVERIFY(way.worksHere());
        QCOMPARE(way.offer(), QString());
        QVERIFY(way.reachesFocus());
        QCOMPARE(way.focusedApplication(), u"Editor"_s);
        QCOMPARE(way.focusedProcess(), 4242);
        QVERIFY(!way.keepsFocusAway());
        way.keepFocusAwayFrom(u"Type into other windows"_s);
        QVERIFY(way.keepsFocusAway());
        QString error;
        QVERIFY2(way.type(u"\U0001D11E\u05D0"_s, &error), qPrintable(error));
        // The stand-in finds no text field for an "x".
        QVERIFY(!way.type(u"x"_s, &error));
        QCOMPARE(error, u"the focused window has no text field that takes typed text"_s);

        // The extension leaves the bus (the user turned it off, or the
        // shell ended): the way no longer works, and says why.
        QSignalSpy changed(&way, &TypingWay::focusChanged);
        QVERIFY(stopShell());
        QTRY_VERIFY(!way.worksHere());
        QVERIFY(!changed.isEmpty());
        QVERIFY(!way.reachesFocus());
        QVERIFY(!way.keepsFocusAway());
        QCOMPARE(way.focusedApplication(), QString());
        QCOMPARE(way.focusedProcess(), 0);
    }
};

QTEST_MAIN(TestTypingShellExtension)
#include "tst_typing_shellextension.moc"
