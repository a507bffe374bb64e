// SPDX-License-Identifier: GPL-3.0-or-later
// Click to character under GNOME Shell: how long from a click on a palette
// key, made with the compositor's own pointer (a remote desktop session),
// until the character is in a GTK 3 or GTK 4 entry that writes its text to
// a file, through Glyphic's GNOME Shell extension. Runs inside
// tests/desktop/gnome-session.sh (bench/typing.sh does it). The clock
// starts when the click is sent and stops when the file has grown, so the
// figure includes the shell handing the focus back from the palette, the
// commit, the entry's own handling and the file system: it can only
// overstate what the user waits.
#include "palette/PaletteCommand.h"
#include "palette/PaletteWindow.h"
#include "platform/ShellExtensionTyping.h"
#include "window/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>

#include "GnomeDesktop.h"

using namespace Qt::StringLiterals;

namespace {

void report(const QString &series, QList<double> ms)
{
    if (ms.isEmpty()) {
        std::printf("%-36s no sample\n", qPrintable(series));
        return;
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size()))); };
    std::printf("%-36s n=%lld  median %.1f ms  p90 %.1f ms  max %.1f ms  (goal: under 50 ms)\n",
                qPrintable(series), qlonglong(ms.size()), at(0.5), at(0.9), ms.last());
}

// Waits without the 10 ms steps of QTest::qWaitFor, which would blur the
// figures; the palette's events are handled meanwhile.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(100);
    }
    return true;
}

int fail(const char *why)
{
    std::fprintf(stderr, "typing_gnome_bench: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 40;
    gnomedesktop::Probe probe;
    gnomedesktop::RemoteInput input;
    if (!probe.start() || !input.start()
        || !gnomedesktop::enableExtension(QString::fromLatin1(ShellExtensionTyping::kUuid),
                                          QString::fromLatin1(ShellExtensionTyping::kBusName)))
        return fail("no GNOME Shell with the extensions (run inside tests/desktop/gnome-session.sh)");
    QWidget mainWindow;
    PaletteCommand command(mainWindow, {});
    command.open();
    PaletteWindow &palette = *command.palette();
    const qint64 self = QCoreApplication::applicationPid();
    if (!waitFor([&] { return !probe.windowOf(self).isEmpty(); }, 30000))
        return fail("the palette did not show");
    QTemporaryDir dir;
    KeyButton *key = palette.keys().at(0);

    for (const QString &version : {u"3.0"_s, u"4.0"_s}) {
        const QString output = dir.filePath(u"entry-"_s + version);
        QProcess target;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"GDK_BACKEND"_s, u"wayland"_s);
        target.setProcessEnvironment(environment);
        target.start(u"/usr/bin/python3"_s, {QStringLiteral(GLYPHIC_ENTRY_TARGET), version, output});
        QRect window;
        if (!target.waitForStarted(30000) || !waitFor([&] {
                const QRect before = window;
                window = probe.windowOf(target.processId());
                QThread::msleep(50);
                return !window.isEmpty() && window == before;
            }, 30000))
            return fail("the entry did not show");
        // Into the entry, beside the palette, as the user does.
        const QRect paletteRect = probe.windowOf(self);
        QPoint at = window.center();
        if (paletteRect.contains(at))
            at = window.bottomRight() - QPoint(30, 30);
        if (!input.moveTo(at) || !input.click()
            || !waitFor([&] { return probe.focusedProcess() == target.processId(); }, 10000))
            return fail("the entry did not take the focus");

        const QMargins frame = palette.windowHandle()->frameMargins();
        input.moveTo(paletteRect.topLeft() + QPoint(frame.left(), frame.top())
                     + key->mapTo(&palette, key->rect().center()));
        if (!waitFor([&] { return key->underMouse(); }, 10000))
            return fail("the pointer did not come over the palette");
        QList<double> ms;
        char32_t next = 0x100;
        for (int i = 0; i < clicks + 3; ++i) {
            const char32_t codePoint = next++;
            key->setText(QString::fromUcs4(&codePoint, 1));
            const qint64 before = QFileInfo(output).size();
            QElapsedTimer clock;
            clock.start();
            input.click();
            if (!waitFor([&] { return QFileInfo(output).size() > before; }, 5000))
                return fail("a character did not arrive");
            if (i >= 3) // the first clicks warm up both sides
                ms.append(double(clock.nsecsElapsed()) / 1e6);
        }
        report(u"GTK "_s + version.left(1) + u" entry, GNOME Shell extension"_s, ms);
        target.kill();
        target.waitForFinished();
    }
    return 0;
}
