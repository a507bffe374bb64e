// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/KeyGrid.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class CharacterInput;
class KeyboardPages;
class QKeyEvent;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;
class TextArea;
class UpDown;

// What keyboard-first picking touches: the window (for its F6 shortcut and
// its Tab order), the pages and their keys, the text area and the lists.
struct NavigationView {
    QWidget &window;
    QTabWidget &tables;
    const QList<QPushButton *> &characterKeys;
    TextArea &texte;
    QListWidget &ListBox1;
    QListWidget &ListBox2;
    QScrollArea &ScrollBox1;
    const UpDown &UpDown1;
};

// Picking characters without a mouse. A key of the keyboard pages takes the
// focus only from the keyboard, so a click on a key still leaves the focus
// in the text area: F6 goes from anywhere in the window to the keys of the
// page shown, the arrow keys move between keys as they lie on the page,
// Enter or Space inserts the focused key's character exactly as a click does
// and leaves the focus on the key, Ctrl+Page Up/Down shows the previous or
// next page, Page Up/Down steps the big keys, and Escape goes back to the
// text area. Ctrl+Tab leaves the text area, whose Tab types a tab; Enter
// in a character list inserts its character as a double-click does.
class KeyboardNavigation : public QObject
{
public:
    KeyboardNavigation(const NavigationView &view, CharacterInput &input, KeyboardPages &pages);

    // Gives the focus to the key of the page shown that had it last, or to
    // its first key.
    void enterPage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressOnKey(QPushButton *key, QKeyEvent *event);
    bool keyPressInTextArea(QKeyEvent *event);
    bool keyPressInList(QObject *list, QKeyEvent *event);
    void moveFrom(QPushButton *key, int direction);
    // The next (or previous) control that Tab would reach from `from`.
    void focusNeighbour(QWidget *from, bool forward);
    void focusKey(QPushButton *key);
    int pageOf(const QPushButton *key) const;
    void switchPage(int step);

    NavigationView v;
    CharacterInput &input;
    KeyboardPages &pages;
    // The character keys of each page, in the window's order.
    QList<QList<QPushButton *>> keysByPage_;
    QHash<const QPushButton *, int> pageByKey_;
    QList<QPointer<QPushButton>> lastFocused_;
    // Each page remembers its last arrow move, so the opposite arrow goes
    // straight back.
    QList<keygrid::Walk> walks_;
};
