// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class DocumentFiles;
class KeyboardLayouts;
class KeyboardPages;
class KeyboardState;
class QListWidget;
class QTabWidget;
class QWidget;
class SettingsAndQuit;
class SettingsFile;
class StartupMessages;
class StateStore;
class TextAppearance;
class TextArea;
struct AppEnvironment;
struct StartupState;

// What the start-up touches itself: the window (its size and focus), the
// text area, the two character lists it fills and the notebook it repaints.
struct StartupView {
    QWidget &window;
    TextArea &texte;
    QListWidget &ListBox1;
    QListWidget &ListBox2;
    QTabWidget &tables;
    const AppEnvironment &environment;
    // Captions the window with the base title and the document's suffix.
    std::function<void()> showCaption;
};

// The start-up sequence, run once, when the main window is first shown:
// the settings, the character lists, the keyboard layout or the stored
// font, the key captions, the window's place, the big keys, the scroll
// bars, and last the document named on the command line.
class Startup
{
public:
    // `title` becomes the base of every caption. The notices of the steps
    // that run before the window is on screen wait in `messages`.
    Startup(const StartupView &view, QString title, StartupState &startup, const KeyboardState &keyboard,
            StartupMessages &messages, const SettingsFile &settingsFile, SettingsAndQuit &settings, StateStore &state,
            TextAppearance &appearance,
            KeyboardLayouts &layouts, KeyboardPages &pages, DocumentFiles &documents);

    // The start-up sequence up to the document, before the window is first
    // mapped, so that it appears with its settings applied. Its notices are
    // held until windowOnScreen().
    void FormShow();
    // The window has drawn its first frame: the held notices, then the
    // document named on the command line, whose loading may ask the user
    // something, come over it rather than alone on an empty screen.
    void windowOnScreen();
    // The whole sequence has run.
    bool finished() const { return finished_; }

private:
    void fillCharacterLists();

    StartupView v;
    QString title;
    StartupState &startup;
    const KeyboardState &keyboard;
    StartupMessages &messages;
    const SettingsFile &settingsFile;
    SettingsAndQuit &settings;
    StateStore &state;
    TextAppearance &appearance;
    KeyboardLayouts &layouts;
    KeyboardPages &pages;
    DocumentFiles &documents;
    bool shown_ = false;
    bool finished_ = false;
};
