// SPDX-License-Identifier: GPL-3.0-or-later
// The window's accessibility table, apart from how the window is built.
#include "TForm1en.h"

#include "window/TextArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

// Names and descriptions that assistive tools read for controls whose
// caption says too little or nothing ("<DEL>", a swatch, a bare check box),
// and the Tab order: as the controls lie in the window, left to right, top
// to bottom. The character keys are named after their characters when a
// tool asks (KeyButton).
void TForm1en::describeControls()
{
    // The keys have no rows in the table below, so their spoken names depend on this call alone.
    KeyButton::installAccessibility();

    // One row of the table. The texts stay plain C strings because QT_TRANSLATE_NOOP only marks a
    // literal for the translation tools and returns it unchanged; the loop below does the
    // translating. Both places must use the same "Accessibility" context, or the lookup misses and
    // the English source text is shown.
    struct Description {
        // May be null, as when findChild() meets no child of that object name; the loop then skips
        // the row.
        QWidget *control;
        const char *name;
        // Null where the name says enough; the control's description is then left untouched.
        const char *description;
    };
    // Filled from the members' values at each call, so the controls must have been created by
    // then. Alignement and UpDown1 are dereferenced while the table is being built, before the
    // loop's null check can act, so these two must exist in any case.
    const Description descriptions[] = {
        {texte, QT_TRANSLATE_NOOP("Accessibility", "Text"),
         QT_TRANSLATE_NOOP("Accessibility", "The text being written; the keys insert their characters at the caret")},
        {Couleurfond, QT_TRANSLATE_NOOP("Accessibility", "Background colour"),
         QT_TRANSLATE_NOOP("Accessibility", "Chooses the text area's background colour")},
        {Couleurtexte, QT_TRANSLATE_NOOP("Accessibility", "Text colour"),
         QT_TRANSLATE_NOOP("Accessibility", "Chooses the colour of the text")},
        {Ascenceurs, QT_TRANSLATE_NOOP("Accessibility", "Scroll bars"),
         QT_TRANSLATE_NOOP("Accessibility", "Which scroll bars the text area shows")},
        {Alignement, QT_TRANSLATE_NOOP("Accessibility", "Writing direction"), nullptr},
        {Alignement->button(0), QT_TRANSLATE_NOOP("Accessibility", "Left to right"), nullptr},
        {Alignement->button(1), QT_TRANSLATE_NOOP("Accessibility", "Right to left"),
         QT_TRANSLATE_NOOP("Accessibility", "The caret stays in front of each new character")},
        {CheckBox1, QT_TRANSLATE_NOOP("Accessibility", "Show each font name in its own font"), nullptr},
        {polices, QT_TRANSLATE_NOOP("Accessibility", "Font"),
         QT_TRANSLATE_NOOP("Accessibility", "The font of the text and of the keys")},
        {Taillst, QT_TRANSLATE_NOOP("Accessibility", "Font size"),
         QT_TRANSLATE_NOOP("Accessibility", "The size of the text, in points")},
        {sup, QT_TRANSLATE_NOOP("Accessibility", "Delete the selection"), nullptr},
        {btespace, QT_TRANSLATE_NOOP("Accessibility", "Insert a space"), nullptr},
        {entree, QT_TRANSLATE_NOOP("Accessibility", "Add an empty line at the end"), nullptr},
        {Initialiser, QT_TRANSLATE_NOOP("Accessibility", "Initialize"),
         QT_TRANSLATE_NOOP("Accessibility", "Starts a new, empty text")},
        {supprimer, QT_TRANSLATE_NOOP("Accessibility", "Undo"),
         QT_TRANSLATE_NOOP("Accessibility", "Gives back the text as it was before the last character was inserted")},
        {copie, QT_TRANSLATE_NOOP("Accessibility", "Copy all"),
         QT_TRANSLATE_NOOP("Accessibility", "Copies the whole text to the clipboard")},
        {Quitte, QT_TRANSLATE_NOOP("Accessibility", "Quit"), nullptr},
        {ListBox1, QT_TRANSLATE_NOOP("Accessibility", "Character list"),
         QT_TRANSLATE_NOOP("Accessibility", "Enter or a double-click inserts the selected character; "
                                            "drag one onto a key to put it there")},
        {tables, QT_TRANSLATE_NOOP("Accessibility", "Keyboard pages"),
         QT_TRANSLATE_NOOP("Accessibility", "F6 goes to the keys of the page shown")},
        {maju, QT_TRANSLATE_NOOP("Accessibility", "Upper-case letters"), nullptr},
        {Mini, QT_TRANSLATE_NOOP("Accessibility", "Lower-case letters"), nullptr},
        {ChargeClavier, QT_TRANSLATE_NOOP("Accessibility", "Load keyboard layout"), nullptr},
        {SauveClavier, QT_TRANSLATE_NOOP("Accessibility", "Save keyboard layout"), nullptr},
        {ScrollBox1, QT_TRANSLATE_NOOP("Accessibility", "All characters"), nullptr},
        {ListBox2, QT_TRANSLATE_NOOP("Accessibility", "Big-size character list"),
         QT_TRANSLATE_NOOP("Accessibility", "Selecting a character shows it and the nine after it on the big keys; "
                                            "Enter or a double-click inserts it")},
        {UpDown1, QT_TRANSLATE_NOOP("Accessibility", "Move the big keys by five characters"), nullptr},
        {UpDown1->findChild<QWidget *>(QStringLiteral("up")), QT_TRANSLATE_NOOP("Accessibility", "Five characters back"),
         nullptr},
        {UpDown1->findChild<QWidget *>(QStringLiteral("down")), QT_TRANSLATE_NOOP("Accessibility", "Five characters on"),
         nullptr},
        {Memo2, QT_TRANSLATE_NOOP("Accessibility", "How to use the big-size list"), nullptr},
    };
    for (const Description &entry : descriptions) {
        // A missing arrow of UpDown1 loses only its own row; the rows after it are still applied.
        if (!entry.control)
            continue;
        // The control stores the finished translation, not its key: the translator has to be
        // installed before this runs, and a later change of language reaches these names only if
        // the method runs again.
        entry.control->setAccessibleName(QCoreApplication::translate("Accessibility", entry.name));
        if (entry.description)
            entry.control->setAccessibleDescription(
                QCoreApplication::translate("Accessibility", entry.description));
    }

    // Each caption labels its control for assistive tools.
    LBCoulFond->setBuddy(Couleurfond);
    // Besides naming the control, a buddy receives the keyboard focus when the label's caption
    // carries a mnemonic (an ampersand before a letter) and that shortcut is pressed.
    LBCoulCarac->setBuddy(Couleurtexte);
    LBAscenseurs->setBuddy(Ascenceurs);
    LBPolice->setBuddy(polices);
    LBListe->setBuddy(ListBox1);

    // The position in this list is the Tab position, so a new control goes where it lies in the
    // window. Controls left out, such as maju, Mini and ListBox2, are given no place here. Those
    // listed must already share one window, since setTabOrder() refuses a pair from different
    // windows.
    const QList<QWidget *> tabOrder = {
        Couleurfond, Couleurtexte, Ascenceurs, texte,
        Alignement->button(0), Alignement->button(1), CheckBox1, polices, Taillst, Initialiser, copie, Quitte,
        sup, btespace, entree, supprimer,
        ListBox1, tables,
    };
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back. Starting at 1 gives every entry a predecessor: the 18 entries make 17 calls,
    // from Couleurfond and Couleurtexte to ListBox1 and tables.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}
