#pragma once

#include <QtGlobal>

class QListWidget;
class QPushButton;
class QString;
class TForm1en;
class TextAreaCommands;

// Turns key clicks, list double-clicks and the tool-row keys into edits of
// the text, and keeps the caret in front of new characters while the
// writing direction is right to left.
class CharacterInput
{
public:
    CharacterInput(TForm1en &window, TextAreaCommands &textArea);

    // Every character key of the three pages.
    void tchAClick(QPushButton *key) { InsertCharacter(key); }
    // Where the keyboard focus goes after a key inserts its character: to
    // the text (a click), or it stays on the key (Enter or Space pressed on
    // a key picked with the arrows, so the next one is picked from there
    // and a screen reader announces nothing but the new character).
    enum class FocusAfter { Text, Key };
    void InsertCharacter(QPushButton *key, FocusAfter focus = FocusAfter::Text);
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
    void insertFromList(QListWidget *list);

    TForm1en &w;
    TextAreaCommands &textArea;
};
