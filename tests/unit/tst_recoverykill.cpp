// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal against real kills: the program (as main.cpp puts it
// together, typing into its own window) is killed with SIGKILL at random
// moments, into a new text and into loaded documents of both encodings,
// and its record must then hold what was typed: all of it after a second
// of idle, all but at most the last two seconds while typing goes on,
// never a mix and never an unreadable record. Two running programs never
// offer each other's records (50 rounds), and records left behind are
// offered once; several come back each in a window of its own. A full
// disk and a read-only state folder, for real: typing goes on, the user is
// told once, nothing earlier is lost. A SIGTERM keeps the work for the
// next start.
//
// GLYPHIC_KILL_RUNS sets the number of kills (16 by default, so the test
// stays short; 100 for the long run), GLYPHIC_INSTANCE_RUNS the rounds of
// two programs at once (50).

#include "core/RecoveryJournal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Typist {
    QProcess process;
    QList<qint64> typedAt; // when each key was reported typed, ms on `clock`
    QStringList asked;
    QStringList told; // the menu bar's notice, each time it came
    int untold = 0;   // and went
    qsizetype holds = -1; // the window text's length when typing was done
    // The instances it started for records of their own: their pids, and
    // what each asked.
    QList<qint64> instances;
    QStringList instancesAsked;
    bool ready = false;
    bool done = false;
    QByteArray pending;
    QElapsedTimer *clock = nullptr;

    void read()
    {
        pending += process.readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.first(end));
            pending.remove(0, end + 1);
            static const QRegularExpression instance(u"^instance (\\d+): (.*)$"_s);
            if (const QRegularExpressionMatch m = instance.match(line); m.hasMatch()) {
                if (m.captured(2) == u"ready")
                    instances.append(m.captured(1).toLongLong());
                else if (m.captured(2).startsWith(u"asked: "))
                    instancesAsked.append(m.captured(2).mid(7));
                continue;
            }
            if (line.startsWith(u"told: "))
                told.append(line.mid(6));
            else if (line == u"untold")
                ++untold;
            else if (line.startsWith(u"holds "))
                holds = line.mid(6).toLongLong();
            else if (line == u"ready")
                ready = true;
            else if (line == u"done")
                done = true;
            else if (line.startsWith(u"typed "))
                typedAt.append(clock->elapsed());
            else if (line.startsWith(u"asked: "))
                asked.append(line.mid(7));
        }
    }
};

// How a test starts the program besides: as another user (a wrapper
// such as setpriv), with a limit on the size of the files it writes.
struct StartAs {
    QStringList wrapper;
    qint64 fileSizeLimit = -1;
};

void startTypist(Typist &typist, QElapsedTimer &clock, const QString &stateDir, const QString &text, int interval,
                 const QString &document = {}, const QString &answer = u"no"_s, bool syncWhenDone = false,
                 const StartAs &as = {})
{
    typist.clock = &clock;
    QObject::connect(&typist.process, &QProcess::readyReadStandardOutput, [&typist] { typist.read(); });
    QStringList arguments{stateDir, text, QString::number(interval)};
    if (!document.isEmpty())
        arguments << document;
    arguments << u"--answer"_s << answer;
    if (syncWhenDone)
        arguments << u"--sync-when-done"_s;
    typist.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (as.fileSizeLimit >= 0) {
        const rlim_t limit = rlim_t(as.fileSizeLimit);
        typist.process.setChildProcessModifier([limit] {
            const struct rlimit fileSize{limit, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
        });
    }
    if (as.wrapper.isEmpty())
        typist.process.start(QStringLiteral(GLYPHIC_TYPIST), arguments);
    else
        typist.process.start(as.wrapper.first(), as.wrapper.mid(1) + QStringList{QStringLiteral(GLYPHIC_TYPIST)} + arguments);
}

void kill(Typist &typist)
{
    // A process that has ended has no pid (0), and a signal to 0 would go
    // to the whole process group, this test among it.
    const qint64 pid = typist.process.processId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    typist.process.waitForFinished(5000);
}

// Whether the process with this pid is still one of the test's instances:
// the system hands a pid on once its process is gone (within minutes where
// pids run up to 32768), and a signal sent on to it would reach a stranger.
bool isTypist(qint64 pid)
{
    static const QString typist = QFileInfo(QStringLiteral(GLYPHIC_TYPIST)).canonicalFilePath();
    return QFileInfo(u"/proc/%1/exe"_s.arg(pid)).canonicalFilePath() == typist;
}

// A program that is no child of the test: killed, and waited for until it
// is gone or only a zombie (whose locks are released).
bool killInstance(qint64 pid)
{
    if (!isTypist(pid))
        return true;
    ::kill(pid_t(pid), SIGKILL);
    return QTest::qWaitFor(
        [pid] {
            QFile stat(u"/proc/%1/stat"_s.arg(pid));
            if (!stat.open(QIODevice::ReadOnly) || !isTypist(pid))
                return true;
            const QByteArray line = stat.readAll();
            const qsizetype close = line.lastIndexOf(')');
            return close > 0 && line.mid(close + 2, 1) == "Z";
        },
        5000);
}

// Kills what is left of the instances a test started, whatever its outcome.
struct InstancesKilled {
    QList<qint64> &pids;
    ~InstancesKilled()
    {
        for (const qint64 pid : std::as_const(pids))
            killInstance(pid);
    }
};

QStringList records(const QString &stateDir)
{
    return QDir(stateDir + u"/recovery"_s).entryList({u"*.journal"_s}, QDir::Files);
}

recoveryjournal::Reading readRecord(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return recoveryjournal::read(file.readAll());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_RecoveryKill : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMoments()
    {
        const int runs = qEnvironmentVariableIsSet("GLYPHIC_KILL_RUNS") ? qEnvironmentVariableIntValue("GLYPHIC_KILL_RUNS")
                                                                         : 16;
        QRandomGenerator random(31);
        qint64 worstIdleLoss = 0;
        qint64 worstTypingLag = 0;
        for (int run = 0; run < runs; ++run) {
            QTemporaryDir dir;
            const QString stateDir = dir.filePath(u"state/glyphic"_s);
            // A new text, a UTF-8 document and a Windows-1252 one, in turn.
            QString document;
            QString before;
            if (run % 3 == 1) {
                document = dir.filePath(u"utf8.txt"_s);
                QVERIFY(writeFile(document, "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac\n"));
                before = u"Grüße €\n"_s;
            } else if (run % 3 == 2) {
                document = dir.filePath(u"cp1252.txt"_s);
                QVERIFY(writeFile(document, "caf\xe9\n"));
                before = u"café\n"_s;
            }
            QString text;
            for (int i = 0; i < 120; ++i)
                text += (i % 17 == 16) ? u'\n' : QChar(u'a' + random.bounded(26));
            const bool idle = run % 2 == 0;
            QElapsedTimer clock;
            clock.start();
            Typist typist;
            startTypist(typist, clock, stateDir, text, 15, document);
            QVERIFY2(QTest::qWaitFor([&typist] { return typist.ready; }, 20000), "the program started");
            qint64 killedAt = 0;
            if (idle) {
                QVERIFY(QTest::qWaitFor([&typist] { return typist.done; }, 20000));
                // Idle for a second (from the last key's report) before the kill.
                QTest::qWait(int(qMax<qint64>(0, typist.typedAt.last() + 1000 - clock.elapsed())));
            } else {
                const int after = 100 + random.bounded(1700);
                QTest::qWait(after);
            }
            killedAt = clock.elapsed();
            kill(typist);
            typist.read();
            const QString tag = u"run %1 (%2, %3)"_s.arg(run).arg(idle ? u"idle"_s : u"typing"_s,
                                                                    document.isEmpty() ? u"new text"_s : document);

            const QStringList found = records(stateDir);
            const qsizetype typed = typist.typedAt.size();
            if (typed == 0) {
                QVERIFY2(found.isEmpty(), qPrintable(tag));
                continue;
            }
            // Typing for less than the longest wait may have left no record yet.
            QVERIFY2(found.size() == 1 || (!idle && killedAt - typist.typedAt.first() <= 2000),
                     qPrintable(tag + u": no record"_s));
            if (found.isEmpty()) {
                worstTypingLag = qMax(worstTypingLag, killedAt - typist.typedAt.first());
                continue;
            }
            const recoveryjournal::Reading reading = readRecord(stateDir + u"/recovery/"_s + found.first());
            QVERIFY2(reading.status == recoveryjournal::Status::Whole, qPrintable(tag + u": record not whole"_s));
            const QString restored = reading.state.text;
            QVERIFY2(restored.startsWith(before), qPrintable(tag + u": the document's text"_s));
            const QString got = restored.mid(before.size());
            // Never a mix: what is there is exactly a first part of what was typed.
            QVERIFY2(text.startsWith(got), qPrintable(tag + u": not what was typed: "_s + got));
            QVERIFY2(got.size() <= typed + 1, qPrintable(tag));
            if (idle) {
                QVERIFY2(got.size() == typed, qPrintable(tag + u": lost after idle"_s));
                worstIdleLoss = qMax<qint64>(worstIdleLoss, typed - got.size());
            } else {
                // The keys missing were all typed in the last two seconds.
                const qint64 firstMissing = got.size() < typed ? typist.typedAt[got.size()] : killedAt;
                worstTypingLag = qMax(worstTypingLag, killedAt - firstMissing);
                QVERIFY2(killedAt - firstMissing <= 2000, qPrintable(tag + u": more than 2 s lost"_s));
            }
        }
        qInfo("%d kills: characters lost after 1 s of idle at worst: %lld; "
              "typing lost at worst the last %lld ms",
              runs, worstIdleLoss, worstTypingLag);
    }

    // A running program's record is never offered to a second one; once
    // both are killed, a third is offered both, once.
    void twoRunningProgramsKeepApart()
    {
        QTemporaryDir dir;
        const QString stateDir = dir.filePath(u"state/glyphic"_s);
        QElapsedTimer clock;
        clock.start();
        Typist first;
        startTypist(first, clock, stateDir, u"first text"_s, 5);
        QVERIFY(QTest::qWaitFor([&first] { return first.done; }, 20000));
        QTRY_COMPARE_WITH_TIMEOUT(records(stateDir).size(), 1, 3000);
        Typist second;
        startTypist(second, clock, stateDir, u"second"_s, 5);
        QVERIFY(QTest::qWaitFor([&second] { return second.done; }, 20000));
        QTRY_COMPARE_WITH_TIMEOUT(records(stateDir).size(), 2, 3000);
        QTest::qWait(1000);
        QCOMPARE(first.asked, QStringList());
        QCOMPARE(second.asked, QStringList());
        kill(first);
        kill(second);

        Typist third;
        startTypist(third, clock, stateDir, QString(), 5, {}, u"no"_s);
        QVERIFY(QTest::qWaitFor([&third] { return third.done; }, 20000));
        QCOMPARE(third.asked.size(), 1);
        QVERIFY2(third.asked.first().contains(u"New text, 10 characters") && third.asked.first().contains(u"New text, 6 characters"),
                 qPrintable(third.asked.first()));
        // No: both records are gone, and a fourth program is offered nothing.
        QTRY_COMPARE_WITH_TIMEOUT(records(stateDir).size(), 0, 3000);
        kill(third);
        Typist fourth;
        startTypist(fourth, clock, stateDir, QString(), 5);
        QVERIFY(QTest::qWaitFor([&fourth] { return fourth.done; }, 20000));
        QTest::qWait(300);
        QCOMPARE(fourth.asked, QStringList());
        kill(fourth);
    }

    // Round after round, two programs start at once while the two of the
    // round before run with their records on the disk, and the two before
    // those were killed: a running program's record is never offered; the
    // killed ones' are offered once, by one of the two, and not again.
    // Every text has a length of its own, which the question names.
    // GLYPHIC_INSTANCE_RUNS sets the number of rounds (50).
    void livingRecordsNeverOfferedKilledOnesOnce()
    {
        const int rounds = qEnvironmentVariableIsSet("GLYPHIC_INSTANCE_RUNS")
                               ? qEnvironmentVariableIntValue("GLYPHIC_INSTANCE_RUNS")
                               : 50;
        QTemporaryDir dir;
        const QString stateDir = dir.filePath(u"state/glyphic"_s);
        QElapsedTimer clock;
        clock.start();
        struct Running {
            std::unique_ptr<Typist> typist;
            int length;
        };
        std::vector<Running> running;
        QList<int> leftBehind;
        int offers = 0;
        static const QRegularExpression named(u"\\|New text, (\\d+) characters"_s);
        // Two rounds more, so that the last pair killed is offered too.
        for (int round = 0; round < rounds + 2; ++round) {
            const QString tag = u"round %1"_s.arg(round);
            std::vector<Running> pair;
            for (int w = 0; w < 2; ++w) {
                const int length = 2 * round + w + 2;
                if (round < rounds) {
                    pair.push_back({std::make_unique<Typist>(), length});
                    startTypist(*pair.back().typist, clock, stateDir, QString(length, QChar(u'a' + w)), 0, {}, u"no"_s,
                                true);
                }
            }
            if (pair.empty()) {
                // No pair to start: one program alone offers what is left.
                pair.push_back({std::make_unique<Typist>(), 0});
                startTypist(*pair.back().typist, clock, stateDir, QString(), 0, {}, u"no"_s, true);
            }
            QList<int> offered;
            for (Running &p : pair) {
                QVERIFY2(QTest::qWaitFor([&p] { return p.typist->done; }, 20000), qPrintable(tag));
                QVERIFY2(p.typist->asked.size() <= 1, qPrintable(tag));
                for (const QString &question : std::as_const(p.typist->asked)) {
                    ++offers;
                    for (const QRegularExpressionMatch &m : named.globalMatch(question))
                        offered.append(m.captured(1).toInt());
                }
            }
            std::sort(offered.begin(), offered.end());
            QList<int> expected = leftBehind;
            std::sort(expected.begin(), expected.end());
            QVERIFY2(offered == expected,
                     qPrintable(tag + u": offered %1, left behind %2"_s.arg(
                                          QString::number(offered.size()), QString::number(expected.size()))));
            // Each program's own record, the running ones' included; the
            // killed ones' are gone after No.
            QCOMPARE(records(stateDir).size(), qsizetype(running.size() + (pair.front().length ? pair.size() : 0)));
            leftBehind.clear();
            for (Running &r : running) {
                leftBehind.append(r.length);
                kill(*r.typist);
            }
            running = std::move(pair);
            if (running.front().length == 0) {
                kill(*running.front().typist);
                running.clear();
            }
        }
        QCOMPARE(records(stateDir), QStringList());
        qInfo("%d rounds, %d questions, %lld ms", rounds, offers, clock.elapsed());
    }

    // Two records left behind and Yes: the first comes back in this
    // window, the second in another instance of the program, which was
    // handed the record with its lock held and asks nothing. Each keeps its
    // text in a record of its own; the old ones are gone. Killed in turn,
    // the next start offers both again.
    void eachRecordInAWindowOfItsOwn()
    {
        QTemporaryDir dir;
        const QString stateDir = dir.filePath(u"state/glyphic"_s);
        QElapsedTimer clock;
        clock.start();
        Typist first;
        startTypist(first, clock, stateDir, u"first text"_s, 5);
        QVERIFY(QTest::qWaitFor([&first] { return first.done; }, 20000));
        QTRY_COMPARE_WITH_TIMEOUT(records(stateDir).size(), 1, 3000);
        Typist second;
        startTypist(second, clock, stateDir, u"second"_s, 5);
        QVERIFY(QTest::qWaitFor([&second] { return second.done; }, 20000));
        QTRY_COMPARE_WITH_TIMEOUT(records(stateDir).size(), 2, 3000);
        const QStringList before = records(stateDir);
        kill(first);
        kill(second);

        Typist third;
        InstancesKilled cleanup{third.instances};
        startTypist(third, clock, stateDir, QString(), 5, {}, u"yes"_s);
        QVERIFY(QTest::qWaitFor([&third] { return third.done; }, 20000));
        QCOMPARE(third.asked.size(), 1);
        const QString question = third.asked.first();
        QVERIFY2(question.contains(u"|New text, 10 characters, last changed on ")
                     && question.contains(u"|New text, 6 characters, last changed on ")
                     && question.endsWith(u"|Yes opens each in a window of its own, the first in this one."),
                 qPrintable(question));
        QVERIFY(QTest::qWaitFor([&third] { return third.instances.size() == 1; }, 20000));
        QTRY_COMPARE_WITH_TIMEOUT(
            [&stateDir] {
                QStringList found;
                for (const QString &name : records(stateDir))
                    found.append(readRecord(stateDir + u"/recovery/"_s + name).state.text);
                found.sort();
                return found.join(u'|');
            }(),
            u"first text|second"_s, 5000);
        // The records are the two programs' own, not the ones they came from.
        const QStringList now = records(stateDir);
        for (const QString &name : now)
            QVERIFY2(!before.contains(name), qPrintable(name));
        const QStringList owners{now[0].section(u'-', 0, 0), now[1].section(u'-', 0, 0)};
        QVERIFY(owners.contains(QString::number(third.process.processId())));
        QVERIFY(owners.contains(QString::number(third.instances.first())));
        QTest::qWait(300);
        QCOMPARE(third.instancesAsked, QStringList());
        QCOMPARE(third.asked.size(), 1);

        kill(third);
        QVERIFY(killInstance(third.instances.first()));
        Typist fourth;
        startTypist(fourth, clock, stateDir, QString(), 5);
        QVERIFY(QTest::qWaitFor([&fourth] { return fourth.done; }, 20000));
        QCOMPARE(fourth.asked.size(), 1);
        QVERIFY2(fourth.asked.first().contains(u"|New text, 10 characters, ")
                     && fourth.asked.first().contains(u"|New text, 6 characters, "),
                 qPrintable(fourth.asked.first()));
        QTRY_COMPARE_WITH_TIMEOUT(records(stateDir).size(), 0, 3000);
        kill(fourth);
    }

    // The disk fills up while typing goes on (a limit on the size of the
    // program's files, set while it runs: a write that would pass it fails
    // as on a full disk). Typing goes on, the menu bar says so once however
    // often the journal tries again, and the last good record stays whole
    // and as it was; once there is room, the journal catches up by itself.
    void diskFullWhileTyping()
    {
        QTemporaryDir dir;
        const QString stateDir = dir.filePath(u"state/glyphic"_s);
        QString text;
        for (int i = 0; i < 240; ++i)
            text += (i % 30 == 29) ? u'\n' : QChar(u'a' + i % 26);
        QElapsedTimer clock;
        clock.start();
        Typist typist;
        startTypist(typist, clock, stateDir, text, 12);
        QVERIFY(QTest::qWaitFor([&typist] { return typist.ready; }, 20000));
        const auto record = [&stateDir] {
            const QStringList found = records(stateDir);
            return found.size() == 1 ? readRecord(stateDir + u"/recovery/"_s + found.first()) : recoveryjournal::Reading();
        };
        QVERIFY(QTest::qWaitFor([&record] { return record().state.text.size() >= 40; }, 10000));
        // No more room than the first bytes: neither an entry nor a fresh
        // record fits.
        const struct rlimit full{100, RLIM_INFINITY};
        QCOMPARE(::prlimit(pid_t(typist.process.processId()), RLIMIT_FSIZE, &full, nullptr), 0);
        QTest::qWait(200);
        const recoveryjournal::Reading kept = record();
        QCOMPARE(kept.status, recoveryjournal::Status::Whole);
        QVERIFY(text.startsWith(kept.state.text));
        QVERIFY(QTest::qWaitFor([&typist] { return typist.done; }, 20000));
        QCOMPARE(typist.holds, text.size());
        // Tried again (every 2 s) and failing still: told once, and the
        // record is the last good one, whole.
        QTest::qWait(4500);
        QCOMPARE(typist.told, QStringList{u"Unsaved work is not protected"_s});
        QCOMPARE(typist.untold, 0);
        QCOMPARE(record().status, recoveryjournal::Status::Whole);
        QCOMPARE(record().state.text, kept.state.text);
        QVERIFY(kept.state.text.size() < text.size());

        const struct rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        QCOMPARE(::prlimit(pid_t(typist.process.processId()), RLIMIT_FSIZE, &room, nullptr), 0);
        QTRY_COMPARE_WITH_TIMEOUT(typist.untold, 1, 4000);
        QTRY_COMPARE_WITH_TIMEOUT(record().state.text, text, 3000);
        QCOMPARE(typist.told.size(), 1);
        kill(typist);
    }

    // Work restored into a program whose journal cannot be written (a full
    // disk; a state folder that became read-only, as another user where
    // the test runs as root): the record it came from is the only copy on
    // the disk, so it stays, its lock held, until this program's own
    // record of it is written; no other start offers it meanwhile. Typing
    // goes on and the menu bar says so once.
    void restoredWhereTheJournalCannotBeWritten_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("full disk") << u"full"_s;
        QTest::newRow("read-only state folder") << u"read-only"_s;
    }
    void restoredWhereTheJournalCannotBeWritten()
    {
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString stateDir = dir.filePath(u"state/glyphic"_s);
        const QString folder = stateDir + u"/recovery"_s;
        StartAs as;
        if (cause == u"read-only" && ::geteuid() == 0) {
            // Root writes into any folder: the programs run as nobody.
            if (QStandardPaths::findExecutable(u"setpriv"_s).isEmpty())
                QSKIP("setpriv is needed to run the program as another user");
            as.wrapper = QStringList{u"setpriv"_s, u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s};
            QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), 65534, 65534) == 0);
        }
        QElapsedTimer clock;
        clock.start();
        Typist earlier;
        startTypist(earlier, clock, stateDir, u"earlier work"_s, 1, {}, u"no"_s, true, as);
        QVERIFY(QTest::qWaitFor([&earlier] { return earlier.done; }, 20000));
        kill(earlier);
        const QStringList left = records(stateDir);
        QCOMPARE(left.size(), 1);
        const QByteArray bytes = [&] {
            QFile file(folder + u'/' + left.first());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        if (cause == u"full")
            as.fileSizeLimit = 100;
        else
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
        Typist restoring;
        InstancesKilled cleanup{restoring.instances};
        startTypist(restoring, clock, stateDir, u" and more"_s, 5, {}, u"yes"_s, false, as);
        QVERIFY(QTest::qWaitFor([&restoring] { return restoring.done; }, 20000));
        QCOMPARE(restoring.asked.size(), 1);
        QCOMPARE(restoring.holds, 21);
        QTest::qWait(2500);
        QCOMPARE(restoring.told, QStringList{u"Unsaved work is not protected"_s});
        QCOMPARE(restoring.untold, 0);
        QCOMPARE(records(stateDir), left);
        QCOMPARE(readRecord(folder + u'/' + left.first()).state.text, u"earlier work"_s);
        {
            QFile file(folder + u'/' + left.first());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
        // Another start meanwhile is offered nothing: the record is held.
        Typist other;
        startTypist(other, clock, stateDir, QString(), 1, {}, u"no"_s, false, as);
        QVERIFY(QTest::qWaitFor([&other] { return other.done; }, 20000));
        QCOMPARE(other.asked, QStringList());
        kill(other);

        // Room again: the program's own record holds everything, and the
        // one it came from goes.
        if (cause == u"full") {
            const struct rlimit room{RLIM_INFINITY, RLIM_INFINITY};
            QCOMPARE(::prlimit(pid_t(restoring.process.processId()), RLIMIT_FSIZE, &room, nullptr), 0);
        } else {
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(restoring.untold, 1, 4000);
        QTRY_VERIFY_WITH_TIMEOUT(!records(stateDir).contains(left.first()), 3000);
        QCOMPARE(records(stateDir).size(), 1);
        QCOMPARE(readRecord(folder + u'/' + records(stateDir).first()).state.text, u"earlier work and more"_s);
        kill(restoring);
    }

    // SIGTERM (a shutdown, a logout without a question): the program ends
    // by itself, the work synced, and the next start offers it.
    void terminatedWithoutAsking()
    {
        QTemporaryDir dir;
        const QString stateDir = dir.filePath(u"state/glyphic"_s);
        QElapsedTimer clock;
        clock.start();
        Typist typist;
        startTypist(typist, clock, stateDir, u"kept by the signal"_s, 1);
        QVERIFY(QTest::qWaitFor([&typist] { return typist.done; }, 20000));
        // At once, before the journal's own timers.
        QVERIFY(typist.process.processId() > 0);
        ::kill(pid_t(typist.process.processId()), SIGTERM);
        QVERIFY(typist.process.waitForFinished(5000));
        QCOMPARE(typist.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(typist.asked, QStringList());
        const QStringList found = records(stateDir);
        QCOMPARE(found.size(), 1);
        QCOMPARE(readRecord(stateDir + u"/recovery/"_s + found.first()).state.text, u"kept by the signal"_s);

        Typist next;
        startTypist(next, clock, stateDir, u"!"_s, 5, {}, u"yes"_s);
        QVERIFY(QTest::qWaitFor([&next] { return next.done; }, 20000));
        QCOMPARE(next.asked.size(), 1);
        QVERIFY(next.asked.first().startsWith(u"GLYPHIC did not close properly on "));
        QVERIFY(next.asked.first().endsWith(u". Restore the text that was not saved?|New text, 18 characters"));
        // Restored and typed on: the program's own record holds both, the
        // old one is gone.
        QTRY_COMPARE_WITH_TIMEOUT(records(stateDir).size(), 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(readRecord(stateDir + u"/recovery/"_s + records(stateDir).first()).state.text,
                                  u"kept by the signal!"_s, 3000);
        kill(next);
    }
};

QTEST_GUILESS_MAIN(tst_RecoveryKill)
#include "tst_recoverykill.moc"
