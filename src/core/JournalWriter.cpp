// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWriter.h"
#include "core/FileAccess.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

// Passes jobs to a single worker thread through a queue guarded by a mutex. startRecord(),
// appendEntry() and removeRecord() queue a job and wake run(), which takes jobs in order and gives
// them to write() with the lock released. thread_ is declared last in the class, so the queue,
// flags and conditions exist before the worker starts using them.
JournalWriter::JournalWriter(const QString &recordPath, QObject *parent)
    : QObject(parent)
    , path_(recordPath)
    , thread_([this] { run(); })
{
}

JournalWriter::~JournalWriter()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could miss the wake-up between testing stop_ and going
        // to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void JournalWriter::push(Job job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

quint64 JournalWriter::startRecord(const recoveryjournal::Header &header, const recoveryjournal::State &state,
                                   TextMaker text)
{
    push(Job{Job::Kind::Start, header, state, std::move(text), {}, ++started_});
    return started_;
}

quint64 JournalWriter::lastRecordWritten() const
{
    std::lock_guard lock(mutex_);
    return written_;
}

void JournalWriter::appendEntry(QByteArray entry)
{
    push(Job{Job::Kind::Append, {}, {}, {}, std::move(entry), 0});
}

void JournalWriter::removeRecord()
{
    push(Job{Job::Kind::Remove, {}, {}, {}, {}, 0});
}

void JournalWriter::waitUntilWritten()
{
    std::unique_lock lock(mutex_);
    // A job being written has already left the queue, so an empty queue alone does not mean idle.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void JournalWriter::setStepSeam(recoveryjournal::StepSeam seam)
{
    std::lock_guard lock(mutex_);
    seam_ = std::move(seam);
}

void JournalWriter::run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        // Leaving only with an empty queue lets jobs still waiting at destruction be written.
        if (jobs_.empty() && stop_)
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // write() locks mutex_ itself, and push() must not wait for the disk.
        lock.unlock();
        write(job);
        lock.lock();
        busy_ = false;
        if (jobs_.empty())
            idle_.notify_all();
    }
}

void JournalWriter::write(Job &job)
{
    Result<void> outcome;
    switch (job.kind) {
    case Job::Kind::Start: {
        recoveryjournal::State state = std::move(job.state);
        state.text = job.text ? job.text() : QString();
        recoveryjournal::StepSeam seam;
        {
            std::lock_guard lock(mutex_);
            seam = seam_;
        }
        outcome = record_.start(path_, recoveryjournal::encodeRecord(job.header, state), seam);
        break;
    }
    case Job::Kind::Append:
        // After a failure the record on disk is the last good one; entries
        // that belong after what it missed would make no sense in it.
        if (!record_.isOpen())
            return;
        outcome = record_.append(job.entry);
        break;
    case Job::Kind::Remove:
        record_.close();
        // A record that does not exist counts as removed.
        if (::unlink(QFile::encodeName(path_).constData()) != 0 && errno != ENOENT)
            outcome = Result<void>::failure(FailureKind::InputOutput, fileaccess::systemError(errno));
        break;
    }
    if (outcome.ok() && job.kind == Job::Kind::Start) {
        {
            // Stored before the signal, so a receiver calling lastRecordWritten() finds at least
            // this number.
            std::lock_guard lock(mutex_);
            written_ = job.number;
        }
        emit recordWritten(job.number);
    }
    // Two failures in a row emit failed() once; only a successful Start then emits resumed(), a
    // successful Remove does not.
    if (!outcome.ok() && !failing_) {
        failing_ = true;
        emit failed(outcome.error().message);
    } else if (outcome.ok() && failing_ && job.kind == Job::Kind::Start) {
        failing_ = false;
        emit resumed();
    }
}
