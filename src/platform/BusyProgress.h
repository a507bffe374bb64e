// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// While a load or save runs on the window's thread: a busy cursor at once
// and, once it has taken longer than a moment, a dialog with its progress.
// From then on the windows are painted at every step, so they never show a
// stale image; clicks and keys wait until the operation has ended.
class BusyProgress
{
public:
    BusyProgress(QWidget *window, const QString &label);
    ~BusyProgress();
    BusyProgress(const BusyProgress &) = delete;
    BusyProgress &operator=(const BusyProgress &) = delete;

    // The following steps fill the bar from `fromPercent` to `toPercent`
    // (an operation of several stages: reading, then showing the text).
    void stage(int fromPercent, int toPercent);
    // `done` of `total` of the current stage.
    void step(qint64 done, qint64 total);

    // Ends the busy state before the operation's end (to report a failure,
    // or to ask a question).
    void finish();
    // Takes the busy state up again after a question, when the operation
    // goes on.
    void resume();

    // How long an operation runs before its dialog shows and the windows
    // are painted between its steps.
    static int showDelayMs();
    static void setShowDelayMs(int ms);

private:
    QPointer<QWidget> window_;
    QString label_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> dialog_;
    int from_ = 0;
    int to_ = 100;
    bool busy_ = true;
};
