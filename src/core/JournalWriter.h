// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecoveryJournal.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Writes one recovery record on a thread of its own, so that a key click
// never waits for the disk: the interface hands it whole records and
// entries, in order, and it writes and syncs them one after the other.
// After a write that failed (a full disk, a folder that became read-only,
// an I/O error) it drops entries until the next whole record, which
// replaces the last good one only once it is itself on the disk.
class JournalWriter : public QObject
{
    Q_OBJECT
public:
    // The record's text is made on the writing thread: a large text is
    // only joined into one there.
    using TextMaker = std::function<QString()>;

    explicit JournalWriter(const QString &recordPath, QObject *parent = nullptr);
    // Writes what was handed over, then stops.
    ~JournalWriter() override;

    // A fresh record: the header, the state and its text. Returns its
    // number: the records started are counted from 1.
    quint64 startRecord(const recoveryjournal::Header &header, const recoveryjournal::State &state,
                        TextMaker text);
    // How many records were handed over to be started.
    quint64 recordsStarted() const { return started_; }
    // The number of the last record that reached the disk, 0 for none.
    quint64 lastRecordWritten() const;
    // An entry to append to the record (see recoveryjournal::encodeEdit).
    void appendEntry(QByteArray entry);
    // Removes the record: nothing in it is unsaved any more.
    void removeRecord();
    // Waits until everything handed over is written (or failed).
    void waitUntilWritten();
    // For a test of a failing disk: called before each step of a replacement.
    void setStepSeam(recoveryjournal::StepSeam seam);

    QString recordPath() const { return path_; }

signals:
    // From the writing thread, so queued to the receiver's: a write failed
    // (once per run of failures), and a record reached the disk again.
    void failed(const QString &reason);
    void resumed();
    // The record of that number is on the disk.
    void recordWritten(quint64 number);

private:
    struct Job {
        enum class Kind { Start, Append, Remove } kind;
        recoveryjournal::Header header;
        recoveryjournal::State state;
        TextMaker text;
        QByteArray entry;
        quint64 number = 0;
    };
    void run();
    void write(Job &job);
    void push(Job job);

    const QString path_;
    recoveryjournal::RecordFile record_; // writing thread only
    bool failing_ = false;               // writing thread only
    recoveryjournal::StepSeam seam_;

    quint64 started_ = 0;  // interface thread only
    quint64 written_ = 0;  // under mutex_

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};
