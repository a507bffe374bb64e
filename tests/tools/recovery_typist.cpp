// SPDX-License-Identifier: GPL-3.0-or-later
// The program as main.cpp puts it together (the same composition, the same
// end signals), with scripted dialogs, typing a text into its own window
// key by key, for the tests that kill it: what the recovery journal holds
// afterwards is compared with what was typed.
//
//   recovery_typist STATE_DIR TEXT INTERVAL_MS [DOCUMENT] [--answer yes|no] [--sync-when-done]
//
// Prints "ready" once the start-up has run, "typed N" after each key,
// "done" after the last (with --sync-when-done, once the journal has the
// text on the disk, rather than waiting for its own timers), and "asked: <text>" for every box shown; then
// waits to be killed (or ended by SIGTERM). "told: <text>" and "untold"
// follow the menu bar's notice that the journal cannot be written, and
// "holds N" (the window text's length) comes before "done".
//
// A record it opens in a window of its own starts another typist, as the
// program starts another instance of itself, handed the record with
// --restore-record; it types nothing, and prints its lines after
// "instance <pid>: " on the same output.

#include "FakeServices.h"
#include "app/GlyphicApp.h"
#include "platform/EndSignals.h"
#include "platform/StartInstance.h"
#include "session/RecoveryKeeper.h"
#include "session/Startup.h"
#include "window/TForm1en.h"
#include "window/TextArea.h"

#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

QString prefix;

void say(const QString &line)
{
    std::fputs((prefix + line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Reports each time the notice beside the encoding label comes and goes.
class NoticeWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            say(QStringLiteral("told: ") + static_cast<QLabel *>(watched)->text());
        else if (event->type() == QEvent::Hide)
            say(QStringLiteral("untold"));
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // As main.cpp: a file size limit fails a write as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    MessageAnswer answer = MessageAnswer::No;
    const qsizetype answerAt = args.indexOf(QStringLiteral("--answer"));
    if (answerAt >= 0 && answerAt + 1 < args.size()) {
        answer = args[answerAt + 1] == QLatin1String("yes") ? MessageAnswer::Yes : MessageAnswer::No;
        args.remove(answerAt, 2);
    }
    const bool syncWhenDone = args.removeAll(QStringLiteral("--sync-when-done")) > 0;
    QString handedOver;
    const QString handOverOption = QStringLiteral("--restore-record=");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(handOverOption)) {
            handedOver = args.takeAt(i).mid(handOverOption.size());
            prefix = QStringLiteral("instance %1: ").arg(QCoreApplication::applicationPid());
            break;
        }
    }
    if (args.size() < 3) {
        std::fputs("usage: recovery_typist STATE_DIR TEXT INTERVAL_MS [DOCUMENT] [--answer yes|no] [--sync-when-done]\n",
                   stderr);
        return 2;
    }
    const QString stateDir = args[0];
    const QString text = args[1];
    const int interval = args[2].toInt();

    FakeServices fakes;
    fakes.shell.instanceStarter = [stateDir, answer](const QStringList &arguments, int keptDescriptor) {
        return startinstance::startDetached(QCoreApplication::applicationFilePath(),
                                            QStringList{stateDir, QString(), QStringLiteral("1"), QStringLiteral("--answer"),
                                                        answer == MessageAnswer::Yes ? QStringLiteral("yes")
                                                                                     : QStringLiteral("no")}
                                                + arguments,
                                            keptDescriptor);
    };
    fakes.messages.whileOpen = [answer, &fakes](const ShownMessage &shown) {
        say(QStringLiteral("asked: ") + QString(shown.text).replace(u'\r', u'|'));
        if (shown.buttons != MessageButtons::Ok)
            fakes.messages.answers.enqueue(answer);
    };
    AppEnvironment environment;
    const QString base = QDir(stateDir).filePath(QStringLiteral(".."));
    environment.programDir = base;
    environment.settingsPath = QDir(base).filePath(QStringLiteral("glyphic.ini"));
    environment.dataDir = QDir(base).filePath(QStringLiteral("data"));
    environment.stateDir = stateDir;
    if (args.size() > 3)
        environment.arguments = {args[3]};
    environment.restoredRecord = handedOver;
    GlyphicApp glyphic(fakes.services(), environment);
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::ending, &glyphic.window(), [&glyphic] {
        glyphic.recovery().keepForNextStart();
        QCoreApplication::exit(0);
    });
    NoticeWatch noticeWatch;
    glyphic.window().recoveryIndicator->installEventFilter(&noticeWatch);
    glyphic.window().show();
    if (!QTest::qWaitFor([&glyphic] { return glyphic.startup().finished(); }, 10000))
        return 3;
    TextArea &texte = *glyphic.window().texte;
    texte.setFocus();
    texte.moveCursor(QTextCursor::End);
    say(QStringLiteral("ready"));

    qsizetype typed = 0;
    QTimer typing;
    typing.setInterval(interval);
    QObject::connect(&typing, &QTimer::timeout, &texte, [&] {
        if (typed == text.size()) {
            typing.stop();
            if (syncWhenDone)
                glyphic.recovery().flush(true);
            say(QStringLiteral("holds %1").arg(texte.document()->characterCount() - 1));
            say(QStringLiteral("done"));
            return;
        }
        const QChar c = text[typed];
        if (c == u'\n')
            QTest::keyClick(&texte, Qt::Key_Return);
        else
            QTest::keyClicks(&texte, QString(c));
        ++typed;
        say(QStringLiteral("typed %1").arg(typed));
    });
    typing.start();
    return app.exec();
}
