// SPDX-License-Identifier: GPL-3.0-or-later
// Picking characters with the keyboard alone: into the keys and back,
// arrows by position on each page, Enter and Space as clicks, page
// switching, the side lists, and the way out of the text area.
#include "WindowFixture.h"
#include "window/TextArea.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QListWidget>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kKeyboardPage = 0;
constexpr int kAllCharactersPage = 1;
constexpr int kBigSizePage = 2;

// Presses and releases `key`, each where the focus is at that moment, as
// a person does.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyPress(static_cast<QWidget *>(nullptr), Qt::Key(key), modifiers);
    QTest::keyRelease(static_cast<QWidget *>(nullptr), Qt::Key(key), modifiers);
}

QString focusedName()
{
    const QWidget *widget = QApplication::focusWidget();
    return widget ? widget->objectName() : u"<none>"_s;
}

} // namespace

class TestKeyboardNavigation : public QObject
{
    Q_OBJECT
private slots:
    void arrowsMoveByPosition_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focused");
        const int L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up, D = Qt::Key_Down;
        QTest::newRow("keyboard: F6 starts at the first key") << kKeyboardPage << QList<int>{} << u"tchA"_s;
        QTest::newRow("keyboard: right along the top row") << kKeyboardPage << QList<int>{R} << u"tchZ"_s;
        QTest::newRow("keyboard: down into the shifted row") << kKeyboardPage << QList<int>{D} << u"tchQ"_s;
        QTest::newRow("keyboard: down twice to the bottom row") << kKeyboardPage << QList<int>{D, D} << u"tchW"_s;
        QTest::newRow("keyboard: up from the bottom row, after a move along it")
            << kKeyboardPage << QList<int>{D, D, R, U} << u"tchD"_s;
        QTest::newRow("keyboard: left edge stops") << kKeyboardPage << QList<int>{L} << u"tchA"_s;
        // On the staggered rows the nearest key above is not always the
        // one the move down came from; the way back is.
        QTest::newRow("keyboard: Q down, then up, is Q again") << kKeyboardPage << QList<int>{D, U} << u"tchA"_s;
        QTest::newRow("keyboard: L down, then up, is L again")
            << kKeyboardPage << QList<int>{D, R, R, R, R, R, R, R, R, D, U} << u"tchL"_s;
        QTest::newRow("keyboard: A down, then up, is A again") << kKeyboardPage << QList<int>{D, D, U} << u"tchQ"_s;
        QTest::newRow("keyboard: from P on to the digits") << kKeyboardPage << QList<int>(10, R) << u"Button31"_s;
        QTest::newRow("all characters: right") << kAllCharactersPage << QList<int>{R} << u"t033"_s;
        QTest::newRow("all characters: down a row") << kAllCharactersPage << QList<int>{D} << u"t052"_s;
        QTest::newRow("all characters: to the end of a row") << kAllCharactersPage << QList<int>(25, R) << u"t051"_s;
        QTest::newRow("all characters: down to the last full row") << kAllCharactersPage << QList<int>(10, D)
                                                                  << u"t232"_s;
        QTest::newRow("big size: right then down") << kBigSizePage << QList<int>{R, D} << u"bG7"_s;
        QTest::newRow("big size: to the last big key") << kBigSizePage << QList<int>{D, R, R, R, R, R} << u"bG0"_s;
        QTest::newRow("big size: up from the last") << kBigSizePage << QList<int>{D, R, R, R, R, U} << u"bG5"_s;
    }
    void arrowsMoveByPosition()
    {
        QFETCH(int, page);
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        WindowFixture f;
        QVERIFY(f.show());
        f.w().tables->setCurrentIndex(page);
        QCOMPARE(focusedName(), u"texte"_s);
        press(Qt::Key_F6);
        for (int key : keys)
            press(key);
        QCOMPARE(focusedName(), focused);
        QVERIFY(f.key(focused)->isVisible());
        QVERIFY(!f.key(focused)->visibleRegion().isEmpty());
        QCOMPARE(f.texte().toPlainText(), QString());
    }

    void enterAndSpaceInsertLikeClicks_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("left to right") << 0 << u"xQWE"_s << 4;
        QTest::newRow("right to left: the caret stays in front") << 1 << u"EWQx"_s << 0;
    }
    void enterAndSpaceInsertLikeClicks()
    {
        QFETCH(int, direction);
        QFETCH(QString, text);
        QFETCH(int, caret);
        WindowFixture f;
        QVERIFY(f.show());
        f.w().Alignement->setItemIndex(direction);
        f.texte().setFocus();
        QTest::keyClicks(&f.texte(), u"x"_s);
        if (direction == 1)
            f.texte().setSelection(0, 0);
        press(Qt::Key_F6);
        // The focus moves with the arrows only: an insertion leaves it on
        // the key, so a screen reader announces nothing but the character.
        QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
        press(Qt::Key_Return);
        QCOMPARE(focusedName(), u"tchA"_s);
        press(Qt::Key_Right);
        press(Qt::Key_Space);
        press(Qt::Key_Right);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.texte().toPlainText(), text);
        QCOMPARE(f.texte().selStart(), caret);
        QCOMPARE(focusedName(), u"tchE"_s);
        QCOMPARE(focusMoves.count(), 2);
        // The key inserted as a click does: the undo copy and "Save as..."
        QVERIFY(f.w().SauverSous1->isEnabled());

        press(Qt::Key_Escape);
        QCOMPARE(focusedName(), u"texte"_s);
        QCOMPARE(f.texte().selStart(), caret);
        QCOMPARE(f.texte().toPlainText(), text);
    }

    void pagesSwitchWithCtrlPageKeys()
    {
        WindowFixture f;
        QVERIFY(f.show());
        f.w().tables->setCurrentIndex(kKeyboardPage);
        press(Qt::Key_F6);
        press(Qt::Key_Right);
        press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(f.w().tables->currentIndex(), kAllCharactersPage);
        QCOMPARE(focusedName(), u"t032"_s);
        press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(f.w().tables->currentIndex(), kBigSizePage);
        QCOMPARE(focusedName(), u"bG1"_s);
        // Round to the first page, which remembers its key.
        press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(f.w().tables->currentIndex(), kKeyboardPage);
        QCOMPARE(focusedName(), u"tchZ"_s);
        press(Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(f.w().tables->currentIndex(), kBigSizePage);
        QCOMPARE(focusedName(), u"bG1"_s);
    }

    void pageKeysStepTheBigKeys()
    {
        WindowFixture f;
        QVERIFY(f.show());
        f.w().tables->setCurrentIndex(kBigSizePage);
        press(Qt::Key_F6);
        QCOMPARE(f.key(u"bG1"_s)->text(), u"a"_s);
        press(Qt::Key_PageDown); // as the lower arrow
        QCOMPARE(f.key(u"bG1"_s)->text(), u"f"_s);
        press(Qt::Key_PageUp); // as the upper arrow
        QCOMPARE(f.key(u"bG1"_s)->text(), u"a"_s);
        QCOMPARE(focusedName(), u"bG1"_s);
    }

    void enterInAListInsertsLikeADoubleClick_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("direction");
        QTest::newRow("side list") << u"ListBox1"_s << 0;
        QTest::newRow("side list, right to left: the caret after it") << u"ListBox1"_s << 1;
        QTest::newRow("big-size list") << u"ListBox2"_s << 0;
    }
    void enterInAListInsertsLikeADoubleClick()
    {
        QFETCH(QString, list);
        QFETCH(int, direction);
        WindowFixture f;
        QVERIFY(f.show());
        f.w().tables->setCurrentIndex(kBigSizePage);
        f.w().Alignement->setItemIndex(direction);
        auto *view = f.find<QListWidget>(list);
        view->setFocus();
        view->setCurrentRow(0);
        press(Qt::Key_Down); // "!"
        press(Qt::Key_Return);
        QCOMPARE(f.texte().toPlainText(), u"!"_s);
        QCOMPARE(f.texte().selStart(), 1);
        QCOMPARE(focusedName(), u"texte"_s);
    }

    void ctrlTabLeavesTheTextArea()
    {
        WindowFixture f;
        QVERIFY(f.show());
        QCOMPARE(focusedName(), u"texte"_s);
        press(Qt::Key_A);
        press(Qt::Key_Tab);
        QCOMPARE(f.texte().toPlainText(), u"a\t"_s);
        QCOMPARE(focusedName(), u"texte"_s);
        press(Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(focusedName() != u"texte"_s);
        QCOMPARE(f.texte().toPlainText(), u"a\t"_s);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(), u"texte"_s);
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(focusedName(), u"Ascenceurs"_s);
    }

    // Tab goes through the controls as they lie in the window: the strip
    // above the text, the text, the tool row left to right and top to
    // bottom, the list, the pages.
    void tabOrderFollowsTheWindow()
    {
        WindowFixture f;
        QVERIFY(f.show());
        TForm1en &w = f.w();
        w.tables->setCurrentIndex(kKeyboardPage);
        w.Couleurfond->setFocus();
        const QList<QWidget *> expected = {
            w.Couleurfond, w.Couleurtexte, w.Ascenceurs, w.texte,
            w.Alignement->button(0), w.CheckBox1, w.polices, w.Taillst, w.Initialiser, w.copie, w.Quitte,
            w.sup, w.btespace, w.entree, w.supprimer, w.ListBox1,
        };
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            if (QApplication::focusWidget() == w.texte)
                press(Qt::Key_Tab, Qt::ControlModifier);
            else
                press(Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
    }

    // A click on a key inserts and leaves the focus in the text area, with
    // no frame on the key; the keyboard's focus shows a frame.
    void focusFrameOnlyFromTheKeyboard()
    {
        WindowFixture f;
        QVERIFY(f.show());
        f.w().tables->setCurrentIndex(kKeyboardPage);
        QPushButton *key = f.key(u"tchA"_s);
        const QImage plain = key->grab().toImage();
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(focusedName(), u"texte"_s);
        QCOMPARE(key->grab().toImage(), plain);

        press(Qt::Key_F6);
        QCOMPARE(focusedName(), u"tchA"_s);
        QVERIFY(key->grab().toImage() != plain);

        // A click on another key while a key has the focus: back to the text.
        QTest::mouseClick(f.key(u"tchZ"_s), Qt::LeftButton);
        QCOMPARE(focusedName(), u"texte"_s);
        QCOMPARE(key->grab().toImage(), plain);
        QCOMPARE(f.texte().toPlainText(), u"QW"_s);
    }

    // In right-to-left mode, releasing a key that moved the focus out of the
    // text area must not step the caret as typing does.
    void leavingTheTextAreaKeepsTheCaret()
    {
        WindowFixture f;
        QVERIFY(f.show());
        f.w().Alignement->setItemIndex(1);
        f.texte().setPlainText(u"abc"_s);
        f.texte().setSelection(2, 0);
        press(Qt::Key_F6);
        press(Qt::Key_Escape);
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.texte().selStart(), 2);
    }
};

QTEST_MAIN(TestKeyboardNavigation)
#include "tst_keyboardnavigation.moc"
