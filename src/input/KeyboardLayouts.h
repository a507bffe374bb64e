#pragma once

#include <QCoreApplication>
#include <QString>

class QMimeData;
class QPushButton;
class TForm1en;
class TextAreaCommands;
struct DocumentState;
struct KeyboardState;

// Keyboard layouts: characters dragged from the side list onto the 81
// layout keys, and the layout files that "Load..." and "Save..." of the
// Keyboard page read and write.
class KeyboardLayouts
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardLayouts)

public:
    // The open and save dialogs are the document state's: the two kinds of
    // file share them.
    KeyboardLayouts(TForm1en &window, KeyboardState &keyboardState, DocumentState &documentState,
                    TextAreaCommands &textArea);

    // The type a dragged character travels under. Nothing but the layout
    // keys takes it: neither another program nor the text area.
    static const QString kMimeType;
    // What both layout dialogs offer, in the window's language.
    static QString filter();

    // A drag leaves the side list: it carries the item pressed.
    void ListBox1StartDrag();
    // What that drag carries; keeps the character in draggedCharacter.
    QMimeData *characterDragData();
    // Whether a layout key takes what is dragged over it.
    bool tchADragOver(const QMimeData *data) const;
    // A character dropped on a layout key becomes its caption.
    void tchADragDrop(QPushButton *key, const QMimeData *data);

    // Reads a layout file and applies its font, size and captions. False
    // when the file could not be read (the user has been told).
    bool LoadKeyboardFile(const QString &path);
    // "Load...": a layout chosen in the open dialog.
    void ChargeClavierClick();
    // "Save...": the layout written under a name chosen in the save dialog.
    // True when it was written.
    bool SauveClavierClick();

    // The folder both dialogs start in.
    QString layoutFolder() const;

private:
    TForm1en &w;
    KeyboardState &keyboard;
    DocumentState &document;
    TextAreaCommands &textArea;
};
