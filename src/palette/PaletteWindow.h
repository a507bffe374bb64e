// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class KeyButton;
class QLabel;
class QPushButton;
class Typist;

// A small window of keys that type into whichever application the user is
// writing in. It stays above the other windows and never takes the
// keyboard focus, so the caret stays where the user left it: clicking a key
// hands its character to the typist, which puts it at that caret. It shows
// the keyboard's 81 layout keys as they stand (captions and font follow
// the main window's keys), an optional row of favourite characters, the
// way characters take to the focused application, and what happened to
// the last one.
class PaletteWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PaletteWindow(Typist &typist, QWidget *parent = nullptr);

    // The keys whose captions and font the palette's keys show, in the
    // keyboard's order (the main window's layout keys). They are read
    // again whenever the palette is shown or the pointer comes over it,
    // and on `refreshKeys`.
    void followKeys(const QList<QPushButton *> &keys);
    void refreshKeys();

    // The row of favourite characters, one per entry, in the order given;
    // an empty list hides the row.
    void setFavourites(const QStringList &characters);

    // Whether a click on the palette gives it the keyboard focus (a Wayland
    // compositor without a layer that keeps the focus away); then the
    // palette says so, since the user must click back before typing on.
    void setClickTakesFocus(bool takes);

    const QList<KeyButton *> &keys() const { return keys_; }
    const QList<KeyButton *> &favouriteKeys() const { return favouriteKeys_; }

    // Which way characters take now, and what became of the last one.
    QLabel *wayLabel() const { return wayLabel_; }
    QLabel *messageLabel() const { return messageLabel_; }

signals:
    // A key was clicked and the typist has done what it could.
    void keyTyped(const QString &character, bool arrived);

protected:
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    void typeKey(const QPushButton *key);
    void showWayInEffect();

    Typist &typist_;
    QList<KeyButton *> keys_;
    QList<QPointer<QPushButton>> sources_;
    QWidget *keyboard_ = nullptr;
    QWidget *favouritesRow_ = nullptr;
    QList<KeyButton *> favouriteKeys_;
    QLabel *wayLabel_ = nullptr;
    QLabel *waysHereLabel_ = nullptr;
    QLabel *messageLabel_ = nullptr;
    bool clickTakesFocus_ = false;
};
