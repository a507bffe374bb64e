// SPDX-License-Identifier: GPL-3.0-or-later
// The real desktop seams: a real message box, the help window, filters.
#include "platform/FileDialogs.h"
#include "core/Contrast.h"
#include "platform/HelpWindow.h"
#include "platform/QtServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTimer>

using namespace Qt::StringLiterals;

// Each test works on real Qt widgets or processes. The calls that open a modal box or dialog
// return only once it is dismissed, so those tests queue a zero timer first; it fires inside the
// dialog's own event loop, reads what is on screen and answers it. What the lambda read is
// compared after the call has returned.
class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // The enum values travel through the table as int and are cast back where they are used.
    void realMessageBoxIsAnswered_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(MessageAnswer::Yes);
        QTest::newRow("No") << int(QMessageBox::No) << int(MessageAnswer::No);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(MessageAnswer::Cancel);
    }
    void realMessageBoxIsAnswered()
    {
        QFETCH(int, button);
        QFETCH(int, answer);
        QString shownText;
        QStringList buttons;
        // This must be queued before ask(), which does not return until a button is clicked.
        // Capturing by reference works because the locals outlive that call.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownText = box->text();
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            // The click goes to the button found by its standard role, so the test does not depend
            // on captions or their translation.
            box->button(QMessageBox::StandardButton(button))->click();
        });
        QtMessageService messages(QStringLiteral("Glyphic v1.0"));
        const MessageAnswer result =
            messages.ask(MessageKind::Question, QStringLiteral("Save these data ?\rReally?"), MessageButtons::YesNoCancel);
        QCOMPARE(int(result), answer);
        // The carriage return in the question reaches the box as a line feed.
        QCOMPARE(shownText, QStringLiteral("Save these data ?\nReally?"));
        QCOMPARE(buttons.size(), 3);
    }

    // Both rows press the same key on the same question; the set of buttons asked for is the one
    // difference, so it alone decides between Yes and No.
    void enterDoesNotChooseACostlyYes_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes/No: Enter is Yes") << int(MessageButtons::YesNo) << int(MessageAnswer::Yes);
        QTest::newRow("costly Yes: Enter is No") << int(MessageButtons::YesNoDefaultNo) << int(MessageAnswer::No);
    }
    void enterDoesNotChooseACostlyYes()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Return goes to the box itself and not to a button, so the box's default button takes
            // it.
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtMessageService messages(QStringLiteral("Glyphic v1.0"));
        const MessageAnswer result = messages.ask(MessageKind::Question, QStringLiteral("Open it anyway ?"),
                                                  MessageButtons(buttons));
        QCOMPARE(int(result), answer);
    }

    void plainBoxCarriesTheApplicationTitle()
    {
        QString title;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The title is read while the box is up; once OK is clicked, the box is no longer the
            // active modal widget.
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        QtMessageService messages(QStringLiteral("Glyphic v1.0"));
        messages.notify(QStringLiteral("Can't find keyboard file."));
        QCOMPARE(title, QStringLiteral("Glyphic v1.0"));
    }

    // The real open dialog offers the folders asked for in its side bar, and
    // a file name with a folder opens it there, whatever the initial folder.
    void realFileDialogOffersItsFolders()
    {
        QTemporaryDir program;
        QTemporaryDir samples;
        // The file lies in a third folder, neither the initial one nor one of the side bar's, so
        // the directory the dialog opens in shows which setting won.
        QTemporaryDir elsewhere;
        const QString known = elsewhere.filePath(QStringLiteral("mine.kbgtx"));
        // The temporary QFile creates an empty file and closes it at the end of the statement, so
        // the name exists when the dialog is asked to select it.
        QFile(known).open(QIODevice::WriteOnly);
        QList<QUrl> places;
        QString directory;
        QStringList selected;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            places = dialog->sidebarUrls();
            directory = dialog->directory().absolutePath();
            selected = dialog->selectedFiles();
            // Rejecting ends the dialog's loop and makes runOpen() return false, which is also the
            // case in which the state must keep its file name.
            dialog->reject();
        });
        FileDialogState state;
        state.fileName = known;
        state.initialDir = program.path();
        state.filter = QStringLiteral("GLYPHIC keyboards|*.kbgtx");
        state.sidebarFolders = {program.path(), samples.path()};
        QtFileDialogService files;
        QVERIFY(!files.runOpen(state));
        QVERIFY(places.contains(QUrl::fromLocalFile(program.path())));
        QVERIFY(places.contains(QUrl::fromLocalFile(samples.path())));
        QCOMPARE(directory, QDir(elsewhere.path()).absolutePath());
        QCOMPARE(selected, QStringList{known});
        QCOMPARE(state.fileName, known); // cancelled: left alone
    }

    // The input alternates label and pattern, split by bars; Qt wants "Label (patterns)" joined by
    // two semicolons, with spaces between patterns. A pattern that is exactly *.* becomes *, since
    // Qt's wildcard would demand a dot in the name. The last two rows pin that down: it is
    // replaced inside a list too, but *.*.bak stays as it is.
    void filterPairs_data()
    {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("qt");
        QTest::newRow("one") << "GLYPHIC keyboards|*.kbgtx" << "GLYPHIC keyboards (*.kbgtx)";
        QTest::newRow("four")
            << "GLYPHIC files|*.gtx|Text files|*.txt|INI Files|*.ini|All Files|*.*"
            << "GLYPHIC files (*.gtx);;Text files (*.txt);;INI Files (*.ini);;All Files (*)";
        QTest::newRow("several patterns") << "Docs|*.gtx;*.txt" << "Docs (*.gtx *.txt)";
        QTest::newRow("every file beside a pattern") << "Any|*.gtx;*.*" << "Any (*.gtx *)";
        QTest::newRow("a pattern that only looks alike") << "Dotted|*.*.bak" << "Dotted (*.*.bak)";
    }
    void filterPairs()
    {
        QFETCH(QString, pairs);
        QFETCH(QString, qt);
        QCOMPARE(qtFilterFrom(pairs), qt);
    }

    // "All Files" lists what the folder holds, names without an extension
    // included, as the real dialog filters them.
    void allFilesShowsNamesWithoutExtension()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // "notes" has no dot: a filter still reading *.* would list two of these three names and
        // the wait below would run out.
        for (const char *name : {"notes", "letter.gtx", "Makefile.old"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog;
        // The view is looked up as a child widget, which exists in Qt's own dialog but not in a
        // native one.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(folder.path());
        const QStringList filters = qtFilterFrom(u"GLYPHIC files|*.gtx|All Files|*.*"_s).split(u";;"_s);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.constLast());
        QVERIFY(dialog.selectedNameFilter().startsWith(u"All Files"_s));
        auto *view = dialog.findChild<QListView *>(u"listView"_s);
        QVERIFY(view);
        QStringList shown;
        // The dialog's model reads the folder in the background, so the rows are polled until
        // three have arrived. Each try assigns its list to shown, so the comparison below sees the
        // very list that ended the wait.
        QTRY_VERIFY((shown = [&] {
                        QStringList names;
                        // Rows are counted under the view's root index, because the model covers
                        // the file system and not just this folder.
                        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
                        names.sort();
                        return names;
                    }()).size() == 3);
        // The sort goes by character code, which puts the capital M before the small letters.
        QCOMPARE(shown, (QStringList{u"Makefile.old"_s, u"letter.gtx"_s, u"notes"_s}));
    }

    void helpWindowShowsTheTopic()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("glyphic.hlp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1><a name=\"context-1\"></a>Start</h1><p>Keys</p>"
                   "<h1><a name=\"context-10\"></a>Keys</h1></body></html>");
        // Closing flushes the buffered text to disk before the help window reads the file by its
        // path.
        file.close();
        HelpWindow help;
        help.showTopic(path, 10);
        QVERIFY(help.isVisible());
        QCOMPARE(help.shownFile(), path);
        QVERIFY(help.findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("Keys")));
    }

    // The shipped help file's headings have a colour of their own, and its
    // links the palette's link colour; under any palette, set before or
    // after the help opens, both read on the background at 4.5:1 or better,
    // and on a white one keep their colour. The link colours are those of
    // common dark schemes, which read at 2 to 3:1 on their own background.
    void helpHeadingsAndLinksReadUnderAnyPalette_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("link");
        QTest::addColumn<bool>("changedWhileOpen");
        // Blue has a luminance of 0.0722. On white that gives 1.05 / 0.1222, about 8.6:1, so the
        // link can keep its colour; on black, two rows down, it gives 0.1222 / 0.05, about 2.4:1,
        // so it has to change.
        QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QColor(0x00, 0x00, 0xFF) << false;
        QTest::newRow("dark grey") << QColor(0x3D, 0x3D, 0x3D) << QColor(0xEE, 0xEE, 0xEE) << QColor(0x00, 0x57, 0xAE)
                                   << false;
        QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white) << QColor(0x00, 0x00, 0xFF) << false;
        // The tightest background: white on this grey reaches about 4.48:1, just short, and black
        // about 4.69:1, so only nearly black colours pass.
        QTest::newRow("middle grey") << QColor(0x77, 0x77, 0x77) << QColor(Qt::black) << QColor(0x2A, 0x82, 0xDA)
                                     << false;
        QTest::newRow("dark, chosen while help is open")
            << QColor(0x3D, 0x3D, 0x3D) << QColor(Qt::white) << QColor(0x1D, 0x54, 0x9F) << true;
    }
    void helpHeadingsAndLinksReadUnderAnyPalette()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, link);
        QFETCH(bool, changedWhileOpen);
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Link, link);
        HelpWindow help;
        // The palette is set on one side of showTopic() or the other: before it, the page is
        // loaded under the new colours; after it, a page already on display has to be recoloured.
        if (!changedWhileOpen)
            help.setPalette(palette);
        help.showTopic(QStringLiteral(GLYPHIC_HELP_FILE), 1);
        if (changedWhileOpen)
            help.setPalette(palette);
        auto *browser = help.findChild<QTextBrowser *>();
        // The palette is set on the window, so this checks that it reached the browser inside; the
        // ratios below are measured against that base.
        QCOMPARE(browser->palette().color(QPalette::Base), base);
        // rgb() carries alpha in the top byte, so 0xFF3D3D3D is cut down to 0x3D3D3D.
        const quint32 background = base.rgb() & 0xFFFFFF;
        int headings = 0;
        int coloured = 0;
        int links = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            const bool heading = block.blockFormat().headingLevel() != 0 && !block.text().isEmpty();
            headings += int(heading);
            // A fragment is a run of text in one format, so a link inside a paragraph is met apart
            // from the words around it.
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // A named anchor, such as a topic's context mark, is an anchor too; having an href
                // is what makes it a link.
                const bool isLink = format.isAnchor() && !format.anchorHref().isEmpty();
                if (!heading && !isLink)
                    continue;
                // Text without a colour of its own is drawn in the palette's text colour, so that
                // is the one measured.
                const QColor shown = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                                      : text;
                QVERIFY2(contrast::ratio(shown.rgb() & 0xFFFFFF, background) >= contrast::kReadable,
                         qPrintable(it.fragment().text() + u' ' + shown.name()));
                if (isLink) {
                    ++links;
                    if (base == Qt::white)
                        QCOMPARE(shown.name(), link.name());
                    // A link inside a heading counts as a link and is not held to the heading
                    // colour.
                    continue;
                }
                if (!format.hasProperty(QTextFormat::ForegroundBrush))
                    continue;
                ++coloured;
                // On white the headings must show exactly this colour, which means no adjustment
                // was made where none was needed.
                if (base == Qt::white)
                    QCOMPARE(shown.name(), QStringLiteral("#7a3b12"));
            }
        }
        // These floors keep the test from passing on an empty or unstyled page, where the loop
        // would have found nothing to measure.
        QVERIFY(headings > 5);
        QVERIFY(coloured > 5);
        QVERIFY(links >= 2);
    }

    // The window still opens when the file cannot be read: it shows a text naming the path, and
    // shownFile() stays empty.
    void helpWindowReportsAMissingFile()
    {
        HelpWindow help;
        help.showTopic(QStringLiteral("/nonexistent/glyphic.hlp"), 1);
        QVERIFY(help.isVisible());
        QVERIFY(help.shownFile().isEmpty());
        QVERIFY(help.findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("/nonexistent/glyphic.hlp")));
    }

    void closingTheMainWindowEndsTheProgramWhileHelpIsOpen()
    {
        QWidget main;
        main.show();
        HelpWindow help;
        help.showTopic(QStringLiteral("/nonexistent/glyphic.hlp"), 1);
        QVERIFY(help.isVisible());
        // The program's event loop ends when its last window closes; a loop
        // still running after a second means something keeps it alive.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // The close is queued so that it happens once exec() is running; quitting before then
        // would not end the loop.
        QTimer::singleShot(0, &main, &QWidget::close);
        // If the open help window counted as a last window, closing main would not end the loop,
        // and this would make exec() return 1 instead of 0.
        QTimer::singleShot(1000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(lastClosed.count(), 1);
    }

    void installedHelpFileHasEveryTopic()
    {
        // The help file shipped with the program answers both context
        // numbers the program uses.
        QFile file(QStringLiteral(GLYPHIC_HELP_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), GLYPHIC_HELP_FILE);
        const QByteArray html = file.readAll();
        // The closing quote belongs to the search: without it, context-10 would also satisfy the
        // look for context-1.
        QVERIFY(html.contains("name=\"context-1\""));
        QVERIFY(html.contains("name=\"context-10\""));
    }

    // The address is one argument of the program, never a command line: a
    // shell would read the ';' and run a second command.
    void shellStartsProgramsWithoutAShell()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString address = dir.filePath(QStringLiteral("a;touch b"));
        QtShell shell;
        // A program that cannot be found must come back as false, so that the caller can tell.
        QVERIFY(!shell.startProgram(QStringLiteral("glyphic-no-such-browser"), address));
        QVERIFY(shell.startProgram(QStringLiteral("touch"), address));
        // The started program runs on its own, so its file may appear a little after
        // startProgram() returns.
        QTRY_VERIFY(QFile::exists(address));
        // Split at the semicolon by a shell, the line would have created "a" in the folder and "b"
        // in the working directory; neither may exist.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a"))));
        QVERIFY(!QFile::exists(QStringLiteral("b")));
    }
};

// The tests need a QApplication because they show widgets, and QTEST_MAIN creates it. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
