// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileAccess.h"
#include "core/TextEncoding.h"
#include "platform/FileDialogs.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QTextDocument;
class TextArea;

// The state the commands share, grouped by the part of the program that
// owns it. The window holds one of each; GlyphicApp hands each behaviour
// class the ones it uses, so a constructor shows what its class may touch.
// A value that several commands change has one setter, which says when it
// changed; whoever shows the value listens.

// Documents: the current document, written by the document commands
// ("Initialize" forgets it); read by the rules that enable "Save" and
// "Save as...". The window's caption follows it. It also tells what
// happens to the text (edits, changes of format, saves, a new text), so
// that those who follow it (the save commands' rules) listen here instead
// of being called by every command that edits.
class DocumentState : public QObject
{
    Q_OBJECT
public:
    enum class FormatEdit { FontOrSize, Direction };
    Q_ENUM(FormatEdit)
    enum class Saving { InPlace /* "Save" */, UnderNewName /* "Save as..." */ };
    Q_ENUM(Saving)

    // Follows the text area's text: its every change is an edit, and its
    // modified flag is the one this holds.
    void follow(TextArea &texte);

    // Whether the text changed since it was last loaded, saved or cleared:
    // the text area's own flag, when followed, for whoever asks or listens.
    bool textModified() const;
    void setTextModified(bool modified);

    // The text was edited: changed, or a command edited it and left it as
    // it was. Within a TextEdit, reported once.
    void noteTextEdited();
    // One command's edit of the text: reported once, when the text first
    // changes, or when the command ends without having changed it (<DEL>
    // with nothing selected still counts as an edit).
    class TextEdit
    {
    public:
        explicit TextEdit(DocumentState &state);
        ~TextEdit();
        TextEdit(const TextEdit &) = delete;
        TextEdit &operator=(const TextEdit &) = delete;

    private:
        DocumentState &state_;
    };
    void noteFormatEdited(FormatEdit edit) { emit formatEdited(edit); }
    // The text was written: it is no longer modified.
    void noteSaved(Saving saving);
    // "Initialize": a new, empty text, with nothing to save.
    void noteNewText() { emit newText(); }

    // How the current document got its name, which the caption tells:
    // " -- <path>" after a load, " [<path>]" after "Save as...".
    enum class Naming { Loaded, SavedAs };

    // Empty when no document is open.
    const QString &currentDocumentPath() const { return currentDocumentPath_; }
    void setCurrentDocumentPath(const QString &path, Naming naming = Naming::Loaded);
    void forgetCurrentDocument() { setCurrentDocumentPath(QString()); }
    // The part of the window's caption after the program's title.
    QString captionSuffix() const;
    // The text came back from the recovery journal without its document,
    // whose file is gone: "Save" asks for a name, as "Save as..." does,
    // until the text gets a document (or a new text begins).
    bool saveAsksForName() const { return saveAsksForName_; }
    void setSaveAsksForName() { saveAsksForName_ = true; }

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
    // The loaded UTF-8 file holds paragraph separators (U+2029). The text
    // area cannot hold one inside a line: it shows each as a line break,
    // which a save writes as CR LF; the file is not changed so unasked.
    bool documentParagraphSeparators = false;

    // The file dialogs' names carry over between commands, and between
    // documents and keyboard layouts. A command takes a copy, sets its own
    // filter, folder and options, shows it and hands back what it chose.
    const FileDialogState &OpenDialog1() const { return OpenDialog1_; }
    const FileDialogState &SaveDialog1() const { return SaveDialog1_; }
    void setOpenDialog1(const FileDialogState &dialog) { OpenDialog1_ = dialog; }
    void setSaveDialog1(const FileDialogState &dialog) { SaveDialog1_ = dialog; }
    void setOpenDialogFileName(const QString &fileName) { OpenDialog1_.fileName = fileName; }
    void setSaveDialogFileName(const QString &fileName) { SaveDialog1_.fileName = fileName; }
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
    void textModifiedChanged(bool modified);
    void textEdited();
    void formatEdited(DocumentState::FormatEdit edit);
    void saved(DocumentState::Saving saving);
    void newText();

private:
    // Signals the flag when it differs from the value last signalled.
    void recheckTextModified();

    QString currentDocumentPath_;
    Naming naming_ = Naming::Loaded;
    bool saveAsksForName_ = false;
    textencoding::FileEncoding encoding_;
    FileDialogState OpenDialog1_;
    FileDialogState SaveDialog1_;
    QPointer<QTextDocument> text_;
    bool textModified_ = false; // while no text area is followed
    bool lastSignalledModified_ = false;
    // The commands under way that edit the text, and whether their edit
    // has been reported.
    int editsUnderWay_ = 0;
    bool editReported_ = false;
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
