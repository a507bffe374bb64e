// SPDX-License-Identifier: GPL-3.0-or-later
// Document files on the real window: "Load...", "Save" and "Save as...",
// formatted documents with their header and plain text files, the document
// named on the command line, and every failure the commands can meet.
#include "FileHelpers.h"
#include "WindowFixture.h"
#include "document/DocumentFiles.h"
#include "document/TextAppearance.h"
#include "platform/BusyProgress.h"
#include "core/FileAccess.h"
#include "window/FontNames.h"
#include "window/TextArea.h"

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QTextCursor>
#include <QTimer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using namespace filehelpers;

// GLYPHIC_FIXTURES has to expand to a string literal, because QStringLiteral builds its data from
// a literal when the code is compiled. The path has no slash at its end, so each user adds one
// before the file name.
const QString kFixtures = QStringLiteral(GLYPHIC_FIXTURES);
// Labels and patterns alternate, separated by '|'. saveAsRepairsTheName and
// keyboardLayoutNameIsNotOffered compare this text exactly with what the save and the open dialog
// received, so both dialogs must offer the same list.
const QString kFilter = QStringLiteral("GLYPHIC files|*.gtx|Text files|*.txt|INI Files|*.ini|All Files|*.*");
// The messages of the program break their lines with a bare '\r', and the tests compare them
// whole, so a change to '\n' or to the number of dots makes the font rows of loads fail.
const QString kFontMissing = QStringLiteral("The font used in this file\risn't available on this system...");
// Shown for a plain text file that cannot be read. A formatted document that fails gets another
// message, which names the path and gives the system's description; readFailures tells the two
// apart by comparing with this constant.
const QString kCannotLoad = QStringLiteral("Error: GLYPHIC cannot load this file");
// Shown when "Save as..." fails. A failing "Save" names the file and the system's reason instead,
// as saveFailures checks.
const QString kCannotSave = QStringLiteral("Error: GLYPHIC cannot save this file");

// A fixture file, copied into the test's own folder so commands may write.
QString fixture(WindowFixture &f, const QString &name)
{
    // QFile::copy refuses to write over an existing file, so an earlier copy under the same name
    // has to go first. Tests may then ask for the same fixture again and get its original bytes.
    const QString target = f.path(name);
    QFile::remove(target);
    // A missing fixture gives only a warning here, because a helper that returns the path cannot
    // fail the test itself. The failure shows later, when the test loads or compares the file.
    if (!QFile::copy(kFixtures + QLatin1Char('/') + name, target))
        qWarning("missing fixture %s", qPrintable(name));
    return target;
}

// The text as the text area holds it, lines separated by '\n'.
QString textOf(WindowFixture &f)
{
    // toRawText keeps the no-break space U+00A0 as it is, while toPlainText would turn it into an
    // ordinary space and hide a wrong round trip. The price is that blocks come separated by
    // U+2029, which the next step turns into '\n'.
    QString text = f.texte().document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

// "Load..." from the menu, choosing `path` in the open dialog.
void load(WindowFixture &f, const QString &path)
{
    // The dialog runs inside trigger(), so its answer must be in the queue before the command
    // starts. Questions the load may ask need their answers queued before this helper is called.
    f.fakes.files.answers.enqueue(path);
    // A failing QVERIFY in a helper marks the test as failed but returns only from the helper. The
    // calling test goes on, so its next checks may fail too as a consequence.
    QVERIFY(f.w().Charger1->isEnabled());
    f.w().Charger1->trigger();
}

// "Save as..." from the menu, choosing `path` in the save dialog.
void saveAs(WindowFixture &f, const QString &path)
{
    // As in load, the name is queued before the command runs. When the name belongs to an existing
    // file the caller also queues an entry in replaceAnswers, as utf8Question does.
    f.fakes.files.answers.enqueue(path);
    QVERIFY(f.w().SauverSous1->isEnabled());
    f.w().SauverSous1->trigger();
}

// "Save" as the Quit command runs it: whatever its enabled state.
void save(WindowFixture &f, MessageAnswer answer)
{
    // The first thing "Save" asks is whether to save at all, and this answer is for that question.
    // Answers to later questions of the same save must therefore be queued after it, while an
    // answer queued before the call of this helper is taken first.
    f.fakes.messages.answers.enqueue(answer);
    // QAction::trigger() does nothing on a disabled action, so the slot is called directly. That
    // lets tests save in states where the menu entry is off. The returned outcome is dropped here;
    // tests that need it call Sauver2Click themselves.
    f.app->documents().Sauver2Click();
}

// Brings font, size and direction to known values before a save. Direction 0 is left to right and
// 1 is right to left, the numbers that also appear after "Alignement=" in the file.
void setControls(WindowFixture &f, const QString &font, const QString &size, int direction)
{
    TForm1en &w = f.w();
    w.polices->setFontName(font);
    // An empty name after the call means the font list did not take the font, for instance because
    // it is not installed on the machine running the tests. Stopping here with the font's name is
    // clearer than a byte difference in the saved file later.
    QVERIFY2(!w.polices->fontName().isEmpty(), qPrintable(font));
    f.app->appearance().policesChange();
    w.Taillst->setText(size);
    w.Alignement->setItemIndex(direction);
}

// Drags `data` over `target` and drops it there, as the window system
// delivers a drag from another program: to the widget under the pointer,
// which passes on what it does not take. Returns whether the drop was
// taken.
bool dropOn(QWidget *target, QMimeData &data)
{
    // The three events are sent in the order of a real drag. QApplication offers the enter event
    // to the target and then to its parents until one accepts, and that widget then receives the
    // move and the drop. Without the enter event first, no widget would be set to receive the
    // others.
    const QPoint at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    // The events hold a pointer to the data and do not own it, so the caller's QMimeData has to
    // live until this function returns.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // A widget that refuses the enter or the move never gets a drop from the window system. The
    // leave event ends the drag, so that no widget stays in its dragging state for the next call
    // of this helper.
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
    // Both forms are offered because a text widget could also take the plain text and insert the
    // path. droppedFile checks that the file is loaded and that the path does not turn up in the
    // text.
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
}

// Collects the plain messages with a single OK button in the order they were shown. Questions and
// warnings are left out, so an empty list means that no failure or notice was reported, not that
// nothing was asked.
QStringList plainMessages(WindowFixture &f)
{
    QStringList texts;
    for (const ShownMessage &m : f.fakes.messages.shown) {
        if (m.kind == MessageKind::Plain && m.buttons == MessageButtons::Ok)
            texts << m.text;
    }
    return texts;
}

// A disk that fails with an I/O error after the first 64 KiB of a read.
ssize_t failingRead(int fd, void *buffer, size_t count)
{
    // The position of the descriptor tells how far the file has been read, so no counter has to be
    // kept between calls. This needs a file that can seek, which the "cut" rows of readFailures
    // supply.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at >= 64 * 1024) {
        errno = EIO;
        return -1;
    }
    // The count is cut so that a read stops exactly at 64 KiB: at position 60000 a request for
    // 10000 bytes becomes one for 65536 - 60000 = 5536. The difference is above zero here because
    // larger positions returned earlier, so the cast to size_t cannot wrap.
    return ::read(fd, buffer, std::min<size_t>(count, size_t(64 * 1024 - at)));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table whose rows the slot of the same name then runs through. Apart from fontNameResolves,
// each test builds its own window, queues the answers for its dialogs and questions, runs a
// command and compares the file, the text and the controls. Checking allAnswered at the end
// catches answers that were queued but never asked for. The read call, the progress delay and the
// file permissions outlive a window, so tests that change them put them back before checking.
class TestDocumentFiles : public QObject
{
    Q_OBJECT
private slots:
    void formattedRoundTrip_data();
    void formattedRoundTrip();
    void plainRoundTrip();
    void fixtureKeepsItsBytes();
    void loads_data();
    void loads();
    void lineEndsAreWrittenAsCrLf();
    void directionNoneIsWrittenAsMinusOne();
    void fontNameIsWrittenAsListed();
    void saveAsksFirst();
    void saveAsRepairsTheName_data();
    void saveAsRepairsTheName();
    void saveAsOffersTheLoadedName();
    void plainSaveTakesHeaderLinesOffTheTextArea();
    void saveStatesAfterLoading();
    void saveStatesAfterSavingAs();
    void keyboardLayoutNameIsNotOffered();
    void openDialogStartsInTheDocumentsFolder();
    void commandLineDocument_data();
    void commandLineDocument();
    void readFailures_data();
    void readFailures();
    void loadOverAChangedText_data();
    void loadOverAChangedText();
    void saveAsAsksBeforeReplacing_data();
    void saveAsAsksBeforeReplacing();
    void saveAsAsksAboutTheNameItWrites_data();
    void saveAsAsksAboutTheNameItWrites();
    void documentsBeyondTheLimits_data();
    void documentsBeyondTheLimits();
    void whatSaveWritesLoadsBack();
    void changedOnDiskAsksBeforeReplacing_data();
    void changedOnDiskAsksBeforeReplacing();
    void nulInALoadedDocument();
    void longLoadsAndSavesShowProgress();
    void saveFailures_data();
    void saveFailures();
    void characterTheFileCannotHold_data();
    void characterTheFileCannotHold();
    void everyCharacterTheFileCannotHold_data();
    void everyCharacterTheFileCannotHold();
    void undoAfterLoadingRestoresTheText();
    void droppedFile_data();
    void droppedFile();
    void dropsThatAreNoFile();
    void fontNameResolves_data();
    void fontNameResolves();
    void largeDocumentRoundTrip();
    void loadShowsTheEncoding_data();
    void loadShowsTheEncoding();
    void saveAsTextFileType_data();
    void saveAsTextFileType();
    void utf8Question_data();
    void utf8Question();
    void saveChecksTheFileAndTheEncoding_data();
    void saveChecksTheFileAndTheEncoding();
};

// The expected bytes are written out in full rather than built from the inputs, so that the test
// fixes the file format itself: five header lines, CRLF line ends, Windows-1252 characters and
// nothing added after the last line of text.
void TestDocumentFiles::formattedRoundTrip_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Windows-1252 stores U+00F6 as the byte F6 and the euro sign U+20AC as 80. A conversion to
    // Latin-1 would get the first right and fail on the second.
    QTest::newRow("left to right") << "DejaVu Sans" << "14" << 0 << QStringLiteral("Hello\nw\u00F6rld \u20AC")
                                   << QByteArray("[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=14\r\nAlignement=0\r\n"
                                                 "[TXT]\r\nHello\r\nw\xF6rld \x80");
    // The text ends with a line break, so the file ends with CRLF. Compared with the row above,
    // which has none, this shows that a final break is neither added nor lost.
    QTest::newRow("right to left, final line break")
        << "DejaVu Serif" << "30" << 1 << "a\n\nb\n"
        << QByteArray("[VANTIS]\r\nPolice=DejaVu Serif\r\nTaillePol=30\r\nAlignement=1\r\n[TXT]\r\na\r\n\r\nb\r\n");
    QTest::newRow("empty text: the five header lines")
        << "Liberation Serif" << "12" << 0 << ""
        << QByteArray("[VANTIS]\r\nPolice=Liberation Serif\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n");
    // Windows-1252 assigns no character to the byte 81. It is kept as U+0081 and written back as
    // the same byte, so a file with such bytes is not changed by loading and saving it.
    QTest::newRow("no-break space and an unassigned byte")
        << "DejaVu Sans" << "8" << 1 << QStringLiteral("x\u00A0y\u0081")
        << QByteArray("[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=8\r\nAlignement=1\r\n[TXT]\r\nx\xA0y\x81");
}

// Goes round the whole circle: save under a new name, change text and controls, load the file
// again, then save once more. The controls are changed to values that differ from the saved ones,
// so a setting the load forgets to apply cannot pass by luck.
void TestDocumentFiles::formattedRoundTrip()
{
    QFETCH(QString, font);
    QFETCH(QString, size);
    QFETCH(int, direction);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    setControls(f, font, size, direction);
    f.texte().setPlainText(text);
    const QString path = f.path(QStringLiteral("doc.gtx"));
    saveAs(f, path);
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(textOf(f), text);
    QVERIFY(!f.texte().isModified());
    QCOMPARE(w.document.currentDocumentPath(), path);
    // After "Save as..." the caption shows the path in brackets, while after a load it follows "
    // -- ", as loads checks. Both forms start from the same base title.
    QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" ["_s + path + u"]"_s);

    // Everything changed, then the document loaded again.
    setControls(f, font == QLatin1String("DejaVu Sans Mono") ? u"DejaVu Sans"_s : u"DejaVu Sans Mono"_s, u"20"_s, 1 - direction);
    // No answer to a question is queued before the load below, so text put in this way must not
    // count as unsaved work.
    f.texte().setPlainText(QStringLiteral("changed"));
    load(f, path);
    QCOMPARE(textOf(f), text);
    QCOMPARE(w.polices->fontName(), font);
    QCOMPARE(f.texte().font().family(), font);
    // The size is checked twice, as the text in the size box and as the point size of the font in
    // use, because the box could be right while the font was never changed.
    QCOMPARE(w.Taillst->text(), size);
    QCOMPARE(f.texte().font().pointSize(), size.toInt());
    QCOMPARE(w.Alignement->itemIndex(), direction);
    QCOMPARE(f.texte().alignment(), Qt::Alignment(direction == 1 ? Qt::AlignRight : Qt::AlignLeft));
    QVERIFY(!f.texte().isModified());

    // "Save" writes the same bytes again.
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(textOf(f), text);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QCOMPARE(plainMessages(f), QStringList());
}

// A name ending in .txt gets the text alone, without header lines. The characters are still
// Windows-1252: U+0153 becomes the byte 9C and the no-break space A0.
void TestDocumentFiles::plainRoundTrip()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString text = QStringLiteral("line one\n\u00A0two \u0153\n");
    f.texte().setPlainText(text);
    const QString path = f.path(QStringLiteral("notes.txt"));
    saveAs(f, path);
    QCOMPARE(bytesOf(path), QByteArray("line one\r\n\xA0two \x9C\r\n"));

    // A plain file says nothing about the font, so the one in use has to survive the load.
    const QString fontBefore = w.polices->fontName();
    f.texte().setPlainText(QStringLiteral("changed"));
    load(f, path);
    QCOMPARE(textOf(f), text);
    QCOMPARE(w.polices->fontName(), fontBefore);
    QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- "_s + path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentFiles::fixtureKeepsItsBytes()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("standard.gtx"));
    // The bytes are taken before the load, since the save below writes to the same path. Equal
    // bytes afterwards mean that the header was written with the values it was read with and in
    // the same order.
    const QByteArray original = bytesOf(path);
    load(f, path);
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), original);
}

// Each row names a fixture and the state expected after loading it. Settings that a file does not
// give, or gives in a form that is not accepted, appear as the window's starting values: size 12
// and direction 0.
void TestDocumentFiles::loads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("startDirection");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font"); // "" keeps the font in use; "*" the list's first entry
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("headerRead");

    QTest::newRow("standard document")
        << "standard.gtx" << 0 << QStringLiteral("First line\nSecond line: \u00E9 \u20AC \u0153\u00A0\u00AB\u00BB\n\nLast line")
        << "DejaVu Serif" << "14" << 14 << 1 << true << QStringList() << true;
    // The last line of the text mentions "Police=" as well, so there are five marked lines where a
    // regular header has four: Police, TaillePol, Alignement and [TXT]. The header is then not
    // trusted at all: all lines stay in the text, and font, size and direction keep their values.
    QTest::newRow("header count 5: nothing applied")
        << "header_count5.gtx" << 0
        << "[VANTIS]\nPolice=DejaVu Serif\nTaillePol=20\nAlignement=1\n[TXT]\nThis text mentions Police= on a line."
        << "" << "12" << 12 << 0 << false << QStringList() << false;
    // The settings are applied although the file does not start with [VANTIS], but the header
    // lines are taken off the text only when it does. Here they stay visible above "Body".
    QTest::newRow("another first line: applied, header kept")
        << "other_first_line.gtx" << 0 << "Title\nPolice=DejaVu Serif\nTaillePol=20\nAlignement=1\n[TXT]\nBody"
        << "DejaVu Serif" << "20" << 20 << 1 << true << QStringList() << true;
    // A font that cannot be found is no reason to refuse the file. The first entry of the font
    // list is used, the user gets one message, and size, direction and text are read as usual.
    QTest::newRow("font name A=B is not installed")
        << "value_with_equals.gtx" << 0 << "Body" << "*" << "12" << 12 << 0 << false << QStringList{kFontMissing}
        << true;
    QTest::newRow("TaillePol=100") << "taillepol_100.gtx" << 0 << "Big" << "DejaVu Sans" << "100" << 100 << 0 << false
                                   << QStringList() << true;
    // This row and the next two give sizes that are not usable: no number, zero, and 99999999.
    // Each leaves the size at 12, while the font from the same header is still applied, so one bad
    // value does not spoil the others.
    QTest::newRow("TaillePol=abc") << "taillepol_abc.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << 0 << false
                                   << QStringList() << true;
    QTest::newRow("TaillePol=0") << "taillepol_0.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << 0 << false
                                 << QStringList() << true;
    QTest::newRow("TaillePol=99999999") << "taillepol_huge.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << 0
                                        << false << QStringList() << true;
    // A direction above 1 is taken as 1, so 5 selects right to left and aligns the text to the
    // right.
    QTest::newRow("Alignement=5") << "alignement_5.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << 1 << true
                                  << QStringList() << true;
    // A negative direction selects no entry, index -1, and leaves the alignment as it was. The
    // same file is therefore loaded twice: starting from right to left the text stays right
    // aligned, and in the next row, starting from left to right, it stays left aligned.
    QTest::newRow("Alignement=-3 after right to left")
        << "alignement_-3.gtx" << 1 << "Body" << "DejaVu Sans" << "12" << 12 << -1 << true << QStringList() << true;
    QTest::newRow("Alignement=-3 after left to right")
        << "alignement_-3.gtx" << 0 << "Body" << "DejaVu Sans" << "12" << 12 << -1 << false << QStringList() << true;
    // Font names are compared without regard to case, and the list then shows the installed
    // spelling, which is also what a later save writes, as fontNameIsWrittenAsListed checks.
    QTest::newRow("font name in other case") << "police_other_case.gtx" << 0 << "Body" << "DejaVu Serif" << "12" << 12
                                             << 0 << false << QStringList() << true;
    // Liberation Sans has the same character widths as Arial, so lines keep their length and no
    // message is shown. The Verdana row is the opposite case: a font that merely looks alike does
    // not count, so the first list entry and the message are expected.
    QTest::newRow("Arial: its metric twin") << "police_arial.gtx" << 0 << "Body" << "Liberation Sans" << "12" << 12
                                            << 0 << false << QStringList() << true;
    QTest::newRow("Times New Roman: its metric twin") << "police_times.gtx" << 0 << "Body" << "Liberation Serif"
                                                      << "12" << 12 << 0 << false << QStringList() << true;
    QTest::newRow("Verdana: a look-alike is no match") << "police_verdana.gtx" << 0 << "Body" << "*" << "12" << 12
                                                       << 0 << false << QStringList{kFontMissing} << true;
    // Starts from right to left so that the header's direction 0 has something to change even
    // though there is no text to show.
    QTest::newRow("empty text") << "empty_text.gtx" << 1 << "" << "DejaVu Sans" << "12" << 12 << 0 << false
                                << QStringList() << true;
    // The second Police line stands where [TXT] would be, which keeps the number of marked lines
    // at four, so the settings apply. Of the two fonts the later one wins, DejaVu Sans. Without a
    // [TXT] line nothing marks the end of the header, so no line is taken off.
    QTest::newRow("no [TXT] line: applied, nothing taken off")
        << "no_txt_marker.gtx" << 0
        << "[VANTIS]\nPolice=DejaVu Serif\nTaillePol=16\nAlignement=1\nPolice=DejaVu Sans\nBody"
        << "DejaVu Sans" << "16" << 16 << 1 << true << QStringList() << true;
    // The position counts from zero: the five header lines take 65 bytes, "before" with its line
    // end 8, and "the NUL:" another 8, so the NUL stands at byte 81.
    QTest::newRow("NUL in the middle ends the text, and the user is told")
        << "nul_middle.gtx" << 0 << "before\nthe NUL:" << "DejaVu Sans" << "12" << 12 << 0 << false
        << QStringList{u"The file holds a NUL character at byte 81; GLYPHIC shows the text before it."_s} << true;
    // Line ends of other systems are read as line breaks too. An empty line between two LF or two
    // CR characters must survive, which a reader that merges repeated line ends would lose.
    QTest::newRow("LF only") << "lf_only.txt" << 0 << "one\ntwo\n\nfour\n" << "" << "12" << 12 << 0 << false
                             << QStringList() << false;
    QTest::newRow("CR only") << "cr_only.txt" << 0 << "one\ntwo\n\nfour" << "" << "12" << 12 << 0 << false
                             << QStringList() << false;
}

void TestDocumentFiles::loads()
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
    // Set before the load because two rows expect the alignment to stay what it was. In the other
    // rows with a header it shows that the load really sets the direction.
    w.Alignement->setItemIndex(startDirection);
    f.texte().setPlainText(QStringLiteral("previous text"));
    // Marks the keyboard as changed so that the load has a flag to clear. The check further down
    // expects it cleared when a header was read and untouched otherwise.
    w.keyboard.setKeyboardModified(true);
    const QString fontBefore = w.polices->fontName();
    const QString path = fixture(f, file);

    load(f, path);
    QCOMPARE(textOf(f), text);
    // Resolves the two marks of the font column: an empty entry stands for the font in use before
    // the load, and "*" for the first font in the list, which depends on the machine and cannot be
    // written into the table.
    const QString expectedFont = font.isEmpty() ? fontBefore : font == QLatin1String("*") ? w.polices->itemText(0) : font;
    QCOMPARE(w.polices->fontName(), expectedFont);
    QCOMPARE(f.texte().font().family(), expectedFont);
    QCOMPARE(w.Taillst->text(), sizeText);
    QCOMPARE(f.texte().font().pointSize(), pointSize);
    QCOMPARE(w.Alignement->itemIndex(), direction);
    QCOMPARE(f.texte().alignment(), Qt::Alignment(rightAligned ? Qt::AlignRight : Qt::AlignLeft));
    QCOMPARE(plainMessages(f), messages);
    QCOMPARE(w.keyboard.keyboardModified(), !headerRead);
    // Every load: not modified, the path and the caption, and the name
    // offered by "Save as...".
    QVERIFY(!f.texte().isModified());
    QCOMPARE(w.document.currentDocumentPath(), path);
    QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- "_s + path);
    // Loading also fills in the name for the save dialog, so a following "Save as..." starts from
    // the document just opened.
    QCOMPARE(w.document.SaveDialog1().fileName, path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// The kind of line end is not remembered: a file that came with LF alone is written with CRLF
// after a load and a save, even though no text was changed.
void TestDocumentFiles::lineEndsAreWrittenAsCrLf()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("lf_only.txt"));
    load(f, path);
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), QByteArray("one\r\ntwo\r\n\r\nfour\r\n"));
}

void TestDocumentFiles::directionNoneIsWrittenAsMinusOne()
{
    WindowFixture f;
    QVERIFY(f.show());
    // The file says -3, which loads as index -1. Saving writes the index in use, so the odd value
    // from the file is not carried over.
    load(f, fixture(f, QStringLiteral("alignement_-3.gtx")));
    const QString path = f.path(QStringLiteral("again.gtx"));
    saveAs(f, path);
    QVERIFY(bytesOf(path).contains("\r\nAlignement=-1\r\n"));
}

void TestDocumentFiles::fontNameIsWrittenAsListed()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("police_other_case.gtx"));
    load(f, path);
    save(f, MessageAnswer::Yes);
    QVERIFY(bytesOf(path).startsWith("[VANTIS]\r\nPolice=DejaVu Serif\r\n"));
}

// Runs the same command three times on one document, answering No, Yes and No, so that each step
// starts from the state the one before it left.
void TestDocumentFiles::saveAsksFirst()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = fixture(f, QStringLiteral("standard.gtx"));
    const QByteArray original = bytesOf(path);
    load(f, path);
    // Typing is what turns "Save" on here and sets the modified flag. The letter Z is looked for
    // in the file after the Yes.
    QTest::keyClicks(&f.texte(), QStringLiteral("Z"));
    QVERIFY(w.Sauver2->isEnabled());

    // Answered No: nothing is written and nothing changes.
    f.fakes.messages.answers.enqueue(MessageAnswer::No);
    w.Sauver2->trigger();
    const ShownMessage question{MessageKind::Question, u"Save "_s + path + u" ???"_s, MessageButtons::YesNo};
    // Comparing the whole list also proves that the load before it asked and reported nothing.
    QCOMPARE(f.fakes.messages.shown, QList<ShownMessage>{question});
    QCOMPARE(bytesOf(path), original);
    QVERIFY(w.Sauver2->isEnabled());
    QVERIFY(f.texte().isModified());

    // Answered Yes: written; "Save" disabled, the text not modified, the
    // caption kept.
    const QString caption = w.windowTitle();
    // The caption is taken after the refused save and compared after the accepted one. Its " -- "
    // form from the load has to stay, since "Save" does not switch to the brackets of "Save
    // as...".
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    w.Sauver2->trigger();
    QVERIFY(bytesOf(path).startsWith("[VANTIS]\r\nPolice=DejaVu Serif\r\nTaillePol=14\r\nAlignement=1\r\n[TXT]\r\n"));
    QVERIFY(bytesOf(path).contains("Z"));
    QVERIFY(!w.Sauver2->isEnabled());
    QVERIFY(!f.texte().isModified());
    QCOMPARE(w.windowTitle(), caption);

    // Nothing changed since: "Save" still asks.
    save(f, MessageAnswer::No);
    // Three questions so far: the refused save, the accepted one, and this one on an unchanged
    // text, which is asked because the slot is called directly while the menu entry is off.
    QCOMPARE(f.fakes.messages.shown.size(), 3);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// The extension decides the format. A name without one, or ending in a bare dot, becomes .gtx, so
// "notes." gives "notes.gtx" and not "notes..gtx". Extensions that are present stay as typed,
// capitals included, and of the names here just .txt is written without a header.
void TestDocumentFiles::saveAsRepairsTheName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("header");
    QTest::newRow("no extension") << "notes" << "notes.gtx" << true;
    QTest::newRow("bare dot") << "notes." << "notes.gtx" << true;
    QTest::newRow("text file") << "notes.txt" << "notes.txt" << false;
    QTest::newRow("capitals") << "notes.GTX" << "notes.GTX" << true;
    QTest::newRow("keyboard layout extension") << "notes.kbgtx" << "notes.kbgtx" << true;
}

void TestDocumentFiles::saveAsRepairsTheName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, header);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    f.texte().setPlainText(QStringLiteral("text"));
    saveAs(f, f.path(chosen));
    const QString path = f.path(written);
    QCOMPARE(w.document.SaveDialog1().fileName, path);
    QCOMPARE(w.document.currentDocumentPath(), path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // The header column is checked through the start of the file and the text through its end, so
    // the rows do not depend on the font the window happens to start with.
    QCOMPARE(bytesOf(path).startsWith("[VANTIS]\r\n"), header);
    QVERIFY(bytesOf(path).endsWith("text"));
    // A single file in the folder shows that nothing was also written under the name as typed, and
    // that no temporary file stayed behind.
    QCOMPARE(QDir(f.path(QString())).entryList(QDir::Files).size(), 1);
    // The dialog was set up with the filter and no options.
    QCOMPARE(f.fakes.files.runs.size(), 1);
    QVERIFY(f.fakes.files.runs[0].save);
    QCOMPARE(f.fakes.files.runs[0].state.filter, kFilter);
    // The dialog asks before replacing an existing file.
    QCOMPARE(f.fakes.files.runs[0].state.options, FileDialogState::Options(FileDialogState::OverwritePrompt));
}

void TestDocumentFiles::saveAsOffersTheLoadedName()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("standard.gtx"));
    load(f, path);
    // Cancelled: nothing written, nothing changed.
    f.fakes.files.answers.enqueue(std::nullopt);
    f.w().SauverSous1->trigger();
    // The path was chosen in the open dialog, yet the save dialog must offer it too. After the
    // cancel, the caption still has the form it got from the load.
    QCOMPARE(f.fakes.files.runs.last().state.fileName, path);
    QCOMPARE(f.w().windowTitle(), f.w().startup.baseTitle + u" -- "_s + path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentFiles::plainSaveTakesHeaderLinesOffTheTextArea()
{
    WindowFixture f;
    QVERIFY(f.show());
    // The fixture has the lines [VANTIS] and [TXT] but no settings between them, so loading does
    // not treat it as a formatted document and shows all four lines.
    const QString path = fixture(f, QStringLiteral("vantis_text.txt"));
    const QByteArray original = bytesOf(path);
    load(f, path);
    QCOMPARE(textOf(f), QStringLiteral("[VANTIS]\nnot a header\n[TXT]\nthe text"));
    // The order matters inside the save: the file is written from the full text, and the lines are
    // taken off the text area after that. The other way round they would be missing from the file.
    save(f, MessageAnswer::Yes);
    // The file holds the text unchanged; the text area loses the lines down
    // to "[TXT]".
    QCOMPARE(bytesOf(path), original);
    QCOMPARE(textOf(f), QStringLiteral("the text"));
    QVERIFY(!f.texte().isModified());
}

void TestDocumentFiles::saveStatesAfterLoading()
{
    // A plain file loaded with no document open doesn't enable "Save"; a
    // formatted document whose header is read does (its font applies, and
    // the open dialog holds its name).
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    load(f, fixture(f, QStringLiteral("lf_only.txt")));
    QVERIFY(!w.Sauver2->isEnabled());
    QVERIFY(w.SauverSous1->isEnabled());
    load(f, fixture(f, QStringLiteral("standard.gtx")));
    QVERIFY(w.Sauver2->isEnabled());

    // A second window is needed because the state under test is a load with no document open, and
    // the first window already has one.
    WindowFixture g;
    QVERIFY(g.show());
    // The name ends in .gtx, but the header is not accepted, so no setting is applied and "Save"
    // stays off, just as for a plain file loaded first.
    load(g, fixture(g, QStringLiteral("header_count5.gtx")));
    QVERIFY(!g.w().Sauver2->isEnabled());
    // With a document open, the next load's change event enables it.
    load(g, fixture(g, QStringLiteral("cr_only.txt")));
    QVERIFY(g.w().Sauver2->isEnabled());
}

void TestDocumentFiles::saveStatesAfterSavingAs()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    f.texte().setPlainText(QStringLiteral("text"));
    QVERIFY(!w.Sauver2->isEnabled());
    // Saving as a formatted document runs the change event while no
    // document is open yet: "Save" stays disabled.
    saveAs(f, f.path(QStringLiteral("first.gtx")));
    QVERIFY(!w.Sauver2->isEnabled());
    QVERIFY(!f.texte().isModified());
    // Plain text: no change event at all.
    saveAs(f, f.path(QStringLiteral("second.txt")));
    QVERIFY(!w.Sauver2->isEnabled());
    // Formatted again, now with a document open: "Save" comes on.
    saveAs(f, f.path(QStringLiteral("third.gtx")));
    QVERIFY(w.Sauver2->isEnabled());
    QCOMPARE(w.document.currentDocumentPath(), f.path(QStringLiteral("third.gtx")));
}

// The name of a keyboard layout can be left in the open dialog from elsewhere in the program.
// Offering it as the document to load would be misleading, so the dialog must open with an empty
// name.
void TestDocumentFiles::keyboardLayoutNameIsNotOffered()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.document.setOpenDialogFileName(f.path(QStringLiteral("layout.kbgtx")));
    // The layout file is really created, so an empty name in the dialog cannot be explained by the
    // file being absent.
    QVERIFY(put(w.document.OpenDialog1().fileName, "tchA=Q\r\n"));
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
    // The first "Load..." uses up the command line document, even when there was none and the
    // dialog was cancelled. Later loads go straight to the dialog.
    QVERIFY(w.document.commandLineConsumed);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));

    // A layout file chosen with "All Files" loads as a document: none of
    // the header lines, so its lines are the text.
    load(f, f.path(QStringLiteral("layout.kbgtx")));
    // The layout file ends with CRLF, so the text has a break after its one line.
    QCOMPARE(textOf(f), QStringLiteral("tchA=Q\n"));
}

void TestDocumentFiles::openDialogStartsInTheDocumentsFolder()
{
    WindowFixture f;
    QVERIFY(f.show());
    QDir(f.path(QString())).mkdir(QStringLiteral("docs"));
    const QString path = f.path(QStringLiteral("docs/a.txt"));
    QVERIFY(put(path, "a"));
    // The first load sets the folder that the second dialog is expected to start in. Just the
    // folder is taken over, with its slash at the end, while the name field stays empty.
    load(f, path);
    f.fakes.files.answers.enqueue(std::nullopt);
    f.w().Charger1->trigger();
    QCOMPARE(f.fakes.files.runs.size(), 2);
    QCOMPARE(f.fakes.files.runs[1].state.initialDir, f.path(QStringLiteral("docs/")));
    QCOMPARE(f.fakes.files.runs[1].state.fileName, QString());
    QCOMPARE(f.w().document.currentDocumentPath(), path);
}

void TestDocumentFiles::commandLineDocument_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing document loads without a dialog") << true;
    QTest::newRow("missing document shows the open dialog") << false;
}

void TestDocumentFiles::commandLineDocument()
{
    QFETCH(bool, exists);
    // The window takes its command line in the constructor, so the file must exist before the
    // fixture does and cannot lie in the fixture's folder. Declared first, this folder is also
    // destroyed last, after the window that has the file open as its document.
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("start.gtx"));
    if (exists)
        QVERIFY(QFile::copy(kFixtures + QStringLiteral("/standard.gtx"), path));

    WindowFixture f({path});
    // The dialog for a missing file comes up while the window is being shown, so its answer has to
    // be queued before show() is called.
    if (!exists)
        f.fakes.files.answers.enqueue(std::nullopt);
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // Holds in both rows: a document that could not be found counts as used up as well, and is not
    // tried again by the next "Load...".
    QVERIFY(w.document.commandLineConsumed);
    if (exists) {
        QVERIFY(f.fakes.files.runs.isEmpty());
        QCOMPARE(w.document.currentDocumentPath(), path);
        QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- "_s + path);
        // The three values come from the header of the fixture, which shows that a document from
        // the command line is read by the same rules as one chosen in the dialog.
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
    QCOMPARE(f.fakes.files.runs.last().state.fileName, QString());
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// Each kind of failure is tried with both extensions, because formatted and plain files report it
// differently: the first with path and reason, the second with one fixed sentence.
void TestDocumentFiles::readFailures_data()
{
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
    // The locked rows are added only where the probe shows that permissions are enforced. The
    // superuser, for one, can read a file without any permissions, and the load would then
    // succeed.
    if (permissionsEnforced(probe.path())) {
        QTest::newRow("formatted: no permission") << "locked.gtx" << "locked" << "Cannot open file \"";
        QTest::newRow("plain: no permission") << "locked.txt" << "locked" << kCannotLoad;
    }
}

void TestDocumentFiles::readFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString previous = fixture(f, QStringLiteral("cr_only.txt"));
    // Loads a document and types into it first, so that there is a path, a caption and unsaved
    // text that a failing load could damage. All three are compared afterwards.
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
        // The header lies well inside the first 64 KiB and the text runs on for 1 MiB. The part
        // that can be read therefore looks like a complete document, and taking it for one would
        // silently lose the rest.
        QVERIFY(put(path, "[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n"
                      + QByteArray(1 << 20, 'c')));
    } else {
        QDir(f.path(QString())).mkdir(name);
    }
    // setReadCall hands back the call it replaces. It is put back straight after the load, before
    // the first check, because a failing check leaves the test at once and the setting is shared
    // with the tests that follow.
    const fileaccess::ReadCall disk = fileaccess::setReadCall(kind == QLatin1String("cut") ? failingRead : nullptr);
    // Not saving the changed text first.
    f.fakes.messages.answers.enqueue(MessageAnswer::No);
    load(f, path);
    fileaccess::setReadCall(disk);
    // Exactly one message: the failure must not be reported again by another step of the same
    // load.
    QCOMPARE(plainMessages(f).size(), 1);
    const QString shown = plainMessages(f).first();
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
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
    QVERIFY(f.texte().isModified());
    QCOMPARE(w.document.currentDocumentPath(), previous);
    QCOMPARE(w.windowTitle(), caption);
    // The save dialog already holds the path that failed to load, although the open document is
    // still the previous one. The name is filled in before the file is read.
    QCOMPARE(w.document.SaveDialog1().fileName, path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// The column answers lists the replies in the order the questions come. The columns saved and
// loaded say what should have happened on disk and in the window.
void TestDocumentFiles::loadOverAChangedText_data()
{
    QTest::addColumn<bool>("withPath");     // the changed text has a document
    QTest::addColumn<QString>("change");    // typed into the text ("" types nothing)
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<bool>("saveAsChosen"); // Save as...: a name is chosen
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("loaded");

    using A = MessageAnswer;
    QTest::newRow("No: loads, the changes are dropped") << true << "typed" << QList<A>{A::No} << false << false << true;
    QTest::newRow("Cancel: nothing happens") << true << "typed" << QList<A>{A::Cancel} << false << false << false;
    // The first Yes answers "Do you want to save these data ?", the second the question "Save"
    // itself asks. In the next row the second is No, and the load is then given up, so the text is
    // not lost after a save that did not take place.
    QTest::newRow("Yes, Save confirmed: saves, then loads")
        << true << "typed" << QList<A>{A::Yes, A::Yes} << false << true << true;
    QTest::newRow("Yes, Save declined: no load") << true << "typed" << QList<A>{A::Yes, A::No} << false << false << false;
    // Text without a document has no path to save to, so the Yes leads to the save dialog, which
    // asks no question of its own for a new name. If that dialog is cancelled, as in the next row,
    // the load does not go on.
    QTest::newRow("Yes, no document: Save as..., then loads")
        << false << "typed" << QList<A>{A::Yes} << true << true << true;
    QTest::newRow("Yes, no document, Save as... cancelled: no load")
        << false << "typed" << QList<A>{A::Yes} << false << false << false;
    QTest::newRow("unchanged text: no question") << true << "" << QList<A>{} << false << false << true;
    // The backspace character is a mark for the test, not text to type. The text ends up empty
    // while its modified flag is set, and an empty text is nothing to ask about.
    QTest::newRow("changed, then emptied: no question") << false << "\b" << QList<A>{} << false << false << true;
}

void TestDocumentFiles::loadOverAChangedText()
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
    f.texte().moveCursor(QTextCursor::End);
    if (change == QLatin1String("\b")) {
        QTest::keyClicks(&f.texte(), QStringLiteral("x"));
        QTest::keyClick(&f.texte(), Qt::Key_Backspace);
        // Makes sure the row tests what it says: without the flag set, the missing question would
        // be explained by an unchanged text.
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
    // Both dialogs take their names from one queue, so the name for "Save as..." goes in before
    // the one for the load. With nullopt that dialog is cancelled.
    if (!withPath && !answers.isEmpty() && answers.first() == MessageAnswer::Yes)
        f.fakes.files.answers.enqueue(saveAsChosen ? std::optional<QString>(saveAsPath) : std::nullopt);
    // The file to load is queued only where the load should get as far as its dialog. In the other
    // rows a dialog that opened after all would find no answer.
    if (loaded)
        f.fakes.files.answers.enqueue(next);
    w.Charger1->trigger();

    if (!answers.isEmpty()) {
        QCOMPARE(f.fakes.messages.shown.first(),
                 (ShownMessage{MessageKind::Question, QStringLiteral("Do you want to save these data ?"),
                               MessageButtons::YesNoCancel}));
    }
    QCOMPARE(f.fakes.messages.shown.size(), answers.size());
    // The text goes to the loaded document if there is one, else to the name chosen in the save
    // dialog. bytesOf gives "<unreadable>" for a file that is not there, which is how the rows
    // without a document show that nothing was written.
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
        QCOMPARE(f.texte().isModified(), !saved);
        if (!saved)
            QCOMPARE(w.windowTitle(), caption);
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentFiles::saveAsAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replace: the file is written") << true;
    QTest::newRow("don't replace: back in the dialog, then cancelled") << false;
}

// The question about replacing belongs to the dialog here and has its own queue, replaceAnswers.
// It is separate from the warning that saveAsAsksAboutTheNameItWrites looks for among the
// messages.
void TestDocumentFiles::saveAsAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(QStringLiteral("existing.txt"));
    QVERIFY(put(path, "old"));
    w.texte->setPlainText(QStringLiteral("new"));
    f.fakes.files.answers.enqueue(path);
    f.fakes.files.replaceAnswers.enqueue(replace);
    // After a refusal the dialog stays open and asks for a name again, so it needs a second
    // answer, here the cancel.
    if (!replace)
        f.fakes.files.answers.enqueue(std::nullopt);
    w.SauverSous1->trigger();

    QVERIFY(f.fakes.files.runs.last().state.options.testFlag(FileDialogState::OverwritePrompt));
    QCOMPARE(f.fakes.files.replaceAsked, QStringList{path});
    QCOMPARE(bytesOf(path), replace ? QByteArray("new") : QByteArray("old"));
    QCOMPARE(w.document.currentDocumentPath(), replace ? path : QString());
    // A new name is not asked about.
    f.fakes.files.answers.enqueue(f.path(QStringLiteral("new.txt")));
    w.SauverSous1->trigger();
    QCOMPARE(f.fakes.files.replaceAsked.size(), 1);
    QCOMPARE(bytesOf(f.path(QStringLiteral("new.txt"))), QByteArray("new"));
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// The names are typed without an extension while notes.gtx exists. The rows cover the command on
// its own and the save that Quit starts, each with a refusal and an agreement.
void TestDocumentFiles::saveAsAsksAboutTheNameItWrites_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("viaQuit"); // Quit, "Do you want to save these data ?", Yes
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("notes, No keeps notes.gtx") << "notes" << false << MessageAnswer::No;
    QTest::newRow("notes., Yes replaces notes.gtx") << "notes." << false << MessageAnswer::Yes;
    QTest::newRow("Quit, notes., No keeps the file and the window") << "notes." << true << MessageAnswer::No;
    QTest::newRow("Quit, notes, Yes replaces notes.gtx") << "notes" << true << MessageAnswer::Yes;
}

void TestDocumentFiles::saveAsAsksAboutTheNameItWrites()
{
    // The dialog asks about the name as typed; ".gtx" is added after it:
    // the file that name then names is asked about too.
    QFETCH(QString, typed);
    QFETCH(bool, viaQuit);
    QFETCH(MessageAnswer, answer);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString existing = f.path(u"notes.gtx"_s);
    // The old content has its own header and a long text, so that neither a kept nor a replaced
    // file could be mistaken for the other.
    const QByteArray old = QByteArray("[VANTIS]\r\nPolice=Arial\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n")
                           + QByteArray(1800, 'o');
    QVERIFY(put(existing, old));
    QTest::keyClicks(&f.texte(), u"new"_s);
    // Quit asks its question before the name is chosen, so its Yes comes first in the queue and
    // the answer about replacing second.
    if (viaQuit)
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    f.fakes.files.answers.enqueue(f.path(typed));
    f.fakes.messages.answers.enqueue(answer);
    if (viaQuit)
        w.quit->trigger();
    else
        w.SauverSous1->trigger();

    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QVERIFY(f.fakes.files.replaceAsked.isEmpty()); // nothing is called "notes"
    // The last message is the one of interest, because Quit has shown its own question before it.
    const ShownMessage asked = f.fakes.messages.shown.last();
    QCOMPARE(asked.kind, MessageKind::Warning);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.text, u"This file already exists:\r"_s + existing + u"\rDo you want to replace it ?"_s);
    if (answer == MessageAnswer::Yes) {
        QVERIFY(bytesOf(existing).endsWith("[TXT]\r\nnew"));
        QCOMPARE(f.texte().isModified(), false);
        // Once the text is written, Quit closes the window, while after "Save as..." it stays.
        // After a refusal both leave the window open with the text still unsaved.
        QCOMPARE(w.isVisible(), !viaQuit);
    } else {
        QCOMPARE(bytesOf(existing), old);
        QVERIFY(f.texte().isModified());
        QVERIFY(w.isVisible());
        QVERIFY(w.document.currentDocumentPath().isEmpty());
    }
}

// Covers both limits from both sides: text above 32 MB and a line of 100,001 characters raise the
// question, a line of exactly 100,000 does not.
void TestDocumentFiles::documentsBeyondTheLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // "" for a sparse file of 1 GiB starting "abc"
    QTest::addColumn<QString>("holds");     // what the question says the file holds; "" for no question
    QTest::addColumn<MessageAnswer>("answer");

    QByteArray large;
    const QByteArray line = QByteArray(98, 'x') + "\r\n";
    large.reserve((32 << 20) + 100);
    // Lines of 100 bytes are added until the size passes 33,554,432: that takes 335,545 of them,
    // 33,554,500 bytes, just 68 over the limit. The question shows this as 32.0 MB. The lines are
    // short so that the line limit plays no part.
    while (large.size() <= (32 << 20))
        large += line;
    // The long line is the second of three, so the line number in the question is checked along
    // with the length.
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

void TestDocumentFiles::documentsBeyondTheLimits()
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
    // A document is opened first so that a refused load has something to leave untouched: its
    // text, its path and the caption.
    load(f, previous);
    const QString text = textOf(f);
    const QString caption = w.windowTitle();

    const QString path = f.path(name);
    // An empty bytes column stands for the sparse file. It starts as "abc" and is then stretched
    // to 1 GiB, which adds zeros that take up hardly any disk space on file systems with sparse
    // files.
    QVERIFY(put(path, bytes.isEmpty() ? QByteArray("abc") : bytes));
    if (bytes.isEmpty())
        QVERIFY(QFile::resize(path, qint64(1) << 30));
    if (!holds.isEmpty())
        f.fakes.messages.answers.enqueue(answer);
    const qsizetype shownBefore = f.fakes.messages.shown.size();
    // Once the user has answered Yes, the text goes in under the busy cursor
    // and its progress, as any long load.
    const int delay = BusyProgress::showDelayMs();
    // With no delay the progress dialog is due at once, so the test does not depend on the speed
    // of the machine. The old value is put back before the checks, since it is shared by all tests
    // in the program.
    BusyProgress::setShowDelayMs(0);
    int busyAfterTheQuestion = 0;
    QTimer watch;
    watch.setInterval(0);
    // A timer with interval 0 fires whenever events are processed. It counts the moments when the
    // question has been shown and the wait cursor and a visible progress dialog are there
    // together, which proves that the load keeps processing events while it works.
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
    // A cursor left over from the load would stay over all windows of the program, after a refusal
    // as much as after a load.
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
        // The button that Enter would press is No, so a slow load is not started by accident.
        QCOMPARE(shown.first().buttons, MessageButtons::YesNoDefaultNo);
        QCOMPARE(shown.first().text, u"\""_s + path + u"\" holds "_s + holds
                                         + u".\rOpening it will be slow, and GLYPHIC may not respond for a while.\r"
                                           u"Open it anyway ?"_s);
    }
    if (holds.isEmpty() || answer == MessageAnswer::Yes) {
        QCOMPARE(w.document.currentDocumentPath(), path);
        // The test data is plain ASCII, so reading it as Latin-1 gives the expected characters.
        // For the sparse file the text is the three letters before the first zero.
        QCOMPARE(textOf(f), bytes.isEmpty() ? u"abc"_s : QString::fromLatin1(bytes).replace(u"\r\n"_s, u"\n"_s));
        QVERIFY(!f.texte().isModified());
    } else {
        QCOMPARE(textOf(f), text);
        QCOMPARE(w.document.currentDocumentPath(), previous);
        QCOMPARE(w.windowTitle(), caption);
    }
}

void TestDocumentFiles::whatSaveWritesLoadsBack()
{
    // A line just under the comfortable length grows past it: saved, it
    // loads back whole (after the question).
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(u"line.txt"_s);
    // The line starts at 99,995 characters, five under the limit, and ten more are typed, which
    // makes 100,005. Saving does not ask about the length, but the load after it does, hence the
    // one Yes queued for it.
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

// The file is altered by rewriting it, by putting another file in its place, or by deleting it.
// The second is a case of its own because the path then names a different file.
void TestDocumentFiles::changedOnDiskAsksBeforeReplacing_data()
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

void TestDocumentFiles::changedOnDiskAsksBeforeReplacing()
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

    // The new content has 17 bytes against 6 of the loaded one, so the files differ in size as
    // well and the rows do not hang on how finely the file system records times.
    QByteArray theirs("changed elsewhere");
    if (change == u"rewritten") {
        QVERIFY(put(path, theirs));
    } else if (change == u"replaced") {
        QVERIFY(put(f.path(u"other"_s), theirs));
        // QFile::rename does not replace an existing file, so the old one is removed first.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(f.path(u"other"_s), path));
    } else if (change == u"deleted") {
        QVERIFY(QFile::remove(path));
        theirs = "<unreadable>";
    }
    const qsizetype shownBefore = f.fakes.messages.shown.size();
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // "Save ... ???"
    // Without a change on disk there is no second question. An answer queued for it would stay
    // over and fail the check of allAnswered.
    if (change != u"none")
        f.fakes.messages.answers.enqueue(answer);
    // Called directly and not through the helper save, because the outcome is checked below.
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
        // A refusal at the second question counts as a failed save, not as a success. The caller
        // can then tell that the text is still unsaved.
        QCOMPARE(outcome, DocumentFiles::SaveOutcome::Failed);
        QCOMPARE(bytesOf(path), theirs);
        QVERIFY(f.texte().isModified());
        QVERIFY(w.Sauver2->isEnabled());
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentFiles::nulInALoadedDocument()
{
    // The text ends before a NUL byte: the user hears of it once, and the
    // file, which holds more, is not replaced by the text unasked.
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(u"cut.txt"_s);
    // The length is given because the constructor would otherwise stop at the NUL: 6 bytes of
    // "before", the NUL, and 13 bytes after it make 20.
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
    // The first queued answer agrees to save, the second refuses to replace the file. Quit has to
    // take that refusal as a reason to keep the window open.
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
    // The two answers are for the save's own question and for the warning about the NUL. After the
    // write the file has no hidden rest any more, so the save that follows shows one message and
    // not two.
    QCOMPARE(f.app->documents().Sauver2Click(), DocumentFiles::SaveOutcome::Written);
    QCOMPARE(bytesOf(path), QByteArray("before more"));
    const qsizetype shown = f.fakes.messages.shown.size();
    save(f, MessageAnswer::Yes);
    QCOMPARE(f.fakes.messages.shown.size(), shown + 1);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentFiles::longLoadsAndSavesShowProgress()
{
    // Loads and saves show a busy cursor; once they take longer than a
    // moment (here at once) a progress dialog shows, and the window keeps
    // being painted: its events run while the text goes in.
    QByteArray body;
    // Each line has 34 bytes, so 92,522 lines are needed to reach 3 MiB. The size makes the load
    // work in several pieces, between which the timer can fire.
    while (body.size() < (3 << 20))
        body += "a line of text to load in pieces\r\n";
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(QStringLiteral("large.txt"));
    QVERIFY(put(path, body));

    const int delay = BusyProgress::showDelayMs();
    // Set to zero for both the load and the save, and put back after the save but before the
    // checks on the counters.
    BusyProgress::setShowDelayMs(0);
    int ticks = 0;
    int busyTicks = 0;
    int progressShown = 0;
    QTimer watch;
    watch.setInterval(0);
    // Samples the state from the event loop: how often it ran with the wait cursor on, and how
    // many progress dialogs were visible at those moments. If the load held up the window, no
    // event would be processed and the counters would stay at zero.
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        ++ticks;
        if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
            ++busyTicks;
        for (QProgressDialog *dialog : w.findChildren<QProgressDialog *>())
            progressShown += dialog->isVisible();
    });
    watch.start();
    load(f, path);
    // The counts are noted after the load so that the save can be judged by what it adds to them.
    const int loadTicks = busyTicks;
    const int loadProgress = progressShown;
    QCOMPARE(w.document.currentDocumentPath(), path);
    // The body ends with a line break, which opens one more, empty block after the last line.
    QCOMPARE(f.texte().document()->blockCount(), int(body.count("\r\n")) + 1);
    QVERIFY(!f.texte().isModified());
    // The text went in as a whole: one step of undo takes nothing back.
    QVERIFY(!f.texte().document()->isUndoAvailable());

    save(f, MessageAnswer::Yes);
    watch.stop();
    BusyProgress::setShowDelayMs(delay);
    QCOMPARE(bytesOf(path), body);
    // Three or more samples mean that events were processed repeatedly during the load and not
    // once at its start or end.
    QVERIFY2(loadTicks >= 3, qPrintable(QString::number(loadTicks)));
    QVERIFY(loadProgress >= 3);
    QVERIFY2(busyTicks > loadTicks, "the save showed no busy cursor");
    QVERIFY(progressShown > loadProgress);
    // All over once done.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Finished progress dialogs must be destroyed, not merely hidden, or they would pile up as
    // children of the window with each load and save.
    QVERIFY(w.findChildren<QProgressDialog *>().isEmpty());
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentFiles::saveFailures_data()
{
    QTest::addColumn<bool>("saveAs");   // "Save as..." rather than "Save"
    QTest::addColumn<QString>("how"); // "full": the disk fills up; "missing": no such folder; "locked": read-only folder

    QTest::newRow("Save: disk full") << false << "full";
    QTest::newRow("Save as: disk full") << true << "full";
    QTest::newRow("Save as: no such folder") << true << "missing";
    QTemporaryDir probe;
    // As for the failing reads, the read-only rows make sense just where permissions are enforced;
    // otherwise the save would go through.
    if (permissionsEnforced(probe.path())) {
        QTest::newRow("Save: read-only folder") << false << "locked";
        QTest::newRow("Save as: read-only folder") << true << "locked";
    }
}

void TestDocumentFiles::saveFailures()
{
    // This variable hides the helper function of the same name, which is why the command is
    // triggered directly below.
    QFETCH(bool, saveAs);
    QFETCH(QString, how);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QDir(f.path(QString())).mkdir(QStringLiteral("docs"));
    const QString path = f.path(QStringLiteral("docs/doc.gtx"));
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/standard.gtx"), path));
    const QByteArray original = bytesOf(path);
    load(f, path);
    // A change large enough to run past a small write limit.
    f.texte().moveCursor(QTextCursor::End);
    // 200,000 characters are well over the limit of 64 KiB set for the "full" rows, so the write
    // starts and then fails part-way.
    f.texte().insertPlainText(QString(200000, QLatin1Char('x')));
    const QString text = textOf(f);
    const QString caption = w.windowTitle();
    QVERIFY(f.texte().isModified());

    const QString target = how == QLatin1String("missing") ? f.path(QStringLiteral("gone/doc.gtx")) : path;
    // The folder is locked and not the file. The failure expected here shows that a save needs to
    // create something in the folder and does not just write into the old file.
    if (how == QLatin1String("locked"))
        QFile::setPermissions(f.path(QStringLiteral("docs")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        // The limit is held in an optional inside a block of its own, so it ends with the block.
        // Left in force, it would also cut the files that the later parts of the test program
        // write.
        std::optional<FileSizeLimit> limit;
        if (how == QLatin1String("full"))
            limit.emplace(64 * 1024);
        if (saveAs) {
            f.fakes.files.answers.enqueue(target);
            // The dialog asks about replacing only when the target exists. For the missing folder
            // there is nothing to replace, and an answer queued for it would be left over.
            if (target == path)
                f.fakes.files.replaceAnswers.enqueue(true);
            w.SauverSous1->trigger();
        } else {
            save(f, MessageAnswer::Yes);
        }
    }
    // Write permission comes back before the checks, because a failing check leaves the function
    // and the temporary folder could then not be cleaned up.
    QFile::setPermissions(f.path(QStringLiteral("docs")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The old file is whole, nothing else was left behind, and the text
    // area shows what it showed.
    QCOMPARE(bytesOf(path), original);
    // Hidden files are listed as well, since a half-written temporary file may have a name
    // starting with a dot.
    QCOMPARE(QDir(f.path(QStringLiteral("docs"))).entryList(QDir::Files | QDir::Hidden), QStringList{u"doc.gtx"_s});
    QCOMPARE(textOf(f), text);
    QVERIFY(f.texte().isModified());
    QCOMPARE(w.document.currentDocumentPath(), path);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(plainMessages(f).size(), 1);
    if (saveAs) {
        QCOMPARE(plainMessages(f).first(), kCannotSave);
    } else {
        // The system's own description, and "Save" stays available.
        const QString prefix = u"Cannot save file \""_s + path + u"\".\r"_s;
        QVERIFY2(plainMessages(f).first().startsWith(prefix), qPrintable(plainMessages(f).first()));
        QVERIFY(plainMessages(f).first().size() > prefix.size());
        // The user can free some space and save again, so the command must not be turned off by a
        // failure.
        QVERIFY(w.Sauver2->isEnabled());
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// A character that Windows-1252 lacks must never be replaced silently by a question mark or a
// similar one. The rows place it in the text, outside the basic plane, in the size box, and far
// into a large file.
void TestDocumentFiles::characterTheFileCannotHold_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("selected"); // left selected in the text

    QTest::newRow("Save as: arrow on line 2")
        << true << QStringLiteral("fine\nan arrow \u2192 here") << "12"
        << "Line 2 holds the character \"\u2192\" (U+2192)" << QStringLiteral("\u2192");
    // The emoji takes two UTF-16 units. The message has to give its full code point, and the
    // selection has to cover both units, not half of the character.
    QTest::newRow("Save: emoji on line 3") << false << QStringLiteral("a\nb\n\U0001F600") << "12"
                                           << "Line 3 holds the character \"\U0001F600\" (U+1F600)"
                                           << QStringLiteral("\U0001F600");
    // The size text goes into the header, not into the text area, so the message gives no line
    // number and nothing is selected.
    QTest::newRow("Save as: the size text") << true << QStringLiteral("fine") << QStringLiteral("1\u2192")
                                            << "The font name or the size holds the character \"\u2192\" (U+2192)"
                                            << QString();
    // A large text is written a megabyte at a time: the character stops the
    // write in a later piece, and the file is still left as it was.
    QString large;
    for (int line = 0; line < 40000; ++line)
        large += u"line %1 of a text longer than a megabyte, \u00E9\u20AC\n"_s.arg(line);
    QTest::newRow("Save: arrow after the first megabyte")
        << false << large + u"the end \u2192"_s << "12" << "Line 40001 holds the character \"\u2192\" (U+2192)"
        << QStringLiteral("\u2192");
}

void TestDocumentFiles::characterTheFileCannotHold()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, text);
    QFETCH(QString, size);
    QFETCH(QString, reason);
    QFETCH(QString, selected);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = fixture(f, QStringLiteral("standard.gtx"));
    const QByteArray original = bytesOf(path);
    load(f, path);
    f.texte().setPlainText(text);
    w.Taillst->setText(size);
    if (saveAs) {
        // The save goes to the path already open, so the dialog asks about replacing first.
        // Agreeing to that must still not harm the file when the encoding is refused afterwards.
        f.fakes.files.answers.enqueue(path);
        f.fakes.files.replaceAnswers.enqueue(true);
        f.fakes.messages.answers.enqueue(MessageAnswer::No); // not in UTF-8
        w.SauverSous1->trigger();
    } else {
        // This Yes agrees to the save, and the No that the helper adds behind it refuses UTF-8.
        // Swapped, the save would end at its first question and the encoding would never be asked
        // about.
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
        save(f, MessageAnswer::No); // not in UTF-8
    }
    // Nothing written, nothing replaced by a substitute, and the question
    // names the character and where it is.
    QCOMPARE(bytesOf(path), original);
    QVERIFY(plainMessages(f).isEmpty());
    QCOMPARE(f.fakes.messages.shown.last().text,
             reason + u", which a GLYPHIC file (Windows-1252) cannot store.\rSave \""_s + path
                 + u"\" in UTF-8, which holds every character?"_s);
    QCOMPARE(textOf(f), text);
    // The offending character is left selected so that the user finds it at once. An empty entry
    // means that this is not checked.
    if (!selected.isEmpty())
        QCOMPARE(f.texte().textCursor().selectedText(), selected);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// The rows combine the place of the drop with what is dropped. The failures are the same as for
// "Load...", with the same messages for formatted and plain names.
void TestDocumentFiles::droppedFile_data()
{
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

void TestDocumentFiles::droppedFile()
{
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // Typed text makes the drop meet the question about unsaved work. The No queued below lets the
    // load go ahead and drops the text.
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

    // Drops on a scrolling text widget arrive at its viewport, not at the widget around it. The
    // cast gives the branches of the conditional one common type, since a pointer to a button and
    // one to a panel do not convert to each other.
    QWidget *on = target == QLatin1String("text") ? f.texte().viewport()
                  : target == QLatin1String("key") ? static_cast<QWidget *>(w.findButton(QStringLiteral("tchA")))
                                                   : w.Panel1;
    QMimeData data;
    offerFile(data, path);
    QVERIFY(dropOn(on, data));
    // It loads once the drop is over, by the rules of "Load...", without
    // its dialog.
    QTRY_COMPARE(w.document.SaveDialog1().fileName, path);
    // The open dialog takes over the path although it was never shown, so a dropped file leaves
    // both dialogs in the same state as a chosen one.
    QCOMPARE(w.document.OpenDialog1().fileName, path);
    QCOMPARE(f.fakes.messages.shown.first().text, u"Do you want to save these data ?"_s);
    if (message.isEmpty()) {
        QCOMPARE(w.document.currentDocumentPath(), path);
        QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- "_s + path);
        QVERIFY(!textOf(f).contains(QLatin1String("typed")));
        // Guards against the path being inserted as text, which the text part of the dragged data
        // would allow.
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

void TestDocumentFiles::dropsThatAreNoFile()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();

    // A web address is no document: the window does not take it.
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/a.gtx"))});
    // Only the address is offered here, no text, so a refusal can be put down to the address not
    // being a local file.
    QVERIFY(!dropOn(w.Panel1, web));

    // Dragged text still goes into the text where it is dropped.
    QMimeData text;
    text.setText(QStringLiteral("dragged"));
    QVERIFY(dropOn(f.texte().viewport(), text));
    QCOMPARE(textOf(f), QStringLiteral("dragged"));

    // A dropped file is loaded after the drop has finished, from the event loop. Without running
    // the events here, a load wrongly started by one of the two drops would not have happened yet
    // and the checks below would pass for no reason.
    QCoreApplication::processEvents();
    QVERIFY(w.document.currentDocumentPath().isEmpty());
    QVERIFY(w.document.SaveDialog1().fileName.isEmpty());
}

// The listed column holds the lines of the message in order. Characters are named once each, in
// the order they first appear, with the line of that first appearance.
void TestDocumentFiles::everyCharacterTheFileCannotHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");

    QTest::newRow("repeats named once, first line each")
        << QStringLiteral("ok \u2192 then \u2192\nline \u2190\u2192\n\n\U0001F600 end \u2190")
        << QStringList{u"The text holds 3 different characters which a GLYPHIC file (Windows-1252) cannot store:"_s,
                       u"\"\u2192\" (U+2192), first on line 1"_s, u"\"\u2190\" (U+2190), first on line 2"_s,
                       u"\"\U0001F600\" (U+1F600), first on line 4"_s, u"Nothing was written."_s}
        << QStringLiteral("\u2192");
    QTest::newRow("first one outside the basic plane") << QStringLiteral("\U0001F600\u0100")
        << QStringList{u"The text holds 2 different characters which a GLYPHIC file (Windows-1252) cannot store:"_s,
                       u"\"\U0001F600\" (U+1F600), first on line 1"_s, u"\"\u0100\" (U+0100), first on line 1"_s,
                       u"Nothing was written."_s}
        << QStringLiteral("\U0001F600");

    QString many;
    QStringList manyListed{u"The text holds 14 different characters which a GLYPHIC file (Windows-1252) cannot store:"_s};
    for (int i = 0; i < 14; ++i) {
        const QChar c(0x100 + i);
        many += u"line "_s + c + c + u'\n';
        if (i < 12)
            manyListed << u"\"%1\" (U+%2), first on line %3"_s.arg(c).arg(u"%1"_s.arg(0x100 + i, 4, 16, QLatin1Char(u'0')).toUpper()).arg(i + 1);
    }
    manyListed << u"and 2 more."_s << u"Nothing was written."_s;
    QTest::newRow("a dozen named, the rest counted") << many << manyListed << QStringLiteral("\u0100");
}

void TestDocumentFiles::everyCharacterTheFileCannotHold()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);

    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("standard.gtx"));
    const QByteArray original = bytesOf(path);
    load(f, path);
    f.texte().setPlainText(text);
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    save(f, MessageAnswer::No); // not in UTF-8
    QCOMPARE(bytesOf(path), original);
    QVERIFY(plainMessages(f).isEmpty());
    // The tables end with the sentence for a save that was refused. The question asked here offers
    // UTF-8 in its place, so that last line is dropped and the offer is added instead.
    listed.removeLast(); // "Nothing was written."
    QCOMPARE(f.fakes.messages.shown.last().text,
             listed.join(u'\r') + u"\rSave \""_s + path + u"\" in UTF-8, which holds every character?"_s);
    // The first of them is selected, the text is as it was.
    QCOMPARE(f.texte().textCursor().selectedText(), selected);
    QCOMPARE(textOf(f), text);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentFiles::undoAfterLoadingRestoresTheText()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    load(f, fixture(f, QStringLiteral("standard.gtx")));
    const QString loaded = textOf(f);
    QTest::mouseClick(f.key(QStringLiteral("tchA")), Qt::LeftButton);
    // Proves that the key did change the text. Otherwise the final comparison would hold even if
    // neither click had any effect.
    QVERIFY(textOf(f) != loaded);
    f.texte().moveCursor(QTextCursor::End);
    QTest::mouseClick(w.supprimer, Qt::LeftButton);
    // Exactly the loaded text, no-break space included.
    QCOMPARE(textOf(f), loaded);
}

void TestDocumentFiles::largeDocumentRoundTrip()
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
    // The header is written with its five lines in the order a save uses, because the file must
    // come back byte for byte. Size 11 differs from the starting 12, so the check of the point
    // size shows that the header was read.
    const QByteArray bytes = "[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=11\r\nAlignement=0\r\n[TXT]\r\n" + body;
    QVERIFY(put(path, bytes));
    load(f, path);
    QCOMPARE(f.texte().document()->blockCount(), int(body.count("\r\n")) + 1);
    QCOMPARE(f.texte().font().pointSize(), 11);
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), bytes);
}

// Tests the choice of a font family on its own, without a window. The column substitute is what
// the system proposes for the name, and an empty family means that no installed font will do.
void TestDocumentFiles::fontNameResolves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("substitute");
    QTest::addColumn<QString>("family");

    QTest::newRow("installed, other case") << "dejavu SANS" << "Liberation Sans" << "DejaVu Sans";
    // The name matches an installed font when case is ignored, so the proposal is not used even
    // though it would be an accepted twin of Arial.
    QTest::newRow("installed wins over a twin") << "arial" << "Liberation Sans" << "Arial";
    // Case is ignored for the name asked for and for the proposal alike, and the result has the
    // spelling of the installed list.
    QTest::newRow("twin of a well-known name") << "ARIAL NARROW" << "liberation sans narrow"
                                               << "Liberation Sans Narrow";
    // DejaVu Sans is installed and proposed, but its widths differ from those of Verdana, so it is
    // turned down. The next row is turned down for the other reason: the proposal is not in the
    // installed list.
    QTest::newRow("look-alike, not a twin") << "Verdana" << "DejaVu Sans" << "";
    QTest::newRow("twin not installed") << "Courier New" << "Cousine" << "";
    QTest::newRow("unknown name") << "No Such Font" << "DejaVu Sans" << "";
    // An empty name must not turn into the proposed font, which a system may hand out for any
    // request.
    QTest::newRow("empty name") << "" << "DejaVu Sans" << "";
}

void TestDocumentFiles::fontNameResolves()
{
    QFETCH(QString, name);
    QFETCH(QString, substitute);
    QFETCH(QString, family);

    // A fixed list in place of the machine's own fonts makes the rows give the same result
    // everywhere. It includes Arial, which the rows of loads expect to be absent.
    const QStringList installed{u"Arial"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s, u"Liberation Sans Narrow"_s};
    QCOMPARE(fontnames::resolveFamily(name, installed, [&](const QString &) { return substitute; }), family);
}

// What the menu bar shows of the open document's encoding: nothing for
// Windows-1252.
QString shownEncoding(WindowFixture &f)
{
    // Visibility decides, not the text of the label, because a hidden label may still hold an
    // earlier text. A widget counts as visible only while its window is, so the window has to be
    // shown first.
    const QLabel *indicator = f.w().encodingIndicator;
    return indicator->isVisible() ? indicator->text() : QString();
}

// A file's encoding is read from its bytes and shown; a load of a
// Windows-1252 file after a UTF-8 one hides the indicator again.
void TestDocumentFiles::loadShowsTheEncoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Without a mark at the start, a text file is taken as UTF-8 because its bytes above 7F form
    // valid UTF-8 sequences throughout.
    QTest::newRow("UTF-8 text") << "polski.txt" << QByteArray("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\ng\xC4\x99\xC5\x9Bl\xC4\x85")
                                << u"Zażółć\ngęślą"_s << "UTF-8";
    // The literal is split in two because a hexadecimal escape takes in all hexadecimal digits
    // that follow, and a, b and c would be read as part of the last byte.
    QTest::newRow("UTF-8 text with the mark") << "mark.txt" << QByteArray("\xEF\xBB\xBF" "abc") << "abc"
                                              << "UTF-8 with BOM";
    // A single E9 at the end starts a UTF-8 sequence that is never completed, so the file is read
    // as Windows-1252 and no encoding is shown.
    QTest::newRow("Windows-1252 text") << "western.txt" << QByteArray("caf\xE9") << u"café"_s << "";
    QTest::newRow("GLYPHIC file with the mark")
        << "mark.gtx" << QByteArray("\xEF\xBB\xBF[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=1\r\n"
                                   "[TXT]\r\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D")
        << u"שלום"_s << "UTF-8 with BOM";
    // The bytes C3 A9 would be one valid character in UTF-8, yet they load as two. For formatted
    // documents the mark alone decides, so existing files of this kind keep their meaning.
    QTest::newRow("GLYPHIC file without the mark keeps Windows-1252")
        << "old.gtx" << QByteArray("[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n\xC3\xA9")
        << u"Ã©"_s << "";
}

void TestDocumentFiles::loadShowsTheEncoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    WindowFixture f;
    QVERIFY(f.show());
    // A UTF-8 file is loaded first so that the indicator is on. The rows expecting nothing then
    // show that it is switched off again, and not just that it was never switched on.
    const QString utf8 = f.path(u"before.txt"_s);
    QVERIFY(put(utf8, "\xC5\x81"));
    load(f, utf8);
    QCOMPARE(shownEncoding(f), u"UTF-8"_s);

    const QString path = f.path(name);
    QVERIFY(put(path, bytes));
    load(f, path);
    QCOMPARE(textOf(f), text);
    QCOMPARE(shownEncoding(f), shown);
    QVERIFY(plainMessages(f).isEmpty());
    // Saved again unchanged, the file keeps its bytes.
    save(f, MessageAnswer::Yes);
    // The same bytes include the mark: it is written again where the file had one and not added
    // where it had none.
    QCOMPARE(bytesOf(path), bytes);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// "Save as..." with a text file type writes that encoding; Windows-1252
// chosen for a text it cannot hold offers UTF-8 first.
void TestDocumentFiles::saveAsTextFileType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QByteArray>("bytes"); // empty: nothing written
    QTest::addColumn<QString>("shown");

    const QList<MessageAnswer> none;
    // Chosen as a type, UTF-8 is used even for text that Windows-1252 could hold, so U+00E9 takes
    // the two bytes C3 A9. The Windows-1252 row writes the same text with the single byte E9.
    QTest::newRow("UTF-8, a Windows-1252 text") << DocumentFiles::utf8TextType() << u"café\nx"_s << none
                                                << QByteArray("caf\xC3\xA9\r\nx") << "UTF-8";
    QTest::newRow("UTF-8, a Polish text") << DocumentFiles::utf8TextType() << u"ł"_s << none << QByteArray("\xC5\x82")
                                          << "UTF-8";
    QTest::newRow("Windows-1252") << DocumentFiles::windows1252TextType() << u"café\nx"_s << none
                                  << QByteArray("caf\xE9\r\nx") << "";
    // The euro sign would fit Windows-1252, but one character that does not is enough to change
    // the encoding of the whole file. After the Yes both are written in UTF-8, two bytes and then
    // three.
    QTest::newRow("Windows-1252 it cannot hold, UTF-8 agreed")
        << DocumentFiles::windows1252TextType() << u"ł€"_s << QList<MessageAnswer>{MessageAnswer::Yes}
        << QByteArray("\xC5\x82\xE2\x82\xAC") << "UTF-8";
    QTest::newRow("Windows-1252 it cannot hold, UTF-8 refused")
        << DocumentFiles::windows1252TextType() << u"ł€"_s << QList<MessageAnswer>{MessageAnswer::No} << QByteArray()
        << "";
}

void TestDocumentFiles::saveAsTextFileType()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    WindowFixture f;
    QVERIFY(f.show());
    f.texte().setPlainText(text);
    for (const MessageAnswer answer : answers)
        f.fakes.messages.answers.enqueue(answer);
    // Picks the file type in the dialog. Both text types have the pattern *.txt, so the extension
    // cannot tell them apart and the type itself has to carry the encoding.
    f.fakes.files.filterAnswers.enqueue(type);
    // No extension typed: the text file type gives ".txt".
    saveAs(f, f.path(u"chosen"_s));
    const QString path = f.path(u"chosen.txt"_s);
    QCOMPARE(f.fakes.files.runs.last().state.extraFilter,
             u"Text files, UTF-8|*.txt|Text files, Windows-1252|*.txt"_s);
    // An empty bytes column stands for a refused save, after which there must be no file at all,
    // not an empty one.
    QCOMPARE(QFile::exists(path), !bytes.isEmpty());
    if (!bytes.isEmpty()) {
        QCOMPARE(bytesOf(path), bytes);
        QCOMPARE(f.w().windowTitle(), f.w().startup.baseTitle + u" ["_s + path + u']');
    }
    QCOMPARE(shownEncoding(f), shown);
    // The text area is compared in all rows: neither the choice of an encoding nor a refusal may
    // change what the user sees.
    QCOMPARE(textOf(f), text);
    QVERIFY(plainMessages(f).isEmpty());
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// A new GLYPHIC file holding a character Windows-1252 cannot store: the
// question names it; No writes nothing and keeps the old file, Yes writes
// UTF-8 after the mark, which loads back as it was.
void TestDocumentFiles::utf8Question_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestDocumentFiles::utf8Question()
{
    QFETCH(bool, yes);

    WindowFixture f;
    QVERIFY(f.show());
    setControls(f, u"DejaVu Sans"_s, u"12"_s, 1);
    // Holds four Greek letters, four Hebrew letters and an emoji, all different, which gives the 9
    // characters named in the question.
    const QString text = u"Γειά\nשלום \U0001F600"_s;
    f.texte().setPlainText(text);
    const QString path = f.path(u"words.gtx"_s);
    QVERIFY(put(path, "old"));
    f.fakes.files.replaceAnswers.enqueue(true);
    // Two questions come up in this save: the dialog's about replacing the old file, answered in
    // its own queue, and the one about UTF-8.
    f.fakes.messages.answers.enqueue(yes ? MessageAnswer::Yes : MessageAnswer::No);
    saveAs(f, path);
    const ShownMessage &question = f.fakes.messages.shown.last();
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QVERIFY2(question.text.startsWith(u"The text holds 9 different characters which a GLYPHIC file (Windows-1252) "
                                      u"cannot store:\r\"\u0393\" (U+0393), first on line 1"_s),
             qPrintable(question.text));
    QVERIFY2(question.text.endsWith(u"\rSave \"%1\" in UTF-8, which holds every character?"_s.arg(path)),
             qPrintable(question.text));
    QVERIFY(plainMessages(f).isEmpty());
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    if (!yes) {
        QCOMPARE(bytesOf(path), QByteArray("old"));
        // A refused save leaves the window without a document, as it was, so the caption still
        // says that there is no file.
        QCOMPARE(f.w().windowTitle(), f.w().startup.baseTitle + u" -- No File"_s);
        QCOMPARE(shownEncoding(f), QString());
        return;
    }
    const QByteArray written = bytesOf(path);
    // The mark comes before the header, and the line ends are CRLF in UTF-8 too. The mark is what
    // lets a later load tell this file from a Windows-1252 one, as loadShowsTheEncoding shows.
    QCOMPARE(written, "\xEF\xBB\xBF[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=1\r\n[TXT]\r\n"
                          + text.toUtf8().replace("\n", "\r\n"));
    QCOMPARE(shownEncoding(f), u"UTF-8 with BOM"_s);
    // Loaded back, the same text; saved again, UTF-8 without a question.
    f.texte().setPlainText(u"changed"_s);
    // Clears the flag so that the load asks nothing about unsaved work; no answer is queued for
    // such a question.
    f.texte().setModified(false);
    load(f, path);
    QCOMPARE(textOf(f), text);
    // One answer is enough now: the document keeps the encoding it was loaded with, so the same
    // characters no longer raise the question.
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), written);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// "Save" asks about a file changed on disk or cut at a NUL byte, and then
// about UTF-8; each answer No leaves the file as it is.
void TestDocumentFiles::saveChecksTheFileAndTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("changedOnDisk"); // empty: left alone
    QTest::addColumn<QString>("added");            // at the end of the text
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QByteArray>("written"); // empty: the file as it was

    using A = QList<MessageAnswer>;
    // The length 7 covers the two bytes of the letter, the NUL and the four after it. The part
    // before the NUL is recognised as UTF-8, so adding a letter and saving raises no question
    // about the encoding.
    QTest::newRow("UTF-8 cut at a NUL, replaced")
        << QByteArray("\xC5\x82\0rest", 7) << QByteArray() << u"x"_s << A{MessageAnswer::Yes}
        << QByteArray("\xC5\x82x");
    QTest::newRow("UTF-8 cut at a NUL, kept")
        << QByteArray("\xC5\x82\0rest", 7) << QByteArray() << u"x"_s << A{MessageAnswer::No} << QByteArray();
    QTest::newRow("changed on disk, replaced, then UTF-8")
        << QByteArray("abc") << QByteArray("changed") << u"ł"_s << A{MessageAnswer::Yes, MessageAnswer::Yes}
        << QByteArray("abc\xC5\x82");
    // Agreeing to replace the file is not the last word. The refusal of UTF-8 after it must still
    // leave the other program's content in place.
    QTest::newRow("changed on disk, replaced, UTF-8 refused")
        << QByteArray("abc") << QByteArray("changed") << u"ł"_s << A{MessageAnswer::Yes, MessageAnswer::No}
        << QByteArray();
    // After the refusal no question about the encoding follows, although the text holds a
    // character that would raise it.
    QTest::newRow("changed on disk, kept") << QByteArray("abc") << QByteArray("changed") << u"ł"_s
                                           << A{MessageAnswer::No} << QByteArray();
}

void TestDocumentFiles::saveChecksTheFileAndTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, changedOnDisk);
    QFETCH(QString, added);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QByteArray, written);

    WindowFixture f;
    QVERIFY(f.show());
    const QString path = f.path(u"notes.txt"_s);
    QVERIFY(put(path, bytes));
    load(f, path);
    if (!changedOnDisk.isEmpty())
        QVERIFY(put(path, changedOnDisk));
    // Read after the change on disk, so for a refused save the expected content is what the other
    // program wrote, not what was loaded.
    const QByteArray before = bytesOf(path);
    // A cursor of its own on the document adds the text at the end without moving the one the user
    // sees.
    QTextCursor cursor(f.texte().document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // "Save ... ???"
    for (const MessageAnswer answer : answers)
        f.fakes.messages.answers.enqueue(answer);
    f.app->documents().Sauver2Click();
    QCOMPARE(bytesOf(path), written.isEmpty() ? before : written);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// Creates the QApplication that the widgets need and runs the slots of the class. The generated
// code has to be included below it because the class with Q_OBJECT is declared in a source file
// and not in a header.
QTEST_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
