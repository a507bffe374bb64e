// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LayoutFile.h"
#include "core/Result.h"

#include <QHash>
#include <QList>
#include <QCoreApplication>
#include <QString>

class CharacterList;
class DocumentState;
class FileDialogService;
class FontList;
class KeyboardState;
class MessageService;
class QMimeData;
class QPushButton;
class SpinEdit;
class TextAppearance;
struct AppEnvironment;

// What the keyboard layouts touch: the side list that characters are
// dragged from, the font and size a layout file records, the keys whose
// captions it holds, and the dialogs and messages of "Load..." and
// "Save...".
struct LayoutsView {
    CharacterList &ListBox1;
    const FontList &polices;
    const SpinEdit &Taillst;
    const QList<QPushButton *> &layoutKeys;
    // A layout file may name any push button of the window.
    const QHash<QString, QPushButton *> &buttonsByName;
    MessageService &messages;
    FileDialogService &files;
    const AppEnvironment &environment;
};

// Keyboard layouts: characters dragged from the side list onto the 81
// layout keys, and the layout files that "Load..." and "Save..." of the
// Keyboard page read and write.
class KeyboardLayouts
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardLayouts)

public:
    // The open and save dialogs are the document state's: the two kinds of
    // file share them. The keyboard state is this class's alone to write.
    KeyboardLayouts(const LayoutsView &view, KeyboardState &keyboardState, DocumentState &documentState,
                    TextAppearance &appearance);

    // The type a dragged character travels under. Nothing but the layout
    // keys takes it: neither another program nor the text area.
    static const QString kMimeType;
    // What both layout dialogs offer, in the window's language.
    static QString filter();

    // A drag leaves the side list: it carries the item pressed.
    void ListBox1StartDrag();
    // What that drag carries; keeps the character in draggedCharacter.
    QMimeData *characterDragData();
    // The character a drag from the side list carries, while it travels;
    // empty when none does.
    const QString &draggedCharacter() const { return draggedCharacter_; }
    // Whether a layout key takes what is dragged over it.
    bool tchADragOver(const QMimeData *data) const;
    // A character dropped on a layout key becomes its caption.
    void tchADragDrop(QPushButton *key, const QMimeData *data);

    // Reads a layout file and applies its font, size and captions; tells
    // the user why when it cannot. True when it was applied.
    bool LoadKeyboardFile(const QString &path);
    // The same without a word to the user: why the file could not be
    // applied comes back with the message to show. Either way the keyboard
    // counts as unchanged; a file that was not applied is no longer the
    // current layout.
    Result<void> applyKeyboardFile(const QString &path);
    // "Load...": a layout chosen in the open dialog.
    void ChargeClavierClick();
    // "Save...": the layout written under a name chosen in the save dialog.
    // True when it was written.
    bool SauveClavierClick();

    // The folder both dialogs start in.
    QString layoutFolder() const;

    // Every layout key's caption, by the key's name: what the recovery
    // journal keeps of a changed layout.
    QList<layoutfile::KeyCaption> keyCaptions() const;
    // Puts captions kept by the journal back on the keys they name, as the
    // layout at `path` changed and not saved.
    void restoreKeyCaptions(const QList<layoutfile::KeyCaption> &captions, const QString &path);
    // A changed layout is offered for saving, as closing the window offers
    // it: true when the layout may be replaced (saved, or the user said No),
    // false when a save the user asked for did not happen.
    bool offerToSaveChanges();
    // A ready layout chosen by its language, loaded as "Load..." loads a
    // file, after the changed layout was offered for saving. True when it
    // was loaded.
    bool loadReadyLayout(const QString &path);
    // A layout made for the moment (the letters of several languages on one
    // keyboard): written as a file of its own, `baseName` plus the
    // extension, in the folder of the layout dialogs (a new name when a
    // different file has that one), then loaded as a ready layout is.
    bool loadMadeLayout(const QString &baseName, const layoutfile::Layout &layout);

private:
    LayoutsView v;
    KeyboardState &keyboard;
    DocumentState &document;
    TextAppearance &appearance;
    QString draggedCharacter_;
};
