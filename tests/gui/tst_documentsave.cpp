// SPDX-License-Identifier: GPL-3.0-or-later
// "Save" and "Save as..." on the real window: the bytes a formatted
// document and a plain text file are written as and load back as, the
// questions before writing, the name written, the commands' enabled states,
// and every failure a save can meet.
#include "DocumentHelpers.h"
#include "FileHelpers.h"
#include "WindowFixture.h"
#include "window/TextArea.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <optional>

using namespace Qt::StringLiterals;

using namespace documenthelpers;
using namespace filehelpers;

// Drives the real window through its menu actions and compares what reaches the disk with what the
// window shows afterwards. Each test builds its own WindowFixture, queues the user's replies in
// f.fakes, triggers "Save", "Save as..." or Quit, and then reads the file, the text area, the
// document path and the recorded dialogs. Replies have to be queued before the trigger, because
// the action uses them while it runs; the allAnswered() check ties the queue to the questions
// really put. The slots ending in _data supply the rows for the test of the same name.
class TestDocumentSave : public QObject
{
    Q_OBJECT
private slots:
    void formattedRoundTrip_data();
    void formattedRoundTrip();
    void plainRoundTrip();
    void fixtureKeepsItsBytes();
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
    void saveAsAsksBeforeReplacing_data();
    void saveAsAsksBeforeReplacing();
    void saveAsAsksAboutTheNameItWrites_data();
    void saveAsAsksAboutTheNameItWrites();
    void saveFailures_data();
    void saveFailures();
};

void TestDocumentSave::formattedRoundTrip_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("text");
    // The exact file expected, line ends and encoding included. In these literals a \x escape
    // takes in every hex digit after it: "\xF6rld" works because r isn't one, while a following a
    // to f or digit would need the literal split.
    QTest::addColumn<QByteArray>("bytes");

    // One byte per character, as in Windows-1252: U+00F6 becomes F6 and the euro sign, U+20AC,
    // becomes 80. The last line has no line break, and none may be added.
    QTest::newRow("left to right") << "DejaVu Sans" << "14" << 0 << QStringLiteral("Hello\nw\u00F6rld \u20AC")
                                   << QByteArray("[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=14\r\nAlignement=0\r\n"
                                                 "[TXT]\r\nHello\r\nw\xF6rld \x80");
    // Every \n becomes \r\n, so "a\n\nb\n" is written as a, an empty line and b with its final
    // break, which must survive in both directions.
    QTest::newRow("right to left, final line break")
        << "DejaVu Serif" << "30" << 1 << "a\n\nb\n"
        << QByteArray("[VANTIS]\r\nPolice=DejaVu Serif\r\nTaillePol=30\r\nAlignement=1\r\n[TXT]\r\na\r\n\r\nb\r\n");
    // The break after "[TXT]" belongs to the header. Loading must give back "" here, not a single
    // line break.
    QTest::newRow("empty text: the five header lines")
        << "Liberation Serif" << "12" << 0 << ""
        << QByteArray("[VANTIS]\r\nPolice=Liberation Serif\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n");
    // QTextDocument::toPlainText() turns U+00A0 into an ordinary space, so a save taking its text
    // that way would write 20 instead of A0. Windows-1252 assigns no character to 81, yet the byte
    // has to come back as U+0081.
    QTest::newRow("no-break space and an unassigned byte")
        << "DejaVu Sans" << "8" << 1 << QStringLiteral("x\u00A0y\u0081")
        << QByteArray("[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=8\r\nAlignement=1\r\n[TXT]\r\nx\xA0y\x81");
}

void TestDocumentSave::formattedRoundTrip()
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
    // After "Save as..." the caption holds the path in brackets; after a load it follows " -- "
    // instead, as plainRoundTrip() checks.
    QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" ["_s + path + u"]"_s);

    // Everything changed, then the document loaded again.
    setControls(f, font == QLatin1String("DejaVu Sans Mono") ? u"DejaVu Sans"_s : u"DejaVu Sans Mono"_s, u"20"_s, 1 - direction);
    // The controls and the text now all differ from the row's values: 20 is no row's size, and 1 -
    // direction swaps 0 and 1. Whatever matches after the load must therefore have come from the
    // file.
    f.texte().setPlainText(QStringLiteral("changed"));
    load(f, path);
    QCOMPARE(textOf(f), text);
    QCOMPARE(w.polices->fontName(), font);
    QCOMPARE(f.texte().font().family(), font);
    QCOMPARE(w.Taillst->text(), size);
    QCOMPARE(f.texte().font().pointSize(), size.toInt());
    QCOMPARE(w.Alignement->itemIndex(), direction);
    // Direction 1 stands for right-aligned text and 0 for left-aligned.
    QCOMPARE(f.texte().alignment(), Qt::Alignment(direction == 1 ? Qt::AlignRight : Qt::AlignLeft));
    QVERIFY(!f.texte().isModified());

    // "Save" writes the same bytes again.
    save(f, MessageAnswer::Yes);
    // The values now come from the load rather than from setControls(), so equal bytes show that
    // loading keeps everything saving needs.
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(textOf(f), text);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    // The question that save() answers isn't counted by plainMessages(), so an empty list means
    // that no error was reported.
    QCOMPARE(plainMessages(f), QStringList());
}

// A .txt name gets the text alone, with no header, in the same one-byte encoding and with the same
// \r\n line ends as a formatted document.
void TestDocumentSave::plainRoundTrip()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString text = QStringLiteral("line one\n\u00A0two \u0153\n");
    f.texte().setPlainText(text);
    const QString path = f.path(QStringLiteral("notes.txt"));
    saveAs(f, path);
    QCOMPARE(bytesOf(path), QByteArray("line one\r\n\xA0two \x9C\r\n"));

    const QString fontBefore = w.polices->fontName();
    f.texte().setPlainText(QStringLiteral("changed"));
    load(f, path);
    QCOMPARE(textOf(f), text);
    // A plain file carries no font, so loading one must leave the current font alone.
    QCOMPARE(w.polices->fontName(), fontBefore);
    QCOMPARE(w.windowTitle(), w.startup.baseTitle + u" -- "_s + path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentSave::fixtureKeepsItsBytes()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("standard.gtx"));
    // Read before the save, which writes over this same path.
    const QByteArray original = bytesOf(path);
    load(f, path);
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), original);
}

void TestDocumentSave::lineEndsAreWrittenAsCrLf()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("lf_only.txt"));
    load(f, path);
    save(f, MessageAnswer::Yes);
    // The empty third line and the final break are kept: four line breaks in the text give four
    // \r\n pairs in the file.
    QCOMPARE(bytesOf(path), QByteArray("one\r\ntwo\r\n\r\nfour\r\n"));
}

void TestDocumentSave::directionNoneIsWrittenAsMinusOne()
{
    WindowFixture f;
    QVERIFY(f.show());
    load(f, fixture(f, QStringLiteral("alignement_-3.gtx")));
    const QString path = f.path(QStringLiteral("again.gtx"));
    saveAs(f, path);
    // The line breaks on both sides pin the whole line; without the last one, a value such as -12
    // would match too.
    QVERIFY(bytesOf(path).contains("\r\nAlignement=-1\r\n"));
}

void TestDocumentSave::fontNameIsWrittenAsListed()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("police_other_case.gtx"));
    load(f, path);
    save(f, MessageAnswer::Yes);
    // Only the first two header lines are pinned, since the spelling of the font name is the point
    // here. Other tests cover the size, the alignment and the text.
    QVERIFY(bytesOf(path).startsWith("[VANTIS]\r\nPolice=DejaVu Serif\r\n"));
}

void TestDocumentSave::saveAsksFirst()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = fixture(f, QStringLiteral("standard.gtx"));
    const QByteArray original = bytesOf(path);
    load(f, path);
    // Typed as key events, the way a user edits, so that the modified flag and the state of "Save"
    // follow from the window's own handling.
    QTest::keyClicks(&f.texte(), QStringLiteral("Z"));
    QVERIFY(w.Sauver2->isEnabled());

    // Answered No: nothing is written and nothing changes.
    f.fakes.messages.answers.enqueue(MessageAnswer::No);
    w.Sauver2->trigger();
    const ShownMessage question{MessageKind::Question, u"Save "_s + path + u" ???"_s, MessageButtons::YesNo};
    // Compares the whole list: the load showed no message, and answering No led to no second one.
    QCOMPARE(f.fakes.messages.shown, QList<ShownMessage>{question});
    QCOMPARE(bytesOf(path), original);
    QVERIFY(w.Sauver2->isEnabled());
    QVERIFY(f.texte().isModified());

    // Answered Yes: written; "Save" disabled, the text not modified, the
    // caption kept.
    const QString caption = w.windowTitle();
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    w.Sauver2->trigger();
    QVERIFY(bytesOf(path).startsWith("[VANTIS]\r\nPolice=DejaVu Serif\r\nTaillePol=14\r\nAlignement=1\r\n[TXT]\r\n"));
    QVERIFY(bytesOf(path).contains("Z"));
    QVERIFY(!w.Sauver2->isEnabled());
    QVERIFY(!f.texte().isModified());
    QCOMPARE(w.windowTitle(), caption);

    // Nothing changed since: "Save" still asks.
    save(f, MessageAnswer::No);
    // One question for each of the three triggers, answered No, Yes and No.
    QCOMPARE(f.fakes.messages.shown.size(), 3);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentSave::saveAsRepairsTheName_data()
{
    QTest::addColumn<QString>("chosen");
    // The name after repair, which can differ from the one chosen in the dialog. The header column
    // tells whether a formatted document or plain text is expected under it.
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("header");
    QTest::newRow("no extension") << "notes" << "notes.gtx" << true;
    // The dot already there is used, giving "notes.gtx" and not "notes..gtx".
    QTest::newRow("bare dot") << "notes." << "notes.gtx" << true;
    QTest::newRow("text file") << "notes.txt" << "notes.txt" << false;
    // Capitals still count as the formatted extension, and the name keeps them: nothing is
    // appended or changed to lower case.
    QTest::newRow("capitals") << "notes.GTX" << "notes.GTX" << true;
    // An extension of its own that is left as it is, yet the file is written with the header.
    QTest::newRow("keyboard layout extension") << "notes.kbgtx" << "notes.kbgtx" << true;
}

void TestDocumentSave::saveAsRepairsTheName()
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
    // The repaired name has to reach the dialog as well as the document, so that both agree with
    // the file on disk.
    QCOMPARE(w.document.SaveDialog1().fileName, path);
    QCOMPARE(w.document.currentDocumentPath(), path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(bytesOf(path).startsWith("[VANTIS]\r\n"), header);
    QVERIFY(bytesOf(path).endsWith("text"));
    // Exactly one file in the folder: a stray "notes" beside "notes.gtx" would make it two.
    QCOMPARE(QDir(f.path(QString())).entryList(QDir::Files).size(), 1);
    // The dialog was set up with the filter and no options.
    QCOMPARE(f.fakes.files.runs.size(), 1);
    QVERIFY(f.fakes.files.runs[0].save);
    QCOMPARE(f.fakes.files.runs[0].state.filter, kFilter);
    // The dialog asks before replacing an existing file.
    QCOMPARE(f.fakes.files.runs[0].state.options, FileDialogState::Options(FileDialogState::OverwritePrompt));
}

// An empty optional in the file queue stands for Cancel. The state recorded for that run shows
// which name the dialog was opened with.
void TestDocumentSave::saveAsOffersTheLoadedName()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("standard.gtx"));
    load(f, path);
    // Cancelled: nothing written, nothing changed.
    f.fakes.files.answers.enqueue(std::nullopt);
    f.w().SauverSous1->trigger();
    QCOMPARE(f.fakes.files.runs.last().state.fileName, path);
    QCOMPARE(f.w().windowTitle(), f.w().startup.baseTitle + u" -- "_s + path);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentSave::plainSaveTakesHeaderLinesOffTheTextArea()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = fixture(f, QStringLiteral("vantis_text.txt"));
    const QByteArray original = bytesOf(path);
    load(f, path);
    // Under a .txt name, lines that look like a header are loaded as ordinary text, so all four
    // lines show.
    QCOMPARE(textOf(f), QStringLiteral("[VANTIS]\nnot a header\n[TXT]\nthe text"));
    save(f, MessageAnswer::Yes);
    // The file holds the text unchanged; the text area loses the lines down
    // to "[TXT]".
    QCOMPARE(bytesOf(path), original);
    QCOMPARE(textOf(f), QStringLiteral("the text"));
    QVERIFY(!f.texte().isModified());
}

void TestDocumentSave::saveStatesAfterLoading()
{
    // A plain file loaded with no document open doesn't enable "Save"; a
    // formatted document whose header is read does (its font applies, and
    // the open dialog holds its name).
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    load(f, fixture(f, QStringLiteral("lf_only.txt")));
    QVERIFY(!w.Sauver2->isEnabled());
    // "Save as..." is available even while "Save" is not.
    QVERIFY(w.SauverSous1->isEnabled());
    load(f, fixture(f, QStringLiteral("standard.gtx")));
    QVERIFY(w.Sauver2->isEnabled());

    // A second window is needed to start again with no document open. The first one has a document
    // by now, and there the change event of any further load could enable "Save" by itself.
    WindowFixture g;
    QVERIFY(g.show());
    load(g, fixture(g, QStringLiteral("header_count5.gtx")));
    QVERIFY(!g.w().Sauver2->isEnabled());
    // With a document open, the next load's change event enables it.
    load(g, fixture(g, QStringLiteral("cr_only.txt")));
    QVERIFY(g.w().Sauver2->isEnabled());
}

// The order of the three saves matters: the first opens a document, the second shows that an open
// document alone doesn't enable "Save", and the third combines an open document with the change
// event.
void TestDocumentSave::saveStatesAfterSavingAs()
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
    // The modified flag is cleared by the save even though "Save" itself stays disabled.
    QVERIFY(!f.texte().isModified());
    // Plain text: no change event at all.
    saveAs(f, f.path(QStringLiteral("second.txt")));
    QVERIFY(!w.Sauver2->isEnabled());
    // Formatted again, now with a document open: "Save" comes on.
    saveAs(f, f.path(QStringLiteral("third.gtx")));
    QVERIFY(w.Sauver2->isEnabled());
    QCOMPARE(w.document.currentDocumentPath(), f.path(QStringLiteral("third.gtx")));
}

void TestDocumentSave::saveAsAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replace: the file is written") << true;
    QTest::newRow("don't replace: back in the dialog, then cancelled") << false;
}

void TestDocumentSave::saveAsAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(QStringLiteral("existing.txt"));
    QVERIFY(put(path, "old"));
    w.texte->setPlainText(QStringLiteral("new"));
    f.fakes.files.answers.enqueue(path);
    // The dialog's own question about replacing has a queue apart from the message boxes, because
    // the dialog asks it and not the window.
    f.fakes.files.replaceAnswers.enqueue(replace);
    // Refusing leads back into the same dialog, which then needs a second reply; here that is
    // Cancel.
    if (!replace)
        f.fakes.files.answers.enqueue(std::nullopt);
    w.SauverSous1->trigger();

    QVERIFY(f.fakes.files.runs.last().state.options.testFlag(FileDialogState::OverwritePrompt));
    QCOMPARE(f.fakes.files.replaceAsked, QStringList{path});
    QCOMPARE(bytesOf(path), replace ? QByteArray("new") : QByteArray("old"));
    // Cancelling after the refusal leaves the document without a path, as in a new window.
    QCOMPARE(w.document.currentDocumentPath(), replace ? path : QString());
    // A new name is not asked about.
    f.fakes.files.answers.enqueue(f.path(QStringLiteral("new.txt")));
    w.SauverSous1->trigger();
    // Still the one question from the first part, so the new name added none.
    QCOMPARE(f.fakes.files.replaceAsked.size(), 1);
    QCOMPARE(bytesOf(f.path(QStringLiteral("new.txt"))), QByteArray("new"));
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentSave::saveAsAsksAboutTheNameItWrites_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("viaQuit"); // Quit, "Do you want to save these data ?", Yes
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("notes, No keeps notes.gtx") << "notes" << false << MessageAnswer::No;
    QTest::newRow("notes., Yes replaces notes.gtx") << "notes." << false << MessageAnswer::Yes;
    QTest::newRow("Quit, notes., No keeps the file and the window") << "notes." << true << MessageAnswer::No;
    QTest::newRow("Quit, notes, Yes replaces notes.gtx") << "notes" << true << MessageAnswer::Yes;
}

void TestDocumentSave::saveAsAsksAboutTheNameItWrites()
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
    // Much longer than the new document on purpose. If the file were overwritten without being cut
    // to its new length, it would still end in o's and the check for "[TXT]\r\nnew" at the end
    // would fail.
    const QByteArray old = QByteArray("[VANTIS]\r\nPolice=Arial\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n")
                           + QByteArray(1800, 'o');
    QVERIFY(put(existing, old));
    // Typing marks the text as modified, which is what makes Quit ask about saving.
    QTest::keyClicks(&f.texte(), u"new"_s);
    if (viaQuit)
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    f.fakes.files.answers.enqueue(f.path(typed));
    // Queued after the Yes for Quit, as the replies follow the order of the questions: first
    // whether to save, then whether to replace "notes.gtx".
    f.fakes.messages.answers.enqueue(answer);
    if (viaQuit)
        w.quit->trigger();
    else
        w.SauverSous1->trigger();

    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QVERIFY(f.fakes.files.replaceAsked.isEmpty()); // nothing is called "notes"
    const ShownMessage asked = f.fakes.messages.shown.last();
    QCOMPARE(asked.kind, MessageKind::Warning);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.text, u"This file already exists:\r"_s + existing + u"\rDo you want to replace it ?"_s);
    if (answer == MessageAnswer::Yes) {
        QVERIFY(bytesOf(existing).endsWith("[TXT]\r\nnew"));
        QCOMPARE(f.texte().isModified(), false);
        // Once the save has succeeded, Quit goes on and closes the window; after a plain "Save
        // as..." it stays open.
        QCOMPARE(w.isVisible(), !viaQuit);
    } else {
        QCOMPARE(bytesOf(existing), old);
        QVERIFY(f.texte().isModified());
        // No to replacing stops the Quit as well: the window must stay, since the text is still
        // unsaved.
        QVERIFY(w.isVisible());
        QVERIFY(w.document.currentDocumentPath().isEmpty());
    }
}

void TestDocumentSave::saveFailures_data()
{
    QTest::addColumn<bool>("saveAs");   // "Save as..." rather than "Save"
    QTest::addColumn<QString>("how"); // "full": the disk fills up; "missing": no such folder; "locked": read-only folder

    QTest::newRow("Save: disk full") << false << "full";
    QTest::newRow("Save as: disk full") << true << "full";
    // "Save" has no such row, because it writes back to the path the document was loaded from.
    QTest::newRow("Save as: no such folder") << true << "missing";
    // A process with root rights can write into a read-only folder, and the save would then
    // succeed. The "locked" rows are added only where the probe shows that permissions hold.
    QTemporaryDir probe;
    if (permissionsEnforced(probe.path())) {
        QTest::newRow("Save: read-only folder") << false << "locked";
        QTest::newRow("Save as: read-only folder") << true << "locked";
    }
}

void TestDocumentSave::saveFailures()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, how);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // A folder of its own, so that it can be made read-only and listed without touching the rest
    // of the fixture's folder.
    QDir(f.path(QString())).mkdir(QStringLiteral("docs"));
    const QString path = f.path(QStringLiteral("docs/doc.gtx"));
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/standard.gtx"), path));
    const QByteArray original = bytesOf(path);
    load(f, path);
    // A change large enough to run past a small write limit.
    f.texte().moveCursor(QTextCursor::End);
    f.texte().insertPlainText(QString(200000, QLatin1Char('x')));
    const QString text = textOf(f);
    const QString caption = w.windowTitle();
    QVERIFY(f.texte().isModified());

    // Only the "missing" case aims elsewhere; the others write over the loaded file.
    const QString target = how == QLatin1String("missing") ? f.path(QStringLiteral("gone/doc.gtx")) : path;
    // Without write permission no entry can be created or replaced in the folder. The execute bit
    // stays so that doc.gtx can still be reached.
    if (how == QLatin1String("locked"))
        QFile::setPermissions(f.path(QStringLiteral("docs")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        // The 200000 added characters take one byte each, far past the limit of 65536, so the
        // write fails partway. The inner block ends the limit's life before the checks run.
        std::optional<FileSizeLimit> limit;
        if (how == QLatin1String("full"))
            limit.emplace(64 * 1024);
        if (saveAs) {
            f.fakes.files.answers.enqueue(target);
            // Queued only when the target exists. For "gone/doc.gtx" the dialog has nothing to ask
            // about, and the unused reply would fail the allAnswered() check.
            if (target == path)
                f.fakes.files.replaceAnswers.enqueue(true);
            w.SauverSous1->trigger();
        } else {
            save(f, MessageAnswer::Yes);
        }
    }
    // Restored ahead of the checks, because a failing QCOMPARE or QVERIFY returns at once and
    // would leave a folder that the cleanup can't empty.
    QFile::setPermissions(f.path(QStringLiteral("docs")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The old file is whole, nothing else was left behind, and the text
    // area shows what it showed.
    QCOMPARE(bytesOf(path), original);
    // Hidden files are listed too, so that a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(f.path(QStringLiteral("docs"))).entryList(QDir::Files | QDir::Hidden), QStringList{u"doc.gtx"_s});
    QCOMPARE(textOf(f), text);
    QVERIFY(f.texte().isModified());
    // Still the loaded path, even when the failed save was aimed at "gone/doc.gtx".
    QCOMPARE(w.document.currentDocumentPath(), path);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(plainMessages(f).size(), 1);
    if (saveAs) {
        QCOMPARE(plainMessages(f).first(), kCannotSave);
    } else {
        // The system's own description, and "Save" stays available.
        const QString prefix = u"Cannot save file \""_s + path + u"\".\r"_s;
        QVERIFY2(plainMessages(f).first().startsWith(prefix), qPrintable(plainMessages(f).first()));
        // Something must follow the prefix. The wording of the reason differs between systems, so
        // only its presence is checked.
        QVERIFY(plainMessages(f).first().size() > prefix.size());
        QVERIFY(w.Sauver2->isEnabled());
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// Supplies main() with an application object and runs the slots above. The .moc file is included
// below because a Q_OBJECT class declared in a .cpp file needs its generated code in the same
// source.
QTEST_MAIN(TestDocumentSave)
#include "tst_documentsave.moc"
