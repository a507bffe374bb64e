#pragma once

#include "core/FileAccess.h"
#include "platform/FileDialogs.h"

#include <QString>

// The state the commands share, grouped by the part of the program that
// owns it. The window holds one of each; GlyphicApp hands each behaviour
// class the ones it uses, so a constructor shows what its class may touch.

// Documents: written by the document files commands ("Initialize" empties
// the path); read by the rules that enable "Save" and "Save as...".
struct DocumentState {
    QString currentDocumentPath; // empty when no document is open
    // The document's file as it was when loaded or last saved: a file that
    // another program changed, replaced or deleted since is not written
    // over without a question.
    fileaccess::FileStamp documentStamp;
    // Where the loaded file's text ended at a NUL byte, -1 when it did not:
    // the file then holds more than the text, and writing the text over it
    // would lose the rest.
    qint64 documentNulOffset = -1;
    // The file dialogs' names carry over between commands, and between
    // documents and keyboard layouts.
    FileDialogState OpenDialog1;
    FileDialogState SaveDialog1;
    bool commandLineConsumed = false;
};

// Keyboard layouts.
struct KeyboardState {
    QString currentKeyboardPath; // empty when none
    bool keyboardModified = false;
    QString draggedCharacter;
};

// Set at start-up (partly from the settings file) and read by the caption,
// the help command and the minimum size.
struct StartupState {
    QString startupFontName = QStringLiteral("Arial");
    int startupFontSize = 12;
    int minimumWidth = 0; // 0: no minimum
    int minimumHeight = 0;
    QString baseTitle;
    QString helpFile = QStringLiteral("GLYPHIC.HLP");
};
