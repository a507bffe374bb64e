// SPDX-License-Identifier: GPL-3.0-or-later
// The text area as a whole: font, size, direction, scroll bars, colours,
// the whole-text commands and the enabled state of the save commands.
#include "WindowFixture.h"
#include "window/FontNames.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Picks a font family in the list as the user would.
void chooseFont(TForm1en &w, const QString &family)
{
    // Selecting by name is not enough: QComboBox emits activated only when the user picks an
    // entry, so the signal is emitted by hand to run what a pick runs.
    w.polices->setFontName(family);
    // A name that is not in the list leaves fontName() empty. QVERIFY2 then marks the test failed
    // and returns from this helper; the calling test itself goes on.
    QVERIFY2(!w.polices->fontName().isEmpty(), qPrintable(family));
    emit w.polices->activated(w.polices->currentIndex());
}

// An installed family other than the one in use.
QString otherFamily(TForm1en &w)
{
    // Each candidate is tried through the list's own selection, so the list is left on the last
    // name tried. A candidate counts if the list knows it and the text area does not already use
    // it.
    for (const QString &candidate : {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"),
                                     QStringLiteral("DejaVu Sans Mono")}) {
        w.polices->setFontName(candidate);
        if (!w.polices->fontName().isEmpty() && w.polices->fontName() != w.texte->font().family())
            return w.polices->fontName();
    }
    // An empty result means that no candidate is both installed and unused;
    // fontReachesTheKeysOnly() checks for it before going on.
    return {};
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name, which then runs once per row. Tests that need a window build their own
// WindowFixture, so no window state passes from one row to the next. The clipboard belongs to the
// whole application, so tests that read it first clear it or put their own content there.
class TestTextArea : public QObject
{
    Q_OBJECT
private slots:
    void saveCommandStates_data();
    void saveCommandStates();
    void sizeTexts_data();
    void sizeTexts();
    void fontReachesTheKeysOnly();
    void fontFallsBackToArial();
    void fontNamesInOwnFont();
    void direction();
    void rightAlignedLongLineStaysReachable_data();
    void rightAlignedLongLineStaysReachable();
    void horizontalRangeFollowsTheWidestLine();
    void scrollBars_data();
    void scrollBars();
    void colours();
    void undo();
    void undoChangesOnlyWhatDiffers_data();
    void undoChangesOnlyWhatDiffers();
    void undoAfterAKeyClickChangesOnlyThatCharacter();
    void copyTakesTheSelectionAsHeld_data();
    void copyTakesTheSelectionAsHeld();
    void initialize_data();
    void initialize();
    void copyAllAndPaste();
    void copyAllAndPasteWhenEmpty();
    void pasteKeepsTheTextsCopyInStep_data();
    void pasteKeepsTheTextsCopyInStep();
    void nulNeverEntersTheText_data();
    void nulNeverEntersTheText();
    void shortcutsWinOverTheTextArea_data();
    void shortcutsWinOverTheTextArea();
    void fontListShowsEachFamilyOnce_data();
    void fontListShowsEachFamilyOnce();
    void fontListOffersNoFamilyTwice();
};

void TestTextArea::saveCommandStates_data()
{
    // Each step is a verb, with an argument after the first space where it needs one;
    // saveCommandStates() carries them out in order. The two flags are the enabled states expected
    // after the last step.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<bool>("save");

    // Every row but the first starts from "Initialize", which disables both.
    QTest::newRow("start-up") << QStringList{} << true << false;
    QTest::newRow("initialize") << QStringList{u"init"_s} << false << false;
    // Typing always gives "Save as" something to do, but "Save" also needs a current document,
    // which the next row adds.
    QTest::newRow("typing, no document") << QStringList{u"init"_s, u"type x"_s} << true << false;
    QTest::newRow("typing, document open") << QStringList{u"init"_s, u"doc notes.txt"_s, u"type x"_s} << true << true;
    // For a change of format, "Save" follows the file name held by the open dialog: notes.txt
    // leaves it off, while .gtx and .kbgtx in the next two rows turn it on.
    QTest::newRow("font, plain name in open dialog") << QStringList{u"init"_s, u"open notes.txt"_s, u"font"_s} << true << false;
    QTest::newRow("font, document name in open dialog") << QStringList{u"init"_s, u"open notes.gtx"_s, u"font"_s} << true << true;
    QTest::newRow("size, layout name in open dialog") << QStringList{u"init"_s, u"open KB_Arial12.kbgtx"_s, u"size 14"_s} << true << true;
    // "abc" is no size, yet entering it still turns "Save as" on, just as a valid size does.
    QTest::newRow("bad size still marks the format") << QStringList{u"init"_s, u"size abc"_s} << true << false;
    // A change of direction differs from one of font or size in that "Save as" stays off. The
    // upper-case ending also shows that the file name is matched without regard to letter case.
    QTest::newRow("direction, document name") << QStringList{u"init"_s, u"open notes.GTX"_s, u"rtl"_s} << false << true;
    QTest::newRow("direction, plain name") << QStringList{u"init"_s, u"open notes.txt"_s, u"rtl"_s} << false << false;
    // Here the .gtx name belongs to the current document and not to the open dialog, so the font
    // change turns on "Save as" alone.
    QTest::newRow("font ignores the current document") << QStringList{u"init"_s, u"doc notes.gtx"_s, u"font"_s} << true << false;
}

void TestTextArea::saveCommandStates()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, saveAs);
    QFETCH(bool, save);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    for (const QString &step : steps) {
        // Takes all that follows the first space: "doc notes.txt" gives "notes.txt", and "init"
        // gives an empty string.
        const QString arg = step.section(u' ', 1);
        if (step == u"init"_s)
            QTest::mouseClick(w.Initialiser, Qt::LeftButton);
        else if (step.startsWith(u"type"_s))
            QTest::keyClicks(w.texte, arg);
        else if (step.startsWith(u"doc"_s))
            w.document.setCurrentDocumentPath(f.path(arg));
        else if (step.startsWith(u"open"_s))
            w.document.setOpenDialogFileName(f.path(arg));
        else if (step == u"font"_s)
            chooseFont(w, otherFamily(w));
        else if (step.startsWith(u"size"_s))
            w.Taillst->setText(arg);
        else if (step == u"rtl"_s)
            QTest::mouseClick(w.Alignement->button(1), Qt::LeftButton);
    }
    // Compared once, after the last step. The "start-up" row has no steps, so there this checks
    // the window as it was first shown.
    QCOMPARE(w.SauverSous1->isEnabled(), saveAs);
    QCOMPARE(w.Sauver2->isEnabled(), save);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestTextArea::sizeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    // Sizes from 6 to 72 are accepted. The rows 5 and 73 lie just outside both ends, and they get
    // 12 points, like a text that is no number.
    QTest::newRow("5 is below the range") << "5" << 12;
    QTest::newRow("6") << "6" << 6;
    QTest::newRow("72") << "72" << 72;
    QTest::newRow("73 is above the range") << "73" << 12;
    QTest::newRow("abc") << "abc" << 12;
    QTest::newRow("empty") << "" << 12;
}

void TestTextArea::sizeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, points);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QCOMPARE(w.texte->font().pointSize(), 12); // the start-up size
    // "Initialize" turns "Save as" off, so finding it on below proves that the new size text
    // turned it on, for rejected texts as well.
    QTest::mouseClick(w.Initialiser, Qt::LeftButton);
    // Taken after "Initialize" and just before the size changes, so that a difference found later
    // can come from the size alone.
    const QFont keyFont = f.key(u"tchA"_s)->font();
    w.Taillst->setText(text);
    QCOMPARE(w.texte->font().pointSize(), points);
    QVERIFY(w.SauverSous1->isEnabled());
    QCOMPARE(f.key(u"tchA"_s)->font(), keyFont); // the size is the text area's alone
    QVERIFY(f.fakes.messages.shown.isEmpty());
}

// Choosing a font changes the family of the text area, of both list boxes and of the character
// keys, while a fixed set of command buttons keeps its own. The name is checked on every push
// button, sizes and styles on a few samples.
void TestTextArea::fontReachesTheKeysOnly()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString before = w.texte->font().family();
    const QString family = otherFamily(w);
    QVERIFY(!family.isEmpty());
    chooseFont(w, family);

    QCOMPARE(w.texte->font().family(), family);
    QCOMPARE(w.ListBox1->font().family(), family);
    QCOMPARE(w.ListBox2->font().family(), family);
    QCOMPARE(w.texte->font().pointSize(), 12);
    // Object names of the buttons that must not follow the chosen font. The loop below sorts every
    // push button of the window into one group or the other, so a new button that keeps its own
    // font has to be added here.
    const QStringList keepTheirs = {u"Initialiser"_s, u"supprimer"_s, u"entree"_s, u"btespace"_s, u"sup"_s, u"ChargeClavier"_s, u"SauveClavier"_s};
    for (QPushButton *button : w.pushButtons()) {
        const QString name = button->objectName();
        if (keepTheirs.contains(name))
            QVERIFY2(button->font().family() != family, qPrintable(name));
        else
            QVERIFY2(button->font().family() == family, qPrintable(name));
    }
    // Only the name changes: sizes and styles stay.
    QCOMPARE(f.key(u"bG1"_s)->font().pointSize(), 40);
    // One bold key and one plain key are checked, because setting a whole new font instead of the
    // family alone would make both look the same.
    QVERIFY(f.key(u"Button42"_s)->font().bold());
    QVERIFY(!f.key(u"Button41"_s)->font().bold());
    QCOMPARE(f.key(u"t065"_s)->font().pointSize(), 12);
    QCOMPARE(w.Initialiser->font().pointSize(), 9);
    QVERIFY(before != family);
}

void TestTextArea::fontFallsBackToArial()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // The unknown name leaves the list without a selection, which is the state the fallback starts
    // from; -1 is the index QComboBox uses for no entry.
    w.polices->setFontName(QStringLiteral("No Such Font 12345"));
    QVERIFY(w.polices->fontName().isEmpty());
    emit w.polices->activated(-1);
    // "Arial", or the family installed in its place.
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    // The fallback must also show in the list, not just in the text area, so the list has a
    // selection again.
    QVERIFY(!w.polices->fontName().isEmpty());
    // Letter case is left out of this comparison, as the font system and the list may spell the
    // same family differently.
    QCOMPARE(w.polices->fontName().toLower(), arial.toLower());
    QCOMPARE(w.texte->font().family(), w.polices->fontName());

    // A name in other letter case selects the listed family.
    w.polices->setFontName(arial.toUpper());
    // Here the case does count: asked for the name in capitals, the list must answer with its own
    // spelling.
    QCOMPARE(w.polices->fontName(), arial);
}

void TestTextArea::fontNamesInOwnFont()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QVERIFY(!w.polices->namesInOwnFont());
    // Two clicks, so that both switching the option on and switching it off again are seen to
    // reach the list.
    QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    QVERIFY(w.polices->namesInOwnFont());
    QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    QVERIFY(!w.polices->namesInOwnFont());
}

void TestTextArea::direction()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QCOMPARE(w.texte->alignment(), Qt::AlignLeft);
    w.Alignement->setItemIndex(1); // from the program, as a document load does
    QCOMPARE(w.texte->alignment(), Qt::AlignRight);
    // Setting the direction hands the keyboard focus to the text area. Focus changes arrive
    // through the event loop, hence the wait.
    QTRY_VERIFY(w.texte->hasFocus());

    // Wrapped lines are right-aligned too.
    w.Ascenceurs->setCurrentIndex(2);
    // Entry 2 is "Vertical", which wraps lines at the width of the view. As the index was set by
    // the program, the signal has to be emitted by hand.
    emit w.Ascenceurs->activated(2);
    w.texte->setPlainText(QStringLiteral("word ").repeated(60) + QStringLiteral("\nshort"));
    QTextBlock first = w.texte->document()->firstBlock();
    // The 300 characters of the repeated word must fill more than one line, or the first line
    // would not be a wrapped one and the check would prove nothing.
    QVERIFY(first.layout()->lineCount() > 1);
    // Alignment shows in where the line's text starts and ends.
    const QTextLine line = first.layout()->lineAt(0);
    const qreal end = line.cursorToX(line.textStart() + line.textLength() - 1); // before the trailing space
    // Two pixels are allowed for rounding between the end of the text and the right edge of the
    // line.
    QVERIFY2(end >= line.x() + line.width() - 2, qPrintable(QString::number(end)));

    // Choosing the entry already selected runs nothing.
    QTest::mouseClick(w.Initialiser, Qt::LeftButton);
    // With a .gtx name in the open dialog, a real change of direction turns "Save" on. Entry 1 is
    // still selected from above, so choosing it again must leave "Save" off, and going to entry 0
    // must turn it on.
    w.document.setOpenDialogFileName(f.path(u"doc.gtx"_s));
    w.Alignement->setItemIndex(1);
    QVERIFY(!w.Sauver2->isEnabled());
    w.Alignement->setItemIndex(0);
    QCOMPARE(w.texte->alignment(), Qt::AlignLeft);
    QVERIFY(w.Sauver2->isEnabled());
}

void TestTextArea::rightAlignedLongLineStaysReachable_data()
{
    // Text can come in by two ways, setPlainText() and the text area's own replaceText(); the long
    // line must be laid out alike after both.
    QTest::addColumn<bool>("wholeTextReplaced");
    QTest::newRow("text set in the editor") << false;
    QTest::newRow("text replaced as a load does") << true;
}

void TestTextArea::rightAlignedLongLineStaysReachable()
{
    // Without wrapping, a right-aligned line longer than the view must
    // still start where the scroll bar can reach it.
    QFETCH(bool, wholeTextReplaced);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // The direction is set before the text, so the long line arrives in a text area that is
    // already right-aligned.
    w.Alignement->setItemIndex(1);
    const QString longLine = QStringLiteral("begin ") + QString(400, QLatin1Char('x')) + QStringLiteral(" end");
    if (wholeTextReplaced)
        w.texte->replaceText(longLine + QStringLiteral("\nshort"));
    else
        w.texte->setPlainText(longLine + QStringLiteral("\nshort"));
    // Waits for the range, which need not be up to date when the call that set the text returns.
    QTRY_VERIFY(w.texte->horizontalScrollBar()->maximum() > 0);
    QTextBlock first = w.texte->document()->firstBlock();
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(w.texte->document()->documentLayout());
    // Called for its side effect and not for the rectangle: QPlainTextDocumentLayout lays a block
    // out when its rectangle is asked for, and lineAt(0) needs a block that has been laid out.
    layout->blockBoundingRect(first);
    const QTextLine line = first.layout()->lineAt(0);
    const qreal start = line.cursorToX(0);
    const qreal end = line.cursorToX(longLine.size());
    // A negative start would put the first characters left of position 0, where no scroll bar
    // value can bring them into view.
    QVERIFY2(start >= 0, qPrintable(QString::number(start)));
    // The highest scroll value plus the width of the view is the rightmost point that can be
    // shown. With a maximum of 900 and a view 600 wide, that is 1500, and the text may not end
    // beyond it.
    QVERIFY(w.texte->horizontalScrollBar()->maximum() + w.texte->viewport()->width() >= end);
    // The short line ends where the long one ends: right-aligned.
    QTextBlock second = first.next();
    layout->blockBoundingRect(second);
    const QTextLine shortLine = second.layout()->lineAt(0);
    // "short" has five characters, so position 5 is the end of its text.
    QVERIFY(std::abs(shortLine.cursorToX(5) - end) < 2);

    // Back to the left: lines start at the left edge again.
    w.Alignement->setItemIndex(0);
    // The change of direction calls for a new layout, so the block is laid out again before its
    // line is read.
    layout->blockBoundingRect(second);
    QCOMPARE(second.layout()->lineAt(0).cursorToX(0), second.layout()->lineAt(0).x());
}

void TestTextArea::horizontalRangeFollowsTheWidestLine()
{
    // The horizontal scroll bar reaches the end of the widest line and no
    // further, whichever edit made that line longer or shorter, or took it
    // away, and after Undo and Redo.
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    TextArea &texte = *w.texte;
    QTextDocument *doc = texte.document();
    QScrollBar *bar = texte.horizontalScrollBar();
    // What the range should be: every line of this short text is shown,
    // so every one counts, measured here afresh.
    const auto expected = [&] {
        qreal widest = 0;
        for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
            // Makes sure that the block is laid out, since the line count and line widths below
            // are read from its layout.
            doc->documentLayout()->blockBoundingRect(block);
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                widest = std::max(widest, block.layout()->lineAt(i).naturalTextWidth() + 2 * doc->documentMargin());
        }
        // The range is what sticks out of the view: a widest line of 1500.4 in a view 600 wide
        // gives 900, the fraction being cut off, and a line narrower than the view gives 0.
        return std::max(0, int(std::max<qreal>(widest, texte.viewport()->width())) - texte.viewport()->width());
    };
    // Events run twice: first so that the edit's own updates arrive, then again because expected()
    // may itself lay out lines and so cause more. The result is returned as a bool so that QVERIFY
    // at the call can end the test there, and the warning names the step with both numbers.
    const auto rangeIsRight = [&](const char *step) {
        QCoreApplication::processEvents();
        const int needed = expected();
        QCoreApplication::processEvents();
        if (bar->maximum() == needed)
            return true;
        qWarning("%s: range %d, widest line needs %d", step, bar->maximum(), needed);
        return false;
    };
    // Edits through a cursor of its own on the document, as opposed to the one the user sees. It
    // selects the part to remove and types over it: with removed at 0 it only inserts, and with an
    // empty text it only deletes. Removing and inserting together form one undo step.
    const auto edit = [&](int position, int removed, const QString &inserted) {
        QTextCursor cursor(doc);
        cursor.setPosition(position);
        cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);
    };

    // The two letters differ, and the lengths too, so that a width kept from before an edit would
    // not match the new one by chance.
    const QString wide(160, u'm');
    const QString wider(200, u'w');
    texte.setPlainText(u"first\n"_s + wide + u"\nshort\n"_s + QString(120, u'm') + u"\nlast"_s);
    QVERIFY(bar->maximum() > 0);
    // The view hears of an edit inside a line, and of one across lines.
    QCoreApplication::processEvents();
    // The spy starts after the pending events have run, so a repaint it records comes from the
    // edits that follow.
    QSignalSpy repaints(&texte, &QPlainTextEdit::updateRequest);
    edit(2, 0, u"x"_s);
    QVERIFY(!repaints.isEmpty());
    // Emptied so that the edit across lines has to cause a repaint of its own.
    repaints.clear();
    edit(2, 1, u"\n"_s);
    QVERIFY(!repaints.isEmpty());
    // Two undos, one for each edit above, bring back the text as it was set.
    texte.undo();
    texte.undo();
    QVERIFY(rangeIsRight("set"));
    const int wideLine = doc->findBlockByNumber(1).position();
    const int otherLine = doc->findBlockByNumber(3).position();

    // Puts 200 characters inside the line of 160, making 360. The next edit removes the first 150
    // of them and leaves 210, so the line is seen to grow and to shrink.
    edit(wideLine + 10, 0, wider);
    QVERIFY(rangeIsRight("widest line longer"));
    edit(wideLine, 150, QString());
    QVERIFY(rangeIsRight("widest line shorter"));
    texte.undo();
    QVERIFY(rangeIsRight("undo of the shortening"));
    texte.undo();
    QVERIFY(rangeIsRight("undo of the lengthening"));
    texte.redo();
    QVERIFY(rangeIsRight("redo of the lengthening"));
    texte.redo();
    QVERIFY(rangeIsRight("redo of the shortening"));

    // Another line becomes the widest, then shorter than all but one.
    edit(otherLine, 0, wider + wider);
    QVERIFY(rangeIsRight("another line the widest"));
    edit(otherLine, 400, QString());
    QVERIFY(rangeIsRight("that line shorter again"));

    // Edits across lines: the widest one broken in two, joined again,
    // taken away.
    const int widest = doc->findBlockByNumber(1).position();
    // Breaks the line after its first 60 characters, so that neither part is as wide as the whole
    // was.
    edit(widest + 60, 0, u"\n"_s);
    QVERIFY(rangeIsRight("widest line broken in two"));
    texte.undo();
    QVERIFY(rangeIsRight("undo of the line break"));
    // The length of a block counts its line break, so this removes the whole line and does not
    // leave an empty one behind.
    edit(widest, doc->findBlockByNumber(1).length(), QString());
    QVERIFY(rangeIsRight("widest line taken away"));
    texte.undo();
    QVERIFY(rangeIsRight("undo of taking it away"));

    // A larger font makes every line wider.
    texte.setPointSize(texte.font().pointSize() + 6);
    QVERIFY(rangeIsRight("larger font"));
    texte.setPlainText(u"short"_s);
    QVERIFY(rangeIsRight("a short text"));
    // The plain value is checked as well as the computed one: a single short word fits in the
    // view, so there is nothing to scroll.
    QCOMPARE(bar->maximum(), 0);
}

void TestTextArea::scrollBars_data()
{
    // The mode is passed as a plain int, which needs no registration as a metatype. Lines wrap in
    // the two modes without a horizontal bar.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("Both") << 0 << int(TextArea::ScrollBars::Both) << false;
    QTest::newRow("Horizontal") << 1 << int(TextArea::ScrollBars::Horizontal) << false;
    QTest::newRow("Vertical") << 2 << int(TextArea::ScrollBars::Vertical) << true;
    QTest::newRow("None") << 3 << int(TextArea::ScrollBars::None) << true;
    // -1 stands for no selection in the list, and the text area then gets both bars.
    QTest::newRow("no entry") << -1 << int(TextArea::ScrollBars::Both) << false;
}

void TestTextArea::scrollBars()
{
    QFETCH(int, index);
    QFETCH(int, mode);
    QFETCH(bool, wraps);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // Starts from a mode without bars, so in the rows that expect a bar the list has to change
    // something for the test to pass.
    w.texte->setScrollBars(TextArea::ScrollBars::None);
    w.Ascenceurs->setCurrentIndex(index);
    emit w.Ascenceurs->activated(index);
    QCOMPARE(int(w.texte->scrollBars()), mode);
    QCOMPARE(w.texte->lineWrapMode() == QPlainTextEdit::WidgetWidth, wraps);
    // What each bar should do is worked out from the expected mode, so the policies are checked
    // against the row and not against what scrollBars() returns.
    const bool horizontal = mode == int(TextArea::ScrollBars::Both) || mode == int(TextArea::ScrollBars::Horizontal);
    const bool vertical = mode == int(TextArea::ScrollBars::Both) || mode == int(TextArea::ScrollBars::Vertical);
    QCOMPARE(w.texte->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, horizontal);
    QCOMPARE(w.texte->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, vertical);
}

void TestTextArea::colours()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QColor sand(250, 235, 200);
    const QColor navy(0, 0, 128);
    // Answers for three dialogs in the order they will open; the empty one at the end stands for
    // Cancel.
    f.fakes.colours.answers << sand << navy << std::nullopt;

    QTest::mouseClick(w.Couleurfond, Qt::LeftButton);
    QCOMPARE(w.texte->backgroundColour(), sand);
    QCOMPARE(w.Couleurfond->fillColor(), sand);

    // The shared dialog opens on the colour chosen last.
    QTest::mouseClick(w.Couleurtexte, Qt::RightButton);
    // This button was clicked with the right mouse button, which opens the dialog just as the left
    // one does.
    QCOMPARE(w.texte->textColour(), navy);
    QCOMPARE(w.Couleurtexte->fillColor(), navy);
    QCOMPARE(w.texte->backgroundColour(), sand);

    // Cancelled: nothing changes.
    QTest::mouseClick(w.Couleurfond, Qt::LeftButton);
    QCOMPARE(w.texte->backgroundColour(), sand);
    // The colours the three dialogs opened on: black before any choice, then sand for the text
    // colour although it was chosen as the background, then navy for the background.
    QCOMPARE(f.fakes.colours.openedOn, QList<QColor>({QColor(Qt::black), sand, navy}));
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

void TestTextArea::undo()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // The button's object name is "supprimer"; clicking it is the "Undo" of the comments below,
    // which is not the text area's own undo().
    auto undo = [&] { QTest::mouseClick(w.supprimer, Qt::LeftButton); };

    // Before any copy was taken, "Undo" empties a typed text.
    QTest::keyClicks(w.texte, QStringLiteral("typed"));
    undo();
    QCOMPARE(w.texte->toPlainText(), QString());

    // On an empty text it does nothing, though the copy holds text.
    w.recup->setText(QStringLiteral("kept"));
    // Switched off by hand so that a change made by "Undo" on the empty text would show.
    w.SauverSous1->setEnabled(false);
    undo();
    QCOMPARE(w.texte->toPlainText(), QString());
    QVERIFY(!w.SauverSous1->isEnabled());

    // A key click on an empty text takes no copy. The next click finds "A" and copies it before
    // adding "S", while the keys typed after that on the keyboard leave the copy alone.
    QTest::mouseClick(f.key(u"tchQ"_s), Qt::LeftButton); // "A", no copy
    QTest::mouseClick(f.key(u"tchS"_s), Qt::LeftButton); // copy "A"
    QTest::keyClicks(w.texte, QStringLiteral("xyz"));
    QCOMPARE(w.texte->toPlainText(), QStringLiteral("ASxyz"));

    // With a selection it deletes the selection only.
    w.texte->setSelection(2, 2);
    // Characters 2 and 3 of "ASxyz" are "xy", so "ASz" is left and the copy "A" is not used yet.
    undo();
    QCOMPARE(w.texte->toPlainText(), QStringLiteral("ASz"));
    QVERIFY(w.SauverSous1->isEnabled());
    // Without one it gives back the copy, the same text each time.
    undo();
    QCOMPARE(w.texte->toPlainText(), QStringLiteral("A"));
    undo();
    QCOMPARE(w.texte->toPlainText(), QStringLiteral("A"));
    QVERIFY(w.texte->isModified());

    // The copy keeps every character, no-break spaces included.
    QTest::mouseClick(f.key(u"t160"_s), Qt::LeftButton);
    // This second click copies the text with its no-break space before adding "A"; the undo
    // therefore removes that last letter and keeps the space.
    QTest::mouseClick(f.key(u"tchQ"_s), Qt::LeftButton);
    undo();
    // Read with text(), because Qt's toPlainText() turns no-break spaces into ordinary ones and
    // would hide a loss.
    QCOMPARE(w.texte->text(), QStringLiteral("A\u00A0"));
}

void TestTextArea::undoChangesOnlyWhatDiffers_data()
{
    // "text" is what the text area holds, "copy" is what the undo brings back. The numbers
    // describe the single edit expected between them, counted in UTF-16 units.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<int>("position"); // of the one edit
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("added");

    QString lines;
    // Each line holds a no-break space and a line separator, both of which Qt's toPlainText()
    // replaces, so a comparison based on it would find differences on every line.
    for (int i = 0; i < 500; ++i)
        lines += u"line %1 \u00A0\u2028 end\n"_s.arg(i);
    QString oneMore = lines;
    oneMore.insert(5000, u'A');
    QTest::newRow("one character added in the middle") << oneMore << lines << 5000 << 1 << 0;
    QString replaced = lines;
    // Three characters gave way to two, so the undo has to remove 2 and put back 3 at the same
    // place.
    replaced.replace(7000, 3, u"\u2192\n"_s);
    QTest::newRow("a line break and more replaced") << replaced << lines << 7000 << 2 << 3;
    // The common start takes all four letters, leaving nothing for the common end to claim a
    // second time: the edit is 2 letters added at position 4.
    QTest::newRow("repeated letters: the shortest middle") << u"aaaa"_s << u"aaaaaa"_s << 4 << 0 << 2;
    // Both characters begin with the same high surrogate and differ in the low one. Comparing
    // single units would give an edit of 1 unit at position 2 and split the pair; the expected one
    // covers the 2 units from position 1.
    QTest::newRow("surrogate pairs kept whole") << u"x\U0001F600y"_s << u"x\U0001F601y"_s << 1 << 2 << 2;
    QTest::newRow("all different") << u"abc"_s << u"xyz\nw"_s << 0 << 3 << 5;
    QString many;
    for (int i = 0; i < 20000; ++i)
        many += u"more %1\n"_s.arg(i);
    // The first 6 characters and the last 3 are common to both, so the added lines go in as one
    // piece at position 6.
    QTest::newRow("thousands of lines more") << u"start\nend"_s << u"start\n"_s + many + u"end"_s << 6 << 0
                                             << int(many.size());
}

void TestTextArea::undoChangesOnlyWhatDiffers()
{
    QFETCH(QString, text);
    QFETCH(QString, copy);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(int, added);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.texte->setPlainText(text);
    // Puts the copy in place directly, without the key click that would normally take it.
    w.recup->setText(copy);
    // Cleared so that the modified flag checked after the undo must have been set by it.
    w.texte->document()->setModified(false);
    QList<QList<int>> edits;
    // contentsChange gives the position, the number of characters removed and the number added.
    // Connected after the text is set, so the list holds the edits of the undo alone.
    connect(w.texte->document(), &QTextDocument::contentsChange, w.texte,
            [&](int at, int out, int in) { edits << QList<int>{at, out, in}; });
    QTest::mouseClick(w.supprimer, Qt::LeftButton);
    QCOMPARE(w.texte->text(), copy);
    // One edit of only the part that differs; the cursor at the end, as if
    // the whole text had been typed over.
    const QList<QList<int>> expected{{position, removed, added}};
    QCOMPARE(edits, expected);
    QCOMPARE(w.texte->textCursor().position(), int(copy.size()));
    QVERIFY(!w.texte->textCursor().hasSelection());
    QVERIFY(w.texte->isModified());
    // Its copy of the text took the new part as it was put in.
    QVERIFY(w.texte->copyInStep());
    // The text area's own undo takes the whole of it back in one step.
    w.texte->undo();
    // One undo() is enough only if the removal and the insertion were joined in one step.
    QCOMPARE(w.texte->text(), text);
}

void TestTextArea::undoAfterAKeyClickChangesOnlyThatCharacter()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QString lines;
    for (int i = 0; i < 3000; ++i)
        lines += u"line %1 \u00A0 end\n"_s.arg(i);
    w.texte->setPlainText(lines);
    // A length of 0 selects nothing and just places the cursor at 20000, well inside the text of
    // more than 46000 characters.
    w.texte->setSelection(20000, 0);
    QTest::mouseClick(f.key(u"tchQ"_s), Qt::LeftButton); // the copy taken, "A" typed
    QCOMPARE(w.texte->text().size(), lines.size() + 1);
    // Recording starts after the key click, so the click's own insertion is not in the list.
    QList<QList<int>> edits;
    connect(w.texte->document(), &QTextDocument::contentsChange, w.texte,
            [&](int at, int out, int in) { edits << QList<int>{at, out, in}; });
    QTest::mouseClick(w.supprimer, Qt::LeftButton);
    QCOMPARE(w.texte->text(), lines);
    const QList<QList<int>> expected{{20000, 1, 0}};
    QCOMPARE(edits, expected);
    // The cursor goes to the end of the text even though the edit was at 20000, as in
    // undoChangesOnlyWhatDiffers().
    QCOMPARE(w.texte->textCursor().position(), int(lines.size()));
}

void TestTextArea::copyTakesTheSelectionAsHeld_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");

    // A length of -1 means up to the end of the text; the test works it out from the starting
    // point.
    QTest::newRow("all") << 0 << -1;
    QTest::newRow("within a line") << 2 << 3;
    QTest::newRow("across lines, no-break space and line separator") << 4 << 12;
    QTest::newRow("from a line break") << 9 << 4;
    QTest::newRow("to the end") << 11 << -1;
}

void TestTextArea::copyTakesTheSelectionAsHeld()
{
    QFETCH(int, from);
    QFETCH(int, length);

    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString text = u"ab\u00A0cd ef\n\ngh\u2028ij\n\u0153 end"_s;
    w.texte->setPlainText(text);
    if (length < 0)
        length = int(text.size()) - from;
    // For the row "to the end", the text has 21 characters and the selection starts at 11, so the
    // length becomes 10.
    w.texte->setSelection(from, length);
    // Emptied first, so that a copy that did nothing could not pass on text left by an earlier
    // row.
    QApplication::clipboard()->clear();
    w.texte->copy();
    QCOMPARE(QApplication::clipboard()->text(), text.mid(from, length));
}

void TestTextArea::initialize_data()
{
    QTest::addColumn<bool>("withDocument");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<bool>("cleared");
    QTest::newRow("changed document, Yes") << true << true << int(MessageAnswer::Yes) << true;
    QTest::newRow("changed document, No") << true << true << int(MessageAnswer::No) << false;
    // The question needs both a current document and a change: this row lacks the first, the next
    // row the second, and neither may ask.
    QTest::newRow("changed text, no document") << false << true << -1 << true;
    QTest::newRow("unchanged document") << true << false << -1 << true;
}

void TestTextArea::initialize()
{
    QFETCH(bool, withDocument);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QString path = f.path(QStringLiteral("letter.gtx"));
    w.texte->setPlainText(QStringLiteral("Dear friend"));
    // Set after the text, because setPlainText() resets the modified flag of the document.
    w.texte->setModified(modified);
    if (withDocument) {
        w.document.setCurrentDocumentPath(path);
        w.setCaptionSuffix(QStringLiteral(" -- ") + path);
    }
    // Turned on by hand, so that both outcomes show: off once the text is cleared, still on after
    // No.
    w.Sauver2->setEnabled(true);
    if (answer >= 0)
        f.fakes.messages.answers << MessageAnswer(answer);

    QTest::mouseClick(w.Initialiser, Qt::LeftButton);

    QCOMPARE(w.recup->text(), QStringLiteral("Dear friend")); // refreshed either way
    if (answer >= 0) {
        QCOMPARE(f.fakes.messages.shown.size(), 1);
        // The message is compared as a whole, spelling and carriage returns included, so any
        // change to its wording has to be made here too.
        QCOMPARE(f.fakes.messages.shown[0],
                 (ShownMessage{MessageKind::Warning,
                               QStringLiteral("Data from file ") + path
                                   + QStringLiteral(" were modified.\rIf you initialize, you'll loose your changes.\r"
                                                    "Initialize anyway ?"),
                               MessageButtons::YesNo}));
    } else {
        QVERIFY(f.fakes.messages.shown.isEmpty());
    }
    if (cleared) {
        QCOMPARE(w.texte->toPlainText(), QString());
        QVERIFY(w.document.currentDocumentPath().isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Glyphic v1.0 -- No File"));
        QVERIFY(!w.SauverSous1->isEnabled());
        QVERIFY(!w.Sauver2->isEnabled());
        QVERIFY(!w.texte->isModified());
    } else {
        QCOMPARE(w.texte->toPlainText(), QStringLiteral("Dear friend"));
        QCOMPARE(w.document.currentDocumentPath(), path);
        QVERIFY(w.Sauver2->isEnabled());
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));

    // "Undo" can't bring back the cleared text while the text is empty;
    // the first key click keeps the copy, so "Undo" then can.
    if (cleared) {
        // The text is empty at this point, so the click adds "A" without taking a new copy, and
        // the cleared text is still there to bring back.
        QTest::mouseClick(f.key(u"tchQ"_s), Qt::LeftButton);
        QCOMPARE(w.recup->text(), QStringLiteral("Dear friend"));
        QTest::mouseClick(w.supprimer, Qt::LeftButton);
        QCOMPARE(w.texte->toPlainText(), QStringLiteral("Dear friend"));
    }
}

void TestTextArea::copyAllAndPaste()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // A no-break space must reach the clipboard as itself.
    const QString text = QStringLiteral("Œuvre n°\u00A01\nç'était l'été — €5");
    w.texte->setPlainText(text);
    // Cleared so that the text found below can only come from the click on the copy button.
    QApplication::clipboard()->clear();

    QTest::mouseClick(w.copie, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), text);
    QCOMPARE(f.fakes.messages.shown,
             QList<ShownMessage>({{MessageKind::Information, QStringLiteral("Text copied to clipboard. "),
                                   MessageButtons::Ok}}));
    // The whole text stays selected: the next key replaces it.
    QCOMPARE(w.texte->selLength(), text.size());

    // "Paste" takes what another program put there.
    QApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    w.texte->setSelection(0, 5); // "Œuvre"
    // Off before the paste, so that finding it on afterwards shows that a paste counts as a change
    // of the text.
    w.SauverSous1->setEnabled(false);
    w.Coller1->trigger();
    QCOMPARE(w.texte->text(), QStringLiteral("from elsewhere n°\u00A01\nç'était l'été — €5"));
    QVERIFY(w.SauverSous1->isEnabled());
}

void TestTextArea::pasteKeepsTheTextsCopyInStep_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("from"); // the selection pasted over; -1: all
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("inStep"); // false: read again from the document

    QString lines;
    for (int i = 0; i < 20000; ++i)
        lines += u"line %1 \u00A0\u2028 \u20AC end\n"_s.arg(i);
    // The two large rows paste 20000 lines, once over everything and once at position 3000 with
    // nothing selected.
    QTest::newRow("a large text over the whole text") << lines << -1 << -1 << true;
    QTest::newRow("a large text into the middle") << lines << 3000 << 3000 << true;
    QTest::newRow("over part of a line and the next") << u"x\ny"_s << 10 << 40 << true;
    // The literal suffix passes the full length on, so the NUL inside does not end the string:
    // five characters are pasted and four arrive.
    QTest::newRow("with a NUL, taken out") << u"a\0b\nc"_s << 10 << 12 << true;
    // Each pair of carriage return and line feed becomes one line break in the document, so what
    // was pasted is no longer what the document holds and the copy can't be built from it.
    QTest::newRow("Windows line ends") << u"a\r\nb"_s << 10 << 12 << false;
}

void TestTextArea::pasteKeepsTheTextsCopyInStep()
{
    // A paste, however large, brings the text area's own copy of the text
    // (the one Save and the undo copy read) into step at once, from what
    // was pasted.
    QFETCH(QString, pasted);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, inStep);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += u"before %1\n"_s.arg(i);
    w.texte->setPlainText(text);
    // The copy has to be in step before the paste; otherwise the state checked afterwards would
    // not tell what the paste did.
    QTRY_VERIFY(w.texte->copyInStep());
    if (from < 0)
        w.texte->selectAll();
    else
        w.texte->setSelection(from, to - from);
    QApplication::clipboard()->setText(pasted);
    w.Coller1->trigger();
    // Asked right after the paste and before text() and snapshot() are called, so that reading the
    // text can't influence the answer.
    QCOMPARE(w.texte->copyInStep(), inStep);
    const QString held = w.texte->text();
    QCOMPARE(w.texte->snapshot().toString(), held);
    // Old size, less the part pasted over, plus the pasted text without its NULs and with each
    // Windows line end counted once. For "a\r\nb" over 10 to 12 that is 2 less and 3 more, so the
    // text grows by 1.
    QCOMPARE(held.size(), text.size() - (from < 0 ? text.size() : to - from) + pasted.size()
                              - pasted.count(QChar(0)) - pasted.count(u"\r\n"_s));
}

void TestTextArea::copyAllAndPasteWhenEmpty()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // A known text, so that "Copy all" on an empty text can be seen to leave the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    w.CopierTout1->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    QVERIFY(f.fakes.messages.shown.isEmpty());

    // A clipboard without text inserts nothing.
    auto *image = new QMimeData;
    image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(image);
    w.texte->setPlainText(QStringLiteral("abc"));
    w.Coller1->trigger();
    QCOMPARE(w.texte->toPlainText(), QStringLiteral("abc"));
    // An empty clipboard is tried as well as one that holds only an image.
    QApplication::clipboard()->clear();
    w.Coller1->trigger();
    QCOMPARE(w.texte->toPlainText(), QStringLiteral("abc"));
    QVERIFY(f.fakes.messages.shown.isEmpty());
}

void TestTextArea::nulNeverEntersTheText_data()
{
    QTest::addColumn<bool>("drop");    // dropped rather than pasted
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("text"); // the text afterwards
    const QString nul(1, QChar(0));
    QTest::newRow("paste: NUL in the middle") << false << u"hello"_s + nul + u"world"_s << u"[helloworld]"_s;
    QTest::newRow("paste: NULs around") << false << nul + u"a"_s + nul + nul << u"[a]"_s;
    // Once the NULs are taken out nothing is left to paste, and the selected "sel" must then stay
    // instead of being deleted.
    QTest::newRow("paste: nothing but NULs") << false << nul + nul + nul << u"[sel]"_s;
    // A drop goes in at the mouse position and does not replace the selection, so "[sel]" stays
    // whole behind the new text.
    QTest::newRow("drop: NUL in the middle") << true << u"hello"_s + nul + u"world"_s << u"helloworld[sel]"_s;
    QTest::newRow("drop: nothing but NULs") << true << nul + nul << u"[sel]"_s;
}

void TestTextArea::nulNeverEntersTheText()
{
    // A NUL would end the text when its file is read again.
    QFETCH(bool, drop);
    QFETCH(QString, incoming);
    QFETCH(QString, text);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.texte->setPlainText(QStringLiteral("[sel]"));
    w.texte->setSelection(1, 3);
    // Switched off after the text is set, so its state at the end depends on the paste or drop
    // alone.
    w.SauverSous1->setEnabled(false);
    // Who frees the data depends on the way it comes in: the clipboard takes it over in the paste
    // case, while the drop case deletes it after the last event that points to it.
    auto *data = new QMimeData;
    data->setText(incoming);
    if (drop) {
        // Dropped at the very start of the text.
        QWidget *viewport = w.texte->viewport();
        // One pixel inside the top left corner of the viewport, which is in front of the first
        // character.
        const QPoint at(1, 1);
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        // Nothing to drop is not taken.
        QCOMPARE(enter.isAccepted(), text != QLatin1String("[sel]"));
        // The events follow the order of a real drag: enter, move, then drop. They go to the
        // viewport, which is the widget that receives drops in a scroll area.
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &dropped);
        delete data;
    } else {
        QApplication::clipboard()->setMimeData(data);
        w.Coller1->trigger();
    }
    QCOMPARE(w.texte->text(), text);
    QVERIFY(!w.texte->text().contains(QChar(0)));
    // Nothing inserted is no change of the text.
    QCOMPARE(w.SauverSous1->isEnabled(), text != QLatin1String("[sel]"));
}

void TestTextArea::shortcutsWinOverTheTextArea_data()
{
    // Actions are given by object name and looked up in the window; keys and modifiers are plain
    // ints, turned back into Qt's types when the key is pressed.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enabled");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl+V runs Paste") << "Coller1" << int(Qt::Key_V) << ctrl << true;
    QTest::newRow("Ctrl+A runs Save as") << "SauverSous1" << int(Qt::Key_A) << ctrl << true;
    // A disabled command must not let the key through to the text area, whose own Ctrl+A would
    // select everything.
    QTest::newRow("Ctrl+A disabled does nothing") << "SauverSous1" << int(Qt::Key_A) << ctrl << false;
    QTest::newRow("Ctrl+S disabled does nothing") << "Sauver2" << int(Qt::Key_S) << ctrl << false;
    QTest::newRow("Ctrl+S runs Save") << "Sauver2" << int(Qt::Key_S) << ctrl << true;
    QTest::newRow("Ctrl+L runs Load") << "Charger1" << int(Qt::Key_L) << ctrl << true;
    QTest::newRow("Ctrl+Alt+C runs Copy all") << "CopierTout1" << int(Qt::Key_C) << (ctrl | int(Qt::AltModifier)) << true;
    QTest::newRow("F1 runs Help") << "Aide1" << int(Qt::Key_F1) << 0 << true;
    // The shortcuts a Linux user tries first, beside the shown ones.
    QTest::newRow("Ctrl+O runs Load") << "Charger1" << int(Qt::Key_O) << ctrl << true;
    QTest::newRow("Ctrl+Shift+S runs Save as") << "SauverSous1" << int(Qt::Key_S) << (ctrl | int(Qt::ShiftModifier))
                                               << true;
    QTest::newRow("Ctrl+Shift+S disabled does nothing")
        << "SauverSous1" << int(Qt::Key_S) << (ctrl | int(Qt::ShiftModifier)) << false;
    QTest::newRow("Ctrl+Q runs Quit") << "quit" << int(Qt::Key_Q) << ctrl << true;
}

void TestTextArea::shortcutsWinOverTheTextArea()
{
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, enabled);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    auto *command = f.find<QAction>(action);
    QVERIFY(command);
    // Counts how often the action is triggered, so a key that reached the text area directly would
    // not be mistaken for the command.
    QSignalSpy ran(command, &QAction::triggered);
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    // What the command itself asks, answered so that it changes nothing.
    if (enabled && (action == QLatin1String("SauverSous1") || action == QLatin1String("Charger1")))
        f.fakes.files.answers << std::nullopt;
    // "Save" is given a current document to work on, and the No queued below declines its
    // question, so no file is written.
    if (action == QLatin1String("Sauver2")) {
        w.document.setCurrentDocumentPath(f.path(QStringLiteral("notes.txt")));
        if (enabled)
            f.fakes.messages.answers << MessageAnswer::No; // "Save" asks first
    }
    w.texte->setPlainText(QStringLiteral("some text"));
    // Puts the cursor after "so", which is where the pasted "clip" has to appear.
    w.texte->setSelection(2, 0);
    // Set after the text and the document path, so that nothing done above can switch the command
    // on or off again.
    command->setEnabled(enabled);
    w.texte->setFocus();
    QTRY_VERIFY(w.texte->hasFocus());

    QTest::keyClick(w.texte, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Exactly one run for an enabled command, so a key bound twice or handled in two places would
    // fail, and none for a disabled one.
    QCOMPARE(ran.count(), enabled ? 1 : 0);
    if (action == QLatin1String("Coller1"))
        QCOMPARE(w.texte->toPlainText(), QStringLiteral("soclipme text")); // pasted once, not twice
    else if (action != QLatin1String("CopierTout1"))
        QCOMPARE(w.texte->toPlainText(), QStringLiteral("some text"));
    // Ctrl+A never selects all in the text area.
    if (key == Qt::Key_A)
        QCOMPARE(w.texte->selLength(), 0);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
}

// A family that several foundries make is offered once, under its own
// name, and that name selects it.
void TestTextArea::fontListShowsEachFamilyOnce_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("listed");
    // The name in brackets at the end is dropped, the two C059 entries become one, and the result
    // is in alphabetical order although the input was not.
    QTest::newRow("two foundries") << QStringList{u"C059 [UKWN]"_s, u"Arial"_s, u"C059 [urw]"_s}
                                   << QStringList{u"Arial"_s, u"C059"_s};
    QTest::newRow("a plain name beside a qualified one")
        << QStringList{u"Nimbus Sans"_s, u"Nimbus Sans [urw]"_s} << QStringList{u"Nimbus Sans"_s};
    // Where names differ in letter case alone, the spelling that comes first in the input is the
    // one kept.
    QTest::newRow("names differing in case only") << QStringList{u"dejavu sans"_s, u"DejaVu Sans"_s}
                                                  << QStringList{u"dejavu sans"_s};
    // Brackets are taken off only at the end of a name, so "Odd [Name] Sans" is left as it is.
    QTest::newRow("brackets inside a name stay")
        << QStringList{u"Odd [Name] Sans"_s, u"Zeta"_s} << QStringList{u"Odd [Name] Sans"_s, u"Zeta"_s};
}

void TestTextArea::fontListShowsEachFamilyOnce()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, listed);
    QCOMPARE(fontnames::familiesOnce(families), listed);
}

// The window's own list, over the installed fonts (C059 comes from two
// foundries on a Debian desktop).
void TestTextArea::fontListOffersNoFamilyTwice()
{
    WindowFixture f;
    QStringList shown;
    // Names are case-folded, so two entries that differ in letter case alone also count as a
    // repetition.
    for (int i = 0; i < f.w().polices->count(); ++i)
        shown << f.w().polices->itemText(i).toCaseFolded();
    QVERIFY(!shown.isEmpty());
    // A set keeps one of each name, so it is as large as the list only if no name occurs twice.
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    // A closing bracket at the end would mean that a foundry name was left on the family.
    for (const QString &name : std::as_const(shown))
        QVERIFY2(!name.endsWith(u']'), qPrintable(name));
}

// Makes a main() with a QApplication, which the widgets and the clipboard need. As the class is
// declared in this source file, the moc output has to be included after it.
QTEST_MAIN(TestTextArea)
#include "tst_textarea.moc"
