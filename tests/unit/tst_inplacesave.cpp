// SPDX-License-Identifier: GPL-3.0-or-later
// In-place saves (a hard-linked file) stopped by a kill at random moments:
// afterwards, and after the next read and save, the file holds the whole
// old or the whole new content through every name, and no whole copy is
// removed; two in-place saves of one file at once leave one whole version.

#include "FileHelpers.h"
#include "core/FileAccess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using filehelpers::contentOf;

QByteArray filled(char c, qsizetype size)
{
    QByteArray bytes(size, c);
    for (qsizetype i = 0; i < size; i += 4096)
        bytes[i] = '\n';
    return bytes;
}

// A child process that saves `bytes` over `path` and ends.
pid_t saveInChild(const QString &path, const QByteArray &bytes)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(fileaccess::replaceAtomically(path, bytes).ok() ? 0 : 1);
    return child;
}

} // namespace

class tst_InPlaceSave : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMoments()
    {
        const int runs = qEnvironmentVariableIsSet("GLYPHIC_KILL_RUNS") ? qEnvironmentVariableIntValue("GLYPHIC_KILL_RUNS")
                                                                         : 60;
        const QByteArray oldBytes = filled('o', 8 << 20);
        const QByteArray newBytes = filled('n', 8 << 20) + "end";
        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        const QString link = dir.filePath(u"other name.txt"_s);
        QVERIFY(filehelpers::put(path, oldBytes));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
        // How long a child's whole save takes here, to kill within it.
        qint64 saveMicroseconds = 1000;
        for (int i = 0; i < 4; ++i) {
            QElapsedTimer timer;
            timer.start();
            const pid_t child = saveInChild(path, i % 2 == 0 ? newBytes : oldBytes);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            saveMicroseconds = qMax(saveMicroseconds, timer.nsecsElapsed() / 1000);
        }
        QRandomGenerator random(60);
        int mixed = 0;
        int finished = 0;
        for (int run = 0; run < runs; ++run) {
            const QByteArray before = contentOf(path);
            const QByteArray after = before == oldBytes ? newBytes : oldBytes;
            const pid_t child = saveInChild(path, after);
            ::usleep(useconds_t(random.bounded(int(saveMicroseconds))));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            const QString tag = u"run %1"_s.arg(run);
            const QByteArray left = contentOf(path);
            QVERIFY2(contentOf(link) == left, qPrintable(tag));
            const bool whole = left == before || left == after;
            if (!whole)
                ++mixed;
            else if (left == after)
                ++finished;
            // The next read puts a mix back to the old content.
            const fileaccess::ReadResult read = fileaccess::readAll(link);
            QVERIFY(read.ok());
            QVERIFY2(read.value().bytes == before || read.value().bytes == after, qPrintable(tag));
            if (!whole)
                QVERIFY2(read.value().bytes == before, qPrintable(tag + u": the old bytes are back"_s));
            QVERIFY2(contentOf(path) == read.value().bytes, qPrintable(tag));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"unfinished"_s), QStringList());
        }
        // The next save, after all that, writes whole through both names.
        QVERIFY(fileaccess::replaceAtomically(path, "last").ok());
        QCOMPARE(contentOf(link), QByteArray("last"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({u"notes.txt"_s, u"other name.txt"_s}));
        qInfo("%d kills during in-place saves of 8 MiB (%lld us each): %d left a mix, each put back whole by the "
              "next read; %d came after the save, the rest before its first new byte",
              runs, saveMicroseconds, mixed, finished);
    }

    // A mix left by a kill is undone by the next save too, before it copies
    // the old content aside.
    void nextSaveUndoesAMix()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        const QString link = dir.filePath(u"link.txt"_s);
        QVERIFY(filehelpers::put(path, "old old old"));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
        // As a kill half-way leaves it: the old bytes kept, the file a mix.
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &status) == 0);
        const QString kept = dir.filePath(u".glyphic-unfinished-%1-%2"_s.arg(quint64(status.st_dev)).arg(quint64(status.st_ino)));
        QVERIFY(filehelpers::put(kept, "old old old"));
        QVERIFY(filehelpers::put(path, "new old old"));
        // A save that fails on its content leaves the whole old file.
        const fileaccess::WriteResult abandoned = fileaccess::replaceAtomically(
            path, [](QByteArray &) { return fileaccess::Piece::Abandon; });
        QVERIFY(!abandoned.ok());
        QCOMPARE(contentOf(link), QByteArray("old old old"));
        QVERIFY(!QFile::exists(kept));
    }

    void overlappingSavesLeaveOneWholeVersion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shared.txt"_s);
        const QString link = dir.filePath(u"link.txt"_s);
        QVERIFY(filehelpers::put(path, filled('o', 4 << 20)));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
        for (int run = 0; run < 5; ++run) {
            const QByteArray a = filled('a', 4 << 20);
            const QByteArray b = filled('b', 3 << 20);
            const pid_t first = saveInChild(path, a);
            const pid_t second = saveInChild(link, b);
            int status = 0;
            QCOMPARE(::waitpid(first, &status, 0), first);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            QCOMPARE(::waitpid(second, &status, 0), second);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            const QByteArray left = contentOf(path);
            QVERIFY2(left == a || left == b, qPrintable(u"run %1"_s.arg(run)));
            QCOMPARE(contentOf(link), left);
        }
    }
};

QTEST_GUILESS_MAIN(tst_InPlaceSave)
#include "tst_inplacesave.moc"
