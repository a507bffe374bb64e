// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/CharacterPresentation.h"

#include <QMimeData>
#include <QPushButton>

// A key of the on-screen keyboards: a push button whose caption is the
// character it inserts. It draws its character as a label would, centred,
// but never lets the glyph run into the frame: a glyph that would reach it
// is moved inside, one too large for the key is drawn smaller. Characters
// that have no glyph of their own (control characters, the soft hyphen)
// show a dotted box, so the key is not mistaken for a space; the caption
// itself stays the character.
//
// Hovering shows what the key inserts (characterToolTip), and assistive
// tools read the key by its character's name; both are worked out from the
// caption when asked, so they follow every caption change and cost nothing
// until then. A key takes the focus only from the keyboard, and then shows
// a frame.
class KeyButton : public QPushButton
{
    Q_OBJECT
public:
    KeyButton(const QString &caption, QWidget *parent);

    // What a caption shows: a doubled "&" shows one "&", a single "&" marks
    // the next character and shows nothing itself.
    static QString shownText(const QString &caption) { return shownCaption(caption); }

    // Whether a character dragged over the key would be taken by it: the
    // key then shows a highlight, so the user sees where the drop lands.
    void setDropTarget(bool target);
    bool isDropTarget() const { return dropTarget_; }

    // Lets assistive tools read keys by their characters' names; once per
    // program.
    static void installAccessibility();

signals:
    // Something is dragged over a key that accepts drops: a handler sets
    // `*accept` when the key takes what `data` carries. Nothing answers for
    // the other keys, so they take nothing.
    void dragOver(const QMimeData *data, bool *accept);
    // What `data` carries was dropped on the key, which had accepted it.
    void dropped(const QMimeData *data);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool dropTarget_ = false;
};
