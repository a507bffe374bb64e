// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class MessageService;
class QPushButton;
class QTimer;
class QToolButton;
class ScrollingCredits;
class Shell;

// The donation window: scrolling credits, two buttons that open web pages,
// and a Close button that comes up only at a tick of a 10-second cycle
// counted from the window's creation. Made hidden at start-up and shown
// modally from the main window's "[ Donation ]" command; never made again.
class TDonationEN : public QDialog
{
    Q_OBJECT
public:
    struct Addresses {
        QString donationPage; // the payment service's order page
        QString productPage;  // the program's own web page
        QString authorEmail;
        // The addresses the program was built with.
        static Addresses configured();
    };

    TDonationEN(MessageService &messages, Shell &shell, const Addresses &addresses = Addresses::configured(),
                QWidget *parent = nullptr);
    ~TDonationEN() override;

    // The credits, line by line.
    static QStringList creditLines(const Addresses &addresses);
    // The payment service's name, 72 x 13 pixels in 16 colours.
    static QImage paydropPicture();

    // -- Handlers ------------------------------------------------------------
    // Each show: the credits start again from below; Close is hidden.
    void FormShow();
    // Each close: the credits stop.
    void FormClose();
    // Each tick of the 10-second cycle: Close comes up.
    void Timer1Timer();
    void BtNetClick();
    void ouaibeClick();

    // -- Controls ------------------------------------------------------------
    ScrollingCredits *ScrollingCredits1 = nullptr;
    QToolButton *BtNet = nullptr;
    QToolButton *ouaibe = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openWebPage(const QString &question, const QString &address);
    void loadPictures();
    void centreOnScreen();

    MessageService &messages_;
    Shell &shell_;
    const Addresses addresses_;
    bool picturesLoaded_ = false;
};
