// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <optional>

// State of an open or save dialog. The window owns one of each and keeps
// the file name between uses; each command sets the rest before showing it.
struct FileDialogState {
    enum Option {
        FileMustExist = 0x1,
        // A save dialog asks before it accepts the name of an existing file.
        OverwritePrompt = 0x4,
    };
    Q_DECLARE_FLAGS(Options, Option)

    QString fileName;
    // Filter in the form "Description|*.ext|Description|*.ext".
    QString filter;
    // File types the dialog offers after those of `filter`, in the same
    // form (the encodings a text file can be saved in).
    QString extraFilter;
    // The description of the file type chosen in the dialog; set before
    // showing it to choose one first.
    QString selectedFilter;
    QString initialDir;
    Options options;
    // Folders offered in the dialog's side bar besides the usual places, so
    // that files the program ships are found without knowing where they
    // live.
    QStringList sidebarFolders;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(FileDialogState::Options)

class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    // Shows the dialog described by `state`. On acceptance, stores the chosen
    // path in state.fileName and returns true; on cancel returns false and
    // leaves the state alone.
    virtual bool runOpen(FileDialogState &state) = 0;
    virtual bool runSave(FileDialogState &state) = 0;
};

class ColorDialogService
{
public:
    virtual ~ColorDialogService() = default;
    // Shows the colour dialog opened on `initial`; the chosen colour, or
    // nothing when the user cancels.
    virtual std::optional<QColor> choose(const QColor &initial) = 0;
};

// Converts a "Description|*.ext|..." filter to the form Qt's dialogs take.
QString qtFilterFrom(const QString &pairs);
