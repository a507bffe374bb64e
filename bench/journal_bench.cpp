// SPDX-License-Identifier: GPL-3.0-or-later
// What the recovery journal costs a key click on a large document: key
// clicks into a 20 MB text on the real window (offscreen), at random lines,
// with the journal turned off and on, its timers running as they do while
// the user types. Apart from that, the journal's own work on the interface
// thread when it writes (taking the change since the last write, handing it
// to the writing thread), timed after single clicks.
//
//   journal_bench [MEGABYTES] [CLICKS]     (default 20 MB, 300 clicks)
#include "FakeServices.h"
#include "WindowFixture.h"
#include "core/JournalWriter.h"
#include "session/RecoveryKeeper.h"
#include "session/Startup.h"
#include "window/TextArea.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>

namespace {

struct Figures {
    double median = 0;
    double p95 = 0;
    double max = 0;
};

Figures figuresOf(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size()))); };
    return {at(0.5), at(0.95), ms.last()};
}

Figures run(const QString &document, bool journal, int clicks, Figures *flushes = nullptr)
{
    WindowFixture f([&document, journal](AppEnvironment &environment) {
        environment.arguments = {document};
        if (!journal) {
            QDir().mkpath(environment.stateDir);
            QFile ini(environment.stateDir + QStringLiteral("/state.ini"));
            if (ini.open(QIODevice::WriteOnly))
                ini.write("[Recovery]\nKeep=false\n");
        }
    });
    // "Opening it will be slow ... Open it anyway ?"
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    if (!f.show())
        std::fputs("the window did not come up\n", stderr);
    TextArea &texte = f.texte();
    QRandomGenerator random(20);
    QList<double> times;
    QList<double> flushTimes;
    // A first click makes the journal's first whole record (on its own
    // thread), as the first key after a load does.
    QTest::keyClick(&texte, Qt::Key_X);
    f.app->recovery().flush(true);
    for (int i = 0; i < clicks; ++i) {
        QTextCursor cursor(texte.document()->findBlockByNumber(random.bounded(texte.document()->blockCount())));
        texte.setTextCursor(cursor);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&texte, Qt::Key_A);
        QApplication::processEvents();
        times.append(double(timer.nsecsElapsed()) / 1e6);
        if (journal && flushes && i % 10 == 0) {
            timer.restart();
            f.app->recovery().flush();
            flushTimes.append(double(timer.nsecsElapsed()) / 1e6);
        }
        // About fifty keys a second; the journal's timers fire in between.
        QTest::qWait(15);
    }
    if (journal)
        f.app->recovery().flush(true);
    if (flushes && !flushTimes.isEmpty())
        *flushes = figuresOf(flushTimes);
    if (texte.document()->characterCount() < 1000)
        std::fputs("the document was not loaded\n", stderr);
    return figuresOf(times);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 20;
    const int clicks = argc > 2 ? std::atoi(argv[2]) : 300;
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("large.txt"));
    {
        QFile file(document);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray line = QByteArray(79, 'a') + '\n';
        for (qint64 written = 0; written < qint64(megabytes) << 20; written += line.size())
            file.write(line);
    }
    const Figures off = run(document, false, clicks);
    Figures flushes;
    const Figures on = run(document, true, clicks, &flushes);
    std::printf("key click on %d MB, %d clicks\n", megabytes, clicks);
    std::printf("  journal off: median %.3f ms, p95 %.3f ms, max %.3f ms\n", off.median, off.p95, off.max);
    std::printf("  journal on:  median %.3f ms, p95 %.3f ms, max %.3f ms\n", on.median, on.p95, on.max);
    std::printf("  the journal's write of the changes on the interface thread: median %.3f ms, p95 %.3f ms, "
                "max %.3f ms (once a second while typing)\n",
                flushes.median, flushes.p95, flushes.max);
    std::printf("  difference:  median %+.3f ms, p95 %+.3f ms (goal: within 1 ms)\n", on.median - off.median,
                on.p95 - off.p95);
    return 0;
}
