// SPDX-License-Identifier: GPL-3.0-or-later
// Key clicks, list double-clicks, the tool-row keys and typing, in both
// writing directions, on the real window.
#include "WindowFixture.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

// Runs one step of a script: "key NAME", "space", "enter", "del",
// "undo", "list1 C" / "list2 C" (double-click the item C), "type TEXT",
// "text TEXT" (replace the whole text, caret at its end), "select START
// LENGTH", "press home|end" (press and release), "caption NAME TEXT" (give
// the key NAME that caption).
void runStep(WindowFixture &f, const QString &step)
{
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString rest = step.section(QLatin1Char(' '), 1);
    TForm1en &w = f.w();
    if (verb == QLatin1String("key")) {
        QPushButton *key = f.key(rest);
        QVERIFY2(key, qPrintable(rest));
        QTest::mouseClick(key, Qt::LeftButton);
    } else if (verb == QLatin1String("space")) {
        QTest::mouseClick(w.btespace, Qt::LeftButton);
    } else if (verb == QLatin1String("enter")) {
        QTest::mouseClick(w.entree, Qt::LeftButton);
    } else if (verb == QLatin1String("del")) {
        QTest::mouseClick(w.sup, Qt::LeftButton);
    } else if (verb == QLatin1String("undo")) {
        QTest::mouseClick(w.supprimer, Qt::LeftButton);
    } else if (verb == QLatin1String("caption")) {
        QPushButton *key = f.key(rest.section(QLatin1Char(' '), 0, 0));
        QVERIFY2(key, qPrintable(rest));
        key->setText(rest.section(QLatin1Char(' '), 1));
    } else if (verb == QLatin1String("list1") || verb == QLatin1String("list2")) {
        QListWidget *list = verb == QLatin1String("list1") ? w.ListBox1 : w.ListBox2;
        const QList<QListWidgetItem *> items = list->findItems(rest, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(rest));
        list->scrollToItem(items.first());
        const QRect r = list->visualItemRect(items.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    } else if (verb == QLatin1String("type")) {
        QTest::keyClicks(&f.texte(), rest);
    } else if (verb == QLatin1String("text")) {
        f.texte().setPlainText(rest);
        f.texte().moveCursor(QTextCursor::End);
    } else if (verb == QLatin1String("select")) {
        f.texte().setSelection(rest.section(QLatin1Char(' '), 0, 0).toInt(),
                               rest.section(QLatin1Char(' '), 1, 1).toInt());
    } else if (verb == QLatin1String("press")) {
        QTest::keyClick(&f.texte(), rest == QLatin1String("home") ? Qt::Key_Home : Qt::Key_End);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

class TestInsertion : public QObject
{
    Q_OBJECT
private slots:
    void edits_data();
    void edits();
    void focusReturnsToTheTextArea();
    void undoCopyRules();
    void keyWithoutCaptionInsertsNothing();
    void saveCommandsFollowEdits();
    void autoRepeatStepsBackOnce();
    void enterInLargeText();
    void enterInWrappedParagraph();
};

void TestInsertion::edits_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");

    // Left to right: the caret follows each new character.
    QTest::newRow("ltr keys") << false << QStringList{u"key tchQ"_s, u"key tchS"_s, u"key Button11"_s} << "ASé" << 3;
    QTest::newRow("ltr ampersand key") << false << QStringList{u"key Button10"_s} << "&" << 1;
    QTest::newRow("ltr euro key") << false << QStringList{u"key Button25"_s} << "€" << 1;
    QTest::newRow("ltr big key") << false << QStringList{u"key bG1"_s} << "a" << 1;
    QTest::newRow("ltr space") << false << QStringList{u"key tchQ"_s, u"space"_s, u"key tchS"_s} << "A S" << 3;
    QTest::newRow("ltr side list") << false << QStringList{u"list1 a"_s, u"list1 b"_s} << "ab" << 2;
    QTest::newRow("ltr big list") << false << QStringList{u"list2 ö"_s} << "ö" << 1;
    QTest::newRow("ltr typing") << false << QStringList{u"type abc"_s} << "abc" << 3;
    QTest::newRow("ltr key replaces selection") << false << QStringList{u"text abcd"_s, u"select 1 2"_s, u"key tchQ"_s} << "aAd" << 2;

    // Right to left: key clicks and typing keep the caret in front.
    QTest::newRow("rtl keys") << true << QStringList{u"key Button11"_s, u"key Button1"_s, u"key Button10"_s} << "&èé" << 0;
    QTest::newRow("rtl space") << true << QStringList{u"key Button11"_s, u"space"_s} << " é" << 0;
    QTest::newRow("rtl side list leaves caret after") << true << QStringList{u"list1 a"_s, u"list1 b"_s, u"list1 c"_s} << "abc" << 3;
    QTest::newRow("rtl big list leaves caret after") << true << QStringList{u"list2 a"_s, u"list2 b"_s} << "ab" << 2;
    QTest::newRow("rtl typing") << true << QStringList{u"type abc"_s} << "cba" << 0;
    QTest::newRow("rtl step at start stays") << true << QStringList{u"text xy"_s, u"select 0 0"_s, u"key tchQ"_s} << "Axy" << 0;
    QTest::newRow("rtl key replaces selection") << true << QStringList{u"text abcd"_s, u"select 1 2"_s, u"key tchQ"_s} << "aAd" << 1;
    QTest::newRow("rtl Home steps back past the line start") << true << QStringList{u"text ab\ncd"_s, u"press home"_s} << "ab\ncd" << 2;
    QTest::newRow("rtl End stays at the end") << true << QStringList{u"text ab\ncd"_s, u"select 3 0"_s, u"press end"_s} << "ab\ncd" << 5;

    // The tool-row keys.
    QTest::newRow("del deletes selection") << false << QStringList{u"text abcd"_s, u"select 1 2"_s, u"del"_s} << "ad" << 1;
    QTest::newRow("del without selection deletes nothing") << false << QStringList{u"text abcd"_s, u"select 1 0"_s, u"del"_s} << "abcd" << 1;
    QTest::newRow("enter on empty text") << false << QStringList{u"enter"_s} << "" << 0;
    QTest::newRow("enter appends a line wherever the caret") << false << QStringList{u"text abc"_s, u"select 1 0"_s, u"enter"_s} << "abc\n" << 4;
    QTest::newRow("enter twice adds one line") << false << QStringList{u"text abc"_s, u"enter"_s, u"enter"_s} << "abc\n" << 4;
    QTest::newRow("enter ignores direction") << true << QStringList{u"text abc"_s, u"enter"_s} << "abc\n" << 4;
    QTest::newRow("enter after line break") << false << QStringList{u"text ab\n"_s, u"enter"_s} << "ab\n" << 3;

    // A character beyond the 16-bit range stays whole: a key inserts both
    // halves, the right-to-left step goes in front of both, and <DEL> and
    // Undo with half of one selected take the whole character.
    QTest::newRow("ltr key beyond 16 bits")
        << false << QStringList{u"caption tchA \U0001D400\U0001D401"_s, u"key tchA"_s, u"key tchQ"_s}
        << u"\U0001D400A"_s << 3;
    QTest::newRow("rtl key beyond 16 bits")
        << true << QStringList{u"caption tchA \U0001F600"_s, u"text ab"_s, u"key tchA"_s, u"key tchA"_s}
        << u"ab\U0001F600\U0001F600"_s << 2;
    // A letter of a right-to-left script is drawn from right to left by
    // the display: it stays in the order written, and so do spaces and
    // digits between such letters.
    QTest::newRow("rtl Hebrew word")
        << true << QStringList{u"caption tchA ש"_s, u"caption tchZ ל"_s, u"key tchA"_s, u"key tchZ"_s, u"space"_s,
                               u"key tchA"_s}
        << u"של ש"_s << 4;
    QTest::newRow("rtl Latin after Hebrew steps back again")
        << true << QStringList{u"caption tchA ש"_s, u"key tchA"_s, u"key tchQ"_s, u"key tchS"_s} << u"שSA"_s << 1;
    QTest::newRow("del with the first half selected")
        << false << QStringList{u"text x\U0001F600y"_s, u"select 1 1"_s, u"del"_s} << "xy" << 1;
    QTest::newRow("del with the second half selected")
        << false << QStringList{u"text x\U0001F600y"_s, u"select 2 2"_s, u"del"_s} << "x" << 1;
    QTest::newRow("undo with the second half selected")
        << false << QStringList{u"text x\U0001F600y"_s, u"select 2 1"_s, u"undo"_s} << "xy" << 1;
}

void TestInsertion::edits()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(int, caret);

    WindowFixture f;
    QVERIFY(f.show());
    f.w().Alignement->setItemIndex(rightToLeft ? 1 : 0);
    for (const QString &step : steps) {
        runStep(f, step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(f.texte().toPlainText(), text);
    QCOMPARE(f.texte().selStart(), caret);
    QCOMPARE(f.texte().selLength(), 0);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QVERIFY(f.fakes.messages.shown.isEmpty());
}

void TestInsertion::focusReturnsToTheTextArea()
{
    WindowFixture f;
    QVERIFY(f.show());
    for (QWidget *control : std::initializer_list<QWidget *>{f.key(u"tchA"_s), f.w().btespace, f.w().entree, f.w().sup}) {
        f.w().ListBox1->setFocus();
        QTest::mouseClick(control, Qt::LeftButton);
        QTRY_VERIFY2(f.texte().hasFocus(), qPrintable(control->objectName()));
    }
    f.w().ListBox1->setFocus();
    runStep(f, QStringLiteral("list1 x"));
    QTRY_VERIFY(f.texte().hasFocus());
}

void TestInsertion::undoCopyRules()
{
    WindowFixture f;
    QVERIFY(f.show());
    UndoCopy &recup = *f.w().recup;
    QVERIFY(recup.isEmpty());

    runStep(f, QStringLiteral("key tchQ")); // empty text: no copy
    QVERIFY(recup.isEmpty());
    runStep(f, QStringLiteral("key tchS"));
    QCOMPARE(recup.text(), QStringLiteral("A"));
    runStep(f, QStringLiteral("space"));
    QCOMPARE(recup.text(), QStringLiteral("AS"));
    runStep(f, QStringLiteral("list1 z"));
    QCOMPARE(recup.text(), QStringLiteral("AS "));

    // Typing, <Enter> and <DEL> take no copy.
    runStep(f, QStringLiteral("type q"));
    runStep(f, QStringLiteral("enter"));
    runStep(f, QStringLiteral("select 0 1"));
    runStep(f, QStringLiteral("del"));
    QCOMPARE(f.texte().toPlainText(), QStringLiteral("S zq\n"));
    QCOMPARE(recup.text(), QStringLiteral("AS "));

    // Emptied text: the next click leaves the copy as it was.
    f.texte().clear();
    runStep(f, QStringLiteral("key tchE"));
    QCOMPARE(recup.text(), QStringLiteral("AS "));
}

void TestInsertion::keyWithoutCaptionInsertsNothing()
{
    WindowFixture f;
    QVERIFY(f.show());
    runStep(f, QStringLiteral("text abc"));
    f.w().recup->setText(QStringLiteral("old"));
    f.w().SauverSous1->setEnabled(false);
    f.key(QStringLiteral("tchA"))->setText(QString());
    runStep(f, QStringLiteral("key tchA"));
    QCOMPARE(f.texte().toPlainText(), QStringLiteral("abc"));
    QCOMPARE(f.w().recup->text(), QStringLiteral("old"));
    QVERIFY(!f.w().SauverSous1->isEnabled());

    // A longer caption inserts its first character only.
    f.key(QStringLiteral("tchA"))->setText(QStringLiteral("xyz"));
    runStep(f, QStringLiteral("key tchA"));
    QCOMPARE(f.texte().toPlainText(), QStringLiteral("abcx"));
}

void TestInsertion::saveCommandsFollowEdits()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.SauverSous1->setEnabled(false);
    w.Sauver2->setEnabled(false);

    // <DEL> with nothing selected changes nothing, yet marks the text edited.
    runStep(f, QStringLiteral("del"));
    QVERIFY(w.SauverSous1->isEnabled());
    QVERIFY(!w.Sauver2->isEnabled()); // no document yet

    w.document.setCurrentDocumentPath(f.path(QStringLiteral("notes.txt")));
    runStep(f, QStringLiteral("enter"));
    QVERIFY(w.Sauver2->isEnabled());

    // Edits never disable.
    runStep(f, QStringLiteral("key tchQ"));
    QVERIFY(w.SauverSous1->isEnabled());
    QVERIFY(w.Sauver2->isEnabled());
}

void TestInsertion::autoRepeatStepsBackOnce()
{
    WindowFixture f;
    QVERIFY(f.show());
    f.w().Alignement->setItemIndex(1);
    TextArea *texte = &f.texte();
    auto send = [texte](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), autoRepeat);
        QApplication::sendEvent(texte, &event);
    };
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);
    QCOMPARE(texte->toPlainText(), QStringLiteral("aaa"));
    QCOMPARE(texte->selStart(), 2);
}

void TestInsertion::enterInLargeText()
{
    // 70 lines of 999 characters: counting each line break as two
    // characters, character 65,535 lies on line 65, so the empty line goes
    // in before line 66, far from the end.
    WindowFixture f;
    QVERIFY(f.show());
    QStringList lines;
    for (int i = 0; i < 70; ++i)
        lines << QString(999, QLatin1Char('a' + i % 26));
    f.texte().setPlainText(lines.join(QLatin1Char('\n')));
    runStep(f, QStringLiteral("enter"));
    QTextDocument *doc = f.texte().document();
    QCOMPARE(doc->blockCount(), 71);
    QCOMPARE(doc->findBlockByNumber(66).text(), QString());
    QCOMPARE(doc->findBlockByNumber(67).text(), lines[66]);
    QCOMPARE(f.texte().selStart(), doc->findBlockByNumber(67).position());
}

void TestInsertion::enterInWrappedParagraph()
{
    // With wrapping on, each displayed piece of a paragraph is a line: the
    // line break goes in at the start of the piece after the one holding
    // character 65,535.
    WindowFixture f;
    QVERIFY(f.show());
    f.texte().setScrollBars(TextArea::ScrollBars::Vertical);
    const QString word = QStringLiteral("word ");
    f.texte().setPlainText(word.repeated(16000)); // 80,000 characters, one paragraph
    runStep(f, QStringLiteral("enter"));
    QTextDocument *doc = f.texte().document();
    QCOMPARE(doc->blockCount(), 2);
    const int split = doc->firstBlock().length() - 1;
    QVERIFY2(split > 65535 && split < 65535 + 300, qPrintable(QString::number(split)));
    QCOMPARE(f.texte().selStart(), split + 1);
    QCOMPARE(doc->toPlainText().remove(QLatin1Char('\n')), word.repeated(16000));
}

QTEST_MAIN(TestInsertion)
#include "tst_insertion.moc"
