// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDonationEN.h"

#include "platform/Messages.h"
#include "platform/Shell.h"
#include "support/DonationAddresses.h"
#include "support/ScrollingCredits.h"
#include "window/AssistiveCall.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <array>
#include <string_view>

namespace {

const QColor kMaroon(128, 0, 0);
constexpr QSize kInnerSize(439, 137);
constexpr int kCycleMilliseconds = 10000;

// The browsers tried in turn, each started by bare name with the address as
// its one argument, before the address goes to the desktop's own choice.
constexpr std::array<const char16_t *, 3> kBrowsers{u"opera", u"netscape", u"iexplore"};

// Sized in pixels, not points, because the buttons that use it have fixed pixel geometry.
QFont arialBold11()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// The payment service's name in red capitals on white: a 5 x 7 letter
// shape per character, drawn two pixels wide for weight, with a maroon
// shadow.
struct PixelLetter {
    char letter;
    // Top to bottom, with '#' for a set pixel. The drawing takes a letter's width from its first
    // row, so the seven rows of one letter must be equally long.
    std::array<std::string_view, 7> rows;
};
constexpr std::array<PixelLetter, 8> kPaydrop{{
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'!', {"#", "#", "#", "#", "#", ".", "#"}},
}};

// The sixteen colours of the classic display palette; the picture uses
// white, red and maroon of them.
constexpr std::array<QRgb, 16> kSixteenColours{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xff808080,
    0xffc0c0c0, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
// Positions in kSixteenColours: an indexed image stores these, not the colours themselves.
constexpr int kWhiteIndex = 15;
constexpr int kRedIndex = 9;
constexpr int kMaroonIndex = 1;

} // namespace

// The values are matched by position, so their order must stay that of the fields in Addresses.
TDonationEN::Addresses TDonationEN::Addresses::configured()
{
    return {QString::fromUtf8(donationaddresses::donationPage), QString::fromUtf8(donationaddresses::productPage),
            QString::fromUtf8(donationaddresses::authorEmail)};
}

QStringList TDonationEN::creditLines(const Addresses &addresses)
{
    // Only the scheme and host of the product page are shown; its path is left out of the credits,
    // while ouaibeClick() opens the full address.
    const QUrl site(addresses.productPage);
    return {
        tr("This software is freeware"),
        tr("made in Europe (France) "),
        tr("by the Glyphic developers"),
        tr("made with C++ and Qt 6"),
        QString(),
        addresses.authorEmail,
        site.scheme() + QStringLiteral("://") + site.host(),
        QString(),
        tr("If you use Glyphic intensively,"),
        tr("You can help his author (that's me !)"),
        tr("by making a donation."),
        QString(),
        tr("It can be done by credit card"),
        tr("on the PAYDROP! secure server "),
        QString(),
        tr("Minimum amount is 10 € !"),
        QString(),
        tr("Merci d'avance  (thanks in advance) !"),
        QString(),
        tr("The Glyphic developers."),
    };
}

// Measures the word, centres it, then draws it twice. Seven letters five pixels wide take 8 each
// with doubling and gap, the '!' takes 4, and dropping the last gap gives 58. The word thus starts
// at x = (72 - 58) / 2 = 7 and y = (13 - 7) / 2 = 3. The shadow reaches x = 65 and y = 10, still
// inside the image; a longer word or a larger offset must be checked against these bounds.
QImage TDonationEN::paydropPicture()
{
    QImage image(72, 13, QImage::Format_Indexed8);
    // The table has to be in place before any pixel is set, since an index beyond it is invalid.
    image.setColorTable(QList<QRgb>(kSixteenColours.begin(), kSixteenColours.end()));
    image.fill(kWhiteIndex);
    int width = 0;
    for (const PixelLetter &letter : kPaydrop)
        width += int(letter.rows[0].size()) + 1 + 2; // two pixels wide, then a gap of two
    width -= 2;
    const int top = (image.height() - 7) / 2;
    // The maroon pass is shifted one pixel right and down and comes first, so that the red pass
    // covers it where they overlap.
    for (const auto &[colour, offset] : {std::pair{kMaroonIndex, 1}, std::pair{kRedIndex, 0}}) {
        int left = (image.width() - width) / 2;
        for (const PixelLetter &letter : kPaydrop) {
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < int(letter.rows[row].size()); ++column) {
                    if (letter.rows[row][column] != '#')
                        continue;
                    image.setPixel(left + column + offset, top + row + offset, uint(colour));
                    image.setPixel(left + column + 1 + offset, top + row + offset, uint(colour));
                }
            }
            // This advance must match the one used to measure the width above, or the word is no
            // longer centred.
            left += int(letter.rows[0].size()) + 1 + 2;
        }
    }
    return image;
}

// Builds the controls, connects them and starts the Close cycle, but leaves the pictures and the
// scrolling to showEvent(). The controls are children of the dialog, which deletes them.
TDonationEN::TDonationEN(MessageService &messages, Shell &shell, const Addresses &addresses, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , messages_(messages)
    , shell_(shell)
    , addresses_(addresses)
{
    setObjectName(QStringLiteral("DonationEN"));
    setWindowTitle(tr("Donation"));
    // The controls sit at absolute positions with no layout, so the size must not change.
    setFixedSize(kInnerSize);
    // Child widgets inherit this palette, which gives the flat buttons their yellow text on
    // maroon.
    QPalette maroon = palette();
    maroon.setColor(QPalette::Window, kMaroon);
    maroon.setColor(QPalette::Button, kMaroon);
    maroon.setColor(QPalette::ButtonText, Qt::yellow);
    setPalette(maroon);
    setAutoFillBackground(true);

    ScrollingCredits1 = new ScrollingCredits(this);
    ScrollingCredits1->setObjectName(QStringLiteral("ScrollingCredits1"));
    ScrollingCredits1->setGeometry(12, 9, 242, 117);
    ScrollingCredits1->setCredits(creditLines(addresses_));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(12);
    ScrollingCredits1->setCreditsFont(verdana, Qt::white);
    ScrollingCredits1->setBackgroundColor(kMaroon);
    ScrollingCredits1->setBorderColor(Qt::white);
    ScrollingCredits1->setInterval(50);
    ScrollingCredits1->setAnimate(false);

    // Flat buttons: no raised edge until the mouse is over them, no focus.
    auto flatButton = [this](const char *name, const QString &caption, const QRect &geometry) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setFont(arialBold11());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(geometry);
        return button;
    };
    BtNet = flatButton("BtNet", tr("Donation by Internet..."), {276, 11, 141, 46});
    BtNet->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The size of paydropPicture(), so the picture is shown unscaled.
    BtNet->setIconSize({72, 13});
    ouaibe = flatButton("ouaibe", tr("Glyphic Web page..."), {276, 59, 141, 27});
    ouaibe->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Both ask a question first: a screen reader's press returns before it.
    connect(BtNet, &QToolButton::clicked, this, [this] { runAfterAssistiveCall(this, [this] { BtNetClick(); }); });
    connect(ouaibe, &QToolButton::clicked, this, [this] { runAfterAssistiveCall(this, [this] { ouaibeClick(); }); });

    // Close in the desktop's own button colours; neither Enter nor Escape
    // presses it.
    BitBtn1 = new QPushButton(tr("&Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Starts from the inherited maroon palette and sets these four roles back to the application's
    // brushes.
    QPalette desktop = BitBtn1->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        desktop.setBrush(role, QApplication::palette().brush(role));
    BitBtn1->setPalette(desktop);
    BitBtn1->setFont(arialBold11());
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // them.
    BitBtn1->setAutoDefault(false);
    BitBtn1->setDefault(false);
    BitBtn1->setGeometry(305, 97, 82, 29);
    // Goes through closeEvent(), which lets the close pass because the button is showing when it
    // is clicked.
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    // The cycle counts from here and is never restarted, shown or not.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kCycleMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TDonationEN::Timer1Timer);
    // Since the cycle runs on regardless of shows, the wait for Close varies: a window shown 7
    // seconds into a cycle gets the button after 3 seconds.
    Timer1->start();
}

TDonationEN::~TDonationEN() = default;

// Called on each show that the program makes; the flag lets only the first do the work.
void TDonationEN::loadPictures()
{
    // Pictures wait for the first show: the window is made at start-up,
    // where every millisecond shows.
    if (picturesLoaded_)
        return;
    picturesLoaded_ = true;
    BtNet->setIcon(QIcon(QPixmap::fromImage(paydropPicture())));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, BitBtn1));
}

// Centres on the whole primary screen, panels included. The screen's own origin is added because
// it need not be 0, 0. On a 1920 x 1080 screen at the origin the window lands at 740, 471. With no
// screen the window stays where it is.
void TDonationEN::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void TDonationEN::FormShow()
{
    ScrollingCredits1->setAnimate(true);
    BitBtn1->hide();
}

// Stops the scroll timer, so a hidden window does no repainting work. Timer1 keeps running.
void TDonationEN::FormClose()
{
    ScrollingCredits1->setAnimate(false);
}

void TDonationEN::Timer1Timer()
{
    // Ticks while the window is hidden do no harm, as FormShow() hides the button again; further
    // ticks during one show change nothing.
    BitBtn1->show();
}

void TDonationEN::BtNetClick()
{
    openWebPage(tr("Do you want to go to the Paydrop! secured web site to donate ?\r"
                   "(You must be connected to the internet...)"),
                addresses_.donationPage);
}

void TDonationEN::ouaibeClick()
{
    openWebPage(tr("Do you want to go to the GLYPHIC web page ? ?\r(You must be connected to the internet...)"),
                addresses_.productPage);
}

// Any answer but Yes ends it without a message. Otherwise the first launch that reports success
// ends the search, and the error appears only when the browsers and the desktop have all failed.
void TDonationEN::openWebPage(const QString &question, const QString &address)
{
    if (messages_.ask(MessageKind::Question, question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    for (const char16_t *browser : kBrowsers) {
        if (shell_.startProgram(QString::fromUtf16(browser), address))
            return;
    }
    if (shell_.openAddress(address))
        return;
    messages_.notify(tr("Error - cannot run web browser."));
}

void TDonationEN::showEvent(QShowEvent *event)
{
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. They must not restart the credits or take away a Close button that is already up.
    if (!event->spontaneous()) {
        loadPictures();
        centreOnScreen();
        FormShow();
    }
    QDialog::showEvent(event);
}

void TDonationEN::hideEvent(QHideEvent *event)
{
    // Being minimised is not a close, so the credits keep running then.
    if (!event->spontaneous())
        FormClose();
    QDialog::hideEvent(event);
}

void TDonationEN::closeEvent(QCloseEvent *event)
{
    // Until Close has come up, nothing closes the window.
    if (BitBtn1->isHidden()) {
        // The test above uses isHidden(), which reports the button's own state; isVisible() would
        // also be false whenever the dialog itself is not shown.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TDonationEN::keyPressEvent(QKeyEvent *event)
{
    // A dialog closes on Escape and presses a button on Enter; this one
    // does neither.
    switch (event->key()) {
    // Passed on, Escape would make QDialog reject the dialog, even while Close is still hidden.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
