// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class DocumentState;
class QListWidget;
class QPushButton;
class QString;
class RadioGroup;
class RecentCharacters;
class TextArea;
class UndoCopy;

// What insertion touches: the text, its undo copy, the direction it reads
// and the two character lists it inserts from.
struct InsertionView {
    TextArea &texte;
    UndoCopy &recup;
    const RadioGroup &Alignement;
    const QListWidget &ListBox1;
    const QListWidget &ListBox2;
};

// Turns key clicks, list double-clicks and the tool-row keys into edits of
// the text, and keeps the caret in front of new characters while the
// writing direction is right to left. Each edit is reported once to the
// document state, also one that leaves the text as it was.
class CharacterInput
{
public:
    CharacterInput(const InsertionView &view, DocumentState &document, RecentCharacters &recent);

    // Every character key of the three pages.
    // Where the keyboard focus goes after a key inserts its character: to
    // the text (a click), or it stays on the key (Enter or Space pressed on
    // a key picked with the arrows, so the next one is picked from there
    // and a screen reader announces nothing but the new character).
    enum class FocusAfter { Text, Key };
    void tchAClick(QPushButton *key, FocusAfter focus = FocusAfter::Text);
    void InsertCharacter(QPushButton *key, FocusAfter focus = FocusAfter::Text);
    // A key click's insertion of `character` (one character) from beyond
    // the keyboards: the Find window's keys. Recent characters note it.
    void insertCharacter(const QString &character);
    void btespaceClick();
    void entreeClick();
    void supClick();
    void ListBox1DblClick();
    void ListBox2DblClick();
    void texteKeyUp(quint16 virtualKey);

private:
    bool rightToLeft() const;
    void takeUndoCopy();
    void stepCaretBack();
    // Whether the character just before the caret joins a right-to-left
    // run of its paragraph, and so keeps the caret after it.
    bool writtenInOrder() const;
    // The insertion steps of a key click.
    void insertAsKey(const QString &character, FocusAfter focus = FocusAfter::Text);
    void insertFromList(const QListWidget &list);

    InsertionView v;
    DocumentState &document;
    RecentCharacters &recent;
};
