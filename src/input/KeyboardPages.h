// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/Controls.h"

#include <QList>

class QListWidget;
class QPushButton;
class QRadioButton;

// What the keyboard pages touch: every character key, the ten big keys in
// reading order, the big-size list, its stepper and the UPPER/lower switch.
struct PagesView {
    const QList<QPushButton *> &characterKeys;
    QList<QPushButton *> bigKeys; // bG1 .. bG9, bG0
    QListWidget &ListBox2;
    const UpDown &UpDown1;
    const QRadioButton &Mini;
};

// The captions of the three keyboard pages: the UPPER/lower switch of the
// letter keys, the all-characters page, and the big keys that show ten
// consecutive characters of the big-size list, stepped by the stepper.
class KeyboardPages
{
public:
    explicit KeyboardPages(const PagesView &view);

    // Gives each key t032 .. t255 the character of its code.
    void FillAllCharactersPage();

    // Shows the selected character of the big-size list and the nine that
    // follow it on the big keys bG1 .. bG9, bG0.
    void FillBigKeys();
    // The big-size list's selection changed, or an item was clicked.
    void ListBox2Click() { FillBigKeys(); }

    // Moves the big keys by the stepper's increment.
    void UpDown1Click(UpDown::Direction direction);

    // "UPPER" or "lower" became checked: re-cases the 26 letter keys.
    void MiniClick();

    // Selects an item of the big-size list from the program (no handler
    // runs) and scrolls it into view.
    void selectBigSizeItem(int index);

private:
    int firstBigKeyCode() const;

    PagesView v;
};
