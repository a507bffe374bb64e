// SPDX-License-Identifier: GPL-3.0-or-later
// The three keyboard pages on the real window: the all-characters keys,
// the big keys with their list and stepper, and the UPPER/lower switch.
#include "WindowFixture.h"
#include "window/Controls.h"
#include "window/KeyTables.h"
#include "window/TextArea.h"
#include "core/Cp1252.h"

#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Position of the page in the tab widget, as given to setCurrentIndex. It must be changed together
// with the order of the pages in the window.
constexpr int kAllCharactersPage = 1;
constexpr int kBigSizePage = 2;

// Goes through the Windows-1252 table instead of using the code as a Unicode value, because the
// two differ between 128 and 159: code 128 gives "€", not U+0080.
QString character(int code)
{
    return QString(cp1252::toUnicode(static_cast<unsigned char>(code)));
}

// The captions of the ten big keys, in reading order.
QStringList bigKeyCaptions(WindowFixture &f)
{
    QStringList captions;
    // Reads the raw captions, so an ampersand key contributes "&&". The order comes from the name
    // table: bG1 is the first entry of the result and bG0 the last.
    for (const char *name : keytables::kBigKeysInReadingOrder)
        captions << f.key(QLatin1String(name))->text();
    return captions;
}

// The captions ten big keys show when the list's item `first` heads them.
QStringList expectedBigKeys(int first)
{
    QStringList captions;
    // The list starts at code 32, so item 65 is code 97, "a". With `first` at 220 the codes run
    // from 252 to 261: the four up to 255 give their characters and the other six give spaces.
    for (int index = first; index < first + 10; ++index) {
        const int code = index + keytables::kFirstCode;
        if (code > keytables::kLastCode)
            captions << QStringLiteral(" ");
        else if (code == '&')
            captions << QStringLiteral("&&");
        else
            captions << character(code);
    }
    return captions;
}

// Clicks the item of the big-size list that holds `text`, as the user does.
void clickListItem(WindowFixture &f, const QString &text)
{
    QListWidget *list = f.w().ListBox2;
    // MatchExactly tells "a" from "A". Exactly one hit is required, so that first() below has an
    // item and the click cannot land on a different one.
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(text));
    // The item's rectangle is in viewport coordinates and lies outside the viewport while the item
    // is scrolled away, so the scrolling must come before the click.
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

// Clicks one of the stepper's two buttons, found by object name. A failed QVERIFY here returns
// from this helper only: the test is marked as failed, but its caller runs on.
void clickArrow(WindowFixture &f, bool upper)
{
    auto *arrow = f.w().UpDown1->findChild<QToolButton *>(upper ? QStringLiteral("up") : QStringLiteral("down"));
    QVERIFY(arrow);
    QTest::mouseClick(arrow, Qt::LeftButton);
}

// The pixels where a key drawn with `caption` differs from the same key
// drawn blank: the glyph's ink.
QRect inkRect(QPushButton *key, const QImage &blank, const QString &caption)
{
    // The caption stays on the key afterwards. `blank` must be a grab of the same key at the same
    // size and in the same font, since the two images are compared pixel by pixel.
    key->setText(caption);
    const QImage drawn = key->grab().toImage();
    // Starts as a null rectangle and grows by one pixel at a time into the bounding box of the
    // differences. It stays empty when the caption draws nothing.
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != blank.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The ink of `text` drawn in `font` with room all around.
QRect freeInkRect(const QFont &font, const QString &text)
{
    // The text starts at x 60 on a baseline at y 140. That leaves room for parts that reach left
    // of the origin, for accents above and for descenders below, so the image's edge does not cut
    // the glyph that the keys are measured against.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner block ends the painting before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(60, 140), text);
    }
    // Anything not pure white counts as ink, so the faint antialiased edge is included and the box
    // can be a little larger than the solid glyph.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// for its namesake. Each test that needs the window creates its own WindowFixture, so captions,
// selections and text changed by one do not carry over to the next.
class TestKeyboardPages : public QObject
{
    Q_OBJECT
private slots:
    void allCharactersKeys_data();
    void allCharactersKeys();
    void everyAllCharactersKeyShowsItsCode();
    void scrollBoxReachesTheLastRow();
    void startUpShowsA();
    void bigKeysFollowTheList_data();
    void bigKeysFollowTheList();
    void bigKeysFollowKeyboardMoves();
    void clickOnTheSelectedItemRefillsTheKeys();
    void blankBigKeyInsertsASpace();
    void stepper_data();
    void stepper();
    void stepperStaysWithinTheList();
    void stepperStartsFromTheFirstBigKey_data();
    void stepperStartsFromTheFirstBigKey();
    void upperLower_data();
    void upperLower();
    void upperLowerTouchesOnlyLetterKeys();
    void choosingTheCheckedCaseDoesNothing();
    void shownText_data();
    void shownText();
    void glyphsStayInsideTheirKeys_data();
    void glyphsStayInsideTheirKeys();
    void noteShowsSixWholeLines();
    void combiningMarkShowsOnADottedCircle_data();
    void combiningMarkShowsOnADottedCircle();
};

// Caption and inserted text differ for the ampersand alone: a button takes a single "&" as a
// mnemonic mark, so the key must hold "&&" and still insert one character.
void TestKeyboardPages::allCharactersKeys_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("space") << 32 << " " << " ";
    QTest::newRow("exclamation mark") << 33 << "!" << "!";
    QTest::newRow("ampersand") << 38 << "&&" << "&";
    QTest::newRow("A") << 65 << "A" << "A";
    QTest::newRow("tilde") << 126 << "~" << "~";
    QTest::newRow("DEL 127") << 127 << QString(QChar(0x7F)) << QString(QChar(0x7F));
    QTest::newRow("euro 128") << 128 << "€" << "€";
    // Windows-1252 assigns no character to 129 and 157. Their keys are expected to hold and insert
    // the control character of the same number.
    QTest::newRow("undefined 129") << 129 << QString(QChar(0x81)) << QString(QChar(0x81));
    QTest::newRow("undefined 157") << 157 << QString(QChar(0x9D)) << QString(QChar(0x9D));
    QTest::newRow("Y diaeresis 159") << 159 << "Ÿ" << "Ÿ";
    QTest::newRow("no-break space 160") << 160 << QString(QChar(0xA0)) << QString(QChar(0xA0));
    QTest::newRow("soft hyphen 173") << 173 << QString(QChar(0xAD)) << QString(QChar(0xAD));
    QTest::newRow("e acute 233") << 233 << "é" << "é";
    QTest::newRow("y diaeresis 255") << 255 << "ÿ" << "ÿ";
}

void TestKeyboardPages::allCharactersKeys()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, inserted);
    WindowFixture f;
    QVERIFY(f.show());
    f.w().tables->setCurrentIndex(kAllCharactersPage);
    // The key names carry the code padded to three digits: 33 gives "t033", 255 gives "t255".
    QPushButton *key = f.key(QStringLiteral("t%1").arg(code, 3, 10, QLatin1Char('0')));
    QVERIFY(key);
    QCOMPARE(key->text(), caption);
    // The lower rows start outside the scroll box's view, so the key is brought into view before
    // it is clicked.
    f.w().ScrollBox1->ensureWidgetVisible(key);
    QTRY_VERIFY(key->isVisible());
    QTest::mouseClick(key, Qt::LeftButton);
    // The raw text: the plain-text view shows a no-break space as a space.
    QCOMPARE(f.texte().document()->toRawText(), inserted);
}

void TestKeyboardPages::everyAllCharactersKeyShowsItsCode()
{
    WindowFixture f;
    QVERIFY(f.show());
    for (int code = keytables::kFirstCode; code <= keytables::kLastCode; ++code) {
        const QString name = QStringLiteral("t%1").arg(code, 3, 10, QLatin1Char('0'));
        // Works backwards from the caption to the code, with the ampersand's doubling removed
        // first, so "&&" counts as one character like the rest.
        const QString shown = KeyButton::shownText(f.key(name)->text());
        QVERIFY2(shown.size() == 1, qPrintable(name));
        // A caption with no Windows-1252 code falls back to 0. That is below the first code, 32,
        // so it can never pass for a match.
        QCOMPARE(int(cp1252::fromUnicode(shown.front()).value_or(0)), code);
    }
}

void TestKeyboardPages::scrollBoxReachesTheLastRow()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.tables->setCurrentIndex(kAllCharactersPage);
    QWidget *viewport = w.ScrollBox1->viewport();
    QScrollBar *bar = w.ScrollBox1->verticalScrollBar();
    // Tells whether the whole key lies in the viewport. isVisible() would not do, as it stays true
    // for a widget that is merely scrolled out of view.
    auto wholeInView = [&](int code) {
        QPushButton *key = f.key(QStringLiteral("t%1").arg(code, 3, 10, QLatin1Char('0')));
        const QRect inViewport(key->mapTo(viewport, QPoint(0, 0)), key->size());
        return viewport->rect().contains(inViewport);
    };
    // The scroll range is known only once the page has been laid out, hence the wait.
    QTRY_VERIFY(bar->maximum() > 0);
    QVERIFY(wholeInView(32));
    // Shows that the last key needs scrolling at all; otherwise the checks after the move to the
    // maximum would prove nothing.
    QVERIFY(!wholeInView(255));
    bar->setValue(bar->maximum());
    // A row holds 20 keys, so eleven full rows run from 32 to 251, and 252 to 255 are the four
    // keys of the last one.
    for (int code = 252; code <= 255; ++code)
        QVERIFY2(wholeInView(code), qPrintable(QString::number(code)));
}

void TestKeyboardPages::startUpShowsA()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // Item numbers count from code 32: "a" is code 97, so its item is 97 - 32 = 65.
    QCOMPARE(w.ListBox2->currentRow(), 65);
    QCOMPARE(bigKeyCaptions(f), QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s, u"j"_s}));

    // On the big-size page the selected item is in view, at the list's own
    // font and item height.
    w.tables->setCurrentIndex(kBigSizePage);
    QTRY_VERIFY(w.ListBox2->isVisible());
    const QRect itemRect = w.ListBox2->visualItemRect(w.ListBox2->currentItem());
    QVERIFY(w.ListBox2->viewport()->rect().contains(itemRect));
    QCOMPARE(itemRect.height(), 46);
    QVERIFY(w.ListBox2->font().bold());
    QCOMPARE(w.ListBox2->font().pointSize(), 30);
}

void TestKeyboardPages::bigKeysFollowTheList_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("first item, space") << " " << QStringList{u" "_s, u"!"_s, u"\""_s, u"#"_s, u"$"_s, u"%"_s, u"&&"_s, u"'"_s, u"("_s, u")"_s};
    QTest::newRow("ampersand") << "&" << QStringList{u"&&"_s, u"'"_s, u"("_s, u")"_s, u"*"_s, u"+"_s, u","_s, u"-"_s, u"."_s, u"/"_s};
    // An ordinary case away from both ends, with no doubled ampersand and no blanks.
    QTest::newRow("k in the middle") << "k" << QStringList{u"k"_s, u"l"_s, u"m"_s, u"n"_s, u"o"_s, u"p"_s, u"q"_s, u"r"_s, u"s"_s, u"t"_s};
    // The last item that still fills the ten keys: 246 + 9 = 255. From the next item on, blanks
    // appear at the end.
    QTest::newRow("o diaeresis: 246 to 255")
        << "ö" << QStringList{u"ö"_s, u"÷"_s, u"ø"_s, u"ù"_s, u"ú"_s, u"û"_s, u"ü"_s, u"ý"_s, u"þ"_s, u"ÿ"_s};
    QTest::newRow("u diaeresis: four, then spaces")
        << "ü" << QStringList{u"ü"_s, u"ý"_s, u"þ"_s, u"ÿ"_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s};
    QTest::newRow("last item: y diaeresis and nine spaces")
        << "ÿ" << QStringList{u"ÿ"_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s};
}

void TestKeyboardPages::bigKeysFollowTheList()
{
    QFETCH(QString, item);
    QFETCH(QStringList, captions);
    WindowFixture f;
    QVERIFY(f.show());
    f.w().tables->setCurrentIndex(kBigSizePage);
    // The click must both select the item and refill the keys; the captions are compared in their
    // raw form, "&&" included.
    clickListItem(f, item);
    QCOMPARE(bigKeyCaptions(f), captions);
}

void TestKeyboardPages::bigKeysFollowKeyboardMoves()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.tables->setCurrentIndex(kBigSizePage);
    w.ListBox2->setFocus();
    // Moves the selection without the mouse, from item 65 at start-up to 66. The keys must follow
    // the list's current item, not just clicks on it.
    QTest::keyClick(w.ListBox2, Qt::Key_Down);
    QCOMPARE(w.ListBox2->currentRow(), 66);
    QCOMPARE(bigKeyCaptions(f), expectedBigKeys(66));
    QTest::keyClick(w.ListBox2, Qt::Key_End);
    // End selects item 223, code 255, so one character and nine blanks are expected.
    QCOMPARE(bigKeyCaptions(f), expectedBigKeys(223));
    QTest::keyClick(w.ListBox2, Qt::Key_Home);
    QCOMPARE(bigKeyCaptions(f), expectedBigKeys(0));
}

void TestKeyboardPages::clickOnTheSelectedItemRefillsTheKeys()
{
    WindowFixture f;
    QVERIFY(f.show());
    f.w().tables->setCurrentIndex(kBigSizePage);
    // Big keys changed behind the list's back, as a layout file can.
    f.key(QStringLiteral("bG1"))->setText(QStringLiteral("x"));
    f.key(QStringLiteral("bG0"))->setText(QStringLiteral("y"));
    // Item 65 is already selected, so the current row does not change on this click. The refill
    // must therefore come from the click itself, not from a change of row.
    clickListItem(f, QStringLiteral("a"));
    QCOMPARE(f.w().ListBox2->currentRow(), 65);
    QCOMPARE(bigKeyCaptions(f), expectedBigKeys(65));
}

void TestKeyboardPages::blankBigKeyInsertsASpace()
{
    WindowFixture f;
    QVERIFY(f.show());
    f.w().tables->setCurrentIndex(kBigSizePage);
    // Leaves "ÿ" on bG1 and a space on the nine other big keys.
    clickListItem(f, QStringLiteral("ÿ"));
    // The blank key is clicked first so that its space stands in front of a visible character,
    // where the comparison below shows both the space and the order of insertion.
    QTest::mouseClick(f.key(QStringLiteral("bG5")), Qt::LeftButton);
    QTest::mouseClick(f.key(QStringLiteral("bG1")), Qt::LeftButton);
    QCOMPARE(f.texte().toPlainText(), QStringLiteral(" ÿ"));
}

// The expected rows fit one rule: round the item down to a multiple of five, move by five, stay
// within 0 to 223. The apostrophe is item 7, so 5 - 5 = 0; item 220 goes to 225, held at 223; item
// 223 goes up through 220 to 215.
void TestKeyboardPages::stepper_data()
{
    QTest::addColumn<QString>("item"); // clicked in the list first; empty: as started
    QTest::addColumn<QString>("arrows"); // u: upper arrow, d: lower arrow
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("k, upper: f to o") << "k" << "u" << 70 << "f" << "o";
    QTest::newRow("k, lower: p to y") << "k" << "d" << 80 << "p" << "y";
    QTest::newRow("a at start-up, lower: f") << "" << "d" << 70 << "f" << "o";
    QTest::newRow("a at start-up, upper: item 60") << "" << "u" << 60 << "\\" << "e";
    QTest::newRow("apostrophe, upper: item 0") << "'" << "u" << 0 << " " << ")";
    QTest::newRow("from a multiple of five, by fives") << "" << "ddd" << 80 << "p" << "y";
    QTest::newRow("ampersand, upper: item 0") << "&" << "u" << 0 << " " << ")";
    QTest::newRow("first item, upper: stays") << " " << "u" << 0 << " " << ")";
    QTest::newRow("item 220, lower: last item") << "ü" << "d" << 223 << "ÿ" << " ";
    QTest::newRow("last item, lower: stays") << "ÿ" << "d" << 223 << "ÿ" << " ";
    QTest::newRow("last item, upper: item 215") << "ÿ" << "u" << 215 << "÷" << " ";
}

void TestKeyboardPages::stepper()
{
    QFETCH(QString, item);
    QFETCH(QString, arrows);
    QFETCH(int, row);
    QFETCH(QString, first);
    QFETCH(QString, last);
    WindowFixture f;
    QVERIFY(f.show());
    f.w().tables->setCurrentIndex(kBigSizePage);
    // An empty `item` skips the click and keeps the start-up selection, item 65.
    if (!item.isEmpty())
        clickListItem(f, item);
    for (QChar arrow : arrows)
        clickArrow(f, arrow == u'u');
    QCOMPARE(f.w().ListBox2->currentRow(), row);
    QCOMPARE(bigKeyCaptions(f), expectedBigKeys(row));
    // These two captions are written out in the table, so they also catch a mistake in
    // expectedBigKeys, which the comparison above relies on.
    QCOMPARE(f.key(QStringLiteral("bG1"))->text(), first);
    QCOMPARE(f.key(QStringLiteral("bG0"))->text(), last);
}

void TestKeyboardPages::stepperStaysWithinTheList()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.tables->setCurrentIndex(kBigSizePage);
    // Well past either end, every step keeps a selection in the list and
    // ten consecutive characters on the keys.
    for (bool upper : {true, false}) {
        // Fifty clicks are enough for either direction. From item 65 the top is reached after 13;
        // the second pass starts there and needs 45 to arrive at 223, 44 steps to 220 and one
        // more. The remaining clicks push against the end.
        for (int click = 0; click < 50; ++click) {
            clickArrow(f, upper);
            const int row = w.ListBox2->currentRow();
            QVERIFY2(row >= 0 && row <= 223, qPrintable(QString::number(row)));
            QCOMPARE(bigKeyCaptions(f), expectedBigKeys(row));
        }
        QCOMPARE(w.ListBox2->currentRow(), upper ? 0 : 223);
    }
    // The selection heads the visible part of the list.
    QVERIFY(w.ListBox2->viewport()->rect().contains(w.ListBox2->visualItemRect(w.ListBox2->currentItem())));
}

void TestKeyboardPages::stepperStartsFromTheFirstBigKey_data()
{
    QTest::addColumn<QString>("firstKey"); // bG1's caption, as a layout could set it
    QTest::addColumn<int>("row");
    // The list's selection is "a" (item 65) throughout.
    QTest::newRow("bG1 holds k: from k") << "k" << 80;
    // The doubled ampersand must be read as one character: code 38 is item 6, rounded down to 5,
    // and one step down gives 10.
    QTest::newRow("bG1 holds a doubled ampersand: from code 38") << "&&" << 10;
    // With no character to start from, the step falls back on the selected item: 65 + 5 = 70.
    QTest::newRow("bG1 empty: from the list's selection") << "" << 70;
}

void TestKeyboardPages::stepperStartsFromTheFirstBigKey()
{
    QFETCH(QString, firstKey);
    QFETCH(int, row);
    WindowFixture f;
    QVERIFY(f.show());
    f.w().tables->setCurrentIndex(kBigSizePage);
    // Only the key changes here, while the list stays on item 65. For "k", item 75, the result 80
    // instead of 70 shows that the step starts from the key.
    f.key(QStringLiteral("bG1"))->setText(firstKey);
    clickArrow(f, false);
    QCOMPARE(f.w().ListBox2->currentRow(), row);
    QCOMPARE(bigKeyCaptions(f), expectedBigKeys(row));
}

// Each row is one sequence: `upper` is what the switch makes of the `lower` caption, not of the
// original one. So "ł" stays as it is at first and then becomes "Ł", whereas "é" and "É" are kept
// in both directions.
void TestKeyboardPages::upperLower_data()
{
    QTest::addColumn<QString>("caption"); // given to tchA before switching
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("Q") << "Q" << "q" << "Q";
    QTest::newRow("accented capital kept") << "É" << "É" << "É";
    QTest::newRow("accented small kept") << "é" << "é" << "é";
    QTest::newRow("digit kept") << "1" << "1" << "1";
    QTest::newRow("ampersand kept") << "&&" << "&&" << "&&";
    QTest::newRow("Polish small l with stroke") << "ł" << "ł" << "Ł";
    QTest::newRow("Cyrillic capital") << "Ж" << "ж" << "Ж";
    // Full upper-casing would turn "ß" into the two letters "SS", too many for a key that stands
    // for one character.
    QTest::newRow("sharp s kept") << "ß" << "ß" << "ß";
}

void TestKeyboardPages::upperLower()
{
    QFETCH(QString, caption);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QPushButton *key = f.key(QStringLiteral("tchA"));
    key->setText(caption);
    // The window starts with maju checked, so Mini has to come first for both clicks to be real
    // changes.
    QTest::mouseClick(w.Mini, Qt::LeftButton);
    QVERIFY(w.Mini->isChecked());
    QCOMPARE(key->text(), lower);
    QTest::mouseClick(w.maju, Qt::LeftButton);
    QVERIFY(w.maju->isChecked());
    QCOMPARE(key->text(), upper);
}

void TestKeyboardPages::upperLowerTouchesOnlyLetterKeys()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // A layout key that holds a capital, and a changed layout.
    f.key(QStringLiteral("Button27"))->setText(QStringLiteral("Q"));
    w.keyboard.setKeyboardModified(true);
    // Taken after Button27 has been changed, so its "Q" is part of what must survive. Later
    // comparisons go by index and rely on layoutKeys() keeping its order.
    QStringList before;
    for (QPushButton *key : w.layoutKeys())
        before << key->text();

    QTest::mouseClick(w.Mini, Qt::LeftButton);
    for (qsizetype i = 0; i < w.layoutKeys().size(); ++i) {
        QPushButton *key = w.layoutKeys()[i];
        const bool letterKey = key->objectName().startsWith(QLatin1String("tch"));
        // toLower() stands in for the switch here, which holds only while no letter key starts
        // with a caption the switch keeps, such as "É".
        QCOMPARE(key->text(), letterKey ? before[i].toLower() : before[i]);
    }
    QCOMPARE(f.key(QStringLiteral("tchA"))->text(), QStringLiteral("q"));
    QCOMPARE(f.key(QStringLiteral("Button27"))->text(), QStringLiteral("Q"));
    QVERIFY(w.keyboard.keyboardModified());

    // Switching back must restore every caption, which requires the letter keys to have started
    // out as capitals.
    QTest::mouseClick(w.maju, Qt::LeftButton);
    for (qsizetype i = 0; i < w.layoutKeys().size(); ++i)
        QCOMPARE(w.layoutKeys()[i]->text(), before[i]);
    QVERIFY(w.keyboard.keyboardModified());
}

void TestKeyboardPages::choosingTheCheckedCaseDoesNothing()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QPushButton *key = f.key(QStringLiteral("tchA"));
    // Captions that reached the key after the last switch keep their case
    // until the choice really changes.
    key->setText(QStringLiteral("q"));
    QTest::mouseClick(w.maju, Qt::LeftButton);
    QVERIFY(w.maju->isChecked());
    QCOMPARE(key->text(), QStringLiteral("q"));

    // A real change this time, so that the same check can be made with the other button checked.
    QTest::mouseClick(w.Mini, Qt::LeftButton);
    key->setText(QStringLiteral("Q"));
    QTest::mouseClick(w.Mini, Qt::LeftButton);
    QVERIFY(w.Mini->isChecked());
    QCOMPARE(key->text(), QStringLiteral("Q"));
}

// A single "&" marks the next character and is not shown, a doubled one shows as "&", and one at
// the end with nothing to mark is dropped.
void TestKeyboardPages::shownText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("doubled ampersand") << "&&" << "&";
    QTest::newRow("plain character") << "é" << "é";
    QTest::newRow("marked character") << "&a" << "a";
    QTest::newRow("trailing mark") << "a&" << "a";
    QTest::newRow("empty") << "" << "";
}

void TestKeyboardPages::shownText()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(KeyButton::shownText(caption), shown);
}

void TestKeyboardPages::glyphsStayInsideTheirKeys_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("family");
    // Three keys in three font families give nine rows, so a drawing fault is reported with the
    // key and font it belongs to.
    for (const char *key : {"t065", "Button42", "bG1"})
        for (const char *family : {"Arial", "DejaVu Sans", "DejaVu Serif"})
            QTest::addRow("%s in %s", key, family) << key << family;
}

void TestKeyboardPages::glyphsStayInsideTheirKeys()
{
    QFETCH(QString, keyName);
    QFETCH(QString, family);
    WindowFixture f;
    QVERIFY(f.show());
    QPushButton *key = f.key(keyName);
    QFont font = key->font();
    font.setFamily(family);
    key->setFont(font);
    key->setText(QString());
    // Grabbed after the font is set and with an empty caption, so the frame and background cancel
    // out in inkRect and the glyph alone remains.
    const QImage blank = key->grab().toImage();
    // Every character shows some ink, none reaches the key's frame, and a
    // glyph with room enough in the key shows whole: as large as drawn
    // freely (give or take the antialiased edge).
    const QRect inside = key->rect().adjusted(1, 1, -1, -1);
    // Starts at 33 because the space draws no ink, which the first check below would report as a
    // failure.
    for (int code = 33; code <= 255; ++code) {
        if (code == 0xA0)
            continue; // the no-break space shows blank, as the space does
        const QString caption = code == '&' ? QStringLiteral("&&") : character(code);
        const QRect ink = inkRect(key, blank, caption);
        const QString what = QStringLiteral("code %1").arg(code);
        QVERIFY2(!ink.isEmpty(), qPrintable(what + u" shows nothing"_s));
        QVERIFY2(inside.contains(ink), qPrintable(what + u" reaches the frame"_s));
        if (QChar(character(code).front()).category() == QChar::Other_Control || code == 0xAD)
            continue; // a placeholder, not the glyph
        const QRect free = freeInkRect(key->font(), character(code));
        // Larger glyphs may be cut and are not measured. In a key 30 pixels wide, `inside` is 28
        // wide, so glyphs of up to 26 are checked; one of 26 must show at least 25.
        if (free.width() <= inside.width() - 2 && free.height() <= inside.height() - 2) {
            QVERIFY2(ink.width() >= free.width() - 1 && ink.height() >= free.height() - 1,
                     qPrintable(what + QStringLiteral(" is cut: %1x%2 of %3x%4")
                                           .arg(ink.width()).arg(ink.height()).arg(free.width()).arg(free.height())));
        }
    }
}

// A key holding a combining mark alone (a Vietnamese tone, a Hebrew point)
// shows it on a dotted circle, inside the key, rather than on nothing.
void TestKeyboardPages::combiningMarkShowsOnADottedCircle_data()
{
    QTest::addColumn<QString>("mark");
    QTest::newRow("grave accent") << "\u0300";
    QTest::newRow("dot below") << "\u0323";
    QTest::newRow("Hebrew qamats") << "\u05B8";
}

void TestKeyboardPages::combiningMarkShowsOnADottedCircle()
{
    QFETCH(QString, mark);
    WindowFixture f;
    QVERIFY(f.show());
    QPushButton *key = f.key(u"Button42"_s);
    QFont font = key->font();
    font.setFamily(u"DejaVu Sans"_s);
    key->setFont(font);
    key->setText(QString());
    const QImage blank = key->grab().toImage();
    const QRect ink = inkRect(key, blank, mark);
    QVERIFY(key->rect().adjusted(1, 1, -1, -1).contains(ink));
    // The dotted circle, U+25CC, drawn by itself gives the least size to expect: the mark can only
    // add to its ink. A mark drawn without the circle would normally be smaller and fail.
    const QRect circle = freeInkRect(key->font(), u"\u25CC"_s);
    QVERIFY2(ink.width() >= circle.width() - 1 && ink.height() >= circle.height() - 1,
             qPrintable(u"%1x%2 of %3x%4"_s.arg(ink.width()).arg(ink.height()).arg(circle.width()).arg(circle.height())));
    // The circle belongs to the drawing alone; the caption must still be the bare mark.
    QCOMPARE(key->text(), mark);
}

void TestKeyboardPages::noteShowsSixWholeLines()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.tables->setCurrentIndex(kBigSizePage);
    QTRY_VERIFY(w.Memo2->isVisible());
    QTextDocument *doc = w.Memo2->document();
    // Six paragraphs that each take one line, as checked in the loop, make the six lines of the
    // note.
    QCOMPARE(doc->blockCount(), 6);
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        // Without wrapping, a line that is too long still counts as one, so its natural width is
        // compared with the viewport as well.
        QVERIFY2(block.layout()->lineAt(0).naturalTextWidth() <= w.Memo2->viewport()->width(),
                 qPrintable(block.text()));
    }
    // The cursor's rectangle is in viewport coordinates: a negative top would mean the line is
    // scrolled off above. The viewport's last pixel row is height - 1, hence the strict comparison
    // for the bottom.
    const QRect lastLine = w.Memo2->cursorRect(QTextCursor(doc->lastBlock()));
    QVERIFY(lastLine.top() >= 0);
    QVERIFY(lastLine.bottom() < w.Memo2->viewport()->height());
}

QTEST_MAIN(TestKeyboardPages)
#include "tst_keyboardpages.moc"
