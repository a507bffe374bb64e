// SPDX-License-Identifier: GPL-3.0-or-later
// The palette that types into other applications: its keys follow the
// keyboard, never take the focus, explain themselves, and hand their
// character to the way in effect, which the palette shows.
#include "FakeTypingWay.h"
#include "ToolTips.h"
#include "WindowFixture.h"
#include "core/Typist.h"
#include "palette/PaletteCommand.h"
#include "palette/PaletteWindow.h"
#include "window/Controls.h"
#include "window/KeyTables.h"
#include "window/TextArea.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : u"<no accessible interface>"_s;
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

    struct Desk {
        FakeTypingWay accessibility{TypingMethod::Accessibility};
        FakeTypingWay keystrokes{TypingMethod::Keystrokes};
        FakeTypingWay clipboard{TypingMethod::Clipboard};
        Typist typist{{&accessibility, &keystrokes, &clipboard}};
        PaletteWindow palette{typist};
        Desk()
        {
            accessibility.application = u"Editor"_s;
            keystrokes.application = u"Editor"_s;
        }
    };

private slots:
    void neverTakesTheFocus()
    {
        WindowFixture f;
        QVERIFY(f.show());
        Desk desk;
        desk.palette.followKeys(f.w().layoutKeys());
        const Qt::WindowFlags flags = desk.palette.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(desk.palette.testAttribute(Qt::WA_ShowWithoutActivating));
        // The offscreen platform activates every window it shows, so that
        // the palette leaves the focus in another program is checked on a
        // real desktop (tst_typing_desktop); here, that nothing in it can
        // take the focus.
        desk.palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.palette));

        QCOMPARE(desk.palette.keys().size(), qsizetype(keytables::kLayoutKeys.size()));
        for (qsizetype i = 0; i < desk.palette.keys().size(); ++i) {
            KeyButton *key = desk.palette.keys().at(i);
            QCOMPARE(key->objectName(), QLatin1String(keytables::kLayoutKeys[size_t(i)].name));
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        }
        QTest::mouseClick(desk.palette.keys().constFirst(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(desk.accessibility.asked, QStringList{u"Q"_s});
    }

    void keysFollowTheKeyboard()
    {
        WindowFixture f;
        QVERIFY(f.show());
        Desk desk;
        desk.palette.followKeys(f.w().layoutKeys());
        QCOMPARE(desk.palette.keys().at(0)->text(), f.key(u"tchA"_s)->text());

        // A key changed on the keyboard (a drop, a layout loaded) shows on
        // the palette when the palette is next shown or pointed at.
        f.key(u"tchA"_s)->setText(u"ł"_s);
        QFont font = f.key(u"tchA"_s)->font();
        font.setPointSize(17);
        f.key(u"tchA"_s)->setFont(font);
        desk.palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.palette));
        QCOMPARE(desk.palette.keys().at(0)->text(), u"ł"_s);
        QCOMPARE(desk.palette.keys().at(0)->font().pointSize(), 17);

        f.key(u"tchZ"_s)->setText(u"€"_s);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), desk.palette.mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(&desk.palette, &enter);
        QCOMPARE(desk.palette.keys().at(1)->text(), u"€"_s);
        QCOMPARE(accessibleName(desk.palette.keys().at(1)), u"EURO SIGN"_s);
        QVERIFY(toolTipAt(desk.palette.keys().at(1), QPoint(5, 5)).contains(u"EURO SIGN"_s));
    }

    void clickTypesTheKeysCharacter_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::newRow("accented letter") << u"é"_s << u"é"_s;
        QTest::newRow("doubled ampersand types one") << u"&&"_s << u"&"_s;
        QTest::newRow("only the first character") << u"ab"_s << u"a"_s;
        QTest::newRow("beyond 16 bits, whole") << u"\U0001D11E"_s << u"\U0001D11E"_s;
        QTest::newRow("right to left letter") << u"\u05D0"_s << u"\u05D0"_s;
    }
    void clickTypesTheKeysCharacter()
    {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        Desk desk;
        desk.palette.keys().at(5)->setText(caption);
        desk.palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.palette));
        QTest::mouseClick(desk.palette.keys().at(5), Qt::LeftButton);
        QCOMPARE(desk.accessibility.asked, QStringList{typed});
        QVERIFY(desk.keystrokes.asked.isEmpty());
        QVERIFY(desk.clipboard.asked.isEmpty());
        QCOMPARE(desk.palette.messageLabel()->text(), u"Typed %1 into Editor"_s.arg(typed));
    }

    void showsTheWayAndWhatHappened()
    {
        Desk desk;
        desk.keystrokes.works = false;
        desk.keystrokes.whyNot = u"simulated keys work only on an X11 desktop"_s;
        desk.accessibility.setFocus(true, u"FeatherPad"_s);
        QCOMPARE(desk.palette.wayLabel()->text(), u"Keys type into FeatherPad through the accessibility bus."_s);
        auto *waysHere = desk.palette.findChild<QLabel *>(u"PaletteWaysHere"_s);
        QVERIFY(waysHere);
        QCOMPARE(waysHere->text(), u"Ways that work here: accessibility bus, clipboard"_s);
        QCOMPARE(waysHere->toolTip(), u"simulated keys: simulated keys work only on an X11 desktop"_s);

        desk.keystrokes.works = true;
        desk.accessibility.setFocus(false, QString());
        desk.keystrokes.setFocus(true, u"XTerm"_s);
        QCOMPARE(desk.palette.wayLabel()->text(), u"Keys type into XTerm with simulated key presses."_s);

        // Neither way can type: the clipboard takes the character, and the
        // palette says so rather than leaving the user guessing.
        desk.keystrokes.failWith = u"Caps Lock is on and would change the letter"_s;
        desk.palette.keys().at(0)->setText(u"ł"_s);
        desk.palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.palette));
        QTest::mouseClick(desk.palette.keys().at(0), Qt::LeftButton);
        QCOMPARE(desk.keystrokes.asked, QStringList{u"ł"_s});
        QCOMPARE(desk.clipboard.asked, QStringList{u"ł"_s});
        QCOMPARE(desk.palette.messageLabel()->text(), u"Copied ł: paste it with Ctrl+V"_s);

        desk.keystrokes.setFocus(false, QString());
        QCOMPARE(desk.palette.wayLabel()->text(), u"Keys copy their character to the clipboard."_s);
    }

    // Where a click takes the focus, the palette says so unless a way that
    // works keeps the focus away from it; a way that would work once the
    // user turns it on says how, below the ways that work.
    void focusWarningAndOffers()
    {
        Desk desk;
        const QString warning =
            u"A click on the palette takes the keyboard focus here: click back into your program before typing on."_s;
        desk.palette.setClickTakesFocus(true);
        QVERIFY(desk.palette.wayLabel()->text().endsWith(warning));
        auto *waysHere = desk.palette.findChild<QLabel *>(u"PaletteWaysHere"_s);
        QVERIFY(waysHere);

        desk.keystrokes.works = false;
        desk.keystrokes.keepsAway = true;
        desk.keystrokes.offerText = u"Turn the extension on."_s;
        desk.keystrokes.setFocus(false, QString());
        // Not working: it keeps nothing away, and says how to make it work.
        QVERIFY(desk.palette.wayLabel()->text().endsWith(warning));
        QCOMPARE(waysHere->text(), u"Ways that work here: accessibility bus, clipboard\nTurn the extension on."_s);

        desk.keystrokes.works = true;
        desk.keystrokes.offerText.clear();
        desk.keystrokes.setFocus(false, QString());
        QCOMPARE(desk.palette.wayLabel()->text(), u"Keys type into Editor through the accessibility bus."_s);
        QCOMPARE(waysHere->text(), u"Ways that work here: accessibility bus, simulated keys, clipboard"_s);
    }

    // Ctrl+T opens the palette from anywhere in the main window; its keys
    // show the keyboard as it stands, and the favourites handed over
    // before it existed.
    void menuCommandOpensThePalette()
    {
        WindowFixture f;
        FakeTypingWay *accessibility = nullptr;
        f.app->palette().setWays([&accessibility](QObject *owner) {
            accessibility = new FakeTypingWay(TypingMethod::Accessibility, owner);
            accessibility->application = u"Editor"_s;
            return QList<TypingWay *>{accessibility, new FakeTypingWay(TypingMethod::Clipboard, owner)};
        });
        f.app->palette().setFavourites({u"ł"_s});
        QVERIFY(f.show());
        QCOMPARE(f.app->palette().palette(), nullptr);
        // No other menu command answers Ctrl+T.
        for (QAction *action : f.w().menuActions()) {
            if (action != f.w().typeIntoOtherWindows)
                QVERIFY(action->shortcut() != QKeySequence(Qt::CTRL | Qt::Key_T));
        }
        f.key(u"tchA"_s)->setText(u"é"_s);

        QTest::keyClick(f.w().texte, Qt::Key_T, Qt::ControlModifier);
        PaletteWindow *palette = f.app->palette().palette();
        QVERIFY(palette);
        QTRY_VERIFY(palette->isVisible());
        QCOMPARE(palette->keys().at(0)->text(), u"é"_s);
        QCOMPARE(palette->favouriteKeys().size(), 1);
        QTest::mouseClick(palette->keys().at(0), Qt::LeftButton);
        QCOMPARE(accessibility->asked, QStringList{u"é"_s});
        // Every way learns the palette's window, should its desktop keep the
        // focus away from it.
        QCOMPARE(accessibility->keptAwayFrom, QStringList{u"Type into other windows"_s});

        // Closing it changes nothing else; the command opens the same one.
        palette->close();
        f.w().typeIntoOtherWindows->trigger();
        QCOMPARE(f.app->palette().palette(), palette);
        QTRY_VERIFY(palette->isVisible());
    }

    void favouritesRow()
    {
        Desk desk;
        desk.palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.palette));
        auto *row = desk.palette.findChild<QWidget *>(u"PaletteFavourites"_s);
        QVERIFY(row);
        QVERIFY(!row->isVisible());

        desk.palette.setFavourites({u"ł"_s, u"\U0001F600"_s, u"&"_s});
        QVERIFY(row->isVisible());
        const QList<KeyButton *> &keys = desk.palette.favouriteKeys();
        QCOMPARE(keys.size(), 3);
        QCOMPARE(accessibleName(keys.at(0)), u"LATIN SMALL LETTER L WITH STROKE"_s);
        QCOMPARE(accessibleName(keys.at(1)), u"GRINNING FACE"_s);
        QCOMPARE(accessibleName(keys.at(2)), u"AMPERSAND"_s);
        for (KeyButton *key : keys)
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);

        QTest::mouseClick(keys.at(1), Qt::LeftButton);
        QTest::mouseClick(keys.at(2), Qt::LeftButton);
        QCOMPARE(desk.accessibility.asked, (QStringList{u"\U0001F600"_s, u"&"_s}));

        // Pinned characters replaced: the row shows exactly the new ones.
        desk.palette.setFavourites({u"é"_s});
        QCOMPARE(desk.palette.favouriteKeys().size(), 1);
        QCOMPARE(desk.palette.favouriteKeys().at(0)->text(), u"é"_s);
        desk.palette.setFavourites({});
        QVERIFY(desk.palette.favouriteKeys().isEmpty());
        QVERIFY(!row->isVisible());
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
