// SPDX-License-Identifier: GPL-3.0-or-later
// The insertion, the whole-text commands and the save commands' rules,
// each built on the few widgets it uses rather than on the whole window:
// what an edit reports, and what the save commands then show.
#include "FakeServices.h"
#include "core/CharacterShelf.h"
#include "document/SaveRules.h"
#include "document/TextAreaCommands.h"
#include "input/CharacterInput.h"
#include "window/SharedState.h"
#include "window/SmallControls.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The text area with what insertion reads, the two save commands, and the
// behaviour built on them as the program builds it.
struct Bench {
    QWidget window;
    TextArea *texte = new TextArea(&window);
    UndoCopy *recup = new UndoCopy(&window);
    RadioGroup *Alignement = new RadioGroup(u" Direction "_s, {u">> to right"_s, u"<< to left"_s}, &window);
    QListWidget *ListBox1 = new QListWidget(&window);
    QListWidget *ListBox2 = new QListWidget(&window);
    QPushButton *key = new QPushButton(u"\u00E9"_s, &window);
    QAction *SauverSous1 = new QAction(u"Save as..."_s, &window);
    QAction *Sauver2 = new QAction(u"Save"_s, &window);
    ScriptedMessages messages;
    DocumentState document;
    RecentCharacters recent;
    SaveRules rules{SaveCommandsView{*SauverSous1, *Sauver2}, document};
    CharacterInput input{InsertionView{*texte, *recup, *Alignement, *ListBox1, *ListBox2}, document, recent};
    TextAreaCommands commands{WholeTextView{*texte, *recup, messages}, document};

    Bench()
    {
        // As the window starts: both commands disabled.
        SauverSous1->setEnabled(false);
        Sauver2->setEnabled(false);
        Alignement->setItemIndex(0);
        ListBox1->addItem(u"a"_s);
        ListBox1->setCurrentRow(0);
        document.follow(*texte);
    }

    QByteArray enabled() const
    {
        return QByteArray(SauverSous1->isEnabled() ? "A" : "-") + (Sauver2->isEnabled() ? "S" : "-");
    }

    // Text typed as the user types it, the caret at its end.
    void type(const QString &text)
    {
        texte->moveCursor(QTextCursor::End);
        texte->insertPlainText(text);
    }
};

} // namespace

class TestSaveRules : public QObject
{
    Q_OBJECT
private slots:
    // Each edit reports itself once, also when it leaves the text as it was
    // (<DEL> with nothing selected, <Enter> on an empty text), and enables
    // "Save" only when a document is open.
    void everyEditReportsOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("documentOpen");
        QTest::addColumn<QString>("after");

        QTest::newRow("key click") << u"ab"_s << u"key"_s << false << u"ab\u00E9"_s;
        QTest::newRow("key click, document open") << u"ab"_s << u"key"_s << true << u"ab\u00E9"_s;
        QTest::newRow("<SPACE>") << u"ab"_s << u"space"_s << true << u"ab "_s;
        QTest::newRow("<Enter>") << u"ab"_s << u"enter"_s << true << u"ab\n"_s;
        QTest::newRow("<Enter> adding nothing") << QString() << u"enter"_s << true << QString();
        QTest::newRow("<DEL> of a selection") << u"ab"_s << u"del selection"_s << true << u"a"_s;
        QTest::newRow("<DEL> with nothing selected") << u"ab"_s << u"del"_s << false << u"ab"_s;
        QTest::newRow("list double-click") << u"ab"_s << u"list"_s << true << u"aba"_s;
        QTest::newRow("Undo of a selection") << u"ab"_s << u"undo selection"_s << true << u"a"_s;
        QTest::newRow("Undo giving back the same text") << u"ab"_s << u"undo same"_s << true << u"ab"_s;
    }
    void everyEditReportsOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, edit);
        QFETCH(bool, documentOpen);
        QFETCH(QString, after);
        Bench b;
        b.texte->replaceText(text);
        b.texte->moveCursor(QTextCursor::End);
        // Setting the text enabled "Save as..." as a load does; a new text
        // starts from both disabled.
        b.document.noteNewText();
        if (edit.endsWith(u" selection"_s))
            b.texte->setSelection(1, 1);
        if (edit == u"undo same"_s)
            b.recup->setText(text);
        if (documentOpen)
            b.document.setCurrentDocumentPath(u"/somewhere/notes.txt"_s);
        QCOMPARE(b.enabled(), QByteArray("--"));

        QSignalSpy edits(&b.document, &DocumentState::textEdited);
        if (edit == u"key"_s)
            b.input.tchAClick(b.key);
        else if (edit == u"space"_s)
            b.input.btespaceClick();
        else if (edit == u"enter"_s)
            b.input.entreeClick();
        else if (edit.startsWith(u"del"_s))
            b.input.supClick();
        else if (edit == u"list"_s)
            b.input.ListBox1DblClick();
        else
            b.commands.supprimerClick();

        QCOMPARE(b.texte->text(), after);
        QCOMPARE(edits.count(), 1);
        QCOMPARE(b.enabled(), documentOpen ? QByteArray("AS") : QByteArray("A-"));
    }

    // Typing reaches the rules through the text area's own signals, and
    // its modified flag is the document state's.
    void typingIsAnEditAndSetsModified()
    {
        Bench b;
        b.document.setCurrentDocumentPath(u"/somewhere/notes.txt"_s);
        QSignalSpy modified(&b.document, &DocumentState::textModifiedChanged);
        b.type(u"x"_s);
        QCOMPARE(b.enabled(), QByteArray("AS"));
        QVERIFY(b.document.textModified());
        b.type(u"y"_s);
        QCOMPARE(modified.count(), 1);

        b.document.setTextModified(false);
        QVERIFY(!b.texte->isModified());
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.last().value(0).toBool(), false);
    }

    // "Save" disables "Save" alone and clears the modified flag; "Save as..."
    // clears the flag and leaves both commands; the next edit enables
    // "Save" again.
    void savesDisableOnlySave()
    {
        Bench b;
        b.document.setCurrentDocumentPath(u"/somewhere/notes.txt"_s);
        b.input.tchAClick(b.key);
        QCOMPARE(b.enabled(), QByteArray("AS"));

        b.document.noteSaved(DocumentState::Saving::UnderNewName);
        QCOMPARE(b.enabled(), QByteArray("AS"));
        QVERIFY(!b.texte->isModified());

        b.input.tchAClick(b.key);
        b.document.noteSaved(DocumentState::Saving::InPlace);
        QCOMPARE(b.enabled(), QByteArray("A-"));
        QVERIFY(!b.document.textModified());
        QVERIFY(!b.texte->isModified());

        b.input.supClick();
        QCOMPARE(b.enabled(), QByteArray("AS"));
    }

    // "Initialize" disables both, after its question when a document's
    // text was changed; answered No, nothing changes.
    void initializeDisablesBoth_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void initializeDisablesBoth()
    {
        QFETCH(bool, agree);
        Bench b;
        b.document.setCurrentDocumentPath(u"/somewhere/notes.txt"_s);
        b.input.tchAClick(b.key);
        b.messages.answers.enqueue(agree ? MessageAnswer::Yes : MessageAnswer::No);
        QSignalSpy modified(&b.document, &DocumentState::textModifiedChanged);
        b.commands.InitialiserClick();
        QVERIFY(b.messages.answers.isEmpty());
        QCOMPARE(b.enabled(), agree ? QByteArray("--") : QByteArray("AS"));
        QCOMPARE(b.texte->text().isEmpty(), agree);
        QCOMPARE(b.document.textModified(), !agree);
        QCOMPARE(b.texte->isModified(), !agree);
        // Clearing the text area changes its flag without saying so
        // rightly: the document state tells it all the same.
        QCOMPARE(modified.count(), agree ? 1 : 0);
        QCOMPARE(b.document.currentDocumentPath().isEmpty(), agree);
    }

    // A change of font or size enables "Save as..." and, only when the
    // open dialog's name is a formatted document's, "Save"; a change of
    // direction only the latter. The current document does not count.
    void formatChangesReadTheOpenDialogsName_data()
    {
        QTest::addColumn<QString>("openDialogName");
        QTest::addColumn<bool>("direction");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("font, formatted document") << u"/d/notes.gtx"_s << false << QByteArray("AS");
        QTest::newRow("font, plain text") << u"/d/notes.txt"_s << false << QByteArray("A-");
        QTest::newRow("font, keyboard layout") << u"/d/KB_Arial12.kbgtx"_s << false << QByteArray("AS");
        QTest::newRow("font, no name") << QString() << false << QByteArray("A-");
        QTest::newRow("direction, formatted document") << u"/d/notes.GTX"_s << true << QByteArray("-S");
        QTest::newRow("direction, plain text") << u"/d/notes.gtx.txt"_s << true << QByteArray("--");
    }
    void formatChangesReadTheOpenDialogsName()
    {
        QFETCH(QString, openDialogName);
        QFETCH(bool, direction);
        QFETCH(QByteArray, after);
        Bench b;
        // A plain current document: only the open dialog's name decides.
        b.document.setCurrentDocumentPath(u"/d/current.txt"_s);
        b.document.setOpenDialogFileName(openDialogName);
        b.document.noteFormatEdited(direction ? DocumentState::FormatEdit::Direction
                                              : DocumentState::FormatEdit::FontOrSize);
        QCOMPARE(b.enabled(), after);
    }
};

QTEST_MAIN(TestSaveRules)
#include "tst_saverules.moc"
