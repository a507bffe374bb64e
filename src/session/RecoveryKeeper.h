// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecoveryJournal.h"
#include "window/TextMirror.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class DocumentFiles;
class DocumentState;
class JournalWriter;
class KeyboardLayouts;
class KeyboardState;
class MessageService;
class QLabel;
class Shell;
class TextArea;

// What the recovery journal watches and restores into.
struct RecoveryView {
    TextArea &texte;
    // Shown in the menu bar while the journal cannot be written.
    QLabel &indicator;
    MessageService &messages;
    // The folder of what the program remembers for itself.
    const QString &stateDir;
    // Starts the instances that open further records in windows of their own.
    Shell &shell;
    // A record that the instance which started this one handed over
    // ("<id>:<descriptor>:<place>"), empty when none.
    const QString &handedOver;
};

// Keeps the unsaved text and keyboard layout in a record of the recovery
// journal while the program runs, so that a kill, a crash, the end of the
// session or a power cut loses no more than the last moment of typing;
// and, at the next start, offers what an earlier run left behind.
//
// Each running program holds a lock on its own record for its whole life:
// a record counts as left behind only when its lock can be taken, so one
// program never offers, reads into its window or deletes another's that is
// still running.
//
// Edits reach the disk, off the interface thread, within kQuietTime of the
// last change and at least every kLongestWait while typing goes on. A key
// click itself only notes that the text changed.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kQuietTime = 250;   // ms after the last change
    static constexpr int kLongestWait = 1000; // ms after the first change not yet written
    static constexpr int kRetryTime = 2000;   // ms between tries while the journal cannot be written
    // An edit inserting more characters than this is kept by a whole record.
    static constexpr int kLargestEntry = 64 * 1024;

    RecoveryKeeper(const RecoveryView &view, DocumentState &document, KeyboardState &keyboard,
                   DocumentFiles &documents, KeyboardLayouts &layouts, QObject *parent = nullptr);
    // Writes what is not yet on the disk and keeps the record, unless the
    // window closed with the questions answered.
    ~RecoveryKeeper() override;

    // The recovery folder under the state folder.
    static QString folderOf(const QString &stateDir);
    // Whether the user lets the program keep a journal: "Keep" in the
    // "[Recovery]" section of the state file, on unless "false" or "0".
    static bool keepingAllowed(const QString &stateDir);

    // Once the window has drawn its first frame: takes this program's lock
    // and starts following the text and the layout. Nothing is read or
    // written before.
    void start();
    // Then: one question over the window about the records earlier runs
    // left behind that hold work not saved anywhere. Yes restores the first
    // here and opens each of the others in a window of its own: another
    // instance of the program, handed the record with its lock held, so
    // that no moment comes when a third instance could take it too.
    // An instance that was handed a record restores that one instead, and
    // offers nothing: the one that started it offered the rest.
    void offerLeftBehind();
    // The argument that hands the record `id`, whose lock is held by the
    // open descriptor `lockFd`, to a new instance; and its reading there.
    // "<id>:<descriptor>:<place>", place counting the windows opened for
    // one question from 1, so that each comes a step below the one before.
    static QString handOverArgument(const QString &id, int lockFd, int place);
    static bool readHandOver(const QString &value, QString &id, int &lockFd, int &place);

    // A layout key got a new caption.
    void noteLayoutChange();
    // The window closed after the user answered its questions: the work is
    // saved, or the user chose to drop it.
    void closedWithAnswers();
    // The program ends without asking (a signal, the session's end): the
    // record is written, synced and kept for the next start.
    void keepForNextStart();
    // Writes now what changed; waits until it is on the disk when `wait`.
    void flush(bool wait = false);

    QString recordPath() const;
    // For tests of a failing disk.
    JournalWriter *writer() const { return writer_.get(); }

private:
    struct LeftBehind {
        QString id;
        int lockFd = -1;
        recoveryjournal::Reading reading;
        bool text = false;   // holds unsaved text
        bool layout = false; // holds a changed layout
    };
    // The document's own report of an edit: what it replaced, taken at
    // once as an entry (a key click reads the few characters it inserted).
    void noteEdit(int position, int removed, int added);
    void noteTextChange();
    void scheduleFlush();
    // Takes this program's lock when it does not hold it yet (the folder
    // could not be made at the start); false when it still cannot.
    bool takeOwnLock();
    void startRecord(const TextSnapshot &text, bool textChanged, bool layoutChanged);
    void removeOwnRecord();
    void showFailure(const QString &reason);
    void showResumed();
    bool unsavedText() const;
    // Reads a record whose lock is held: true when it holds work to offer;
    // otherwise it is gone (nothing unsaved in it), set aside as unreadable
    // (its new path added to `unreadable`), or released.
    bool examine(LeftBehind &record, QStringList *unreadable = nullptr);
    void restoreHandedOver();
    void cascade(int place);
    QString describe(const LeftBehind &record, bool withTime) const;
    void restore(const LeftBehind &record);
    // Restores `record` into this window; it goes once this program's own
    // record of it is on the disk, and until then its lock is kept, so
    // that no other program offers it meanwhile: the only copy on the disk
    // is never removed first.
    void takeOver(LeftBehind &record);
    void dropReplaced();
    void discard(LeftBehind &record);
    void release(LeftBehind &record);

    RecoveryView v;
    DocumentState &document;
    KeyboardState &keyboard;
    DocumentFiles &documents;
    KeyboardLayouts &layouts;

    QString folder_;
    QString id_;
    int lockFd_ = -1;
    std::unique_ptr<JournalWriter> writer_;
    QTimer quiet_;
    QTimer longest_;
    QTimer retry_;

    bool started_ = false;
    bool stopped_ = false;
    bool restoring_ = false;
    bool hasRecord_ = false;  // a record of this program is on disk (or on its way)
    bool needsStart_ = false; // the next write is a whole record
    bool textDirty_ = false;
    bool layoutDirty_ = false;
    bool failing_ = false;
    bool lockFailing_ = false; // the folder could not be written for the lock
    bool recordTextChanged_ = false;
    bool recordLayoutChanged_ = false;
    qint64 length_ = 0;        // of the text as the record and the pending entries make it
    QList<QByteArray> pending_; // entries not yet handed to the writer
    // Records restored here, to remove once a record started after
    // `replacedAfter_` is on the disk.
    QList<LeftBehind> replaced_;
    quint64 replacedAfter_ = 0;
    qint64 appended_ = 0;      // bytes of entries since the record was started
};
