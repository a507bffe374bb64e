// SPDX-License-Identifier: GPL-3.0-or-later
// Click to character on sway: how long from a click on a palette key, made
// with sway's own pointer, until the character is in the target, a foot
// terminal running `cat` into a file, or a Qt line edit writing its text
// to one. Runs inside tests/desktop/sway-session.sh (bench/typing.sh does
// it). The clock starts when the click is sent to sway and stops when the
// file has grown, so the figure includes sway, the palette, the target's
// own handling of the key and the file system: it can only overstate what
// the user waits.
//
// Two series per target: the same character again and again (its key is
// on the virtual keyboard's map already), and a new character each click
// (the map is uploaded again, and the target compiles it, before the key).
#include "palette/PaletteCommand.h"
#include "palette/PaletteWindow.h"
#include "window/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include "SwayDesktop.h"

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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 40;
    swaydesktop::Ipc sway;
    swaydesktop::PointerDevice mouse;
    if (!sway.connectToSway() || !mouse.plugIn()) {
        std::fprintf(stderr, "typing_sway_bench: no sway (run inside tests/desktop/sway-session.sh)\n");
        return 1;
    }
    QWidget mainWindow;
    PaletteCommand command(mainWindow, {});
    command.open();
    PaletteWindow &palette = *command.palette();
    QTemporaryDir dir;
    KeyButton *key = palette.keys().at(0);

    const QList<std::pair<QString, QStringList>> targets = {
        {u"foot"_s, {u"sh"_s, u"-c"_s, u"stty raw -echo; exec cat > \"$0\""_s}},
        {QStringLiteral(GLYPHIC_LINEEDIT_TARGET), {}},
    };
    for (const auto &[program, arguments] : targets) {
        const QString output = dir.filePath(QFileInfo(program).fileName());
        QProcess target;
        target.start(program, QStringList(arguments) << output);
        if (!target.waitForStarted(30000)
            || !waitFor([&] { return sway.focusedProcess() == target.processId(); }, 30000)) {
            std::fprintf(stderr, "typing_sway_bench: %s did not take the focus\n", qPrintable(program));
            return 1;
        }
        const QPoint origin(swaydesktop::kOutputWidth - swaydesktop::kPaletteMargin - palette.width(),
                            swaydesktop::kPaletteMargin);
        sway.moveTo(origin + key->mapTo(&palette, key->rect().center()));
        if (!waitFor([&] { return key->underMouse(); }, 10000)) {
            std::fprintf(stderr, "typing_sway_bench: the pointer did not come over the palette\n");
            return 1;
        }
        char32_t next = 0x100; // a new character each click: Latin Extended on
        for (const bool newEachTime : {false, true}) {
            QList<double> ms;
            for (int i = 0; i < clicks + 3; ++i) {
                const char32_t codePoint = newEachTime ? next++ : U'ł';
                key->setText(QString::fromUcs4(&codePoint, 1));
                const qint64 before = QFileInfo(output).size();
                QElapsedTimer clock;
                clock.start();
                sway.click();
                if (!waitFor([&] { return QFileInfo(output).size() > before; }, 5000)) {
                    std::fprintf(stderr, "typing_sway_bench: a character did not arrive in %s\n", qPrintable(program));
                    return 1;
                }
                if (i >= 3) // the first clicks warm up both sides
                    ms.append(double(clock.nsecsElapsed()) / 1e6);
            }
            report(QFileInfo(program).fileName() + (newEachTime ? u", new character"_s : u", same character"_s), ms);
        }
        target.kill();
        target.waitForFinished();
    }
    return 0;
}
