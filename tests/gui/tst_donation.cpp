// SPDX-License-Identifier: GPL-3.0-or-later
// The donation window: the delayed Close button, the scrolling credits and
// the web pages, with the timers driven through their own signals.
#include "FakeServices.h"
#include "WindowFixture.h"
#include "window/TextArea.h"
#include "support/ScrollingCredits.h"
#include "support/TDonationEN.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <QTimer>
#include <QToolButton>

namespace {

// Each test builds its own window on fake message and shell services, drives it with clicks, keys
// and hand-fired timer signals, then compares the widgets' state and what the fakes recorded. Two
// timers matter: Timer1 brings the Close button up, and the scroll timer inside the credits moves
// the text. While Close is hidden the window refuses to close, so tests that end with the window
// open fire Timer1 before closing it. The last test goes through the whole program instead,
// opening the window with F2.
const TDonationEN::Addresses kAddresses{QStringLiteral("https://pay.test.example/order.asp?LNG=US&ID=42"),
                                        QStringLiteral("http://www.test.example/en/glyphic.htm"),
                                        QStringLiteral("me@test.example")};

// Compared whole with the text the window hands to the message service, so the blanks and the \r
// line break count as much as the words.
const QString kDonationQuestion = QStringLiteral(
    "Do you want to go to the Paydrop! secured web site to donate ?\r(You must be connected to the internet...)");
const QString kProductQuestion =
    QStringLiteral("Do you want to go to the GLYPHIC web page ? ?\r(You must be connected to the internet...)");

// A tick of a timer, as its own signal, without waiting for it.
void tick(QTimer *timer, int times = 1)
{
    // QTimer::timeout is a private signal that outside code cannot emit directly, hence the call
    // by name. In the same thread the connected slots run before invokeMethod returns, so the
    // effect can be checked on the next line. The timer's own countdown is not touched.
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(timer, "timeout");
}

// The scroll timer is an inner child of the credits widget and is reached by its object name. The
// result is null if no child has that name, so callers verify it before ticking.
QTimer *creditsTimer(TDonationEN &window)
{
    return window.ScrollingCredits1->findChild<QTimer *>(QStringLiteral("scrollTimer"));
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the one of
// the same name, which then runs once per row. No state is kept in the class, so the tests do not
// depend on their order.
class TestDonation : public QObject
{
    Q_OBJECT
private slots:
    // The names are object names, looked up with findChild, and the rectangles are x, y, width,
    // height in the parent's coordinates. Both flat buttons start at x 276 and are 141 wide, so
    // they end at 417 in a window 439 wide.
    void controlsSitWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("credits") << QStringLiteral("ScrollingCredits1") << QRect(12, 9, 242, 117);
        QTest::newRow("donation button") << QStringLiteral("BtNet") << QRect(276, 11, 141, 46);
        QTest::newRow("web page button") << QStringLiteral("ouaibe") << QRect(276, 59, 141, 27);
        QTest::newRow("Close") << QStringLiteral("BitBtn1") << QRect(305, 97, 82, 29);
    }
    void controlsSitWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // Declared before the window that is given its message and shell objects, so it is
        // destroyed after it.
        FakeServices fakes;
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        auto *control = window.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void windowIsBorderlessMaroonAndCentred()
    {
        FakeServices fakes;
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        QCOMPARE(window.objectName(), QStringLiteral("DonationEN"));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.size(), QSize(439, 137));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(128, 0, 0));
        QCOMPARE(window.ScrollingCredits1->backgroundColor(), QColor(128, 0, 0));
        QCOMPARE(window.ScrollingCredits1->borderColor(), QColor(Qt::white));
        QCOMPARE(window.ScrollingCredits1->creditsFont().family(), QStringLiteral("Verdana"));
        QCOMPARE(window.ScrollingCredits1->creditsFont().pixelSize(), 12);
        QCOMPARE(window.ScrollingCredits1->interval(), 50);
        QVERIFY(!window.ScrollingCredits1->animate());
        QCOMPARE(window.BtNet->font().pixelSize(), 11);
        QVERIFY(window.BtNet->font().bold());
        QCOMPARE(window.BtNet->palette().color(QPalette::ButtonText), QColor(Qt::yellow));
        QCOMPARE(window.BitBtn1->text(), QStringLiteral("&Close"));
        QVERIFY(!window.BitBtn1->isDefault() && !window.BitBtn1->autoDefault());
        for (QToolButton *flat : {window.BtNet, window.ouaibe})
            QVERIFY(flat->autoRaise() && flat->focusPolicy() == Qt::NoFocus);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Holds to the pixel, rounding included. On a 1920 by 1080 screen at the origin, a 439 by
        // 137 window must stand at 740, 471: both centres are then 959, 539. Without a frame,
        // geometry() is the whole window.
        QCOMPARE(window.geometry().center(), screen.center());
        QVERIFY(!window.BtNet->icon().isNull());
        QVERIFY(!window.BitBtn1->icon().isNull());
        // Calls the handler itself to bring Close up, because close() is refused while that button
        // is hidden.
        window.Timer1Timer();
        window.close();
    }

    void paydropPictureIsSeventyTwoByThirteenInSixteenColours()
    {
        const QImage picture = TDonationEN::paydropPicture();
        QCOMPARE(picture.size(), QSize(72, 13));
        // Counts the entries of the colour table, which only an indexed image has; how many of
        // them the pixels really use is checked separately below.
        QCOMPARE(picture.colorCount(), 16);
        // Collects the colours found in the pixels, so a picture filled with one colour fails even
        // if its table is right. The red must be fully opaque, since qRgb sets alpha to 255.
        QSet<QRgb> used;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                used.insert(picture.pixel(x, y));
        QVERIFY(used.contains(qRgb(255, 0, 0))); // red letters
        QVERIFY(used.size() >= 2);
    }

    void creditsAreTheTwentyLines()
    {
        const QStringList lines = TDonationEN::creditLines(kAddresses);
        // Checked before any line is read, because at() requires a valid index. The indexes below
        // count from 0.
        QCOMPARE(lines.size(), 20);
        // The trailing blank belongs to the line: the credits count it when centring, which moves
        // the visible words to the left.
        QCOMPARE(lines.at(1), QStringLiteral("made in Europe (France) "));
        QCOMPARE(lines.at(5), QStringLiteral("me@test.example"));
        // Only the scheme and host of the product page's address are expected here, without
        // /en/glyphic.htm.
        QCOMPARE(lines.at(6), QStringLiteral("http://www.test.example"));
        QCOMPARE(lines.at(13), QStringLiteral("on the PAYDROP! secure server "));
        QCOMPARE(lines.at(15), QStringLiteral("Minimum amount is 10 \u20ac !"));
        QCOMPARE(lines.at(17), QStringLiteral("Merci d'avance  (thanks in advance) !"));
        // Indexes from 0, while the failure message gives the line's number from 1: index 4 is
        // reported as 5.
        for (int empty : {4, 7, 11, 14, 16, 18})
            QVERIFY2(lines.at(empty).isEmpty(), qPrintable(QString::number(empty + 1)));
        // The credits name the project's developers, never one person.
        QCOMPARE(lines.at(2), QStringLiteral("by the Glyphic developers"));
        QCOMPARE(lines.at(19), QStringLiteral("The Glyphic developers."));
    }

    // The cycle runs from creation on, shown or not; showing the window
    // never starts it again.
    void closeCycleRunsFromCreationAndIsNeverRestarted()
    {
        FakeServices fakes;
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        QVERIFY(window.Timer1->isActive());
        QCOMPARE(window.Timer1->interval(), 10000);
        QVERIFY(!window.Timer1->isSingleShot());
        // Lets at least about 100 ms of the 10 seconds pass. A restart by show() would put the
        // remaining time back near 10000, clearly above the value saved next, and the comparisons
        // after it would fail.
        QTRY_VERIFY(window.Timer1->remainingTime() < 9900);
        const int before = window.Timer1->remainingTime();
        window.show();
        QVERIFY(window.Timer1->isActive());
        QVERIFY(window.Timer1->remainingTime() <= before);
        // Fires the signal only; the real countdown goes on, so the last check can still compare
        // with the time saved before the window was shown.
        tick(window.Timer1);
        window.close();
        QVERIFY(window.Timer1->isActive());
        QVERIFY(window.Timer1->remainingTime() <= before);
    }

    void closeIsHiddenAtEachShowAndShownByTheNextTick()
    {
        FakeServices fakes;
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        // The second round matters: Close was left up by the first one, and showing the window
        // must hide it again.
        for (int opening = 1; opening <= 2; ++opening) {
            window.show();
            QVERIFY(window.isVisible());
            QVERIFY2(window.BitBtn1->isHidden(), qPrintable(QStringLiteral("opening %1").arg(opening)));
            // Nothing but Close closes the window.
            QVERIFY(!window.close());
            QVERIFY(window.isVisible());
            tick(window.Timer1);
            QVERIFY(window.BitBtn1->isVisible());
            QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
            QVERIFY(!window.isVisible());
        }
    }

    void tickShowsCloseWhileTheWindowIsHidden()
    {
        FakeServices fakes;
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        window.show();
        // hide() does not go through the close event, so it works even while Close is hidden and
        // close() would be refused.
        window.hide();
        QVERIFY(window.BitBtn1->isHidden());
        tick(window.Timer1);
        // isHidden() tells whether the button itself is hidden. isVisible() would be false here in
        // any case, because the window around it is not shown.
        QVERIFY(!window.BitBtn1->isHidden());
        // It stays up only until the window is next shown.
        window.show();
        QVERIFY(window.BitBtn1->isHidden());
        tick(window.Timer1);
        window.close();
    }

    void enterAndEscapeDoNotClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closeUp");
        QTest::newRow("Escape, Close hidden") << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape, Close up") << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter, Close hidden") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter, Close up and focused") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter, Close up and focused") << int(Qt::Key_Enter) << true;
    }
    void enterAndEscapeDoNotClose()
    {
        QFETCH(int, key);
        QFETCH(bool, closeUp);
        FakeServices fakes;
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        window.show();
        window.activateWindow();
        // The focus widget used below exists only in an active window, so activation has to be
        // complete before keys are sent.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (closeUp) {
            tick(window.Timer1);
            window.BitBtn1->setFocus();
        }
        // Created after the tick and the focus change, so it counts only clicks caused by the key.
        QSignalSpy clicked(window.BitBtn1, &QPushButton::clicked);
        // While Close is hidden there may be no focus widget, as the two flat buttons take no
        // focus; the key then goes to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key(key));
        QVERIFY(window.isVisible());
        QCOMPARE(clicked.count(), 0);
        tick(window.Timer1);
        window.close();
    }

    void creditsRestartFromBelowAtEachShowAndStopAtClose()
    {
        FakeServices fakes;
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        ScrollingCredits *credits = window.ScrollingCredits1;
        QTimer *timer = creditsTimer(window);
        QVERIFY(timer);
        // The text starts one line below the bottom edge and rises one pixel a tick. With a line
        // height of 15 it starts at 117 + 15 = 132 and is at 102 after 30 ticks. Closing leaves it
        // at 102, and the next show puts it back to 132.
        const int start = credits->height() + credits->lineHeight();
        for (int opening = 1; opening <= 2; ++opening) {
            window.show();
            QVERIFY(credits->animate());
            QCOMPARE(credits->blockTop(), start);
            tick(timer, 30);
            QCOMPARE(credits->blockTop(), start - 30);
            tick(window.Timer1);
            QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
            QVERIFY(!credits->animate());
            QCOMPARE(credits->blockTop(), start - 30);
        }
    }

    void creditsWrapAfterTheLastLineHasLeftTheTop()
    {
        ScrollingCredits credits;
        credits.resize(242, 117);
        credits.setCredits(TDonationEN::creditLines(kAddresses));
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(12);
        credits.setCreditsFont(font, Qt::white);
        QSignalSpy restarted(&credits, &ScrollingCredits::restarted);
        credits.setAnimate(true);
        // Switching the animation on already counts as a restart, so the wrap further down is the
        // second signal, not the first.
        QCOMPARE(restarted.count(), 1);
        const int start = credits.blockTop();
        // All twenty lines count, the empty ones too. With a line height of 15 the block is 300
        // high and starts at 132: after 432 ticks its top is at -300 and its bottom at 0, and tick
        // 433 wraps it.
        const int block = 20 * credits.lineHeight();
        QVERIFY(credits.lineHeight() > 0);
        QTimer *timer = credits.findChild<QTimer *>(QStringLiteral("scrollTimer"));
        // Up to the tick that leaves the last line's bottom at the top edge.
        tick(timer, start + block);
        QCOMPARE(credits.blockTop(), -block);
        QCOMPARE(restarted.count(), 1);
        tick(timer);
        QCOMPARE(restarted.count(), 2);
        QCOMPARE(credits.blockTop(), start);
        credits.setAnimate(false);
        QVERIFY(!timer->isActive());
    }

    void creditsCentreLinesCountingTheirBlanks()
    {
        ScrollingCredits credits;
        credits.resize(242, 117);
        credits.setCredits({QStringLiteral("made in Europe (France)"), QStringLiteral("made in Europe (France) "),
                            QString(), QStringLiteral("x")});
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(12);
        credits.setCreditsFont(font, Qt::white);
        credits.setAnimate(true);
        const QList<QPoint> at = credits.linePositions();
        // Four lines but three positions: the empty line gets none, though it still takes up its
        // height, which is why the last line is two line heights below the second.
        QCOMPARE(at.size(), 3);
        const QFontMetrics metrics(font, &credits);
        // Centring halves with whole numbers, so a blank one pixel wide could leave x unchanged.
        // From two pixels on, the shift is at least one.
        QVERIFY(metrics.horizontalAdvance(QLatin1Char(' ')) > 1);
        // The trailing blank moves the visible text left.
        QVERIFY(at[1].x() < at[0].x());
        QCOMPARE(at[1].x(), (242 - metrics.horizontalAdvance(QStringLiteral("made in Europe (France) "))) / 2);
        QCOMPARE(at[1].y() - at[0].y(), credits.lineHeight());
        QCOMPARE(at[2].y() - at[1].y(), 2 * credits.lineHeight());
    }

    void webPageButtonsTryTheBrowsersInTurn_data()
    {
        QTest::addColumn<bool>("donation");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("addressOpens");
        // The calls column counts the attempts up to and including the one that succeeds, with 4
        // for handing the address to the desktop. When netscape starts it is 2: opera was tried
        // and failed, and iexplore is not tried although installed.
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("failureShown");
        QTest::newRow("donation: opera starts") << true << QStringList{QStringLiteral("opera")} << true << 1 << false;
        QTest::newRow("donation: netscape starts")
            << true << QStringList{QStringLiteral("netscape"), QStringLiteral("iexplore")} << true << 2 << false;
        QTest::newRow("product: iexplore starts") << false << QStringList{QStringLiteral("iexplore")} << true << 3 << false;
        QTest::newRow("product: desktop opens it") << false << QStringList{} << true << 4 << false;
        QTest::newRow("donation: all four fail") << true << QStringList{} << false << 4 << true;
        QTest::newRow("product: all four fail") << false << QStringList{} << false << 4 << true;
    }
    void webPageButtonsTryTheBrowsersInTurn()
    {
        QFETCH(bool, donation);
        QFETCH(QStringList, installed);
        QFETCH(bool, addressOpens);
        QFETCH(int, calls);
        QFETCH(bool, failureShown);
        FakeServices fakes;
        fakes.shell.installedPrograms = QSet<QString>(installed.begin(), installed.end());
        fakes.shell.addressOpens = addressOpens;
        // One Yes for the one question expected; allAnswered() further down checks that it was
        // used up.
        fakes.messages.answers.enqueue(MessageAnswer::Yes);
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        window.show();
        QTest::mouseClick(donation ? window.BtNet : window.ouaibe, Qt::LeftButton);

        const QString address = donation ? kAddresses.donationPage : kAddresses.productPage;
        const QStringList chain{QStringLiteral("opera ") + address, QStringLiteral("netscape ") + address,
                                QStringLiteral("iexplore ") + address, QStringLiteral("open ") + address};
        // Failed starts are recorded too, so the list must equal the first entries of the chain,
        // in order and with nothing after the success.
        QCOMPARE(fakes.shell.calls, chain.mid(0, calls));
        QList<ShownMessage> expected{
            {MessageKind::Question, donation ? kDonationQuestion : kProductQuestion, MessageButtons::YesNo}};
        if (failureShown)
            expected.append({MessageKind::Plain, QStringLiteral("Error - cannot run web browser."), MessageButtons::Ok});
        QCOMPARE(fakes.messages.shown, expected);
        QVERIFY2(fakes.allAnswered(), qPrintable(fakes.unanswered()));
        QVERIFY(window.isVisible());
        tick(window.Timer1);
        window.close();
    }

    void declinedQuestionStartsNothing()
    {
        FakeServices fakes;
        fakes.shell.installedPrograms = {QStringLiteral("opera")};
        // One No for each button. Opera is installed, so it is the answer and not a missing
        // browser that keeps the list of calls empty.
        fakes.messages.answers << MessageAnswer::No << MessageAnswer::No;
        TDonationEN window(fakes.messages, fakes.shell, kAddresses);
        window.show();
        QTest::mouseClick(window.BtNet, Qt::LeftButton);
        QTest::mouseClick(window.ouaibe, Qt::LeftButton);
        QVERIFY(fakes.shell.calls.isEmpty());
        QCOMPARE(fakes.messages.shown.size(), 2);
        QVERIFY2(fakes.allAnswered(), qPrintable(fakes.unanswered()));
        QVERIFY(window.isVisible());
        tick(window.Timer1);
        window.close();
    }

    // Made hidden with the main window; F2 shows it modally and returns
    // when Close is clicked.
    void f2ShowsTheWindowModally()
    {
        WindowFixture fixture;
        TDonationEN &donation = fixture.app->donation();
        QVERIFY(donation.isHidden());
        QVERIFY(donation.Timer1->isActive());
        QVERIFY(fixture.show());
        QVERIFY(fixture.w().Donationdesoutien1->isEnabled());

        bool sawIt = false;
        // Queued before F2 is pressed, because the key click does not return until the modal
        // window closes. The lambda runs inside the window's own event loop, notes what it sees in
        // sawIt and then ends that loop.
        QTimer::singleShot(0, this, [&] {
            // Shown over the main window, which a desktop that places
            // windows itself centres it on.
            sawIt = QApplication::activeModalWidget() == &donation && donation.isVisible()
                    && donation.BitBtn1->isHidden() && donation.ScrollingCredits1->animate()
                    && donation.windowHandle()->transientParent() == fixture.w().windowHandle();
            // Close is still hidden at this point; without this tick it could not be clicked, and
            // the modal loop would go on.
            tick(donation.Timer1);
            QTest::mouseClick(donation.BitBtn1, Qt::LeftButton);
        });
        QTest::keyClick(&fixture.texte(), Qt::Key_F2);
        QVERIFY(sawIt);
        QVERIFY(!donation.isVisible());
        QVERIFY(!donation.ScrollingCredits1->animate());
        QVERIFY(fixture.w().isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestDonation)
#include "tst_donation.moc"
