// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 and UTF-8 documents on the real window: the encoding read
// from a file and shown, the text file types of "Save as...", the question
// about characters a GLYPHIC file cannot store, and the line breaks typed
// and pasted (a line separator, U+2028, is a character, not a line break).
#include "DocumentHelpers.h"
#include "FileHelpers.h"
#include "WindowFixture.h"
#include "window/TextArea.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextCursor>

using namespace Qt::StringLiterals;

using namespace documenthelpers;
using namespace filehelpers;

class TestDocumentEncoding : public QObject
{
    Q_OBJECT
private slots:
    void characterTheFileCannotHold_data();
    void characterTheFileCannotHold();
    void everyCharacterTheFileCannotHold_data();
    void everyCharacterTheFileCannotHold();
    void loadShowsTheEncoding_data();
    void loadShowsTheEncoding();
    void saveAsTextFileType_data();
    void saveAsTextFileType();
    void utf8Question_data();
    void utf8Question();
    void saveChecksTheFileAndTheEncoding_data();
    void saveChecksTheFileAndTheEncoding();
    void pastedLineBreaks_data();
    void pastedLineBreaks();
    void typedLineBreaks_data();
    void typedLineBreaks();
    void paragraphSeparatorsAskedOnce();
};

void TestDocumentEncoding::characterTheFileCannotHold_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("selected"); // left selected in the text

    QTest::newRow("Save as: arrow on line 2")
        << true << QStringLiteral("fine\nan arrow \u2192 here") << "12"
        << "Line 2 holds the character \"\u2192\" (U+2192)" << QStringLiteral("\u2192");
    QTest::newRow("Save: emoji on line 3") << false << QStringLiteral("a\nb\n\U0001F600") << "12"
                                           << "Line 3 holds the character \"\U0001F600\" (U+1F600)"
                                           << QStringLiteral("\U0001F600");
    // Pasted inside a line, a line separator stays there; a Windows-1252
    // file has no byte for it, and CR LF in its place would be a line
    // break the text did not hold.
    QTest::newRow("Save: line separator inside line 2")
        << false << QStringLiteral("fine\ntwo\u2028lines") << "12" << "Line 2 holds the character U+2028"
        << QStringLiteral("\u2028");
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

void TestDocumentEncoding::characterTheFileCannotHold()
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
        f.fakes.files.answers.enqueue(path);
        f.fakes.files.replaceAnswers.enqueue(true);
        f.fakes.messages.answers.enqueue(MessageAnswer::No); // not in UTF-8
        w.SauverSous1->trigger();
    } else {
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
    if (!selected.isEmpty())
        QCOMPARE(f.texte().textCursor().selectedText(), selected);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestDocumentEncoding::everyCharacterTheFileCannotHold_data()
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

void TestDocumentEncoding::everyCharacterTheFileCannotHold()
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
    listed.removeLast(); // "Nothing was written."
    QCOMPARE(f.fakes.messages.shown.last().text,
             listed.join(u'\r') + u"\rSave \""_s + path + u"\" in UTF-8, which holds every character?"_s);
    // The first of them is selected, the text is as it was.
    QCOMPARE(f.texte().textCursor().selectedText(), selected);
    QCOMPARE(textOf(f), text);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// What the menu bar shows of the open document's encoding: nothing for
// Windows-1252.
QString shownEncoding(WindowFixture &f)
{
    const QLabel *indicator = f.w().encodingIndicator;
    return indicator->isVisible() ? indicator->text() : QString();
}

// A file's encoding is read from its bytes and shown; a load of a
// Windows-1252 file after a UTF-8 one hides the indicator again.
void TestDocumentEncoding::loadShowsTheEncoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("UTF-8 text") << "polski.txt" << QByteArray("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\ng\xC4\x99\xC5\x9Bl\xC4\x85")
                                << u"Zażółć\ngęślą"_s << "UTF-8";
    QTest::newRow("UTF-8 text with the mark") << "mark.txt" << QByteArray("\xEF\xBB\xBF" "abc") << "abc"
                                              << "UTF-8 with BOM";
    QTest::newRow("Windows-1252 text") << "western.txt" << QByteArray("caf\xE9") << u"café"_s << "";
    QTest::newRow("GLYPHIC file with the mark")
        << "mark.gtx" << QByteArray("\xEF\xBB\xBF[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=1\r\n"
                                   "[TXT]\r\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D")
        << u"שלום"_s << "UTF-8 with BOM";
    // The line separator stays inside its line and is written back as it
    // came.
    QTest::newRow("UTF-8 text with a line separator inside a line")
        << "separator.txt" << QByteArray("one\xE2\x80\xA8two\r\nthree") << QStringLiteral("one\u2028two\nthree")
        << "UTF-8";
    QTest::newRow("GLYPHIC file with the mark and line separators")
        << "separator.gtx"
        << QByteArray("\xEF\xBB\xBF[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=0\r\n"
                      "[TXT]\r\n\xE2\x80\xA8one\xE2\x80\xA8\r\ntwo")
        << QStringLiteral("\u2028one\u2028\ntwo") << "UTF-8 with BOM";
    QTest::newRow("GLYPHIC file without the mark keeps Windows-1252")
        << "old.gtx" << QByteArray("[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n\xC3\xA9")
        << u"Ã©"_s << "";
}

void TestDocumentEncoding::loadShowsTheEncoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    WindowFixture f;
    QVERIFY(f.show());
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
    QCOMPARE(bytesOf(path), bytes);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// "Save as..." with a text file type writes that encoding; Windows-1252
// chosen for a text it cannot hold offers UTF-8 first.
void TestDocumentEncoding::saveAsTextFileType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QByteArray>("bytes"); // empty: nothing written
    QTest::addColumn<QString>("shown");

    const QList<MessageAnswer> none;
    QTest::newRow("UTF-8, a Windows-1252 text") << DocumentFiles::utf8TextType() << u"café\nx"_s << none
                                                << QByteArray("caf\xC3\xA9\r\nx") << "UTF-8";
    QTest::newRow("UTF-8, a Polish text") << DocumentFiles::utf8TextType() << u"ł"_s << none << QByteArray("\xC5\x82")
                                          << "UTF-8";
    QTest::newRow("Windows-1252") << DocumentFiles::windows1252TextType() << u"café\nx"_s << none
                                  << QByteArray("caf\xE9\r\nx") << "";
    QTest::newRow("Windows-1252 it cannot hold, UTF-8 agreed")
        << DocumentFiles::windows1252TextType() << u"ł€"_s << QList<MessageAnswer>{MessageAnswer::Yes}
        << QByteArray("\xC5\x82\xE2\x82\xAC") << "UTF-8";
    QTest::newRow("Windows-1252 it cannot hold, UTF-8 refused")
        << DocumentFiles::windows1252TextType() << u"ł€"_s << QList<MessageAnswer>{MessageAnswer::No} << QByteArray()
        << "";
}

void TestDocumentEncoding::saveAsTextFileType()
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
    f.fakes.files.filterAnswers.enqueue(type);
    // No extension typed: the text file type gives ".txt".
    saveAs(f, f.path(u"chosen"_s));
    const QString path = f.path(u"chosen.txt"_s);
    QCOMPARE(f.fakes.files.runs.last().state.extraFilter,
             u"Text files, UTF-8|*.txt|Text files, Windows-1252|*.txt"_s);
    QCOMPARE(QFile::exists(path), !bytes.isEmpty());
    if (!bytes.isEmpty()) {
        QCOMPARE(bytesOf(path), bytes);
        QCOMPARE(f.w().windowTitle(), f.w().startup.baseTitle + u" ["_s + path + u']');
    }
    QCOMPARE(shownEncoding(f), shown);
    QCOMPARE(textOf(f), text);
    QVERIFY(plainMessages(f).isEmpty());
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// A new GLYPHIC file holding a character Windows-1252 cannot store: the
// question names it; No writes nothing and keeps the old file, Yes writes
// UTF-8 after the mark, which loads back as it was.
void TestDocumentEncoding::utf8Question_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestDocumentEncoding::utf8Question()
{
    QFETCH(bool, yes);

    WindowFixture f;
    QVERIFY(f.show());
    setControls(f, u"DejaVu Sans"_s, u"12"_s, 1);
    const QString text = u"Γειά\nשלום \U0001F600"_s;
    f.texte().setPlainText(text);
    const QString path = f.path(u"words.gtx"_s);
    QVERIFY(put(path, "old"));
    f.fakes.files.replaceAnswers.enqueue(true);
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
        QCOMPARE(f.w().windowTitle(), f.w().startup.baseTitle + u" -- No File"_s);
        QCOMPARE(shownEncoding(f), QString());
        return;
    }
    const QByteArray written = bytesOf(path);
    QCOMPARE(written, "\xEF\xBB\xBF[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=1\r\n[TXT]\r\n"
                          + text.toUtf8().replace("\n", "\r\n"));
    QCOMPARE(shownEncoding(f), u"UTF-8 with BOM"_s);
    // Loaded back, the same text; saved again, UTF-8 without a question.
    f.texte().setPlainText(u"changed"_s);
    f.texte().setModified(false);
    load(f, path);
    QCOMPARE(textOf(f), text);
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), written);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// "Save" asks about a file changed on disk or cut at a NUL byte, and then
// about UTF-8; each answer No leaves the file as it is.
void TestDocumentEncoding::saveChecksTheFileAndTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("changedOnDisk"); // empty: left alone
    QTest::addColumn<QString>("added");            // at the end of the text
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QByteArray>("written"); // empty: the file as it was

    using A = QList<MessageAnswer>;
    QTest::newRow("UTF-8 cut at a NUL, replaced")
        << QByteArray("\xC5\x82\0rest", 7) << QByteArray() << u"x"_s << A{MessageAnswer::Yes}
        << QByteArray("\xC5\x82x");
    QTest::newRow("UTF-8 cut at a NUL, kept")
        << QByteArray("\xC5\x82\0rest", 7) << QByteArray() << u"x"_s << A{MessageAnswer::No} << QByteArray();
    QTest::newRow("changed on disk, replaced, then UTF-8")
        << QByteArray("abc") << QByteArray("changed") << u"ł"_s << A{MessageAnswer::Yes, MessageAnswer::Yes}
        << QByteArray("abc\xC5\x82");
    QTest::newRow("changed on disk, replaced, UTF-8 refused")
        << QByteArray("abc") << QByteArray("changed") << u"ł"_s << A{MessageAnswer::Yes, MessageAnswer::No}
        << QByteArray();
    QTest::newRow("changed on disk, kept") << QByteArray("abc") << QByteArray("changed") << u"ł"_s
                                           << A{MessageAnswer::No} << QByteArray();
    // The text area shows a paragraph separator as a line break, written
    // CR LF: the file is not changed so without a question.
    QTest::newRow("UTF-8 with paragraph separators, replaced")
        << QByteArray("one\xE2\x80\xA9two\xE2\x80\xA9\xC5\x82") << QByteArray() << u"x"_s << A{MessageAnswer::Yes}
        << QByteArray("one\r\ntwo\r\n\xC5\x82x");
    QTest::newRow("UTF-8 with paragraph separators, kept")
        << QByteArray("one\xE2\x80\xA9two\xC5\x82") << QByteArray() << u"x"_s << A{MessageAnswer::No} << QByteArray();
    QTest::newRow("UTF-8 with the mark and a paragraph separator, replaced")
        << QByteArray("\xEF\xBB\xBF" "a\xE2\x80\xA9" "b") << QByteArray() << u"x"_s << A{MessageAnswer::Yes}
        << QByteArray("\xEF\xBB\xBF" "a\r\nbx");
    QTest::newRow("GLYPHIC file with the mark and a paragraph separator, kept")
        << QByteArray("\xEF\xBB\xBF[VANTIS]\r\nPolice=DejaVu Sans\r\nTaillePol=12\r\nAlignement=0\r\n[TXT]\r\n"
                      "a\xE2\x80\xA9" "b")
        << QByteArray() << u"x"_s << A{MessageAnswer::No} << QByteArray();
}

void TestDocumentEncoding::saveChecksTheFileAndTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, changedOnDisk);
    QFETCH(QString, added);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QByteArray, written);

    WindowFixture f;
    QVERIFY(f.show());
    const QString path = f.path(bytes.contains("[VANTIS]") ? u"notes.gtx"_s : u"notes.txt"_s);
    QVERIFY(put(path, bytes));
    load(f, path);
    if (!changedOnDisk.isEmpty())
        QVERIFY(put(path, changedOnDisk));
    const QByteArray before = bytesOf(path);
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

// Pasted into a new text and saved as a text file: line feeds and
// paragraph separators become line breaks (CR LF); a line separator stays
// a character of its line, so Windows-1252 cannot hold it and UTF-8 is
// asked for, naming it and its line, and written with its own bytes.
void TestDocumentEncoding::pastedLineBreaks_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");     // the text area's text after the paste
    QTest::addColumn<QString>("question"); // empty: none, Windows-1252 written
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("line feeds") << QStringLiteral("a\nb\r\nc") << QStringLiteral("first\nsecond a\nb\nc") << QString()
                                << QByteArray("first\r\nsecond a\r\nb\r\nc");
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringLiteral("first\nsecond a\nb")
                                         << QString() << QByteArray("first\r\nsecond a\r\nb");
    QTest::newRow("line separator")
        << QStringLiteral("a\u2028b") << QStringLiteral("first\nsecond a\u2028b")
        << "Line 2 holds the character U+2028, which a GLYPHIC file (Windows-1252) cannot store."
        << QByteArray("first\r\nsecond a\xE2\x80\xA8" "b");
    QTest::newRow("line separator after a pasted line feed")
        << QStringLiteral("x\ny\u2028z\u2029w") << QStringLiteral("first\nsecond x\ny\u2028z\nw")
        << "Line 3 holds the character U+2028, which a GLYPHIC file (Windows-1252) cannot store."
        << QByteArray("first\r\nsecond x\r\ny\xE2\x80\xA8z\r\nw");
}

void TestDocumentEncoding::pastedLineBreaks()
{
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    QFETCH(QString, question);
    QFETCH(QByteArray, bytes);

    WindowFixture f;
    QVERIFY(f.show());
    f.texte().setPlainText(u"first\nsecond "_s);
    f.texte().moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(pasted);
    f.w().Coller1->trigger();
    QCOMPARE(textOf(f), held);
    QCOMPARE(f.texte().document()->blockCount(), int(held.count(u'\n')) + 1);

    const QString path = f.path(u"pasted.txt"_s);
    if (!question.isEmpty())
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    saveAs(f, path);
    QCOMPARE(bytesOf(path), bytes);
    if (question.isEmpty()) {
        QVERIFY(f.fakes.messages.shown.isEmpty());
        QCOMPARE(shownEncoding(f), QString());
    } else {
        QCOMPARE(f.fakes.messages.shown.size(), 1);
        QCOMPARE(f.fakes.messages.shown.first().text,
                 question + u"\rSave \""_s + path + u"\" in UTF-8, which holds every character?"_s);
        QCOMPARE(shownEncoding(f), u"UTF-8"_s);
    }
    // Loaded back, the same text; saved again, the same bytes.
    load(f, path);
    QCOMPARE(textOf(f), held);
    save(f, MessageAnswer::Yes);
    QCOMPARE(bytesOf(path), bytes);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// Enter starts a new line, with Shift too (which would otherwise put a line
// separator inside the line): a Windows-1252 file gets CR LF, no question.
void TestDocumentEncoding::typedLineBreaks_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Shift+Enter on the keypad")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier);
}

void TestDocumentEncoding::typedLineBreaks()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    WindowFixture f;
    QVERIFY(f.show());
    TextArea &texte = f.texte();
    texte.setFocus();
    QTest::keyClicks(&texte, u"ab"_s);
    QTest::keyClick(&texte, Qt::Key(key), modifiers);
    QTest::keyClicks(&texte, u"cd"_s);
    QTest::keyClick(&texte, Qt::Key(key), modifiers);
    QCOMPARE(textOf(f), u"ab\ncd\n"_s);
    QCOMPARE(texte.document()->blockCount(), 3);
    const QString path = f.path(u"typed.txt"_s);
    saveAs(f, path);
    QCOMPARE(bytesOf(path), QByteArray("ab\r\ncd\r\n"));
    QVERIFY(f.fakes.messages.shown.isEmpty());
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// A UTF-8 file's paragraph separators are asked about once, in the words
// that say what the save does; once written as line breaks, the file holds
// none, and "Save as..." under another name leaves the file that held them
// as it was, so neither asks.
void TestDocumentEncoding::paragraphSeparatorsAskedOnce()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QString path = f.path(u"paragraphs.txt"_s);
    const QByteArray bytes("Gr\xC3\xBC\xC3\x9F" "e\xE2\x80\xA9" "zwei");
    QVERIFY(put(path, bytes));
    load(f, path);
    QCOMPARE(textOf(f), u"Grüße\nzwei"_s);

    // "Save as..." under another name: the file that held them is untouched.
    const QString other = f.path(u"other.txt"_s);
    f.fakes.files.answers.enqueue(other);
    QVERIFY(f.app->documents().SauverSous1Click());
    QCOMPARE(bytesOf(other), QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\nzwei"));
    QCOMPARE(bytesOf(path), bytes);
    QVERIFY(plainMessages(f).isEmpty());

    load(f, path);
    f.fakes.messages.shown.clear();
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // "Save ... ???"
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    f.app->documents().Sauver2Click();
    QCOMPARE(f.fakes.messages.shown.size(), 2);
    QCOMPARE(f.fakes.messages.shown.last().text,
             u"\"%1\" holds paragraph separators (U+2029), which GLYPHIC shows as line breaks: saving the text "
             "writes each of them as a line break (CR LF).\rDo you want to replace it ?"_s.arg(path));
    QCOMPARE(bytesOf(path), QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\nzwei"));

    QTextCursor cursor(f.texte().document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u"!"_s);
    f.fakes.messages.shown.clear();
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // "Save ... ???"
    f.app->documents().Sauver2Click();
    QCOMPARE(f.fakes.messages.shown.size(), 1);
    QCOMPARE(bytesOf(path), QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\nzwei!"));
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

QTEST_MAIN(TestDocumentEncoding)
#include "tst_documentencoding.moc"
