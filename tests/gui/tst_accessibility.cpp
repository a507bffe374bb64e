// SPDX-License-Identifier: GPL-3.0-or-later
// Every key and list item says what it inserts, every control has a name
// for screen readers, and the keyboards work without a mouse.
#include "WindowFixture.h"
#include "ToolTips.h"
#include "support/TDonationEN.h"
#include "window/Controls.h"
#include "window/TextArea.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Positions of the tabs in the window's tables widget. The tests pass them to widget() or
// setCurrentIndex(), so they must follow the order of the pages there.
constexpr int kKeyboardPage = 0;
constexpr int kAllCharactersPage = 1;
constexpr int kBigSizePage = 2;

// Gives a placeholder instead of dereferencing null when Qt has no interface for the object, so a
// comparison fails with a readable text rather than a crash.
QString accessibleText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : u"<no accessible interface>"_s;
}

} // namespace

// Qt Test runs the private slots and pairs each one with the slot of the same name ending in
// _data, whose rows it fetches. Each test that needs a window builds its own WindowFixture, so
// typed text, changed captions and prepared answers do not reach the next row.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void keysExplainTheirCharacter_data()
    {
        // The key column holds an object name, and its spelling also decides which page the test
        // opens. The details column is the whole accessible description, with its parts joined by
        // a comma and a space.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption"); // empty: the key's own caption
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("details");
        QTest::newRow("letter") << u"tchA"_s << QString() << u"LATIN CAPITAL LETTER Q"_s
                                << u"U+0051, Windows-1252 byte 81 (0x51), GTK and IBus: Ctrl+Shift+U, 51, Space, Windows: Alt+0081"_s;
        QTest::newRow("ampersand") << u"t038"_s << QString() << u"AMPERSAND"_s
                                   << u"U+0026, Windows-1252 byte 38 (0x26), GTK and IBus: Ctrl+Shift+U, 26, Space, Windows: Alt+0038"_s;
        QTest::newRow("no-break space") << u"t160"_s << QString() << u"NO-BREAK SPACE"_s
                                        << u"U+00A0, Windows-1252 byte 160 (0xA0), GTK and IBus: Ctrl+Shift+U, A0, Space, Windows: Alt+0160"_s;
        QTest::newRow("soft hyphen") << u"t173"_s << QString() << u"SOFT HYPHEN"_s
                                     << u"U+00AD, Windows-1252 byte 173 (0xAD), GTK and IBus: Ctrl+Shift+U, AD, Space, Windows: Alt+0173"_s;
        // Byte 129 has no character in Windows-1252, yet the key must still explain itself: the
        // name falls back to the control code point in angle brackets, and the description gains
        // the part "assigned to no character".
        QTest::newRow("undefined byte") << u"t129"_s << QString() << u"<control-0081>"_s
                                        << u"U+0081, Windows-1252 byte 129 (0x81), assigned to no character, GTK and IBus: Ctrl+Shift+U, 81, Space, Windows: Alt+0129"_s;
        // Code point and byte differ here, which shows which number goes where: the Ctrl+Shift+U
        // sequence takes the code point in hexadecimal, 20AC, while the Alt sequence takes the
        // byte in decimal, 0128.
        QTest::newRow("euro sign") << u"Button25"_s << QString() << u"EURO SIGN"_s
                                   << u"U+20AC, Windows-1252 byte 128 (0x80), GTK and IBus: Ctrl+Shift+U, 20AC, Space, Windows: Alt+0128"_s;
        QTest::newRow("big key") << u"bG1"_s << QString() << u"LATIN SMALL LETTER A"_s
                                 << u"U+0061, Windows-1252 byte 97 (0x61), GTK and IBus: Ctrl+Shift+U, 61, Space, Windows: Alt+0097"_s;
        // The same key as in the euro row, with another caption. The explanation must follow what
        // the key shows now, not what it was built with.
        QTest::newRow("caption from a layout file") << u"Button25"_s << u"\u00DF"_s
                                                    << u"LATIN SMALL LETTER SHARP S"_s
                                                    << u"U+00DF, Windows-1252 byte 223 (0xDF), GTK and IBus: Ctrl+Shift+U, DF, Space, Windows: Alt+0223"_s;
        // With a caption of several characters, only the first one is explained: for "œuf" that is
        // U+0153. The Ctrl+Shift+U digits drop the leading zero, so 153 is expected there.
        QTest::newRow("layout caption of several characters") << u"tchE"_s << u"\u0153uf"_s
                                                               << u"LATIN SMALL LIGATURE OE"_s
                                                               << u"U+0153, Windows-1252 byte 156 (0x9C), GTK and IBus: Ctrl+Shift+U, 153, Space, Windows: Alt+0156"_s;
    }
    // Checks the same explanation through two channels, the accessible interface and the tooltip,
    // so that what a screen reader says and what a mouse user reads cannot drift apart.
    void keysExplainTheirCharacter()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, details);
        WindowFixture f;
        QVERIFY(f.show());
        QPushButton *button = f.key(key);
        QVERIFY(button);
        // Set after the window is shown, so name, description and tooltip must reflect a caption
        // that changed later.
        if (!caption.isEmpty())
            button->setText(caption);
        // The key's page must be the current one before a tooltip is asked for at its centre. The
        // page comes from the object name: "bG1" starts with bG and is on the big-size page,
        // "t038" has four characters with a digit second and is on the page of all characters,
        // while "tchA" and "Button25" fail both tests and are on the keyboard page. The length is
        // tested before key[1] is read.
        f.w().tables->setCurrentWidget(f.w().tables->widget(
            key.startsWith(u"bG") ? kBigSizePage : key.size() == 4 && key[1].isDigit() ? kAllCharactersPage
                                                                                        : kKeyboardPage));

        QCOMPARE(accessibleText(button, QAccessible::Name), name);
        QCOMPARE(accessibleText(button, QAccessible::Description), details);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);

        // The tip is HTML, so the expected texts are escaped before the search: "<control-0081>"
        // stands in it as "&lt;control-0081&gt;". It also carries a picture as base64 text, so a
        // failure prints only its last 300 characters.
        const QString tip = toolTipAt(button, button->rect().center());
        QVERIFY2(tip.contains(name.toHtmlEscaped()), qPrintable(tip.right(300)));
        // Splitting also cuts the key sequence: "GTK and IBus: Ctrl+Shift+U, 51, Space" becomes
        // three pieces. Each piece must occur somewhere in the tip, but their order and the markup
        // between them are left open.
        for (const QString &line : details.split(u", "_s))
            QVERIFY2(tip.contains(line.toHtmlEscaped()), qPrintable(line));
        QVERIFY2(tip.contains(u"<img src=\"data:image/png"_s), "the character drawn large");
        // Tooltips are shared by the whole application, so this one is taken down before the next
        // row asks for its own.
        QToolTip::hideText();
    }

    // What the accessible press action does is what a click does.
    void pressActionInsertsLikeAClick()
    {
        WindowFixture f;
        QVERIFY(f.show());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.key(u"Button25"_s));
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The text is compared directly after this call, with no event loop turn in between, so
        // the character must be inserted before doAction returns.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.texte().toPlainText(), u"\u20AC"_s);
    }

    void listItemsExplainTheirCharacter_data()
    {
        // Rows count from the space, byte 32, so a row is the byte value less 32: the no-break
        // space, byte 160, is row 128, and the unassigned byte 0x9D, 157 in decimal, is row 125.
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("side list, space") << u"ListBox1"_s << 0 << u"SPACE"_s;
        QTest::newRow("side list, no-break space") << u"ListBox1"_s << 160 - 32 << u"NO-BREAK SPACE"_s;
        QTest::newRow("big-size list, e acute") << u"ListBox2"_s << 233 - 32 << u"LATIN SMALL LETTER E WITH ACUTE"_s;
        QTest::newRow("big-size list, unassigned byte") << u"ListBox2"_s << 0x9D - 32 << u"<control-009D>"_s;
    }
    // Looks for the name in three places: the item's own accessible text role, the child interface
    // a screen reader walks to, and the tooltip over the item.
    void listItemsExplainTheirCharacter()
    {
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QString, name);
        WindowFixture f;
        QVERIFY(f.show());
        auto *view = f.find<QListWidget>(list);
        QVERIFY(view);
        f.w().tables->setCurrentIndex(kBigSizePage);
        QListWidgetItem *item = view->item(row);
        QCOMPARE(item->data(Qt::AccessibleTextRole).toString(), name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
        QVERIFY(iface);
        // A list has one column and no header cells, so the index of the accessible child equals
        // the row.
        QAccessibleInterface *cell = iface->child(row);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), name);

        // An item such as row 201 can lie outside the visible part. Scrolling has to come first,
        // because visualItemRect gives viewport coordinates for the current scroll position and
        // the tooltip is asked for at that point.
        view->scrollToItem(item);
        const QString tip = toolTipAt(view->viewport(), view->visualItemRect(item).center());
        QVERIFY2(tip.contains(name.toHtmlEscaped()), qPrintable(tip.right(300)));
        QToolTip::hideText();
    }

    void controlsHaveNames_data()
    {
        // The first column holds object names, by which the fixture finds the widgets; the second
        // holds the exact text a screen reader is to announce.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("text area") << u"texte"_s << u"Text"_s;
        QTest::newRow("background swatch") << u"Couleurfond"_s << u"Background colour"_s;
        QTest::newRow("text colour swatch") << u"Couleurtexte"_s << u"Text colour"_s;
        QTest::newRow("scroll bars") << u"Ascenceurs"_s << u"Scroll bars"_s;
        QTest::newRow("font list") << u"polices"_s << u"Font"_s;
        QTest::newRow("size spinner") << u"Taillst"_s << u"Font size"_s;
        QTest::newRow("font names switch") << u"CheckBox1"_s << u"Show each font name in its own font"_s;
        QTest::newRow("direction") << u"Alignement"_s << u"Writing direction"_s;
        QTest::newRow("side list") << u"ListBox1"_s << u"Character list"_s;
        QTest::newRow("big-size list") << u"ListBox2"_s << u"Big-size character list"_s;
        QTest::newRow("stepper") << u"UpDown1"_s << u"Move the big keys by five characters"_s;
        QTest::newRow("space key") << u"btespace"_s << u"Insert a space"_s;
        QTest::newRow("delete key") << u"sup"_s << u"Delete the selection"_s;
        QTest::newRow("enter key") << u"entree"_s << u"Add an empty line at the end"_s;
        QTest::newRow("pages") << u"tables"_s << u"Keyboard pages"_s;
        QTest::newRow("all characters") << u"ScrollBox1"_s << u"All characters"_s;
    }
    // The window is not shown here: names and label relations must be in place as soon as it is
    // built.
    void controlsHaveNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowFixture f;
        auto *widget = f.find<QWidget>(control);
        QVERIFY(widget);
        if (qobject_cast<QComboBox *>(widget)) {
            // A combo box reads its value as its name on this platform; its
            // name proper and its label come through relations.
            QCOMPARE(widget->accessibleName(), name);
            // Asks for the widgets that label the combo box. Only the existence of such a relation
            // is checked, not the text of the label.
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            const auto labels = iface->relations(QAccessible::Label);
            QVERIFY2(!labels.isEmpty(), "labelled by its caption");
        } else {
            QCOMPARE(accessibleText(widget, QAccessible::Name), name);
        }
    }

    // The large character of a tooltip has as many pixels as the screen
    // shows it with: 64 of the tip's pixels, times the pixel ratio.
    void toolTipPictureAtThePixelRatio_data()
    {
        // The expected side is 64 times the ratio, so 1.5 gives 96 pixels.
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("side");
        QTest::newRow("1") << qreal(1) << 64;
        QTest::newRow("1.5") << qreal(1.5) << 96;
        QTest::newRow("2") << qreal(2) << 128;
    }
    // Calls characterToolTip directly, without a window, so the ratio is an argument and the
    // result does not depend on the screen running the test.
    void toolTipPictureAtThePixelRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, side);
        const QString tip = characterToolTip(u"\u00E9"_s, QFont(u"DejaVu Sans"_s), ratio);
        const QString marker = u"data:image/png;base64,"_s;
        // indexOf gives -1 when the marker is missing, which makes from one less than the marker's
        // length, so the next check fails instead of decoding unrelated text. The base64 data then
        // runs up to the closing quote of the attribute.
        const qsizetype from = tip.indexOf(marker) + marker.size();
        QVERIFY(from > marker.size());
        const QByteArray png = QByteArray::fromBase64(tip.mid(from, tip.indexOf(u'"', from) - from).toLatin1());
        const QImage picture = QImage::fromData(png, "PNG");
        QCOMPARE(picture.size(), QSize(side, side));
        // Shown 64 pixels wide whatever the ratio.
        QVERIFY(tip.contains(u"width=\"64\" height=\"64\""_s));
        // Drawn at that size, not scaled up: the glyph's edges are as
        // sharp as at ratio 1, so most of its ink is fully dark.
        int dark = 0;
        // Counts pixels by grey level: below 200 is ink, below 60 is dark, so each dark pixel is
        // also counted as ink. The loop leaves out a strip of 4/64 of the width at the left and
        // right, which is 6 of 96 pixels at ratio 1.5, so that the strip covers the same part of
        // the picture at each ratio.
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 4 * side / 64; x < picture.width() - 4 * side / 64; ++x) {
                const int grey = qGray(picture.pixel(x, y));
                inked += grey < 200;
                dark += grey < 60;
            }
        }
        // More than half the ink must be dark: 300 of 500 passes, 250 of 500 does not. An empty
        // picture fails too, since 0 is not greater than 0.
        QVERIFY2(dark * 2 > inked, qPrintable(u"%1 of %2"_s.arg(dark).arg(inked)));
    }

    // A screen reader presses a menu command or a push button through a
    // call that waits for it; a control that opens a modal dialog or asks a
    // question does so only after that call has returned.
    void controlsPressedByAScreenReaderReturnFirst_data()
    {
        // Each row fills either command or button and leaves the other empty. The shows column
        // selects the checks after the press: "donation" for the donation window, a text ending in
        // "dialog" for the file dialog, and otherwise the start of the expected message.
        QTest::addColumn<QString>("command");   // a menu command by name, or
        QTest::addColumn<QString>("button");    // a push button by object name
        QTest::addColumn<QString>("shows");     // what comes after the press
        QTest::newRow("[ Donation ]") << u"[ Donation ]"_s << QString() << u"donation"_s;
        QTest::newRow("[ Quit ]") << u"[ Quit ]"_s << QString() << u"Do you want to save these data ?"_s;
        QTest::newRow("[ Edit ] Copy all") << u"Copy all"_s << QString() << u"Text copied to clipboard. "_s;
        QTest::newRow("COPY") << QString() << u"copie"_s << u"Text copied to clipboard. "_s;
        QTest::newRow("QUIT") << QString() << u"Quitte"_s << u"Do you want to save these data ?"_s;
        QTest::newRow("keyboard Load...") << QString() << u"ChargeClavier"_s << u"open dialog"_s;
        QTest::newRow("keyboard Save...") << QString() << u"SauveClavier"_s << u"This keyboard was not modified."_s;
    }
    void controlsPressedByAScreenReaderReturnFirst()
    {
        QFETCH(QString, command);
        QFETCH(QString, button);
        QFETCH(QString, shows);
        // Only a platform with an accessibility bridge (xcb with AT-SPI)
        // can be made active; elsewhere commands run at once, as they do
        // with no screen reader. The desktop test run has one
        // (tst_accessibility_desktop).
        if (QGuiApplication::platformName() == u"offscreen")
            QSKIP("no accessibility bridge on this platform: run under xcb with a session bus");
        WindowFixture f;
        QVERIFY(f.show());
        f.texte().setFocus();
        // Gives the window unsaved text, so that quitting has something to ask about and Copy all
        // has something to copy.
        QTest::keyClicks(&f.texte(), u"unsaved"_s);
        QAccessible::setActive(true); // as when a screen reader listens
        // The active state belongs to the whole process. The guard resets it on each way out,
        // including a skip or a failed check, so later tests start without it.
        const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
        // The bridge is active once it has reached the accessibility bus.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            QSKIP("the accessibility bridge did not reach an accessibility bus");

        QAccessibleInterface *pressed = nullptr;
        if (!command.isEmpty()) {
            QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(f.w().menuBar());
            QVERIFY(bar);
            // The commands of the bar itself, then those of its menus.
            QList<QAccessibleInterface *> items;
            // A breadth-first search: the bar's own entries are queued first, then each visited
            // entry adds its children at the end, so "Copy all" is reached after the entries of
            // the bar. The list grows while it is walked, so the loop uses an index, as appending
            // may invalidate iterators. The first match ends the search.
            for (int i = 0; i < bar->childCount(); ++i)
                items << bar->child(i);
            for (int i = 0; i < items.size() && !pressed; ++i) {
                if (items[i]->text(QAccessible::Name) == command)
                    pressed = items[i];
                for (int j = 0; j < items[i]->childCount(); ++j)
                    items << items[i]->child(j);
            }
        } else {
            auto *widget = f.w().findChild<QWidget *>(button);
            QVERIFY2(widget, qPrintable(button));
            pressed = QAccessible::queryAccessibleInterface(widget);
        }
        QVERIFY2(pressed && pressed->actionInterface(), qPrintable(command + button));
        QVERIFY(pressed->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        TDonationEN &donation = f.app->donation();
        bool sawTheDialog = false;
        // The answers are queued before the press, so they are ready when the question comes later
        // from the event loop. Cancel keeps the program from quitting, which the visibility check
        // at the end relies on. The copy message and the donation window get no answer here.
        if (shows.startsWith(u"Do you want"_s))
            f.fakes.messages.answers.enqueue(MessageAnswer::Cancel);
        else if (shows.startsWith(u"This keyboard"_s))
            f.fakes.messages.answers.enqueue(MessageAnswer::No); // an unchanged layout is not saved
        else if (shows.endsWith(u"dialog"_s))
            f.fakes.files.answers.enqueue(std::nullopt); // cancelled
        pressed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press has returned before anything was shown or asked.
        QVERIFY(!donation.isVisible());
        // These checks must stand before any QTRY macro: those macros process events, which would
        // let the postponed dialog or question appear and hide the difference between returning
        // first and blocking.
        QVERIFY(f.fakes.messages.shown.isEmpty());
        QVERIFY(f.fakes.files.runs.isEmpty());
        if (shows == u"donation"_s) {
            // Started after the press and run by the event loop, so it finds the dialog already
            // open as the active modal widget. It must also close the dialog itself: a modal
            // dialog may run its own event loop, and the waits below would then not go on until it
            // is closed. The timeout is triggered by hand before the click because the click needs
            // the Close button.
            QTimer::singleShot(0, &donation, [&] {
                sawTheDialog = QApplication::activeModalWidget() == &donation;
                QMetaObject::invokeMethod(donation.Timer1, "timeout"); // the Close button shows
                QTest::mouseClick(donation.BitBtn1, Qt::LeftButton);
            });
            QTRY_VERIFY(sawTheDialog);
            QTRY_VERIFY(!donation.isVisible());
        } else if (shows.endsWith(u"dialog"_s)) {
            // The run appears only once events are processed, hence the wait. A cleared save flag
            // tells that the dialog was the one for opening a file.
            QTRY_COMPARE(f.fakes.files.runs.size(), 1);
            QVERIFY(!f.fakes.files.runs.first().save);
        } else {
            QTRY_COMPARE(f.fakes.messages.shown.size(), 1);
            QVERIFY2(f.fakes.messages.shown.first().text.startsWith(shows),
                     qPrintable(f.fakes.messages.shown.first().text));
            QVERIFY(f.w().isVisible()); // the program goes on
        }
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }
};

// The class is declared in a source file rather than a header, so its generated moc code has to be
// included below, after the class definition.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
