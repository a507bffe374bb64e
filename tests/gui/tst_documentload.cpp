// SPDX-License-Identifier: GPL-3.0-or-later
// "Load..." on the real window: formatted documents with their header and
// plain text files, the document named on the command line, files dropped
// on the window, and every failure a load can meet.
#include "DocumentHelpers.h"
#include "FileHelpers.h"
#include "WindowFixture.h"
#include "core/FileAccess.h"
#include "window/FontNames.h"
#include "window/TextArea.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using namespace documenthelpers;
using namespace filehelpers;

// Drags `data` over `target` and drops it there, as the window system
// delivers a drag from another program: to the widget under the pointer,
// which passes on what it does not take. Returns whether the drop was
// taken.
bool dropOn(QWidget *target, QMimeData &data)
{
    // The same point, the middle of the target, serves all three events, in the target's own
    // coordinates. QApplication offers the enter event to the target and then to its parents until
    // one takes it, and hands the later events of the drag to that taker.
    const QPoint at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // Both answers count: a drag refused on entering or on moving ends with a leave event and no
    // drop. The leave closes the drag inside Qt, so the next call starts with no widget still
    // holding an earlier one.
    if (!enter.isAccepted() || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return false;
    }
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// What a file manager offers for a file: its address, and its path as text.
void offerFile(QMimeData &data, const QString &path)
{
    // Both forms travel together so that a text widget could insert the path as words.
    // droppedFile() relies on this when it checks that the path did not end up in the text.
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
}

// A disk that fails with an I/O error after the first 64 KiB of a read.
ssize_t failingRead(int fd, void *buffer, size_t count)
{
    // The descriptor's own offset tells how much was read so far, so no counter has to be kept or
    // reset between files.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at >= 64 * 1024) {
        errno = EIO;
        return -1;
    }
    // The count is cut so that one read cannot cross the limit: at offset 0 a request for 1 MiB
    // gets at most 65536 bytes, and the next call, at offset 65536, fails. The check above keeps
    // the subtraction positive, which matters because the result is turned into an unsigned size.
    return ::read(fd, buffer, std::min<size_t>(count, size_t(64 * 1024 - at)));
}

} // namespace

// Qt Test runs each private slot as a test of its own, once per row where a slot of the same name
// ending in _data exists. Each test that needs a window builds its own WindowFixture, so no text,
// path or queued answer passes from one row to the next. Answers to dialogs and questions are
// queued before the action that asks for them.
class TestDocumentLoad : public QObject
{
    Q_OBJECT
private slots:
    void loads_data();
    void loads();
    void keyboardLayoutNameIsNotOffered();
    void openDialogStartsInTheDocumentsFolder();
    void commandLineDocument_data();
    void commandLineDocument();
    void readFailures_data();
    void readFailures();
    void loadOverAChangedText_data();
    void loadOverAChangedText();
    void undoAfterLoadingRestoresTheText();
    void loadKeepsTheUndoCopy_data();
    void loadKeepsTheUndoCopy();
    void droppedFile_data();
    void droppedFile();
    void dropsThatAreNoFile();
    void fontNameResolves_data();
    void fontNameResolves();
};

void TestDocumentLoad::loads_data()
{
    // The values of each row below are streamed in the order of these columns and with exactly
    // these types; loads() then fetches them by column name. A new column therefore needs a value
    // in every row.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("startDirection");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font"); // "" keeps the font in use; "*" the list's first entry
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<QStringList>("messages");
    // True when the load applied header lines, even if they stay in the text. loads() sets the
    // keyboard's modified flag beforehand and expects it cleared in just these rows.
    QTest::addColumn<bool>("headerRead");

    QTest::newRow("standard document")
        << "standard.gtx" << 0 << QStringLiteral("First line\nSecond line: \u00E9 \u20AC \u0153\u00A0\u00AB\u00BB\n\nLast line")
        << "DejaVu Serif" << "14" << 14 << 1 << true << QStringList() << true;
    // Counting the lines that contain Police=, TaillePol=, Alignement= or [TXT] gives five here,
    // because the body mentions one of them. The two rows that keep their header and still apply
    // it have four. So the whole file is text, and font, size and direction stay as they were.
    QTest::newRow("header count 5: nothing applied")
        << "header_count5.gtx" << 0
        << "[VANTIS]\nPolice=DejaVu Serif\nTaillePol=20\nAlignement=1\n[TXT]\nThis text mentions Police= on a line."
        << "" << "12" << 12 << 0 << false << QStringList() << false;
    // The settings are applied although the first line is not [VANTIS], but the header lines are
    // then not taken off: the text still starts with "Title".
    QTest::newRow("another first line: applied, header kept")
        << "other_first_line.gtx" << 0 << "Title\nPolice=DejaVu Serif\nTaillePol=20\nAlignement=1\n[TXT]\nBody"
        << "DejaVu Serif" << "20" << 20 << 1 << true << QStringList() << true;
    // A font that cannot be matched does not stop the load: the list's first entry is chosen, the
    // user gets one message, and the rest of the header still counts.
    QTest::newRow("font name A=B is not installed")
        << "value_with_equals.gtx" << 0 << "Body" << "*" << "12" << 12 << 0 << false << QStringList{kFontMissing}
        << true;
    QTest::newRow("TaillePol=100") << "taillepol_100.gtx" << 0 << "Big" << "DejaVu Sans" << "100" << 100 << 0 << false
                                   << QStringList() << true;
    // This row and the next two give sizes that are not used: no number, zero, and one far too
    // large. Each ends at 12 points without a message, while 100 in the row above is taken as it
    // stands.
    QTest::newRow("TaillePol=abc") << "taillepol_abc.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << 0 << false
                                   << QStringList() << true;
    QTest::newRow("TaillePol=0") << "taillepol_0.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << 0 << false
                                 << QStringList() << true;
    QTest::newRow("TaillePol=99999999") << "taillepol_huge.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << 0
                                        << false << QStringList() << true;
    // A value above the known choices ends as index 1, right to left, and not as an error.
    QTest::newRow("Alignement=5") << "alignement_5.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << 1 << true
                                  << QStringList() << true;
    // A negative value leaves the list with no choice, index -1, and the text keeps the alignment
    // it had. The two rows differ only in the starting direction: from 1 the text stays right
    // aligned, from 0 it stays left aligned.
    QTest::newRow("Alignement=-3 after right to left")
        << "alignement_-3.gtx" << 1 << "Body" << "DejaVu Sans" << "12" << 12 << -1 << true << QStringList() << true;
    QTest::newRow("Alignement=-3 after left to right")
        << "alignement_-3.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << -1 << false << QStringList() << true;
    QTest::newRow("font name in other case") << "police_other_case.gtx" << 0 << "Body" << "DejaVu Serif" << "12" << 12
                                             << 0 << false << QStringList() << true;
    // The replacement is silent: a font with the same metrics counts as a match, so no message is
    // expected. The Verdana row below shows the other side, where the first entry is used and the
    // message appears.
    QTest::newRow("Arial: its metric twin") << "police_arial.gtx" << 0 << "Body" << "Liberation Sans" << "12" << 12
                                            << 0 << false << QStringList() << true;
    QTest::newRow("Times New Roman: its metric twin") << "police_times.gtx" << 0 << "Body" << "Liberation Serif"
                                                      << "12" << 12 << 0 << false << QStringList() << true;
    QTest::newRow("Verdana: a look-alike is no match") << "police_verdana.gtx" << 0 << "Body" << "*" << "12" << 12
                                                       << 0 << false << QStringList{kFontMissing} << true;
    // It starts from direction 1 and expects 0, which shows that the header is applied even when
    // no text follows it.
    QTest::newRow("empty text") << "empty_text.gtx" << 1 << "" << "DejaVu Sans" << "12" << 12 << 0 << false
                                << QStringList() << true;
    // Police= occurs twice and the later line wins: DejaVu Sans, not DejaVu Serif. With no [TXT]
    // line there is no end of the header to cut at, so every line stays in the text.
    QTest::newRow("no [TXT] line: applied, nothing taken off")
        << "no_txt_marker.gtx" << 0
        << "[VANTIS]\nPolice=DejaVu Serif\nTaillePol=16\nAlignement=1\nPolice=DejaVu Sans\nBody"
        << "DejaVu Sans" << "16" << 16 << 1 << true << QStringList() << true;
    QTest::newRow("NUL in the middle ends the text, and the user is told")
        << "nul_middle.gtx" << 0 << "before\nthe NUL:" << "DejaVu Sans" << "12" << 12 << 0 << false
        << QStringList{u"The file holds a NUL character at byte 81; GLYPHIC shows the text before it."_s} << true;
    // Lone LF and lone CR both end a line, and a blank line between two others is kept. The final
    // newline of the first file survives as the last character of the text.
    QTest::newRow("LF only") << "lf_only.txt" << 0 << "one\ntwo\n\nfour\n" << "" << "12" << 12 << 0 << false
                             << QStringList() << false;
    QTest::newRow("CR only") << "cr_only.txt" << 0 << "one\ntwo\n\nfour" << "" << "12" << 12 << 0 << false
                             << QStringList() << false;
}

void TestDocumentLoad::loads()
{
    QFETCH(QString, file);
    QFETCH(int, startDirection);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(QString, sizeText);
    QFETCH(int, pointSize);
    QFETCH(int, direction);
    QFETCH(bool, rightAligned);
    QFETCH(QStringList, messages);
    QFETCH(bool, headerRead);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // The state before the load is made different from what most rows expect, so that a value the
    // load failed to set would show. setPlainText() leaves a Qt text unmodified, so no question
    // about saving comes up and no answer is queued.
    w.Alignement->setItemIndex(startDirection);
    f.texte().setPlainText(QStringLiteral("previous text"));
    w.keyboard.setKeyboardModified(true);
    const QString fontBefore = w.polices->fontName();
    const QString path = fixture(f, file);

    load(f, path);
    QCOMPARE(textOf(f), text);
    // Read before the load, fontBefore stands for an empty column; "*" is looked up in the list,
    // since its first entry depends on the fonts of the machine.
    const QString expectedFont = font.isEmpty() ? fontBefore : font == QLatin1String("*") ? w.polices->itemText(0) : font;
    QCOMPARE(w.polices->fontName(), expectedFont);
    QCOMPARE(f.texte().font().family(), expectedFont);
    QCOMPARE(w.Taillst->text(), sizeText);
    QCOMPARE(f.texte().font().pointSize(), pointSize);
    QCOMPARE(w.Alignement->itemIndex(), direction);
    // Checked apart from the list index, because the two can differ: index -1 goes with either
    // alignment.
    QCOMPARE(f.texte().alignment(), Qt::Alignment(rightAligned ? Qt::AlignRight : Qt::AlignLeft));
    QCOMPARE(plainMessages(f), messages);
    QCOMPARE(w.keyboard.keyboardModified(), !headerRead);
    // Every load: not modified, the path and the caption, and the name
    // offered by "Save as...".
    QVERIFY(!f.texte().isModified());
    QCOMPARE(w.document.currentDocumentPath(), path);
    QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- "_s + path);
    // The opened path is also what "Save as..." will offer, so both dialogs have to follow a load.
    QCOMPARE(w.document.SaveDialog1().fileName, path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentLoad::keyboardLayoutNameIsNotOffered()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // The remembered name is that of a file that exists, so an empty name in the dialog can only
    // come from its being a layout file and not from its being missing.
    w.document.setOpenDialogFileName(f.path(QStringLiteral("layout.kbgtx")));
    QVERIFY(put(w.document.OpenDialog1().fileName, "tchA=Q\r\n"));
    // An empty optional stands for a dialog that the user cancels.
    f.fakes.files.answers.enqueue(std::nullopt);
    w.Charger1->trigger();
    QCOMPARE(f.fakes.files.runs.size(), 1);
    const FileDialogState &shown = f.fakes.files.runs[0].state;
    QVERIFY(!f.fakes.files.runs[0].save);
    QCOMPARE(shown.fileName, QString());
    QCOMPARE(shown.filter, kFilter);
    QCOMPARE(shown.options, FileDialogState::Options(FileDialogState::FileMustExist));
    QCOMPARE(shown.initialDir, QString());
    // Cancelled: nothing loaded.
    QCOMPARE(w.document.currentDocumentPath(), QString());
    QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- No File"_s);
    // Even a cancelled dialog uses up the turn of the command line, so a later load does not go
    // back to it.
    QVERIFY(w.document.commandLineConsumed);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));

    // A layout file chosen with "All Files" loads as a document: none of
    // the header lines, so its lines are the text.
    load(f, f.path(QStringLiteral("layout.kbgtx")));
    QCOMPARE(textOf(f), QStringLiteral("tchA=Q\n"));
}

void TestDocumentLoad::openDialogStartsInTheDocumentsFolder()
{
    WindowFixture f;
    QVERIFY(f.show());
    QDir(f.path(QString())).mkdir(QStringLiteral("docs"));
    const QString path = f.path(QStringLiteral("docs/a.txt"));
    QVERIFY(put(path, "a"));
    load(f, path);
    f.fakes.files.answers.enqueue(std::nullopt);
    f.w().Charger1->trigger();
    // The count is two because load() itself went through the dialog once; the run of interest is
    // at index 1. Its folder is expected with the closing slash, and the name is left empty even
    // though a document is open.
    QCOMPARE(f.fakes.files.runs.size(), 2);
    QCOMPARE(f.fakes.files.runs[1].state.initialDir, f.path(QStringLiteral("docs/")));
    QCOMPARE(f.fakes.files.runs[1].state.fileName, QString());
    QCOMPARE(f.w().document.currentDocumentPath(), path);
}

void TestDocumentLoad::commandLineDocument_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing document loads without a dialog") << true;
    QTest::newRow("missing document shows the open dialog") << false;
}

void TestDocumentLoad::commandLineDocument()
{
    // The document lies in a folder of its own and is put there before the window is built,
    // because its path is an argument to the fixture's constructor.
    QFETCH(bool, exists);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("start.gtx"));
    if (exists)
        QVERIFY(QFile::copy(kFixtures + QStringLiteral("/standard.gtx"), path));

    WindowFixture f({path});
    // The answer has to be waiting before show(), since the open dialog for a missing document has
    // already run when show() returns. With an existing document nothing is queued, and the list
    // of runs must stay empty.
    if (!exists)
        f.fakes.files.answers.enqueue(std::nullopt);
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QVERIFY(w.document.commandLineConsumed);
    if (exists) {
        QVERIFY(f.fakes.files.runs.isEmpty());
        QCOMPARE(w.document.currentDocumentPath(), path);
        QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- "_s + path);
        QCOMPARE(w.polices->fontName(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(f.texte().font().pointSize(), 14);
        QCOMPARE(w.Alignement->itemIndex(), 1);
        QVERIFY(textOf(f).startsWith(QLatin1String("First line\n")));
    } else {
        QCOMPARE(f.fakes.files.runs.size(), 1);
        QCOMPARE(f.fakes.files.runs[0].state.fileName, QString());
        QCOMPARE(w.document.currentDocumentPath(), QString());
        QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- No File"_s);
    }
    // Later loads always ask.
    f.fakes.files.answers.enqueue(std::nullopt);
    w.Charger1->trigger();
    // The last run is taken because its index differs: 0 when the document loaded by itself, 1
    // when the dialog had already been shown at the start.
    QCOMPARE(f.fakes.files.runs.last().state.fileName, QString());
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentLoad::readFailures_data()
{
    // The extension of the name picks the kind of load and so the message: .gtx names the file and
    // gives the reason, .txt shows one fixed sentence. Each obstacle is therefore listed once for
    // each kind.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // what stands at that name: folder, locked file, pipe
    QTest::addColumn<QString>("message"); // the start of the message shown

    QTest::newRow("formatted: a folder") << "folder.gtx" << "folder" << "Cannot open file \"";
    QTest::newRow("plain: a folder") << "folder.txt" << "folder" << kCannotLoad;
    // A named pipe with no writer would freeze the window if it were opened.
    QTest::newRow("formatted: a named pipe") << "pipe.gtx" << "pipe" << "Cannot open file \"";
    QTest::newRow("plain: a named pipe") << "pipe.txt" << "pipe" << kCannotLoad;
    // The disk fails part-way: no part of the file is taken for the whole.
    QTest::newRow("formatted: read cut short") << "cut.gtx" << "cut" << "Cannot open file \"";
    QTest::newRow("plain: read cut short") << "cut.txt" << "cut" << kCannotLoad;
    QTemporaryDir probe;
    // Permission bits do not hold back every user, root for one. Where they have no effect the
    // file would simply load, so these two rows are added only when a probe shows that they count.
    if (permissionsEnforced(probe.path())) {
        QTest::newRow("formatted: no permission") << "locked.gtx" << "locked" << "Cannot open file \"";
        QTest::newRow("plain: no permission") << "locked.txt" << "locked" << kCannotLoad;
    }
}

void TestDocumentLoad::readFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // A document is loaded and then changed before the failure, so that there is a text, a
    // caption, a path and a modified flag that the failed load could damage.
    const QString previous = fixture(f, QStringLiteral("cr_only.txt"));
    load(f, previous);
    QTest::keyClicks(&f.texte(), QStringLiteral("typed"));
    const QString text = textOf(f);
    const QString caption = w.windowTitle();

    const QString path = f.path(name);
    if (kind == QLatin1String("locked")) {
        QVERIFY(put(path, "secret"));
        QFile::setPermissions(path, QFileDevice::Permissions());
    } else if (kind == QLatin1String("pipe")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("cut")) {
        // The first 64 KiB hold the complete header and a long run of text, so a loader that
        // ignored the failed read would have something believable to show. The text alone is 1
        // MiB, well past the limit in failingRead().
        QVERIFY(put(path, "[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n"
                      + QByteArray(1 << 20, 'c')));
    } else {
        QDir(f.path(QString())).mkdir(name);
    }
    // The former read call is kept and put back straight after the load, before the first check. A
    // failing QCOMPARE or QVERIFY leaves the function at once, and the rows after it would
    // otherwise still read through the broken disk.
    const fileaccess::ReadCall disk = fileaccess::setReadCall(kind == QLatin1String("cut") ? failingRead : nullptr);
    // Not saving the changed text first.
    f.fakes.messages.answers.enqueue(MessageAnswer::No);
    load(f, path);
    fileaccess::setReadCall(disk);
    // The question about saving does not count here: plainMessages() leaves it out, so exactly one
    // message must come from the failure.
    QCOMPARE(plainMessages(f).size(), 1);
    const QString shown = plainMessages(f).first();
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    // The message must be more than four characters longer than its opening words and the path
    // together, room enough for the closing quote and a reason. For the cut read the ending must
    // be the text for EIO, which shows that the error number reached the message intact.
    if (message != kCannotLoad) {
        // The system's own description follows the path.
        QVERIFY2(shown.size() > message.size() + path.size() + 4, qPrintable(shown));
        QVERIFY(shown.contains(path));
        if (kind == QLatin1String("cut"))
            QVERIFY2(shown.endsWith(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(shown));
    } else {
        QCOMPARE(shown, kCannotLoad);
    }
    QCOMPARE(textOf(f), text);
    // The text area's own copy of its text, let go before the read, is the
    // text again, and follows the edits that come after.
    QCOMPARE(f.texte().snapshot().toString(), text);
    QTest::keyClicks(&f.texte(), QStringLiteral("more"));
    QCOMPARE(f.texte().snapshot().toString(), textOf(f));
    QVERIFY(f.texte().isModified());
    QCOMPARE(w.document.currentDocumentPath(), previous);
    QCOMPARE(w.windowTitle(), caption);
    // The save dialog already names the file that failed, while the current document and the
    // caption still belong to the previous one. A failed load is thus not free of traces.
    QCOMPARE(w.document.SaveDialog1().fileName, path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentLoad::loadOverAChangedText_data()
{
    QTest::addColumn<bool>("withPath");     // the changed text has a document
    QTest::addColumn<QString>("change");    // typed into the text ("" types nothing)
    // In the order in which the questions appear: first whether to save the changed text, then,
    // for a text that has a document, whether to go ahead with saving over it.
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<bool>("saveAsChosen"); // Save as...: a name is chosen
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("loaded");

    using A = MessageAnswer;
    QTest::newRow("No: loads, the changes are dropped") << true << "typed" << QList<A>{A::No} << false << false << true;
    QTest::newRow("Cancel: nothing happens") << true << "typed" << QList<A>{A::Cancel} << false << false << false;
    QTest::newRow("Yes, Save confirmed: saves, then loads")
        << true << "typed" << QList<A>{A::Yes, A::Yes} << false << true << true;
    QTest::newRow("Yes, Save declined: no load") << true << "typed" << QList<A>{A::Yes, A::No} << false << false << false;
    QTest::newRow("Yes, no document: Save as..., then loads")
        << false << "typed" << QList<A>{A::Yes} << true << true << true;
    QTest::newRow("Yes, no document, Save as... cancelled: no load")
        << false << "typed" << QList<A>{A::Yes} << false << false << false;
    QTest::newRow("unchanged text: no question") << true << "" << QList<A>{} << false << false << true;
    QTest::newRow("changed, then emptied: no question") << false << "\b" << QList<A>{} << false << false << true;
}

void TestDocumentLoad::loadOverAChangedText()
{
    QFETCH(bool, withPath);
    QFETCH(QString, change);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(bool, saveAsChosen);
    QFETCH(bool, saved);
    QFETCH(bool, loaded);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString first = f.path(QStringLiteral("first.txt"));
    QVERIFY(put(first, "first"));
    if (withPath)
        load(f, first);
    // The cursor goes to the end so that typing follows the loaded text: "first" becomes
    // "firsttyped", the bytes expected in the file after a save.
    f.texte().moveCursor(QTextCursor::End);
    // This change is not typed as it stands: one letter is entered and deleted again. The text
    // ends up empty but still flagged as modified, which is what sets the row apart from the
    // unchanged one.
    if (change == QLatin1String("\b")) {
        QTest::keyClicks(&f.texte(), QStringLiteral("x"));
        QTest::keyClick(&f.texte(), Qt::Key_Backspace);
        QVERIFY(f.texte().isModified());
    } else {
        QTest::keyClicks(&f.texte(), change);
    }
    const QString text = textOf(f);
    const QString caption = w.windowTitle();

    const QString saveAsPath = f.path(QStringLiteral("kept.txt"));
    const QString next = fixture(f, QStringLiteral("standard.gtx"));
    for (MessageAnswer answer : answers)
        f.fakes.messages.answers.enqueue(answer);
    // Both dialogs draw on one queue, so the answer for "Save as..." has to go in before the one
    // for the document to load. It is needed only when a text without a document is to be saved.
    if (!withPath && !answers.isEmpty() && answers.first() == MessageAnswer::Yes)
        f.fakes.files.answers.enqueue(saveAsChosen ? std::optional<QString>(saveAsPath) : std::nullopt);
    if (loaded)
        f.fakes.files.answers.enqueue(next);
    w.Charger1->trigger();

    if (!answers.isEmpty()) {
        QCOMPARE(f.fakes.messages.shown.first(),
                 (ShownMessage{MessageKind::Question, QStringLiteral("Do you want to save these data ?"),
                               MessageButtons::YesNoCancel}));
    }
    // As many messages as answers: neither an extra question nor an error message may appear, and
    // with no answers none at all.
    QCOMPARE(f.fakes.messages.shown.size(), answers.size());
    const QString savedTo = withPath ? first : saveAsPath;
    if (saved)
        QCOMPARE(bytesOf(savedTo), withPath ? QByteArray("firsttyped") : QByteArray("typed"));
    else
        QCOMPARE(bytesOf(savedTo), withPath ? QByteArray("first") : QByteArray("<unreadable>"));
    if (loaded) {
        QCOMPARE(w.document.currentDocumentPath(), next);
        QVERIFY(textOf(f).startsWith(QLatin1String("First line\n")));
        QVERIFY(!f.texte().isModified());
    } else {
        QCOMPARE(textOf(f), text);
        // Among the rows above, those that do not load do not save either, so the text must still
        // count as modified and the caption must be untouched.
        QCOMPARE(f.texte().isModified(), !saved);
        if (!saved)
            QCOMPARE(w.windowTitle(), caption);
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentLoad::droppedFile_data()
{
    // The text, a key and the tool row are different widgets under the pointer, and a file dropped
    // on each of them has to reach the same load.
    QTest::addColumn<QString>("target"); // where it is dropped
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // what stands at that name: file (a fixture), folder, pipe
    QTest::addColumn<QString>("message"); // the start of the message shown; empty when it loads

    QTest::newRow("document on the text") << "text" << "standard.gtx" << "file" << "";
    QTest::newRow("text file on a key") << "key" << "cr_only.txt" << "file" << "";
    QTest::newRow("document on the tool row") << "tools" << "standard.gtx" << "file" << "";
    QTest::newRow("formatted: a folder") << "text" << "folder.gtx" << "folder" << "Cannot open file \"";
    QTest::newRow("plain: a folder") << "key" << "folder.txt" << "folder" << kCannotLoad;
    QTest::newRow("plain: a named pipe") << "text" << "pipe.txt" << "pipe" << kCannotLoad;
}

void TestDocumentLoad::droppedFile()
{
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QTest::keyClicks(&f.texte(), QStringLiteral("typed"));
    const QString caption = w.windowTitle();
    // The typed text is offered for saving first, as "Load..." offers it.
    f.fakes.messages.answers.enqueue(MessageAnswer::No);

    QString path = f.path(name);
    if (kind == QLatin1String("file"))
        path = fixture(f, name);
    else if (kind == QLatin1String("pipe"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else
        QVERIFY(QDir(f.path(QString())).mkdir(name));

    // The drop on the text goes to the viewport, the inner widget of a Qt scroll area that lies
    // under the pointer. The cast gives the button and the panel a common type for the
    // conditional.
    QWidget *on = target == QLatin1String("text") ? f.texte().viewport()
                  : target == QLatin1String("key") ? static_cast<QWidget *>(w.findButton(QStringLiteral("tchA")))
                                                   : w.Panel1;
    QMimeData data;
    offerFile(data, path);
    QVERIFY(dropOn(on, data));
    // It loads once the drop is over, by the rules of "Load...", without
    // its dialog.
    QTRY_COMPARE(w.document.SaveDialog1().fileName, path);
    QCOMPARE(w.document.OpenDialog1().fileName, path);
    QCOMPARE(f.fakes.messages.shown.first().text, u"Do you want to save these data ?"_s);
    if (message.isEmpty()) {
        QCOMPARE(w.document.currentDocumentPath(), path);
        QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- "_s + path);
        // The old text is gone and the path was not inserted as words, so the drop was taken as a
        // file although it also carried text.
        QVERIFY(!textOf(f).contains(QLatin1String("typed")));
        QVERIFY(!textOf(f).contains(path));
        QVERIFY(plainMessages(f).isEmpty());
    } else {
        QCOMPARE(plainMessages(f).size(), 1);
        QVERIFY2(plainMessages(f).first().startsWith(message), qPrintable(plainMessages(f).first()));
        QCOMPARE(textOf(f), QStringLiteral("typed"));
        QVERIFY(w.document.currentDocumentPath().isEmpty());
        QCOMPARE(w.windowTitle(), caption);
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentLoad::dropsThatAreNoFile()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();

    // A web address is no document: the window does not take it.
    QMimeData web;
    // The address ends like a formatted document, so only its not being a local file can be the
    // reason for the refusal.
    web.setUrls({QUrl(QStringLiteral("https://example.org/a.gtx"))});
    QVERIFY(!dropOn(w.Panel1, web));

    // Dragged text still goes into the text where it is dropped.
    QMimeData text;
    text.setText(QStringLiteral("dragged"));
    QVERIFY(dropOn(f.texte().viewport(), text));
    QCOMPARE(textOf(f), QStringLiteral("dragged"));

    // A dropped file is loaded only after the drop is over. Pending events are run first, so that
    // a load wrongly set off by either drop would have happened before the checks.
    QCoreApplication::processEvents();
    QVERIFY(w.document.currentDocumentPath().isEmpty());
    QVERIFY(w.document.SaveDialog1().fileName.isEmpty());
}

void TestDocumentLoad::undoAfterLoadingRestoresTheText()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    load(f, fixture(f, QStringLiteral("standard.gtx")));
    const QString loaded = textOf(f);
    QTest::mouseClick(f.key(QStringLiteral("tchA")), Qt::LeftButton);
    QVERIFY(textOf(f) != loaded);
    // The cursor is moved between the key click and the undo, so the text must come back without
    // the cursor standing where the click left it.
    f.texte().moveCursor(QTextCursor::End);
    QTest::mouseClick(w.supprimer, Qt::LeftButton);
    // Exactly the loaded text, no-break space included.
    QCOMPARE(textOf(f), loaded);
}

// A load leaves the undo copy as it was (it holds it in less memory while
// the new text is read): "Undo" after it gives back the text from before
// the last key click, whether Windows-1252 holds it or not.
void TestDocumentLoad::loadKeepsTheUndoCopy_data()
{
    // Each row is a text that a more compact copy could spoil: characters that fit one byte in
    // Windows-1252, characters that do not, including one that takes two UTF-16 units, and U+2028,
    // which must not come back as a newline.
    QTest::addColumn<QString>("before");
    QTest::newRow("Windows-1252 holds it") << QStringLiteral("caf\u00E9 \u20AC\n\nlast line\u00A0");
    QTest::newRow("beyond Windows-1252") << QStringLiteral("\u0141\u00F3d\u017A\n\U0001F600 end");
    QTest::newRow("a line separator inside a line") << QStringLiteral("one\u2028two\nthree");
    // Held by the text area in pieces of a few hundred lines.
    QString lines;
    for (int i = 0; i < 1000; ++i)
        lines += QStringLiteral("line %1 \u00E9\n").arg(i);
    QTest::newRow("many lines") << lines;
}

void TestDocumentLoad::loadKeepsTheUndoCopy()
{
    QFETCH(QString, before);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    f.texte().setPlainText(before);
    // The text is read back from the window and not taken from the column, so the final comparison
    // is with what the text area really held.
    const QString typed = textOf(f);
    f.texte().moveCursor(QTextCursor::End);
    // This click changes the text, and the state before it is what the undo copy holds. It also
    // marks the text as modified, which is why the load below asks about saving.
    QTest::mouseClick(f.key(QStringLiteral("tchA")), Qt::LeftButton);
    QVERIFY(textOf(f) != typed);
    // Not saving the changed text first.
    f.fakes.messages.answers.enqueue(MessageAnswer::No);
    load(f, fixture(f, QStringLiteral("standard.gtx")));
    QVERIFY(textOf(f) != typed);
    f.texte().moveCursor(QTextCursor::End);
    QTest::mouseClick(w.supprimer, Qt::LeftButton);
    // The undo reaches back past the load: it gives the text from before the key click and not the
    // document that has just replaced it.
    QCOMPARE(textOf(f), typed);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentLoad::fontNameResolves_data()
{
    QTest::addColumn<QString>("name");
    // The font that the system would offer in place of the name; the expected family is empty when
    // that offer must be turned down.
    QTest::addColumn<QString>("substitute");
    QTest::addColumn<QString>("family");

    QTest::newRow("installed, other case") << "dejavu SANS" << "Liberation Sans" << "DejaVu Sans";
    // With both Arial and Liberation Sans installed, the named font itself is taken, in the
    // spelling of the installed list.
    QTest::newRow("installed wins over a twin") << "arial" << "Liberation Sans" << "Arial";
    QTest::newRow("twin of a well-known name") << "ARIAL NARROW" << "liberation sans narrow"
                                               << "Liberation Sans Narrow";
    // The offered font is installed here, so it is refused only for not being a metric twin. In
    // the next row the offer fails for the other reason: Cousine is not in the list.
    QTest::newRow("look-alike, not a twin") << "Verdana" << "DejaVu Sans" << "";
    QTest::newRow("twin not installed") << "Courier New" << "Cousine" << "";
    QTest::newRow("unknown name") << "No Such Font" << "DejaVu Sans" << "";
    QTest::newRow("empty name") << "" << "DejaVu Sans" << "";
}

void TestDocumentLoad::fontNameResolves()
{
    QFETCH(QString, name);
    QFETCH(QString, substitute);
    QFETCH(QString, family);

    // Both the installed list and the substitute lookup are supplied by the test, so the result
    // does not depend on the fonts of the machine. The lookup ignores the name it is asked for and
    // returns the row's value.
    const QStringList installed{u"Arial"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s, u"Liberation Sans Narrow"_s};
    QCOMPARE(fontnames::resolveFamily(name, installed, [&](const QString &) { return substitute; }), family);
}

// The macro supplies main() with the application object that widgets need. The generated moc code
// is included after it because the class is defined in a source file and not in a header.
QTEST_MAIN(TestDocumentLoad)
#include "tst_documentload.moc"
