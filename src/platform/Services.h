// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class MessageService;
class FileDialogService;
class ColorDialogService;
class HelpViewer;
class Shell;

// What a person answers or the desktop provides, handed to the window when
// it is made: the real ones by the program, scripted ones by the tests.
struct PlatformServices {
    MessageService &messages;
    FileDialogService &files;
    ColorDialogService &colours;
    HelpViewer &help;
    Shell &shell;
};

// Where the program lives: handed in so that tests run in temporary folders.
struct AppEnvironment {
    QString programDir;   // folder of the running executable
    QString settingsPath; // full path of glyphic.ini
    QString dataDir;      // per-user data folder for keyboard layouts
    QString stateDir;     // what the program remembers for itself (favourites, recent characters, window places)
    QString installedHelpFile; // the help file of an installed program, if any
    QString sampleLayoutsDir;  // the keyboard layouts shipped with the program, if found
    QStringList arguments; // command-line arguments after the program name
    // A record of the recovery journal that the instance which started this
    // one handed over to it ("<id>:<descriptor>"), empty when none.
    QString restoredRecord;
    // False where the platform places every window itself and the program
    // cannot (Wayland): a position the program sets is never applied.
    bool programPlacesWindows = true;
};
