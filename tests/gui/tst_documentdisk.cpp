// SPDX-License-Identifier: GPL-3.0-or-later
// Documents as they stand on the disk, on the real window: files changed by
// another program since they were loaded, files cut at a NUL byte, files
// beyond the comfortable sizes, and the progress of long loads and saves.
#include "DocumentHelpers.h"
#include "FileHelpers.h"
#include "WindowFixture.h"
#include "platform/BusyProgress.h"
#include "window/TextArea.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace documenthelpers;
using namespace filehelpers;

class TestDocumentDisk : public QObject
{
    Q_OBJECT
private slots:
    void documentsBeyondTheLimits_data();
    void documentsBeyondTheLimits();
    void whatSaveWritesLoadsBack();
    void changedOnDiskAsksBeforeReplacing_data();
    void changedOnDiskAsksBeforeReplacing();
    void nulInALoadedDocument();
    void longLoadsAndSavesShowProgress();
    void largeDocumentRoundTrip();
};

void TestDocumentDisk::documentsBeyondTheLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // "" for a sparse file of 1 GiB starting "abc"
    QTest::addColumn<QString>("holds");     // what the question says the file holds; "" for no question
    QTest::addColumn<MessageAnswer>("answer");

    QByteArray large;
    const QByteArray line = QByteArray(98, 'x') + "\r\n";
    large.reserve((32 << 20) + 100);
    while (large.size() <= (32 << 20))
        large += line;
    const QByteArray longLine = QByteArray("short\r\n") + QByteArray(100001, 'y') + "\r\nend";
    QTest::newRow("more than 32 MB of text, opened anyway") << "big.txt" << large << "32.0 MB of text" << MessageAnswer::Yes;
    QTest::newRow("more than 32 MB of text, not opened") << "big.txt" << large << "32.0 MB of text" << MessageAnswer::No;
    QTest::newRow("a line of 100,001 characters, opened anyway")
        << "long.gtx" << longLine << "a line of 100,001 characters (line 2)" << MessageAnswer::Yes;
    QTest::newRow("a line of 100,001 characters, not opened")
        << "long.gtx" << longLine << "a line of 100,001 characters (line 2)" << MessageAnswer::No;
    QTest::newRow("a line of 100,000 characters loads") << "long.txt" << QByteArray(100000, 'y') << "" << MessageAnswer::No;
    // Its zeros are never read: the text ends at the first.
    QTest::newRow("sparse 1 GiB file: its text loads") << "sparse.txt" << QByteArray() << "" << MessageAnswer::No;
}

void TestDocumentDisk::documentsBeyondTheLimits()
{
    // Beyond the comfortable sizes a document opens after a question whose
    // default button does not open it.
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, holds);
    QFETCH(MessageAnswer, answer);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString previous = fixture(f, QStringLiteral("standard.gtx"));
    load(f, previous);
    const QString text = textOf(f);
    const QString caption = w.windowTitle();

    const QString path = f.path(name);
    QVERIFY(put(path, bytes.isEmpty() ? QByteArray("abc") : bytes));
    if (bytes.isEmpty())
        QVERIFY(QFile::resize(path, qint64(1) << 30));
    if (!holds.isEmpty())
        f.fakes.messages.answers.enqueue(answer);
    const qsizetype shownBefore = f.fakes.messages.shown.size();
    // Once the user has answered Yes, the text goes in under the busy cursor
    // and its progress, as any long load.
    const int delay = BusyProgress::showDelayMs();
    BusyProgress::setShowDelayMs(0);
    int busyAfterTheQuestion = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        const bool asked = f.fakes.messages.shown.size() > shownBefore;
        const bool busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        bool progress = false;
        for (QProgressDialog *dialog : w.findChildren<QProgressDialog *>())
            progress = progress || dialog->isVisible();
        busyAfterTheQuestion += asked && busy && progress;
    });
    watch.start();
    load(f, path);
    watch.stop();
    BusyProgress::setShowDelayMs(delay);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    if (!holds.isEmpty())
        QCOMPARE(busyAfterTheQuestion > 0, answer == MessageAnswer::Yes);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    const QList<ShownMessage> shown = f.fakes.messages.shown.mid(shownBefore);
    if (holds.isEmpty()) {
        // The sparse file's text ends at its first zero byte, which the user
        // is told of.
        QCOMPARE(plainMessages(f), bytes.isEmpty() ? QStringList{u"The file holds a NUL character at byte 3; GLYPHIC shows the text before it."_s} : QStringList{});
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, MessageKind::Question);
        QCOMPARE(shown.first().buttons, MessageButtons::YesNoDefaultNo);
        QCOMPARE(shown.first().text, u"\""_s + path + u"\" holds "_s + holds
                                         + u".\rOpening it will be slow, and GLYPHIC may not respond for a while.\r"
                                           u"Open it anyway ?"_s);
    }
    if (holds.isEmpty() || answer == MessageAnswer::Yes) {
        QCOMPARE(w.document.currentDocumentPath(), path);
        QCOMPARE(textOf(f), bytes.isEmpty() ? u"abc"_s : QString::fromLatin1(bytes).replace(u"\r\n"_s, u"\n"_s));
        QVERIFY(!f.texte().isModified());
    } else {
        QCOMPARE(textOf(f), text);
        QCOMPARE(w.document.currentDocumentPath(), previous);
        QCOMPARE(w.windowTitle(), caption);
    }
}

void TestDocumentDisk::whatSaveWritesLoadsBack()
{
    // A line just under the comfortable length grows past it: saved, it
    // loads back whole (after the question).
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(u"line.txt"_s);
    QVERIFY(put(path, QByteArray(99995, 'a')));
    load(f, path);
    QCOMPARE(w.document.currentDocumentPath(), path);
    f.texte().moveCursor(QTextCursor::End);
    QTest::keyClicks(&f.texte(), u"0123456789"_s);
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path).size(), 100005);

    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    load(f, path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QCOMPARE(textOf(f), QString(99995, u'a') + u"0123456789"_s);
    QVERIFY(plainMessages(f).isEmpty());
}

void TestDocumentDisk::changedOnDiskAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("unchanged: no question") << "none" << MessageAnswer::Yes;
    QTest::newRow("rewritten by another program, No keeps it") << "rewritten" << MessageAnswer::No;
    QTest::newRow("rewritten by another program, Yes replaces it") << "rewritten" << MessageAnswer::Yes;
    QTest::newRow("replaced by another file, No keeps it") << "replaced" << MessageAnswer::No;
    QTest::newRow("deleted, Yes saves it again") << "deleted" << MessageAnswer::Yes;
    QTest::newRow("deleted, No leaves it deleted") << "deleted" << MessageAnswer::No;
}

void TestDocumentDisk::changedOnDiskAsksBeforeReplacing()
{
    QFETCH(QString, change);
    QFETCH(MessageAnswer, answer);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(u"notes.txt"_s);
    QVERIFY(put(path, "loaded"));
    load(f, path);
    f.texte().moveCursor(QTextCursor::End);
    QTest::keyClicks(&f.texte(), u" and typed"_s);

    QByteArray theirs("changed elsewhere");
    if (change == u"rewritten") {
        QVERIFY(put(path, theirs));
    } else if (change == u"replaced") {
        QVERIFY(put(f.path(u"other"_s), theirs));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(f.path(u"other"_s), path));
    } else if (change == u"deleted") {
        QVERIFY(QFile::remove(path));
        theirs = "<unreadable>";
    }
    const qsizetype shownBefore = f.fakes.messages.shown.size();
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // "Save ... ???"
    if (change != u"none")
        f.fakes.messages.answers.enqueue(answer);
    const DocumentFiles::SaveOutcome outcome = f.app->documents().Sauver2Click();
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));

    const QList<ShownMessage> shown = f.fakes.messages.shown.mid(shownBefore);
    QCOMPARE(shown.size(), change == u"none" ? 1 : 2);
    if (change != u"none") {
        QCOMPARE(shown.last().kind, MessageKind::Warning);
        QCOMPARE(shown.last().text,
                 change == u"deleted"
                     ? u"\""_s + path + u"\" was deleted or moved since GLYPHIC loaded or saved it.\rDo you want to save this text under its name again ?"_s
                     : u"\""_s + path + u"\" was changed by another program since GLYPHIC loaded or saved it.\rDo you want to replace it with this text ?"_s);
    }
    if (change == u"none" || answer == MessageAnswer::Yes) {
        QCOMPARE(outcome, DocumentFiles::SaveOutcome::Written);
        QCOMPARE(bytesOf(path), QByteArray("loaded and typed"));
        QVERIFY(!f.texte().isModified());
        // What it wrote is what it knows now: the next save asks only its
        // own question.
        save(f, MessageAnswer::Yes);
        QCOMPARE(f.fakes.messages.shown.size(), shownBefore + shown.size() + 1);
    } else {
        QCOMPARE(outcome, DocumentFiles::SaveOutcome::Failed);
        QCOMPARE(bytesOf(path), theirs);
        QVERIFY(f.texte().isModified());
        QVERIFY(w.Sauver2->isEnabled());
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentDisk::nulInALoadedDocument()
{
    // The text ends before a NUL byte: the user hears of it once, and the
    // file, which holds more, is not replaced by the text unasked.
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(u"cut.txt"_s);
    const QByteArray bytes("before\0after the NUL", 20);
    QVERIFY(put(path, bytes));
    load(f, path);
    QCOMPARE(plainMessages(f),
             QStringList{u"The file holds a NUL character at byte 6; GLYPHIC shows the text before it."_s});
    QCOMPARE(textOf(f), u"before"_s);
    QCOMPARE(w.document.currentDocumentPath(), path);
    f.texte().moveCursor(QTextCursor::End);
    QTest::keyClicks(&f.texte(), u" more"_s);

    // Quit saves to the known path: No at the question keeps the file
    // whole and the window open.
    f.fakes.messages.answers << MessageAnswer::Yes << MessageAnswer::No;
    w.quit->trigger();
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QVERIFY(w.isVisible());
    QCOMPARE(bytesOf(path), bytes);
    QVERIFY(f.texte().isModified());
    const ShownMessage asked = f.fakes.messages.shown.last();
    QCOMPARE(asked.kind, MessageKind::Warning);
    QCOMPARE(asked.text, u"\""_s + path
                             + u"\" holds a NUL character at byte 6, and more after it than GLYPHIC shows: saving the "
                               u"text replaces all of it.\rDo you want to replace it ?"_s);

    // Yes replaces it; the file then holds the text alone, and the next
    // save asks nothing more.
    f.fakes.messages.answers << MessageAnswer::Yes << MessageAnswer::Yes;
    QCOMPARE(f.app->documents().Sauver2Click(), DocumentFiles::SaveOutcome::Written);
    QCOMPARE(bytesOf(path), QByteArray("before more"));
    const qsizetype shown = f.fakes.messages.shown.size();
    save(f, MessageAnswer::Yes);
    QCOMPARE(f.fakes.messages.shown.size(), shown + 1);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentDisk::longLoadsAndSavesShowProgress()
{
    // Loads and saves show a busy cursor; once they take longer than a
    // moment (here at once) a progress dialog shows, and the window keeps
    // being painted: its events run while the text goes in.
    QByteArray body;
    while (body.size() < (3 << 20))
        body += "a line of text to load in pieces\r\n";
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(QStringLiteral("large.txt"));
    QVERIFY(put(path, body));

    const int delay = BusyProgress::showDelayMs();
    BusyProgress::setShowDelayMs(0);
    int ticks = 0;
    int busyTicks = 0;
    int progressShown = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        ++ticks;
        if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
            ++busyTicks;
        for (QProgressDialog *dialog : w.findChildren<QProgressDialog *>())
            progressShown += dialog->isVisible();
    });
    watch.start();
    load(f, path);
    const int loadTicks = busyTicks;
    const int loadProgress = progressShown;
    QCOMPARE(w.document.currentDocumentPath(), path);
    QCOMPARE(f.texte().document()->blockCount(), int(body.count("\r\n")) + 1);
    QVERIFY(!f.texte().isModified());
    // The text went in as a whole: one step of undo takes nothing back.
    QVERIFY(!f.texte().document()->isUndoAvailable());

    save(f, MessageAnswer::Yes);
    watch.stop();
    BusyProgress::setShowDelayMs(delay);
    QCOMPARE(bytesOf(path), body);
    QVERIFY2(loadTicks >= 3, qPrintable(QString::number(loadTicks)));
    QVERIFY(loadProgress >= 3);
    QVERIFY2(busyTicks > loadTicks, "the save showed no busy cursor");
    QVERIFY(progressShown > loadProgress);
    // All over once done.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(w.findChildren<QProgressDialog *>().isEmpty());
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentDisk::largeDocumentRoundTrip()
{
    // Several megabytes over many lines, every Windows-1252 character used.
    QByteArray body;
    for (int line = 0; body.size() < (3 << 20); ++line) {
        for (int i = 0; i < 60 + line % 50; ++i) {
            const int code = 32 + (line * 7 + i) % 224;
            body += char(code == 127 ? '~' : code);
        }
        body += "\r\n";
    }
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = f.path(QStringLiteral("large.gtx"));
    const QByteArray bytes = "[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=11\r\nAlignement=0\r\n[TXT]\r\n" + body;
    QVERIFY(put(path, bytes));
    load(f, path);
    QCOMPARE(f.texte().document()->blockCount(), int(body.count("\r\n")) + 1);
    QCOMPARE(f.texte().font().pointSize(), 11);
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), bytes);
}

QTEST_MAIN(TestDocumentDisk)
#include "tst_documentdisk.moc"
