// SPDX-License-Identifier: GPL-3.0-or-later
// Typing through the desktop portal's remote desktop, against a stand-in
// portal (fake-portal.py) on a session bus of the test's own
// (dbus-run-session): the session asked for a keyboard, the permission
// remembered with the token the portal hands back and shown again the next
// time, one key symbol pressed and released per character; a refusal and a
// desktop whose portal would lose characters leave the next way to type.
#include "core/Typist.h"
#include "platform/ClipboardTyping.h"
#include "platform/PortalTyping.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList kKWinGlobals = {u"wl_compositor"_s, u"org_kde_plasma_shell"_s, u"wp_cursor_shape_manager_v1"_s,
                                  u"wl_seat"_s};

} // namespace

class TestTypingPortal : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess portal_;

    // Starts the stand-in portal, answering `mode`, and waits for its name.
    bool startPortal(const QString &mode, const QString &version = u"2"_s)
    {
        portal_.kill();
        portal_.waitForFinished(5000);
        QFile::remove(logPath());
        portal_.setProcessChannelMode(QProcess::ForwardedChannels);
        portal_.start(u"/usr/bin/python3"_s, {QStringLiteral(GLYPHIC_FAKE_PORTAL), logPath(), mode, version});
        return portal_.waitForStarted(10000) && QTest::qWaitFor([] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.portal.Desktop"_s)
                .value();
        }, 10000);
    }

    QString logPath() const { return dir_.filePath(u"portal.log"_s); }
    QString stateFolder() const { return dir_.filePath(u"state"_s); }

    // The calls the portal got, in order.
    QList<QJsonObject> calls() const
    {
        QList<QJsonObject> result;
        QFile log(logPath());
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : log.readAll().split('\n')) {
                if (!line.isEmpty())
                    result.append(QJsonDocument::fromJson(line).object());
            }
        }
        return result;
    }
    QList<QJsonObject> callsOf(const QString &name) const
    {
        QList<QJsonObject> result;
        for (const QJsonObject &call : calls()) {
            if (call.value(u"call"_s).toString() == name)
                result.append(call);
        }
        return result;
    }

    QByteArray savedToken() const
    {
        QFile file(QDir(stateFolder()).filePath(u"portal-token"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run inside dbus-run-session");
    }

    void cleanupTestCase()
    {
        portal_.kill();
        portal_.waitForFinished(5000);
    }

    void asksOnceAndRemembersThePermission()
    {
        QVERIFY(startPortal(u"allow"_s));
        {
            PortalTyping way(kKWinGlobals, stateFolder());
            QString why;
            QVERIFY2(way.worksHere(&why), qPrintable(why));
            QTRY_VERIFY(way.reachesFocus());
            QString error;
            QVERIFY2(way.type(u"é\U0001D11E"_s, &error), qPrintable(error));
        }
        const QList<QJsonObject> sessions = callsOf(u"SelectDevices"_s);
        QCOMPARE(sessions.size(), 1);
        const QJsonObject options = sessions.first().value(u"options"_s).toObject();
        QCOMPARE(options.value(u"types"_s).toInt(), 1);        // a keyboard
        QCOMPARE(options.value(u"persist_mode"_s).toInt(), 2); // remembered until revoked
        QVERIFY(!options.contains(u"restore_token"_s));         // nothing to show yet
        QCOMPARE(callsOf(u"CreateSession"_s).size(), 1);
        QCOMPARE(callsOf(u"Start"_s).size(), 1);
        // One press and one release per character, its key symbol each.
        QList<std::pair<int, int>> keys;
        for (const QJsonObject &call : callsOf(u"NotifyKeyboardKeysym"_s))
            keys.append({call.value(u"keysym"_s).toInt(), call.value(u"state"_s).toInt()});
        const QList<std::pair<int, int>> expected = {{0xE9, 1}, {0xE9, 0}, {0x101D11E, 1}, {0x101D11E, 0}};
        QCOMPARE(keys, expected);
        const QString firstToken = callsOf(u"Start"_s).first().value(u"restore_token"_s).toString();
        QVERIFY(!firstToken.isEmpty());
        QCOMPARE(savedToken(), firstToken.toUtf8());
        QCOMPARE(QFile(QDir(stateFolder()).filePath(u"portal-token"_s)).permissions()
                     & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        // The next run shows the token, so the desktop need not ask again,
        // and keeps the new one it gets.
        QVERIFY(startPortal(u"allow"_s));
        PortalTyping again(kKWinGlobals, stateFolder());
        QTRY_VERIFY(again.reachesFocus());
        const QList<QJsonObject> second = callsOf(u"SelectDevices"_s);
        QCOMPARE(second.size(), 1);
        QCOMPARE(second.first().value(u"options"_s).toObject().value(u"restore_token"_s).toString(), firstToken);
        // A token is good for one session: the new one replaces it.
        const QString secondToken = callsOf(u"Start"_s).first().value(u"restore_token"_s).toString();
        QVERIFY(secondToken != firstToken);
        QCOMPARE(savedToken(), secondToken.toUtf8());
    }

    void refusedPermissionLeavesTheNextWay()
    {
        QVERIFY(startPortal(u"deny"_s));
        PortalTyping way(kKWinGlobals, dir_.filePath(u"refused"_s));
        ClipboardTyping clipboard;
        Typist typist({&way, &clipboard});
        QTRY_VERIFY(!way.worksHere());
        QString why;
        way.worksHere(&why);
        QCOMPARE(why, u"typing through the desktop portal was not allowed"_s);
        const Typist::Outcome outcome = typist.type(u"ł"_s);
        QVERIFY(outcome.arrived);
        QCOMPARE(int(outcome.method), int(TypingMethod::Clipboard));
        QVERIFY(callsOf(u"NotifyKeyboardKeysym"_s).isEmpty());
    }

    void notOfferedWhereThePortalWouldLoseCharacters_data()
    {
        QTest::addColumn<QStringList>("globals");
        QTest::addColumn<QString>("version");
        QTest::newRow("GNOME's mutter") << QStringList{u"wl_compositor"_s, u"gtk_shell1"_s} << u"2"_s;
        QTest::newRow("KWin with a portal of Plasma 5") << kKWinGlobals << u"1"_s;
    }
    void notOfferedWhereThePortalWouldLoseCharacters()
    {
        QFETCH(QStringList, globals);
        QFETCH(QString, version);
        QVERIFY(startPortal(u"allow"_s, version));
        PortalTyping way(globals, dir_.filePath(u"unused"_s));
        QString why;
        QVERIFY(!way.worksHere(&why));
        QCOMPARE(why, u"this desktop's portal types only the characters of the current layout"_s);
        // Not even asked: no permission dialog for a way that is not used.
        QTest::qWait(200);
        QVERIFY(calls().isEmpty());
    }
};

QTEST_MAIN(TestTypingPortal)
#include "tst_typing_portal.moc"
