// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusyProgress.h"

#include <QApplication>
#include <QProgressDialog>

namespace {

int showDelay = 400;

} // namespace

int BusyProgress::showDelayMs()
{
    return showDelay;
}

void BusyProgress::setShowDelayMs(int ms)
{
    showDelay = ms;
}

BusyProgress::BusyProgress(QWidget *window, const QString &label)
    : window_(window)
    , label_(label)
{
    clock_.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyProgress::~BusyProgress()
{
    finish();
}

void BusyProgress::finish()
{
    if (!busy_)
        return;
    busy_ = false;
    dialog_.reset();
    QApplication::restoreOverrideCursor();
}

void BusyProgress::resume()
{
    if (busy_)
        return;
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BusyProgress::stage(int fromPercent, int toPercent)
{
    from_ = fromPercent;
    to_ = toPercent;
    step(0, 1);
}

void BusyProgress::step(qint64 done, qint64 total)
{
    if (!busy_ || (!dialog_ && clock_.elapsed() < showDelay))
        return;
    const int percent = from_ + int(total > 0 ? (to_ - from_) * std::min(done, total) / total : 0);
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>(label_, QString(), 0, 100, window_);
        dialog_->setWindowTitle(QApplication::applicationDisplayName());
        // Not modal: a modal dialog would take clicks and keys at every step.
        dialog_->setWindowModality(Qt::NonModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    dialog_->setValue(percent);
    // Paints the windows (and the dialog); input waits for the end, so
    // nothing can change the text while it is being loaded or saved.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
