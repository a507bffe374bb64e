#pragma once

#include "core/TextEncoding.h"
#include "platform/FileDialogs.h"

#include <QString>

// The state the commands share, grouped by the part of the program that
// owns it. The window holds one of each; GlyphicApp hands each behaviour
// class the ones it uses, so a constructor shows what its class may touch.

// Documents: written by the document files commands ("Initialize" empties
// the path); read by the rules that enable "Save" and "Save as...".
struct DocumentState {
    QString currentDocumentPath; // empty when no document is open
    // The file dialogs' names carry over between commands, and between
    // documents and keyboard layouts.
    FileDialogState OpenDialog1;
    FileDialogState SaveDialog1;
    bool commandLineConsumed = false;
    // The encoding the document came in, or was last saved in; Windows-1252
    // for a new text.
    textencoding::FileEncoding encoding;
};

// Keyboard layouts.
struct KeyboardState {
    QString currentKeyboardPath; // empty when none
    bool keyboardModified = false;
    QString draggedCharacter;
    // The encoding the layout was last read or written in.
    textencoding::FileEncoding encoding;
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
