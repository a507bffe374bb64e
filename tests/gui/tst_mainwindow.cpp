// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as built: controls, menu, start-up, minimum size, help.
#include "WindowFixture.h"
#include "window/TextArea.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

// Checks the main window's look and behaviour: the place, caption and font of its buttons, its
// menu and shortcuts, what start-up sets, resizing, colours and help. Tests that only read share
// one window held in `built_`, made before the first test and never shown. Tests that need
// start-up to run, a size change, another palette or a key press build a `WindowFixture` of their
// own and call `show()` on it, so that nothing they change reaches the shared window. The tables
// in the `_data` slots feed the test of the same name row by row, and each row is reported
// separately.
class TestMainWindow : public QObject
{
    Q_OBJECT
    // The window as built, before its start-up runs: one for every test that
    // only looks at it.
    std::unique_ptr<WindowFixture> built_;
    // Valid only between `initTestCase()` and `cleanupTestCase()`, as it dereferences `built_`
    // unchecked. Callers must not show, resize or edit this window: later tests compare it with
    // its state as built.
    TForm1en &built() { return built_->w(); }

private slots:
    // Qt Test finds these slots by name: `initTestCase()` runs once before the tests,
    // `cleanupTestCase()` once after them, and a slot ending in `_data` fills the table for its
    // namesake. Renaming one half of such a pair leaves the test without its rows.
    void initTestCase();
    void cleanupTestCase();
    void layoutKeys_data();
    void layoutKeys();
    void layoutKeysDoNotOverlap();
    void pushButtonOrder();
    void allCharactersGrid_data();
    void allCharactersGrid();
    void toolRow_data();
    void toolRow();
    void otherControls();
    void menu_data();
    void menu();
    void startUp();
    void upperAndLowerCaptionsFit();
    void coloursWhateverTheDesktopPalette_data();
    void coloursWhateverTheDesktopPalette();
    void minimumSize();
    void textRegionGrowsWithTheWindow();
    void helpFileOfAnInstalledProgram();
    void helpFromAnywhere_data();
    void helpFromAnywhere();
};

// Only constructs the fixture. Calling `show()` here would run start-up and break the checks that
// rely on the window as built, such as the text area not being visible yet in `otherControls()`.
void TestMainWindow::initTestCase()
{
    built_ = std::make_unique<WindowFixture>();
}

// Ends the shared window's life while the application object still exists, which widgets require.
void TestMainWindow::cleanupTestCase()
{
    built_.reset();
}

// One row per layout key. The order of the rows is itself tested: each row's position becomes the
// index at which `layoutKeys()` must return that key.
void TestMainWindow::layoutKeys_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("bold");

    // Captions are UTF-16 because some, such as the euro sign, lie outside Latin-1; the names are
    // plain ASCII. Rectangles are relative to the key's parent, the Keyboard page.
    struct Row {
        const char *name;
        const char16_t *caption;
        int x, y, w, h;
        bool bold;
    };
    // The design table, in the window's order.
    const Row rows[] = {
        {"tchA", u"Q", 8, 19, 24, 24, false}, {"tchZ", u"W", 31, 19, 24, 24, false},
        {"tchE", u"E", 54, 19, 24, 24, false}, {"tchR", u"R", 77, 19, 24, 24, false},
        {"tchT", u"T", 100, 19, 24, 24, false}, {"tchY", u"Y", 123, 19, 24, 24, false},
        {"tchU", u"U", 146, 19, 24, 24, false}, {"tchI", u"I", 169, 19, 24, 24, false},
        {"tchO", u"O", 192, 19, 24, 24, false}, {"tchP", u"P", 215, 19, 24, 24, false},
        {"tchQ", u"A", 23, 42, 24, 24, false}, {"tchS", u"S", 46, 42, 24, 24, false},
        {"tchD", u"D", 69, 42, 24, 24, false}, {"tchF", u"F", 92, 42, 24, 24, false},
        {"tchG", u"G", 115, 42, 24, 24, false}, {"tchH", u"H", 138, 42, 24, 24, false},
        {"tchJ", u"J", 161, 42, 24, 24, false}, {"tchK", u"K", 184, 42, 24, 24, false},
        {"tchL", u"L", 207, 42, 24, 24, false}, {"tchM", u"M", 185, 66, 24, 23, false},
        {"tchW", u"Z", 47, 66, 24, 23, false}, {"tchX", u"X", 70, 66, 24, 23, false},
        {"tchC", u"C", 93, 66, 24, 23, false}, {"tchV", u"V", 116, 66, 24, 23, false},
        {"tchB", u"B", 139, 66, 24, 23, false}, {"tchN", u"N", 162, 66, 24, 23, false},
        {"Button27", u"1", 248, 3, 24, 23, false}, {"Button28", u"2", 272, 3, 24, 23, false},
        {"Button29", u"3", 296, 3, 24, 23, false}, {"Button33", u"6", 296, 26, 24, 23, false},
        {"Button32", u"5", 272, 26, 24, 23, false}, {"Button31", u"4", 248, 26, 24, 23, false},
        {"Button34", u"7", 248, 49, 24, 23, false}, {"Button35", u"8", 272, 49, 24, 23, false},
        {"Button36", u"9", 296, 49, 24, 23, false}, {"Button39", u"%", 296, 72, 24, 23, false},
        {"Button38", u"+", 272, 72, 24, 23, false}, {"Button37", u"0", 248, 72, 24, 23, false},
        {"Button25", u"€", 248, 95, 24, 23, false}, {"Button26", u"£", 272, 95, 24, 23, false},
        {"Button41", u"$", 296, 95, 24, 23, false}, {"Button42", u".", 393, 95, 22, 23, true},
        {"Button43", u",", 415, 72, 22, 23, true}, {"Button44", u";", 393, 72, 22, 23, true},
        {"Button12", u"#", 415, 95, 22, 23, false}, {"Button10", u"&&", 415, 49, 22, 23, false},
        {"Button9", u"@", 393, 3, 22, 23, false}, {"Button6", u"æ", 415, 26, 22, 23, false},
        {"Button7", u"œ", 415, 3, 22, 23, false}, {"Button8", u"ò", 328, 72, 22, 23, false},
        {"Button5", u"ù", 328, 95, 22, 23, false}, {"Button4", u"â", 349, 3, 22, 23, false},
        {"Button3", u"à", 328, 3, 22, 23, false}, {"Button11", u"é", 393, 26, 22, 23, false},
        {"Button1", u"è", 328, 26, 22, 23, false}, {"Button2", u"ê", 349, 26, 22, 23, false},
        {"Button14", u">", 464, 2, 22, 23, false}, {"Button13", u"<", 442, 2, 22, 23, false},
        {"Button15", u"!", 486, 2, 22, 23, false}, {"Button18", u"?", 486, 25, 22, 23, false},
        {"Button17", u"]", 464, 25, 22, 23, false}, {"Button16", u"[", 442, 25, 22, 23, false},
        {"Button19", u"{", 442, 48, 22, 23, false}, {"Button20", u"}", 464, 48, 22, 23, false},
        {"Button21", u"=", 486, 48, 22, 23, false}, {"Button24", u"*", 486, 71, 22, 23, true},
        {"Button23", u")", 464, 71, 22, 23, false}, {"Button22", u"(", 442, 71, 22, 23, false},
        {"Button45", u"/", 442, 94, 22, 23, false}, {"Button46", u"\\", 464, 94, 22, 23, false},
        {"Button47", u":", 486, 94, 22, 23, true}, {"Button30", u"ë", 371, 26, 22, 23, false},
        {"Button40", u"û", 349, 95, 22, 23, false}, {"Button48", u"ô", 349, 72, 22, 23, false},
        {"Button49", u"î", 349, 49, 22, 23, false}, {"Button50", u"ü", 371, 95, 22, 23, false},
        {"Button51", u"ì", 328, 49, 22, 23, false}, {"Button53", u"ï", 371, 49, 22, 23, false},
        {"Button54", u"ö", 371, 72, 22, 23, false}, {"Button55", u"ç", 393, 49, 22, 23, false},
        {"Button52", u"ä", 371, 3, 22, 23, false},
    };
    // Counts along with the table, so "tchA" gets 0, "tchZ" gets 1 and the last row, "Button52",
    // gets 80. Inserting a row in the middle shifts the expected position of all the rows after
    // it.
    int index = 0;
    for (const Row &row : rows) {
        QTest::newRow(row.name) << index++ << QString::fromLatin1(row.name) << QString::fromUtf16(row.caption)
                                << QRect(row.x, row.y, row.w, row.h) << row.bold;
    }
}

void TestMainWindow::layoutKeys()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, bold);

    TForm1en &w = built();
    // Must come before `at(index)`: a failed comparison leaves the test, so an index up to 80 is
    // not used on a shorter list.
    QCOMPARE(w.layoutKeys().size(), 81);
    QPushButton *key = w.layoutKeys().at(index);
    QCOMPARE(key->objectName(), name);
    // `text()` returns the raw caption, in which a button needs "&&" to draw a single "&". The row
    // of "Button10" therefore expects both characters.
    QCOMPARE(key->text(), caption);
    QCOMPARE(key->geometry(), geometry);
    QCOMPARE(key->font().bold(), bold);
    QCOMPARE(key->font().pointSize(), 12);
    // The rectangle above means something only together with this parent, since a widget's
    // geometry is given in its parent's coordinates.
    QCOMPARE(key->parentWidget(), w.tables->widget(0));
    // The lookup by name and the ordered list must lead to the same object, not just to two
    // buttons that look alike.
    QCOMPARE(w.findButton(name), key);
}

void TestMainWindow::layoutKeysDoNotOverlap()
{
    // No control of the Keyboard page covers another: neighbouring keys
    // share at most their one-pixel frame line, as designed, and the
    // "Load..."/"Save..." buttons touch no key. (The UPPER/lower switch
    // grows with its font; upperAndLowerCaptionsFit checks its place.)
    TForm1en &w = built();
    // The keys go in first and the two file buttons last; the test for `bothKeys` below depends on
    // that order.
    QList<QWidget *> controls;
    for (QPushButton *key : w.layoutKeys())
        controls << key;
    controls << w.ChargeClavier << w.SauveClavier;
    // The inner loop starts after `i`, so each pair is compared once and no control is compared
    // with itself.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QRect shared = controls[i]->geometry() & controls[j]->geometry();
            // Since `i` is smaller than `j`, it is enough that `j` falls within the keys: indices
            // 0 to 80 are keys, 81 and 82 the file buttons.
            const bool bothKeys = j < w.layoutKeys().size();
            // "tchA" covers x 8 to 31 and "tchZ" starts at 31, so they share a strip 1 wide and 24
            // high, which passes by its width. "tchA" also reaches down to y 42, where "tchQ"
            // starts: that strip passes by its height. A file button gets no such allowance.
            const bool apart = shared.isEmpty() || (bothKeys && (shared.width() <= 1 || shared.height() <= 1));
            QVERIFY2(apart, qPrintable(controls[i]->objectName() + u" and "_s + controls[j]->objectName()));
        }
    }
}

// Rebuilds the whole expected sequence of names and compares it with `pushButtons()` in one go, so
// that a button missing, added or moved fails the test. The sequence has 322 names: 2 tools, 81
// layout keys, 2 file buttons, 224 characters, 10 big keys and 3 editing keys.
void TestMainWindow::pushButtonOrder()
{
    TForm1en &w = built();
    QStringList expected = {u"Initialiser"_s, u"supprimer"_s};
    for (QPushButton *key : w.layoutKeys())
        expected << key->objectName();
    // "UPPER"/"lower" are radio buttons: the letter keys and the others
    // follow one another directly among the push buttons.
    expected << u"ChargeClavier"_s << u"SauveClavier"_s;
    // The code is padded with zeros to three digits, giving "t032" for 32 and "t255" for 255.
    for (int code = 32; code <= 255; ++code)
        expected << QStringLiteral("t%1").arg(code, 3, 10, QLatin1Char('0'));
    // "bG0" stands before "bG9" in this order, although it lies to the right of it on the page (x
    // 419 against 359, see `toolRow_data()`).
    expected << u"bG1"_s << u"bG2"_s << u"bG3"_s << u"bG4"_s << u"bG5"_s << u"bG6"_s << u"bG7"_s << u"bG8"_s << u"bG0"_s << u"bG9"_s;
    expected << u"entree"_s << u"btespace"_s << u"sup"_s;

    QStringList actual;
    for (QPushButton *button : w.pushButtons())
        actual << button->objectName();
    QCOMPARE(actual, expected);
    // Exactly the all-characters keys have four-character names with a
    // digit pair "t0", "t1" or "t2".
    int matching = 0;
    // The length alone would not do, as "tchA" has four characters too; it is left out because it
    // holds none of the digit pairs. "t032", "t133" and "t252" match through "t0", "t1" and "t2".
    for (const QString &name : actual) {
        if (name.size() == 4 && (name.contains(u"t0"_s) || name.contains(u"t1"_s) || name.contains(u"t2"_s)))
            ++matching;
    }
    // One key for each code from 32 to 255: 255 - 32 + 1 = 224.
    QCOMPARE(matching, 224);
}

// Samples the corners and both row heights of a grid with 20 keys to a row. A key's place follows
// from its code less 32: 133 gives 101, which is row 5, column 1, counted from 0. Even rows are 24
// high, odd ones 23. The 224 keys fill 11 rows and leave 4 for the last, which starts further
// right, at x 206.
void TestMainWindow::allCharactersGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("first key") << "t032" << QRect(18, 12, 24, 24);
    QTest::newRow("end of first row") << "t051" << QRect(464, 12, 24, 24);
    QTest::newRow("odd row is 23 high") << "t052" << QRect(18, 37, 24, 23);
    QTest::newRow("middle, odd row") << "t133" << QRect(41, 133, 24, 23);
    QTest::newRow("row 10 end") << "t251" << QRect(464, 254, 24, 24);
    QTest::newRow("last row first") << "t252" << QRect(206, 278, 24, 23);
    QTest::newRow("last row last") << "t255" << QRect(277, 278, 24, 23);
}

void TestMainWindow::allCharactersGrid()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QPushButton *key = built().findButton(name);
    QVERIFY(key);
    QCOMPARE(key->geometry(), geometry);
    // The keys belong to the scrolled content and not to the scroll area itself, so their geometry
    // stays the same wherever the area is scrolled to.
    QCOMPARE(key->parentWidget(), built().ScrollBox1->widget());
    QCOMPARE(key->font().pointSize(), 12);
}

// Rectangles are relative to each button's own parent. Equal or overlapping numbers in different
// rows thus do not mean that the buttons meet on the screen.
void TestMainWindow::toolRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Initialiser") << "Initialiser" << "Initialize" << QRect(320, 1, 80, 21) << 9 << false;
    QTest::newRow("supprimer") << "supprimer" << "Undo" << QRect(320, 23, 80, 21) << 9 << false;
    QTest::newRow("entree") << "entree" << "< Enter >" << QRect(254, 25, 61, 21) << 8 << true;
    QTest::newRow("btespace") << "btespace" << "<SPACE>" << QRect(130, 25, 124, 21) << 8 << true;
    QTest::newRow("sup") << "sup" << "<DEL>" << QRect(89, 25, 41, 21) << 8 << true;
    QTest::newRow("ChargeClavier") << "ChargeClavier" << "Load..." << QRect(80, 93, 74, 20) << 8 << true;
    QTest::newRow("SauveClavier") << "SauveClavier" << "Save..." << QRect(158, 93, 74, 20) << 8 << true;
    QTest::newRow("bG1") << "bG1" << "A" << QRect(179, 0, 60, 59) << 40 << false;
    QTest::newRow("bG5") << "bG5" << "E" << QRect(418, 0, 60, 59) << 40 << false;
    QTest::newRow("bG9") << "bG9" << "I" << QRect(359, 61, 60, 59) << 40 << false;
    QTest::newRow("bG0") << "bG0" << "J" << QRect(419, 61, 60, 59) << 40 << false;
}

void TestMainWindow::toolRow()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QPushButton *button = built().findButton(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->font().pointSize(), points);
    QCOMPARE(button->font().bold(), bold);
}

// Fixes the initial state of the remaining controls, read before start-up. A default changed in
// the window's construction has to be changed here as well.
void TestMainWindow::otherControls()
{
    TForm1en &w = built();
    QCOMPARE(w.Quitte->text(), QStringLiteral("QUIT"));
    QCOMPARE(w.Quitte->toolTip(), QStringLiteral("Quitter"));
    QCOMPARE(w.Quitte->geometry(), QRect(488, 1, 79, 43));
    QCOMPARE(w.copie->text(), QStringLiteral("COPY"));
    QCOMPARE(w.copie->geometry(), QRect(404, 1, 79, 43));
    QCOMPARE(w.tables->geometry(), QRect(52, 44, 522, 149));
    QCOMPARE(w.tables->count(), 3);
    QCOMPARE(w.tables->tabText(0), QStringLiteral("Keyboard"));
    QCOMPARE(w.tables->tabText(1), QStringLiteral("All characters"));
    QCOMPARE(w.tables->tabText(2), QStringLiteral("BIG SIZE"));
    QCOMPARE(w.ListBox1->geometry(), QRect(3, 58, 48, 131));
    QCOMPARE(w.Alignement->title(), QStringLiteral(" Direction "));
    // Index 0 is the button ">> to right" checked below, so the window begins with that direction.
    QCOMPARE(w.Alignement->itemIndex(), 0);
    QCOMPARE(w.Alignement->button(0)->text(), QStringLiteral(">> to right"));
    QCOMPARE(w.Alignement->button(1)->text(), QStringLiteral("<< to left"));
    QCOMPARE(w.Taillst->text(), QStringLiteral("10"));
    QCOMPARE(w.Taillst->minimum(), 6);
    QCOMPARE(w.Taillst->maximum(), 72);
    QVERIFY(!w.polices->isEditable());
    QVERIFY(!w.CheckBox1->isChecked());
    QVERIFY(w.CheckBox1->text().isEmpty());
    QCOMPARE(w.Ascenceurs->count(), 4);
    QCOMPARE(w.Ascenceurs->currentText(), QStringLiteral("Both"));
    QCOMPARE(w.Couleurfond->fillColor(), QColor(Qt::white));
    QCOMPARE(w.Couleurtexte->fillColor(), QColor(Qt::black));
    QVERIFY(w.maju->isChecked());
    QCOMPARE(w.maju->text(), QStringLiteral("UPPER"));
    QCOMPARE(w.Mini->text(), QStringLiteral("lower"));
    QCOMPARE(w.UpDown1->increment(), 5);
    QCOMPARE(w.UpDown1->position(), 1);
    // `split()` keeps empty parts, so the blank line in the middle counts as an entry of its own.
    // The text is compared letter for letter.
    QCOMPARE(w.Memo2->toPlainText().split(u'\n'),
             QStringList({u"LIST >>"_s, u"1 click: adjust"_s, u"keybord"_s, u""_s, u"2 clicks: use"_s, u"character"_s}));
    // A child widget is visible only once its window is, so this also catches a test that has
    // shown the shared window.
    QVERIFY(w.texte->isVisible() == false); // not shown yet
    QCOMPARE(w.texte->scrollBars(), TextArea::ScrollBars::Both);
    // These are looked up by object name among all descendants; a label renamed in the window
    // gives null and is named in the failure.
    for (const char *label : {"LBCoulFond", "LBCoulCarac", "LBAscenseurs", "LBPolice", "LBListe", "LBClavier"})
        QVERIFY2(w.findChild<QLabel *>(QLatin1String(label)), label);
}

// `enabled` is the state with no file open: "Save" and "Save as..." start disabled. The last
// column holds the further shortcuts as text, empty where an action has just one.
void TestMainWindow::menu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    // The shortcuts a Linux user tries first, taken beside the shown one.
    QTest::addColumn<QString>("alsoKnownAs");
    QTest::newRow("quit") << "quit" << "[ Quit ]" << QKeySequence(Qt::Key_F4) << true << "Ctrl+Q";
    QTest::newRow("Charger1") << "Charger1" << "Load..." << QKeySequence(Qt::CTRL | Qt::Key_L) << true << "Ctrl+O";
    QTest::newRow("SauverSous1") << "SauverSous1" << "Save as..." << QKeySequence(Qt::CTRL | Qt::Key_A) << false
                                 << "Ctrl+Shift+S";
    QTest::newRow("Sauver2") << "Sauver2" << "Save" << QKeySequence(Qt::CTRL | Qt::Key_S) << false << "";
    QTest::newRow("CopierTout1") << "CopierTout1" << "Copy all" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C) << true
                                 << "";
    QTest::newRow("Coller1") << "Coller1" << "Paste" << QKeySequence(Qt::CTRL | Qt::Key_V) << true << "";
    QTest::newRow("typeIntoOtherWindows") << "typeIntoOtherWindows" << "Type into other windows..."
                                          << QKeySequence(Qt::CTRL | Qt::Key_T) << true << "";
    QTest::newRow("Donationdesoutien1") << "Donationdesoutien1" << "[ Donation ]" << QKeySequence(Qt::Key_F2) << true
                                        << "";
    QTest::newRow("Aide1") << "Aide1" << "[ Help ]" << QKeySequence(Qt::Key_F1) << true << "";
}

void TestMainWindow::menu()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    QFETCH(QString, alsoKnownAs);
    auto *action = built().findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    // The first shortcut is the one compared above, so only the rest are listed here: F4 and
    // Ctrl+Q on "quit" leave "Ctrl+Q". The portable form keeps the text independent of the
    // system's language and key names.
    QCOMPARE(QKeySequence::listToString(action->shortcuts().mid(1), QKeySequence::PortableText), alsoKnownAs);
    QCOMPARE(action->isEnabled(), enabled);

    // The bar reads: Quit, File, Edit, Donation, Help.
    QStringList bar;
    // An entry of the bar may open a menu or be a plain action; both appear in `actions()`, and a
    // menu does so by its title.
    for (QAction *top : built().menuBar()->actions())
        bar << top->text();
    QCOMPARE(bar, QStringList({u"[ Quit ]"_s, u"[ File ]"_s, u"[ Edit ]"_s, u"[ Donation ]"_s, u"[ Help ]"_s}));
}

// Uses a window of its own, because `show()` runs the start-up whose results are checked here.
void TestMainWindow::startUp()
{
    WindowFixture f;
    TForm1en &w = f.w();
    QVERIFY(f.show());
    QCOMPARE(w.windowTitle(), QStringLiteral("Glyphic v1.0 -- No File"));
    QCOMPARE(w.startup.baseTitle, QStringLiteral("Glyphic v1.0"));
    QCOMPARE(w.startup.helpFile, f.path(QStringLiteral("glyphic.hlp")));
    QCOMPARE(w.size(), w.designSize());
    QCOMPARE(w.startup.minimumWidth, w.designSize().width());
    QCOMPARE(w.startup.minimumHeight, w.designSize().height());
    // Focus arrives only when the window system has activated the window, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(w.texte->hasFocus());
    // Filling the keys and lists during start-up must not count as a change by the user, or a
    // question about saving would follow.
    QVERIFY(!w.keyboard.keyboardModified());

    // Both lists hold the characters 32 to 255.
    for (QListWidget *list : std::initializer_list<QListWidget *>{w.ListBox1, w.ListBox2}) {
        // The row is the code less 32: "&" is 38 and sits in row 6, "a" is 97 and sits in row 65.
        // Row 96 is code 128, which is the euro sign in Windows-1252; code 129 has no character
        // there and keeps its control code.
        QCOMPARE(list->count(), 224);
        QCOMPARE(list->item(0)->text(), QStringLiteral(" "));
        QCOMPARE(list->item(6)->text(), QStringLiteral("&"));
        QCOMPARE(list->item(65)->text(), QStringLiteral("a"));
        QCOMPARE(list->item(95)->text(), QString(QChar(0x7F)));
        QCOMPARE(list->item(96)->text(), QStringLiteral("€"));
        QCOMPARE(list->item(97)->text(), QString(QChar(0x81)));
        QCOMPARE(list->item(223)->text(), QStringLiteral("ÿ"));
    }

    // Centred on the screen at its design size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The frame includes the title bar and borders. One pixel of difference is allowed because
    // halving an even or odd size rounds differently.
    const QRect frame = w.frameGeometry();
    QVERIFY(std::abs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(frame.center().y() - screen.center().y()) <= 1);
}

void TestMainWindow::coloursWhateverTheDesktopPalette_data()
{
    QTest::addColumn<QPalette>("desktop");

    // The two colours given are those of buttons and of the window; Qt derives the other roles
    // from them. The text and base colours are then set explicitly so that the palette is dark
    // throughout.
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    QTest::newRow("light desktop") << QPalette(QColor(239, 239, 239), QColor(239, 239, 239));
    QTest::newRow("dark desktop") << dark;
}

void TestMainWindow::coloursWhateverTheDesktopPalette()
{
    QFETCH(QPalette, desktop);

    const QPalette before = QApplication::palette();
    // Set before the fixture is built, so that the window is constructed under this desktop
    // palette.
    QApplication::setPalette(desktop);
    // A failed check returns from the test at once, so the palette is put back by a guard. It is
    // declared before the fixture and thus runs after the window is destroyed.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    const QColor beige(240, 202, 166);
    // Lightness runs from 0 to 255, and values between the two limits fail both tests. The beige
    // above counts as light: (240 + 166) / 2 = 203.
    auto isDark = [](const QColor &c) { return c.lightness() < 100; };
    auto isLight = [](const QColor &c) { return c.lightness() > 200; };

    // Labels, menus and the lists: dark text on the window's own colours.
    for (QWidget *widget : std::initializer_list<QWidget *>{w.LBCoulFond, w.menuBar(), w.Fichier1, w.Edition1,
                                                          w.ListBox1, w.polices, w.Ascenceurs}) {
        const QPalette p = widget->palette();
        QVERIFY2(isDark(p.color(QPalette::WindowText)), qPrintable(widget->objectName()));
        QVERIFY2(isDark(p.color(QPalette::Text)), qPrintable(widget->objectName()));
        QVERIFY2(isDark(p.color(QPalette::ButtonText)), qPrintable(widget->objectName()));
        QVERIFY2(isLight(p.color(QPalette::Base)), qPrintable(widget->objectName()));
        QVERIFY2(isLight(p.color(QPalette::Button)), qPrintable(widget->objectName()));
    }
    QCOMPARE(w.palette().color(QPalette::Window), beige);
    QCOMPARE(w.Fichier1->palette().color(QPalette::Window), beige);
    // Keys: a dark glyph on a light face.
    for (QPushButton *key : {f.key(u"tchA"_s), w.characterKeys().last()}) {
        QVERIFY(isDark(key->palette().color(QPalette::ButtonText)));
        QVERIFY(isLight(key->palette().color(QPalette::Button)));
    }
    // What a label draws: its text is dark.
    const QImage label = w.LBCoulFond->grab().toImage();
    // The palette says what should be drawn, the picture what was. The beige background has
    // lightness 203, so a pixel below 100 must come from the text. The darkest pixel is taken
    // because smoothed letter edges are paler than their core.
    int darkest = 255;
    for (int y = 0; y < label.height(); ++y) {
        for (int x = 0; x < label.width(); ++x)
            darkest = std::min(darkest, label.pixelColor(x, y).lightness());
    }
    QVERIFY2(darkest < 100, qPrintable(QString::number(darkest)));
    // The swatches show the text area's real colours.
    QCOMPARE(w.Couleurfond->fillColor(), w.texte->backgroundColour());
    QCOMPARE(w.Couleurtexte->fillColor(), w.texte->textColour());
    // The swatches agreeing with the text area would also hold if both were wrong; these two lines
    // fix the actual colours, on the dark desktop too.
    QCOMPARE(w.texte->backgroundColour(), QColor(Qt::white));
    QCOMPARE(w.texte->textColour(), QColor(Qt::black));
}

// Sizes are compared with `sizeHint()` and not with numbers, since the room a caption needs
// depends on the font installed.
void TestMainWindow::upperAndLowerCaptionsFit()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // Each radio button is as large as its caption and circle need, the
    // two still meeting where they were designed to and inside their page.
    for (QRadioButton *button : {w.maju, w.Mini}) {
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(button->text()));
        QVERIFY(button->parentWidget()->rect().contains(button->geometry()));
    }
    // `right()` is the last column inside the button. With this edge at 130 and the other button
    // starting at 136, five columns stay free between them, and a wider caption can only extend
    // outwards.
    QCOMPARE(w.maju->geometry().right(), 130);
    QCOMPARE(w.Mini->x(), 136);
}

void TestMainWindow::minimumSize()
{
    WindowFixture f;
    TForm1en &w = f.w();
    QVERIFY(f.show());
    const QSize minimum(w.startup.minimumWidth, w.startup.minimumHeight);
    w.resize(200, 150);
    QTRY_COMPARE(w.size(), minimum);
    // Width and height are limited separately: the larger width is kept while the height of 150 is
    // raised to the minimum.
    w.resize(minimum.width() + 100, 150);
    QTRY_COMPARE(w.size(), QSize(minimum.width() + 100, minimum.height()));
    w.resize(900, 700);
    QTRY_COMPARE(w.size(), QSize(900, 700));
}

// All the extra space must go to the text area: 120 wider and 80 higher for the window means the
// same for the text. The bottom panel keeps its height of 194 and stays against the lower edge.
void TestMainWindow::textRegionGrowsWithTheWindow()
{
    WindowFixture f;
    TForm1en &w = f.w();
    QVERIFY(f.show());
    const QSize textBefore = w.texte->size();
    const QRect keysBefore = w.tables->geometry();
    w.resize(w.width() + 120, w.height() + 80);
    QTRY_COMPARE(w.texte->size(), textBefore + QSize(120, 80));
    QCOMPARE(w.Panel1->height(), 194);
    QCOMPARE(w.tables->geometry(), keysBefore); // fixed within the bottom region
    QCOMPARE(w.Panel1->y() + w.Panel1->height(), w.centralWidget()->height());
}

void TestMainWindow::helpFileOfAnInstalledProgram()
{
    // Beside the program when it is there, else with the installed data.
    const QString installed = QStringLiteral("/usr/share/glyphic/glyphic.hlp");
    WindowFixture installedOnly([&](AppEnvironment &environment) { environment.installedHelpFile = installed; });
    // The help file is chosen when the window is shown. Nothing exists beside the program in this
    // fixture's folder, so the installed path is taken.
    QVERIFY(installedOnly.show());
    QCOMPARE(installedOnly.w().startup.helpFile, installed);

    WindowFixture beside([&](AppEnvironment &environment) { environment.installedHelpFile = installed; });
    // Created after the fixture, which supplies the folder, but before `show()`, which looks for
    // the file. An empty file is enough, as only its presence matters.
    QFile help(beside.path(QStringLiteral("glyphic.hlp")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    QVERIFY(beside.show());
    QCOMPARE(beside.w().startup.helpFile, beside.path(QStringLiteral("glyphic.hlp")));
}

void TestMainWindow::helpFromAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("text area") << "texte";
    QTest::newRow("side list") << "ListBox1";
    QTest::newRow("font list") << "polices";
    QTest::newRow("size spinner") << "Taillst";
}

void TestMainWindow::helpFromAnywhere()
{
    QFETCH(QString, focus);
    WindowFixture f;
    QVERIFY(f.show());
    auto *target = f.find<QWidget>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // Sent to whichever widget holds the focus, as a real key press would be, since a control may
    // pass its focus on to a part of itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Exactly one request: the key must neither be swallowed by the focused control nor be handled
    // twice. The check also guards the access to the first entry below.
    QCOMPARE(f.fakes.help.topics.size(), 1);
    QCOMPARE(f.fakes.help.topics[0].file, f.path(QStringLiteral("glyphic.hlp")));
    QCOMPARE(f.fakes.help.topics[0].context, 1);
    QVERIFY(f.fakes.messages.shown.isEmpty());
}

// Creates the `QApplication` that widgets need before the test object exists. The generated file
// is included after it because the class with `Q_OBJECT` is defined in this source and not in a
// header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
