// SPDX-License-Identifier: GPL-3.0-or-later
// Large-document benchmark: how long a big formatted document takes to
// open from the command line, to save, to load again, and how long a key
// click into it takes, on the real window (offscreen), next to the cost of
// the bare edit widget doing the same work. Run through bench/document.sh;
// each phase runs in its own process so that its peak memory is its own.
//
//   document_bench generate FILE MEGABYTES [LINE_LENGTH]
//   document_bench launch FILE LAUNCH_NS   time from LAUNCH_NS (CLOCK_REALTIME) to the text shown
//   document_bench floor FILE LAUNCH_NS    the same with a bare QPlainTextEdit
//   document_bench work FILE               key clicks, undo, copy all, save, load again
//   document_bench reload FILE LAUNCH_NS [edited]
//                                          opened at launch, then "Load..." of it again in the
//                                          running program (with "edited", after a key click, so
//                                          that the undo copy holds the old text): time and peak
//                                          memory of each
#include "FakeServices.h"
#include "app/GlyphicApp.h"
#include "window/TForm1en.h"
#include "document/DocumentFiles.h"
#include "core/DocumentFormat.h"
#include "window/TextArea.h"
#include "core/Cp1252.h"
#include "core/FileAccess.h"
#include "core/TextLines.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

qint64 nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

long peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A figure of this process from /proc/self/status ("VmHWM", "VmRSS"), in MB.
long statusMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLong() / 1024;
    }
    return -1;
}

// Starts the peak (VmHWM) afresh from the memory resident now, so that the
// peak read later is that of what ran in between.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Prose-like lines of 40 to 120 characters using the whole of Windows-1252's
// letters, with a header; or, with `lineLength`, lines of about that many
// characters.
int generate(const QString &path, int megabytes, qsizetype lineLength)
{
    static const char *const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "\xE9t\xE9", "\xE7\xE0",
                                        "Gr\xF6\xDF" "e", "na\xEFve", "\x80uro", "\x9C" "uvre", "\xA0\xAB" "cit\xE9\xBB",
                                        "caf\xE9", "\xC5ngstr\xF6m", "se\xF1or", "\x93quoted\x94"};
    QByteArray bytes("[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n");
    const qsizetype target = qsizetype(megabytes) << 20;
    bytes.reserve(target + 256);
    QRandomGenerator rng(2024);
    while (bytes.size() < target) {
        const qsizetype lineEnd = bytes.size() + (lineLength > 0 ? lineLength : 40 + rng.bounded(80));
        while (bytes.size() < lineEnd) {
            bytes += words[rng.bounded(int(std::size(words)))];
            bytes += ' ';
        }
        bytes += "\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    std::printf("generated %s: %.1f MB\n", qPrintable(path), double(bytes.size()) / (1 << 20));
    return 0;
}

// Calls `done` once the widget has painted for the first time.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *widget, std::function<void()> done)
        : done_(std::move(done))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && done_) {
            // Right after this paint event has been handled.
            QTimer::singleShot(0, std::move(done_));
            done_ = nullptr;
        }
        return false;
    }

private:
    std::function<void()> done_;
};

struct App {
    QTemporaryDir dir;
    FakeServices fakes;
    AppEnvironment environment;
    std::unique_ptr<GlyphicApp> app;

    explicit App(const QString &document)
    {
        environment.programDir = dir.path();
        environment.settingsPath = dir.filePath(QStringLiteral("glyphic.ini"));
        environment.dataDir = dir.filePath(QStringLiteral("data"));
        environment.arguments = {document};
        app = std::make_unique<GlyphicApp>(fakes.services(), environment);
    }
    TForm1en &w() { return app->window(); }
};

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("glyphic"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(GlyphicApp::kTitle));
    QApplication::setStyle(QStringLiteral("Fusion"));
}

int launch(const QString &path, qint64 launchNs)
{
    const qint64 mainNs = nowNs();
    setUpApplication();
    App app(path);
    const qint64 builtNs = nowNs();
    qint64 shownNs = 0;
    long shownPeak = 0;
    FirstPaint paint(app.w().texte->viewport(), [&] {
        shownNs = nowNs();
        shownPeak = peakMb();
        // Then a second more of running, for what follows the first paint.
        QTimer::singleShot(1000, qApp, &QCoreApplication::quit);
    });
    app.w().show();
    const qint64 startUpNs = nowNs();
    QApplication::exec();
    std::printf("launch: process start to main %.0f ms, window built %.0f ms, start-up with the load %.0f ms, "
                "first paint %.0f ms; total %.0f ms; %d lines; peak memory %ld MB when shown, %ld MB a second "
                "later\n",
                ms(mainNs - launchNs), ms(builtNs - mainNs), ms(startUpNs - builtNs), ms(shownNs - startUpNs),
                ms(shownNs - launchNs), app.w().texte->document()->blockCount(), shownPeak, peakMb());
    return app.w().document.currentDocumentPath() == path ? 0 : 1;
}

int bareWidget(const QString &path, qint64 launchNs)
{
    const qint64 mainNs = nowNs();
    setUpApplication();
    QPlainTextEdit edit;
    edit.resize(577, 170);
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    qint64 shownNs = 0;
    long shownPeak = 0;
    FirstPaint paint(edit.viewport(), [&] {
        shownNs = nowNs();
        shownPeak = peakMb();
        QTimer::singleShot(1000, qApp, &QCoreApplication::quit);
    });
    const qint64 readStart = nowNs();
    QString text = textlines::decodeText(fileaccess::readAll(path).value().bytes);
    text.remove(0, documentformat::strippedLength(text));
    const qint64 setStart = nowNs();
    edit.setPlainText(text);
    text = QString();
    const qint64 setEnd = nowNs();
    edit.show();
    QApplication::exec();
    std::printf("floor: bare edit widget, read and decode %.0f ms, setPlainText %.0f ms, first paint %.0f ms; "
                "total from launch %.0f ms (to main %.0f ms); peak memory %ld MB when shown, %ld MB a second later\n",
                ms(setStart - readStart), ms(setEnd - setStart), ms(shownNs - setEnd), ms(shownNs - launchNs),
                ms(mainNs - launchNs), shownPeak, peakMb());
    return 0;
}

// Wall-clock time, and the process's CPU time over the same span: on a
// machine other work keeps busy the CPU time still says what the command
// itself costs.
class Stopwatch
{
public:
    void start()
    {
        wall_.start();
        cpu_ = cpuNs();
    }
    qint64 nsecsElapsed() const { return wall_.nsecsElapsed(); }
    double cpuMs() const { return ms(cpuNs() - cpu_); }

private:
    static qint64 cpuNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    QElapsedTimer wall_;
    qint64 cpu_ = 0;
};

struct Stats {
    double median = 0;
    double max = 0;
};

Stats statsOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.last()};
}

int work(const QString &path)
{
    setUpApplication();
    App app(path);
    TForm1en &w = app.w();
    w.show();
    // The document named on the command line loads once the window has
    // drawn its first frame.
    if (!QTest::qWaitForWindowExposed(&w)
        || !QTest::qWaitFor([&] { return w.document.currentDocumentPath() == path; }, 60000))
        return 1;
    TextArea &texte = *w.texte;
    Stopwatch timer;

    // A key click right after the load, before the undo copy's mirror has
    // read the new text in the background.
    texte.moveCursor(QTextCursor::End);
    QPushButton *key = w.findButton(QStringLiteral("tchA"));
    timer.start();
    QTest::mouseClick(key, Qt::LeftButton);
    QCoreApplication::processEvents();
    const double firstClick = ms(timer.nsecsElapsed());
    QTest::qWait(500);

    // Key clicks at the end, in the middle and at the start of the text.
    QList<double> clicks;
    const int length = texte.document()->characterCount() - 1;
    for (const int position : {length, length / 2, 0}) {
        texte.setSelection(std::min(position, texte.document()->characterCount() - 1), 0);
        QCoreApplication::processEvents();
        for (int i = 0; i < 20; ++i) {
            timer.start();
            QTest::mouseClick(key, Qt::LeftButton);
            QCoreApplication::processEvents();
            clicks << ms(timer.nsecsElapsed());
        }
    }
    // The edit widget alone inserting a character and painting.
    QList<double> bareInserts;
    for (int i = 0; i < 20; ++i) {
        timer.start();
        texte.textCursor().insertText(QStringLiteral("a"));
        QCoreApplication::processEvents();
        bareInserts << ms(timer.nsecsElapsed());
    }
    // What a whole-text copy before every click would cost.
    timer.start();
    const QString copy = texte.toPlainText();
    const double wholeCopy = ms(timer.nsecsElapsed());

    // "Undo" after a key click in the middle: the undo copy differs from
    // the text by that one character.
    QList<double> undos;
    QList<double> undosCpu;
    for (int i = 0; i < 5; ++i) {
        texte.setSelection(texte.document()->characterCount() / 2, 0);
        QTest::mouseClick(key, Qt::LeftButton);
        QCoreApplication::processEvents();
        timer.start();
        QTest::mouseClick(w.supprimer, Qt::LeftButton);
        QCoreApplication::processEvents();
        undos << ms(timer.nsecsElapsed());
        undosCpu << timer.cpuMs();
    }
    // "Undo" after a click at the end of the widest line shown: the click
    // makes it wider, Undo narrower again, which made the edit widget's own
    // layout measure every line of the document (and make a layout for each).
    QList<double> widestUndos;
    QList<double> widestUndosCpu;
    {
        texte.setSelection(texte.document()->characterCount() / 2, 0);
        QTextCursor cursor = texte.textCursor();
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QString(200, u'w'));
        const int lineEnd = cursor.position();
        QCoreApplication::processEvents();
        for (int i = 0; i < 5; ++i) {
            texte.setSelection(lineEnd, 0);
            QCoreApplication::processEvents();
            QTest::mouseClick(key, Qt::LeftButton);
            QCoreApplication::processEvents();
            timer.start();
            QTest::mouseClick(w.supprimer, Qt::LeftButton);
            QCoreApplication::processEvents();
            widestUndos << ms(timer.nsecsElapsed());
            widestUndosCpu << timer.cpuMs();
        }
    }
    // "COPY" (Copy all), the message answered.
    QList<double> copies;
    QList<double> copiesCpu;
    for (int i = 0; i < 5; ++i) {
        timer.start();
        QTest::mouseClick(w.copie, Qt::LeftButton);
        QCoreApplication::processEvents();
        copies << ms(timer.nsecsElapsed());
        copiesCpu << timer.cpuMs();
    }
    const bool copied = QApplication::clipboard()->text().size() == texte.document()->characterCount() - 1;
    // The same two done the whole-text way, for comparison: the whole text
    // replaced by the undo copy (selected all and pasted over, as the user
    // would), and the selection copied out of the document.
    const QString undoCopy = texte.text();
    QApplication::clipboard()->setText(undoCopy);
    timer.start();
    texte.selectAll();
    texte.paste();
    QCoreApplication::processEvents();
    const double wholeUndo = ms(timer.nsecsElapsed());
    texte.selectAll();
    timer.start();
    const QString fragment = texte.textCursor().selection().toRawText();
    const double wholeCopyOut = ms(timer.nsecsElapsed());
    texte.moveCursor(QTextCursor::End);

    // "Save", answered Yes, several times.
    QList<double> saves;
    QList<double> savesCpu;
    for (int i = 0; i < 5; ++i) {
        app.fakes.messages.answers.enqueue(MessageAnswer::Yes);
        timer.start();
        app.app->documents().Sauver2Click();
        saves << ms(timer.nsecsElapsed());
        savesCpu << timer.cpuMs();
    }
    // Its parts: taking the text from the text area's own copy, encoding,
    // writing; and, for comparison, reading the text out of the edit widget.
    timer.start();
    const TextSnapshot snapshot = texte.snapshot();
    const double readOut = ms(timer.nsecsElapsed());
    QByteArray bytes;
    timer.start();
    documentformat::appendEncoded(snapshot.parts(), bytes);
    const double encode = ms(timer.nsecsElapsed());
    const double encodeCpu = timer.cpuMs();
    timer.start();
    const QString raw = texte.document()->toRawText();
    const double readOutOfEditor = ms(timer.nsecsElapsed());
    timer.start();
    fileaccess::replaceAtomically(path + QStringLiteral(".floor"), bytes);
    const double write = ms(timer.nsecsElapsed());
    QFile::remove(path + QStringLiteral(".floor"));

    // "Load..." of the saved document, in the running program.
    app.fakes.files.answers.enqueue(path);
    timer.start();
    w.Charger1->trigger();
    QCoreApplication::processEvents();
    const double reload = ms(timer.nsecsElapsed());

    const Stats click = statsOf(clicks);
    const Stats bare = statsOf(bareInserts);
    const Stats saved = statsOf(saves);
    std::printf("key click: median %.1f ms, slowest %.1f ms (first click right after the load %.1f ms); "
                "bare widget insert + paint: median %.1f ms, slowest %.1f ms; a whole-text copy would add %.1f ms\n",
                click.median, click.max, firstClick, bare.median, bare.max, wholeCopy);
    const Stats savedCpu = statsOf(savesCpu);
    std::printf("save: median %.0f ms, slowest %.0f ms (CPU: median %.0f ms, slowest %.0f ms); of which taking the "
                "text %.1f ms, encoding %.0f ms (CPU %.0f ms), writing %.0f ms (reading the text out of the editor "
                "instead: %.0f ms)\n",
                saved.median, saved.max, savedCpu.median, savedCpu.max, readOut, encode, encodeCpu, write,
                readOutOfEditor);
    const Stats undo = statsOf(undos);
    const Stats copyAll = statsOf(copies);
    const Stats undoCpu = statsOf(undosCpu);
    const Stats copyAllCpu = statsOf(copiesCpu);
    std::printf("undo after a click in the middle: median %.0f ms, slowest %.0f ms (CPU: median %.0f ms, slowest "
                "%.0f ms; the whole text pasted over: %.0f ms); copy all: median %.0f ms, slowest %.0f ms (CPU: median "
                "%.0f ms, slowest %.0f ms; the selection copied out of the document: %.0f ms)\n",
                undo.median, undo.max, undoCpu.median, undoCpu.max, wholeUndo, copyAll.median, copyAll.max,
                copyAllCpu.median, copyAllCpu.max, wholeCopyOut);
    QStringList each;
    for (qsizetype i = 0; i < undos.size(); ++i)
        each << QStringLiteral("%1 (CPU %2)").arg(undos[i], 0, 'f', 0).arg(undosCpu[i], 0, 'f', 0);
    std::printf("undo, one by one: %s ms\n", qPrintable(each.join(QStringLiteral(", "))));
    each.clear();
    for (qsizetype i = 0; i < widestUndos.size(); ++i)
        each << QStringLiteral("%1 (CPU %2)").arg(widestUndos[i], 0, 'f', 0).arg(widestUndosCpu[i], 0, 'f', 0);
    const Stats widestUndo = statsOf(widestUndos);
    std::printf("undo after a click into the widest line: median %.0f ms, slowest %.0f ms; one by one: %s ms\n",
                widestUndo.median, widestUndo.max, qPrintable(each.join(QStringLiteral(", "))));
    std::printf("load again in the running program: %.0f ms; peak memory %ld MB\n", reload, peakMb());
    const bool ok = app.fakes.allAnswered() && app.fakes.messages.shown.size() == 10 && !copy.isEmpty() && copied
                    && fragment.size() == undoCopy.size() && raw.size() == undoCopy.size();
    if (!ok)
        std::printf("unexpected: %s\n", qPrintable(app.fakes.unanswered()));
    return ok ? 0 : 1;
}

// The document opened from the command line, then loaded again over itself
// with "Load...": each in its time and with its peak memory, the peak of
// the second counted afresh from what the process held before it.
int reload(const QString &path, qint64 launchNs, bool edited)
{
    setUpApplication();
    App app(path);
    TForm1en &w = app.w();
    w.show();
    if (!QTest::qWaitFor([&] { return w.document.currentDocumentPath() == path; }, 60000))
        return 1;
    QCoreApplication::processEvents();
    const double launched = ms(nowNs() - launchNs);
    const long launchPeak = statusMb("VmHWM:");
    // The text area's copy of the text catches up in the background.
    QTest::qWait(500);
    if (edited) {
        w.texte->setSelection(w.texte->document()->characterCount() / 2, 0);
        QTest::mouseClick(w.findButton(QStringLiteral("tchA")), Qt::LeftButton);
        QTest::qWait(500);
        app.fakes.messages.answers.enqueue(MessageAnswer::No); // "Do you want to save these data ?"
    }
    const long before = statusMb("VmRSS:");
    const bool fresh = resetPeak();
    app.fakes.files.answers.enqueue(path);
    Stopwatch timer;
    timer.start();
    w.Charger1->trigger();
    QCoreApplication::processEvents();
    const double reloaded = ms(timer.nsecsElapsed());
    const double reloadedCpu = timer.cpuMs();
    const long reloadPeak = fresh ? statusMb("VmHWM:") : peakMb();
    QTest::qWait(500);
    std::printf("reload%s: opened at launch %.0f ms, peak memory %ld MB; loaded again %.0f ms (CPU %.0f ms), peak "
                "memory %ld MB%s (%ld MB before it, %ld MB a moment after); peak ratio %.2f\n",
                edited ? " after a key click" : "", launched, launchPeak, reloaded, reloadedCpu, reloadPeak,
                fresh ? "" : " (whole process)", before, statusMb("VmRSS:"), double(reloadPeak) / double(launchPeak));
    const bool ok = app.fakes.allAnswered() && w.document.currentDocumentPath() == path && !w.texte->isModified();
    if (!ok)
        std::printf("unexpected: %s\n", qPrintable(app.fakes.unanswered()));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 4 && qstrcmp(argv[1], "generate") == 0)
        return generate(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), argc >= 5 ? std::atoll(argv[4]) : 0);
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("launch"))
        return launch(args[2], args[3].toLongLong());
    if (args.size() >= 4 && args[1] == QLatin1String("floor"))
        return bareWidget(args[2], args[3].toLongLong());
    if (args.size() >= 3 && args[1] == QLatin1String("work"))
        return work(args[2]);
    if (args.size() >= 4 && args[1] == QLatin1String("reload"))
        return reload(args[2], args[3].toLongLong(), args.size() >= 5 && args[4] == QLatin1String("edited"));
    std::fprintf(stderr, "usage: document_bench generate FILE MB [LINE] | launch FILE NS | floor FILE NS | work FILE | "
                         "reload FILE NS [edited]\n");
    return 2;
}
