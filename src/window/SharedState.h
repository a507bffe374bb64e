// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileAccess.h"
#include "core/TextEncoding.h"
#include "platform/FileDialogs.h"

#include <QObject>
#include <QString>

// The state the commands share, grouped by the part of the program that
// owns it. The window holds one of each; GlyphicApp hands each behaviour
// class the ones it uses, so a constructor shows what its class may touch.
// A value that several commands change has one setter, which says when it
// changed; whoever shows the value listens.

// Documents: the current document, written by the document commands
// ("Initialize" forgets it); read by the rules that enable "Save" and
// "Save as...". The window's caption follows it.
class DocumentState : public QObject
{
    Q_OBJECT
public:
    // How the current document got its name, which the caption tells:
    // " -- <path>" after a load, " [<path>]" after "Save as...".
    enum class Naming { Loaded, SavedAs };

    // Empty when no document is open.
    const QString &currentDocumentPath() const { return currentDocumentPath_; }
    void setCurrentDocumentPath(const QString &path, Naming naming = Naming::Loaded);
    void forgetCurrentDocument() { setCurrentDocumentPath(QString()); }
    // The part of the window's caption after the program's title.
    QString captionSuffix() const;

    // A formatted document's header has set the font, size and direction.
    void announceHeaderApplied() { emit headerApplied(); }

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

    // The encoding the document came in, or was last saved in; Windows-1252
    // for a new text. The window's encoding indicator follows it.
    textencoding::FileEncoding encoding() const { return encoding_; }
    void setEncoding(textencoding::FileEncoding encoding);

signals:
    // After every setCurrentDocumentPath, also when the path stays: the
    // caption may still change.
    void currentDocumentChanged();
    void headerApplied();
    void encodingChanged(textencoding::FileEncoding encoding);

private:
    QString currentDocumentPath_;
    Naming naming_ = Naming::Loaded;
    textencoding::FileEncoding encoding_;
};

// Keyboard layouts: the layout file last loaded or saved, and whether the
// keys have changed since.
class KeyboardState : public QObject
{
    Q_OBJECT
public:
    // Empty when none.
    const QString &currentKeyboardPath() const { return currentKeyboardPath_; }
    void setCurrentKeyboardPath(const QString &path);
    bool keyboardModified() const { return keyboardModified_; }
    void setKeyboardModified(bool modified);

    // The character a drag from the side list carries, while it travels.
    QString draggedCharacter;

    // The encoding the layout was last read or written in.
    textencoding::FileEncoding encoding() const { return encoding_; }
    void setEncoding(textencoding::FileEncoding encoding) { encoding_ = encoding; }

signals:
    void currentKeyboardPathChanged(const QString &path);
    void keyboardModifiedChanged(bool modified);

private:
    QString currentKeyboardPath_;
    bool keyboardModified_ = false;
    textencoding::FileEncoding encoding_;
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
