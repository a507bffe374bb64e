// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP, which end a program without a question (a shutdown,
// a logout that does not wait, a terminal closed), turned into a signal of
// the event loop: the handler itself only writes a byte into a pipe, the
// one thing it may safely do, and the program's own code runs once the
// event loop reads it.
class EndSignals : public QObject
{
    Q_OBJECT
public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

signals:
    void ending();

private:
    QSocketNotifier *notifier_ = nullptr;
};
