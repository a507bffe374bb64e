// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SettingsRules.h"

#include <QCoreApplication>

class ColourSwatch;
class DocumentFiles;
class DocumentState;
class FontList;
class KeyboardLayouts;
class KeyboardState;
class MessageService;
class QCloseEvent;
class QComboBox;
class QTabWidget;
class QWidget;
class SettingsFile;
class SpinEdit;
class TextArea;
struct AppEnvironment;
struct StartupState;

// What the settings and the ways of closing touch: the window itself (its
// place, size and closing), the text, and the controls whose values the
// settings file keeps.
struct SettingsView {
    QWidget &window;
    TextArea &texte;
    const FontList &polices;
    const SpinEdit &Taillst;
    ColourSwatch &Couleurfond;
    ColourSwatch &Couleurtexte;
    QComboBox &Ascenceurs;
    QTabWidget &tables;
    MessageService &messages;
    const AppEnvironment &environment;
};

// The settings the main window keeps in glyphic.ini, read once at start-up
// and written at every close of the main window, and the ways of closing
// it: the Quit command, the window frame's close, the end of the desktop
// session. The close alone asks about a changed keyboard layout and a
// changed text before the window goes; Quit only asks the window to close.
class SettingsAndQuit
{
    Q_DECLARE_TR_FUNCTIONS(SettingsAndQuit)

public:
    // Reads the keyboard state for the Quit questions and sets the stored
    // layout path into it at start-up. `file` is the program's one holder
    // of the settings file.
    SettingsAndQuit(const SettingsView &view, SettingsFile &file, StartupState &startup, KeyboardState &keyboard,
                    const DocumentState &document, DocumentFiles &documents, KeyboardLayouts &layouts);

    // First step of the start-up: reads the settings file and applies the
    // colours, the scroll-bar entry and the page at once; keeps the font
    // name, the size and the keyboard layout path in the window's start-up
    // state, and the window's position and size for applyStoredGeometry().
    // A file that exists but cannot be read gives the defaults, and a notice.
    void ReadSettings();
    // The stored position and size when they all pass the tests, else the
    // designed size in the centre of the screen.
    void applyStoredGeometry();

    // Writes the eleven values, unless the file could not be read at
    // start-up: it then stays as it is. False (the close must not go on) only when
    // the size field holds no whole number, which the user can mend; a file
    // that cannot be written is reported and the close goes on, since a
    // program that cannot be closed is worse than one that forgets its
    // window size.
    bool WriteSettings();

    // "QUIT", "[ Quit ]", F4: asks the window to close; its close handler
    // asks the questions.
    void QuitterClick();
    // Every close of the window (Quit, the frame's close button, the
    // desktop's close command): asks about the layout and the text, then
    // writes the settings; Cancel, or a size field holding no number, keeps
    // the window open. A close asked for while the questions are open waits
    // for their answers.
    void FormClose(QCloseEvent *event);
    // The desktop session is ending. When the session lets the program ask,
    // the Quit questions come; false (the session's end is cancelled) on
    // Cancel. The settings are written either way unless cancelled.
    bool sessionEnding(bool mayAsk);

private:
    // The questions of Quit, without closing: false on Cancel.
    bool askAboutUnsavedWork();
    settingsrules::StoredSettings currentSettings() const;
    void reportUnwritable(const QString &reason);

    SettingsView v;
    SettingsFile &file;
    StartupState &startup;
    KeyboardState &keyboard;
    const DocumentState &document;
    DocumentFiles &documents;
    KeyboardLayouts &layouts;
    settingsrules::StoredSettings stored_; // as read, until the geometry applies
    bool asking_ = false;                  // the questions are open
    bool sessionAnswered_ = false;         // the session's end asked them
    int sessionRevision_ = 0;              // the text's revision when it did
};
