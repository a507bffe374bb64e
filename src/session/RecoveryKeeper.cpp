// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryKeeper.h"

#include "core/CommandLine.h"
#include "core/FileAccess.h"
#include "core/FileKind.h"
#include "core/JournalWriter.h"
#include "core/ProfileFile.h"
#include "core/StateFile.h"
#include "document/DocumentFiles.h"
#include "input/KeyboardLayouts.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "window/SharedState.h"
#include "window/TextArea.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Opens (making it, the owner's alone) and locks the lock file at `path`
// without waiting; -1 when another running program holds it, or it cannot
// be made.
int takeLock(const QString &path)
{
    const int fd = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    ::fchmod(fd, 0600);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The entries of a record are worth a fresh snapshot once they outweigh it.
constexpr qint64 kLeastCompaction = 512 * 1024;

} // namespace

RecoveryKeeper::RecoveryKeeper(const RecoveryView &view, DocumentState &documentState, KeyboardState &keyboardState,
                               DocumentFiles &documentFiles, KeyboardLayouts &keyboardLayouts, QObject *parent)
    : QObject(parent)
    , v(view)
    , document(documentState)
    , keyboard(keyboardState)
    , documents(documentFiles)
    , layouts(keyboardLayouts)
    , folder_(folderOf(view.stateDir))
{
    id_ = u"%1-%2"_s.arg(::getpid()).arg(qulonglong(QRandomGenerator::global()->generate()), 8, 16, QLatin1Char('0'));
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietTime);
    longest_.setSingleShot(true);
    longest_.setInterval(kLongestWait);
    retry_.setInterval(kRetryTime);
    connect(&quiet_, &QTimer::timeout, this, [this] { flush(); });
    connect(&longest_, &QTimer::timeout, this, [this] { flush(); });
    connect(&retry_, &QTimer::timeout, this, [this] {
        needsStart_ = true;
        flush();
    });
}

RecoveryKeeper::~RecoveryKeeper()
{
    if (started_ && !stopped_)
        keepForNextStart();
    writer_.reset();
    for (LeftBehind &record : replaced_)
        release(record);
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

QString RecoveryKeeper::folderOf(const QString &stateDir)
{
    return QDir(stateDir).filePath(u"recovery"_s);
}

bool RecoveryKeeper::keepingAllowed(const QString &stateDir)
{
    const std::optional<QString> keep =
        ProfileFile::load(QDir(stateDir).filePath(QLatin1String(statefile::kFileName))).value(u"Recovery", u"Keep");
    if (!keep)
        return true;
    const QString value = keep->trimmed().toLower();
    return value != u"false" && value != u"0" && value != u"no" && value != u"off";
}

QString RecoveryKeeper::recordPath() const
{
    return QDir(folder_).filePath(id_ + QLatin1String(recoveryjournal::kRecordSuffix));
}

void RecoveryKeeper::start()
{
    if (started_ || v.stateDir.isEmpty() || !keepingAllowed(v.stateDir))
        return;
    started_ = true;
    // The lock first, so no other program ever takes this one's record for
    // one left behind.
    takeOwnLock();
    writer_ = std::make_unique<JournalWriter>(recordPath());
    connect(writer_.get(), &JournalWriter::failed, this, &RecoveryKeeper::showFailure);
    connect(writer_.get(), &JournalWriter::resumed, this, &RecoveryKeeper::showResumed);
    connect(writer_.get(), &JournalWriter::recordWritten, this, [this](quint64 number) {
        if (number > replacedAfter_)
            dropReplaced();
    });

    QTextDocument *text = v.texte.document();
    connect(text, &QTextDocument::contentsChange, this, &RecoveryKeeper::noteEdit);
    connect(&document, &DocumentState::textModifiedChanged, this, [this](bool modified) {
        // Saved (or a new text begun): the record no longer holds anything
        // that is not on the disk, once the save's own sync is done.
        if (!modified)
            noteTextChange();
    });
    connect(&document, &DocumentState::currentDocumentChanged, this, [this] {
        needsStart_ = true;
        scheduleFlush();
    });
    connect(&document, &DocumentState::encodingChanged, this, [this] {
        needsStart_ = true;
        scheduleFlush();
    });
    // A formatted document's font, size and direction are in its record's
    // snapshot: a change of them starts a fresh one.
    connect(&document, &DocumentState::formatEdited, this, [this] {
        if (!filekind::isFormattedDocument(document.currentDocumentPath()))
            return;
        needsStart_ = true;
        scheduleFlush();
    });
    connect(&keyboard, &KeyboardState::keyboardModifiedChanged, this, [this] { noteLayoutChange(); });
    connect(&keyboard, &KeyboardState::currentKeyboardPathChanged, this, [this] {
        needsStart_ = true;
        scheduleFlush();
    });
    // A text changed before the journal started (the command line's
    // document cannot be, but a test's can) is written at once.
    if (unsavedText() || keyboard.keyboardModified())
        noteTextChange();
}

bool RecoveryKeeper::unsavedText() const
{
    return document.textModified() && !v.texte.document()->isEmpty();
}

void RecoveryKeeper::noteTextChange()
{
    textDirty_ = true;
    scheduleFlush();
}

void RecoveryKeeper::noteEdit(int position, int removed, int added)
{
    if (removed == 0 && added == 0)
        return;
    if (started_ && !stopped_ && !restoring_ && hasRecord_ && !needsStart_) {
        // The document counts the separator after its last line, which its
        // text does not hold, in a change that reaches its end.
        const qint64 excess = qint64(position) + removed - length_;
        if (excess > 0) {
            removed -= int(excess);
            added -= int(excess);
        }
        const qint64 plainLength = qint64(v.texte.document()->characterCount()) - 1;
        if (removed < 0 || added < 0 || added > kLargestEntry || length_ - removed + added != plainLength) {
            // A large change (a paste, a change of format over the whole
            // text) or one that does not add up: the next write is a whole
            // record, made on the writing thread.
            needsStart_ = true;
            pending_.clear();
        } else {
            QTextCursor cursor(v.texte.document());
            cursor.setPosition(position);
            cursor.setPosition(position + added, QTextCursor::KeepAnchor);
            // Lines as the text holds them.
            const QString inserted = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
            pending_.append(recoveryjournal::encodeEdit(position, removed, inserted, now()));
            length_ = plainLength;
        }
    }
    noteTextChange();
}

void RecoveryKeeper::noteLayoutChange()
{
    layoutDirty_ = true;
    scheduleFlush();
}

void RecoveryKeeper::scheduleFlush()
{
    if (!started_ || stopped_ || restoring_)
        return;
    quiet_.start();
    if (!longest_.isActive())
        longest_.start();
}

void RecoveryKeeper::flush(bool wait)
{
    if (!started_ || stopped_ || restoring_ || !writer_)
        return;
    quiet_.stop();
    longest_.stop();
    const bool textChanged = unsavedText();
    const bool layoutChanged = keyboard.keyboardModified();
    if (!textChanged && !layoutChanged) {
        // Nothing unsaved: the saves' own syncs are done, or the user began
        // a new, empty text.
        if (hasRecord_)
            removeOwnRecord();
        dropReplaced();
        textDirty_ = layoutDirty_ = false;
    } else {
        const qint64 weight = qMax(kLeastCompaction, length_ * 2);
        if (!hasRecord_ || needsStart_ || appended_ > weight) {
            startRecord(v.texte.snapshot(), textChanged, layoutChanged);
        } else {
            const qint64 time = now();
            for (QByteArray &entry : pending_) {
                appended_ += entry.size();
                writer_->appendEntry(std::move(entry));
            }
            pending_.clear();
            if (textChanged != recordTextChanged_) {
                writer_->appendEntry(recoveryjournal::encodeTextChanged(textChanged, time));
                recordTextChanged_ = textChanged;
            }
            if (layoutDirty_ || layoutChanged != recordLayoutChanged_) {
                QByteArray entry = recoveryjournal::encodeLayout(layoutChanged, layouts.keyCaptions(), time);
                appended_ += entry.size();
                writer_->appendEntry(std::move(entry));
                recordLayoutChanged_ = layoutChanged;
            }
            textDirty_ = layoutDirty_ = false;
        }
    }
    if (wait)
        writer_->waitUntilWritten();
}

bool RecoveryKeeper::takeOwnLock()
{
    if (lockFd_ >= 0)
        return true;
    const Result<void> made = fileaccess::makePrivateFolder(folder_);
    if (made.ok())
        lockFd_ = takeLock(QDir(folder_).filePath(id_ + QLatin1String(recoveryjournal::kLockSuffix)));
    return lockFd_ >= 0;
}

void RecoveryKeeper::startRecord(const TextSnapshot &text, bool textChanged, bool layoutChanged)
{
    // Without its lock, a record would look left behind to another
    // program: none is written until the lock can be taken.
    if (!takeOwnLock()) {
        const int error = errno;
        lockFailing_ = true;
        showFailure(QString::fromLocal8Bit(std::strerror(error)));
        hasRecord_ = false;
        needsStart_ = true;
        return;
    }
    // The writer tells again if the record itself fails.
    if (lockFailing_) {
        lockFailing_ = false;
        showResumed();
    }
    recoveryjournal::Header header;
    header.documentPath = document.currentDocumentPath();
    header.formatted = !header.documentPath.isEmpty() && filekind::isFormattedDocument(header.documentPath);
    header.encoding = document.encoding();
    header.stamp = document.documentStamp;
    header.layoutPath = keyboard.currentKeyboardPath();
    header.time = now();
    header.paragraphSeparators = document.documentParagraphSeparators;
    recoveryjournal::State state;
    state.textChanged = textChanged;
    state.layoutChanged = layoutChanged;
    if (layoutChanged)
        state.layoutKeys = layouts.keyCaptions();
    if (header.formatted)
        state.documentHeader = documents.documentHeader();
    state.time = header.time;
    // The text is joined into one on the writing thread.
    writer_->startRecord(header, state, [text] { return text.toString(); });
    length_ = text.length();
    pending_.clear();
    hasRecord_ = true;
    needsStart_ = false;
    textDirty_ = layoutDirty_ = false;
    recordTextChanged_ = textChanged;
    recordLayoutChanged_ = layoutChanged;
    appended_ = 0;
}

void RecoveryKeeper::removeOwnRecord()
{
    writer_->removeRecord();
    hasRecord_ = false;
    pending_.clear();
    appended_ = 0;
}

void RecoveryKeeper::closedWithAnswers()
{
    if (!started_ || stopped_)
        return;
    quiet_.stop();
    longest_.stop();
    retry_.stop();
    removeOwnRecord();
    writer_->waitUntilWritten();
    dropReplaced();
    stopped_ = true;
    if (lockFd_ >= 0) {
        // The record goes before its lock: a record is never found
        // without a lock that another program could mistake.
        ::unlink(encoded(QDir(folder_).filePath(id_ + QLatin1String(recoveryjournal::kLockSuffix))).constData());
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

void RecoveryKeeper::keepForNextStart()
{
    if (!started_ || stopped_)
        return;
    flush(true);
    stopped_ = true;
}

void RecoveryKeeper::showFailure(const QString &reason)
{
    needsStart_ = true;
    if (!failing_) {
        failing_ = true;
        v.indicator.setText(tr("Unsaved work is not protected"));
        v.indicator.setToolTip(tr("GLYPHIC cannot write its recovery journal in %1: %2\rTyping goes on; "
                                  "save your work. GLYPHIC tries again by itself.")
                                   .arg(QDir::toNativeSeparators(folder_), reason)
                                   .replace(u'\r', u'\n'));
        v.indicator.setAccessibleName(v.indicator.text());
        v.indicator.show();
    }
    if (!stopped_)
        retry_.start();
}

void RecoveryKeeper::showResumed()
{
    failing_ = false;
    retry_.stop();
    v.indicator.hide();
    v.indicator.clear();
}

void RecoveryKeeper::offerLeftBehind()
{
    if (!started_ || stopped_)
        return;
    if (!v.handedOver.isEmpty()) {
        restoreHandedOver();
        return;
    }
    const QDir folder(folder_);
    const QString recordSuffix = QLatin1String(recoveryjournal::kRecordSuffix);
    const QString lockSuffix = QLatin1String(recoveryjournal::kLockSuffix);
    QList<LeftBehind> offered;
    QStringList unreadable;
    const QStringList records = folder.entryList({u"*"_s + recordSuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QString &name : records) {
        LeftBehind record;
        record.id = name.chopped(recordSuffix.size());
        if (record.id == id_)
            continue;
        // A running program holds its lock: its record is not left behind.
        record.lockFd = takeLock(folder.filePath(record.id + lockSuffix));
        if (record.lockFd < 0)
            continue;
        if (examine(record, &unreadable))
            offered.append(record);
    }
    // The temporary files of replacements that a kill stopped, and locks
    // without records, of programs no longer running.
    for (const QString &name : folder.entryList(QDir::Files)) {
        const qsizetype infix = name.indexOf(QLatin1String(recoveryjournal::kTemporaryInfix));
        const QString id = infix > 0 ? name.left(infix).chopped(recordSuffix.size())
                           : name.endsWith(lockSuffix) ? name.chopped(lockSuffix.size())
                                                       : QString();
        if (id.isEmpty() || id == id_ || QFileInfo::exists(folder.filePath(id + recordSuffix)))
            continue;
        const int fd = takeLock(folder.filePath(id + lockSuffix));
        if (fd < 0)
            continue;
        ::unlink(encoded(folder.filePath(name)).constData());
        ::unlink(encoded(folder.filePath(id + lockSuffix)).constData());
        ::close(fd);
    }
    // Told once: the record is no longer one the next start finds.
    if (!unreadable.isEmpty()) {
        for (QString &path : unreadable)
            path = QDir::toNativeSeparators(path);
        v.messages.notify(tr("GLYPHIC found work left by an earlier run that it cannot read: the record is damaged, "
                             "or was written by another version of GLYPHIC. It is kept, unchanged, in:")
                          + u'\r' + unreadable.join(u'\r'));
    }
    if (offered.isEmpty())
        return;

    qint64 last = 0;
    QStringList lines;
    for (const LeftBehind &record : std::as_const(offered)) {
        last = qMax(last, record.reading.state.time);
        lines.append(describe(record, offered.size() > 1));
    }
    const QString when = QLocale().toString(QDateTime::fromMSecsSinceEpoch(last), QLocale::ShortFormat);
    QString question = tr("GLYPHIC did not close properly on %1. Restore the text that was not saved?").arg(when);
    question += u'\r' + lines.join(u'\r');
    if (offered.size() > 1)
        question += u'\r' + tr("Yes opens each in a window of its own, the first in this one.");
    const MessageAnswer answer = v.messages.ask(MessageKind::Question, question, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) {
        takeOver(offered.first());
        // Each of the others goes to a new instance with its lock still
        // held: the new one shares the lock before this one lets go of it.
        // One that cannot be started leaves its record for the next start.
        for (qsizetype i = 1; i < offered.size(); ++i) {
            v.shell.startInstance({handOverArgument(offered[i].id, offered[i].lockFd, int(i))}, offered[i].lockFd);
            release(offered[i]);
        }
    } else {
        for (LeftBehind &record : offered)
            discard(record);
    }
}

bool RecoveryKeeper::examine(LeftBehind &record, QStringList *unreadable)
{
    const QDir folder(folder_);
    const fileaccess::ReadResult read =
        fileaccess::readAll(folder.filePath(record.id + QLatin1String(recoveryjournal::kRecordSuffix)));
    if (!read.ok()) {
        release(record);
        return false;
    }
    record.reading = recoveryjournal::read(read.value().bytes);
    const recoveryjournal::Reading &r = record.reading;
    if (r.status == recoveryjournal::Status::Empty) {
        discard(record);
        return false;
    }
    // A record of another version, or one whose start is damaged, holds
    // nothing this program can restore. It may still be the only copy of
    // the work: it is set aside under a name no start takes for a record,
    // and the user is told where, once.
    if (!r.usable()) {
        const QString from = folder.filePath(record.id + QLatin1String(recoveryjournal::kRecordSuffix));
        const QString to = folder.filePath(record.id + QLatin1String(recoveryjournal::kUnreadableSuffix));
        if (unreadable && !QFileInfo::exists(to) && ::rename(encoded(from).constData(), encoded(to).constData()) == 0)
            unreadable->append(to);
        release(record);
        return false;
    }
    record.layout = r.state.layoutChanged;
    record.text = r.state.textChanged && !r.state.text.isEmpty();
    // The text the file holds now is no unsaved work.
    if (record.text && !r.header.documentPath.isEmpty() && documents.textOnDisk(r.header.documentPath) == r.state.text)
        record.text = false;
    if (!record.text && !record.layout) {
        discard(record);
        return false;
    }
    return true;
}

QString RecoveryKeeper::handOverArgument(const QString &id, int lockFd, int place)
{
    return u"--%1=%2:%3:%4"_s.arg(QLatin1String(CommandLine::kRestoreRecordOption), id).arg(lockFd).arg(place);
}

bool RecoveryKeeper::readHandOver(const QString &value, QString &id, int &lockFd, int &place)
{
    const QStringList parts = value.split(u':');
    if (parts.size() != 3)
        return false;
    id = parts[0];
    bool number = false, placeNumber = false;
    lockFd = parts[1].toInt(&number);
    place = parts[2].toInt(&placeNumber);
    // An id names a file in the recovery folder and nothing beyond it.
    static const QRegularExpression plainId(u"^[0-9]+-[0-9a-f]+$"_s);
    return number && placeNumber && lockFd > 2 && place >= 0 && plainId.match(id).hasMatch();
}

void RecoveryKeeper::restoreHandedOver()
{
    LeftBehind record;
    int fd = -1, place = 0;
    if (!readHandOver(v.handedOver, record.id, fd, place))
        return;
    // The descriptor must be the open lock file of that record, still
    // locked through it: the one the instance that started this one held.
    struct stat held {};
    struct stat lockFile {};
    const QString lockPath = QDir(folder_).filePath(record.id + QLatin1String(recoveryjournal::kLockSuffix));
    if (::fstat(fd, &held) != 0 || ::stat(encoded(lockPath).constData(), &lockFile) != 0
        || held.st_dev != lockFile.st_dev || held.st_ino != lockFile.st_ino || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    record.lockFd = fd;
    if (!examine(record))
        return;
    takeOver(record);
    cascade(place);
}

void RecoveryKeeper::cascade(int place)
{
    // Every window of one question starts from the same remembered place;
    // each comes a step lower and to the right, so that none hides another,
    // as long as it stays on the screen.
    QWidget *window = v.texte.window();
    const QScreen *screen = window->screen();
    if (place <= 0 || !screen)
        return;
    const int step = 2 * window->fontMetrics().height();
    const QRect moved = window->frameGeometry().translated(step * place, step * place);
    if (screen->availableGeometry().contains(moved))
        window->move(window->pos() + QPoint(step * place, step * place));
}

void RecoveryKeeper::takeOver(LeftBehind &record)
{
    // Any record started from now on holds the restored work.
    const quint64 before = writer_->recordsStarted();
    restore(record);
    flush(true);
    replacedAfter_ = before;
    replaced_.append(record);
    record.lockFd = -1;
    if (writer_->lastRecordWritten() > before)
        dropReplaced();
}

void RecoveryKeeper::dropReplaced()
{
    for (LeftBehind &record : replaced_)
        discard(record);
    replaced_.clear();
}

QString RecoveryKeeper::describe(const LeftBehind &record, bool withTime) const
{
    const recoveryjournal::Reading &r = record.reading;
    QStringList parts;
    if (record.text) {
        const QString name =
            r.header.documentPath.isEmpty() ? tr("New text") : QDir::toNativeSeparators(r.header.documentPath);
        const qsizetype size = r.state.text.size();
        parts.append(size == 1 ? tr("%1, 1 character").arg(name)
                               : tr("%1, %2 characters").arg(name, QLocale().toString(qint64(size))));
    }
    if (record.layout) {
        parts.append(r.header.layoutPath.isEmpty()
                         ? tr("a changed keyboard layout")
                         : tr("the changed keyboard layout %1").arg(QDir::toNativeSeparators(r.header.layoutPath)));
    }
    QString line = parts.join(u"; "_s);
    if (withTime)
        line = tr("%1, last changed on %2")
                   .arg(line, QLocale().toString(QDateTime::fromMSecsSinceEpoch(r.state.time), QLocale::ShortFormat));
    if (r.status == recoveryjournal::Status::DamagedTail)
        line += u' ' + tr("(the last changes were damaged on the disk and are left out)");
    return line;
}

void RecoveryKeeper::restore(const LeftBehind &record)
{
    const recoveryjournal::Reading &r = record.reading;
    restoring_ = true;
    if (record.text)
        documents.restoreKeptText(
            {r.state.text, r.header.documentPath, r.header.encoding, r.header.stamp, r.state.documentHeader,
             r.header.paragraphSeparators});
    if (record.layout)
        layouts.restoreKeyCaptions(r.state.layoutKeys, r.header.layoutPath);
    restoring_ = false;
    needsStart_ = true;
    textDirty_ = true;
}

void RecoveryKeeper::discard(LeftBehind &record)
{
    const QDir folder(folder_);
    ::unlink(encoded(folder.filePath(record.id + QLatin1String(recoveryjournal::kRecordSuffix))).constData());
    ::unlink(encoded(folder.filePath(record.id + QLatin1String(recoveryjournal::kLockSuffix))).constData());
    release(record);
}

void RecoveryKeeper::release(LeftBehind &record)
{
    if (record.lockFd >= 0)
        ::close(record.lockFd);
    record.lockFd = -1;
}
