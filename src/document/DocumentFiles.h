// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Cp1252.h"
#include "core/DocumentFormat.h"
#include "core/FileAccess.h"
#include "core/Result.h"
#include "core/TextEncoding.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class BusyProgress;
class DocumentState;
class FileDialogService;
struct FileDialogState;
class FontList;
class MessageService;
class QWidget;
class RadioGroup;
class SpinEdit;
class TextAppearance;
class TextArea;
class UndoCopy;

namespace documentformat {
struct HeaderValues;
}

// What the document commands touch: the text, the controls whose values a
// formatted document's header records, the dialogs and messages, and the
// window that shows the progress of a long load or save.
struct DocumentView {
    QWidget &window;
    TextArea &texte;
    // The undo copy, which a load leaves as it is but keeps smaller.
    UndoCopy &recup;
    const FontList &polices;
    const SpinEdit &Taillst;
    const RadioGroup &Alignement;
    MessageService &messages;
    FileDialogService &files;
    // The command line's documents: the first is loaded at start-up.
    const QStringList &arguments;
};

// The "[ File ]" menu's document commands, "Load...", "Save" and
// "Save as...", which also load the document named on the command line at
// start-up and save the text when the program quits.
//
// A formatted document carries the font, size and direction in a header
// above its text. The commands build the file's bytes from the header and
// the text directly and read the header straight from the file, rather than
// putting the header into the text area and taking it off again; what the
// user sees, and the effects of those changes of the text (the change
// event, the modified flag), are the same.
class DocumentFiles
{
    Q_DECLARE_TR_FUNCTIONS(DocumentFiles)

public:
    // Owns the current document; applies a document's header through the
    // text's appearance, and reports saves to the document state.
    DocumentFiles(const DocumentView &view, DocumentState &documentState, TextAppearance &appearance);

    // The filter both document dialogs offer, in the window's language.
    static QString filter();
    // The two text file types "Save as..." offers besides, which choose the
    // encoding of a text file.
    static QString utf8TextType();
    static QString windows1252TextType();

    // "Load...": the document named on the command line the first time,
    // else the one chosen in the open dialog. A file dropped on the window
    // comes as `dropped` and is loaded by the same rules, without the
    // dialog. A changed text is offered for saving first.
    void Charger1Click(const QString &dropped = QString());
    // "Save": after a confirmation, writes the text to the current document.
    // Failed when the user agreed and the text was not written (the write
    // failed, or the user kept a file that changed on disk or holds more
    // than the text): the text then exists nowhere but in the window.
    enum class SaveOutcome { Written, Declined, Failed };
    SaveOutcome Sauver2Click();
    // "Save as...": writes the text under a name chosen in the save dialog.
    // True when the text was written.
    bool SauverSous1Click();

    // A text the recovery journal kept, put back as it was before the
    // program stopped: the text, and the document it belongs to with its
    // encoding and the file's stamp when it was loaded, so that the caption
    // and "Save" behave as they did; the text counts as changed. A document
    // whose file is gone is not named: "Save as..." offers its name.
    struct KeptText {
        QString text;
        QString documentPath;
        textencoding::FileEncoding encoding;
        fileaccess::FileStamp stamp;
        // A formatted document's header lines (font, size, direction);
        // empty for any other text.
        QString documentHeader;
        // The document's file held paragraph separators (U+2029).
        bool paragraphSeparators = false;
    };
    void restoreKeptText(const KeptText &kept);
    // The text of the document at `path` as "Load..." would show it (the
    // header of a formatted document taken off); nothing when it cannot be
    // read so.
    std::optional<QString> textOnDisk(const QString &path) const;

    // The header the controls give now (font name, size text, direction),
    // five lines each ending in a line break: what a formatted document
    // carries above its text.
    QString documentHeader() const;
    // Takes a document header off the top of the text area: when the first
    // line is "[VANTIS]", the lines down to and including the first line
    // equal to "[TXT]". With no such line nothing is taken off.
    void StripDocumentHeader();

private:
    // Before the text replaces the loaded document's file: asks when another
    // program changed, replaced or deleted the file since it was loaded or
    // saved, and when the file holds more than the text (a NUL byte ended
    // the text). True when it may be written.
    bool mayReplaceDocumentFile(const QString &path);
    // Before a load replaces a changed, non-empty text: asks whether to save
    // it, and saves it when asked to. True when the load may go on.
    bool offerToSaveText();
    // The document "Load..." takes: the one dropped, the one named on the
    // command line the first time, else the one chosen in the open dialog.
    // Empty when there is none.
    QString chooseDocument(const QString &dropped);
    // A document's text as read, with the encoding it came in and what the
    // file was when it was read.
    struct LoadedText {
        QString text;
        textencoding::FileEncoding encoding;
        fileaccess::FileStamp stamp;
        qint64 nulOffset = -1; // where a NUL byte ended the text, -1 if none
        bool paragraphSeparators = false; // the file holds U+2029 (see DocumentState)
    };
    // The text of the document at `path`, within the limits the text area
    // takes; or why it cannot be loaded, with the message to show (none
    // when the user declined to open a very large file).
    Result<LoadedText> readDocumentText(const QString &path, bool formatted, BusyProgress &busy);
    // Puts a document's text in the text area, after applying its header
    // when it has one, and makes it the current document, in the encoding
    // it came in.
    void showDocument(const QString &path, LoadedText loaded, bool formatted, BusyProgress &busy);
    void applyHeader(const documentformat::HeaderValues &values);

    // Writes the text area's text, below a header for a formatted document,
    // replacing the file at `path` as a whole, in the encoding the document
    // has or the one `chosen`; a text Windows-1252 cannot hold is written in
    // UTF-8 after the user agrees. On failure the old file is untouched:
    // Declined when the user did not agree to UTF-8 (nothing more to say),
    // Encoding when the text holds a character the file cannot,
    // InputOutput when the file could not be written.
    Result<void> writeTextArea(const QString &path, bool formatted,
                               std::optional<textencoding::Encoding> chosen = std::nullopt);
    // Asks whether a text Windows-1252 cannot hold may be written in UTF-8,
    // naming the characters; selects the first of them in the text area.
    bool agreeToUtf8(const QString &path, const QString &header, const documentformat::TextParts &text);
    // The encoding the file type chosen in the save dialog stands for.
    static std::optional<textencoding::Encoding> chosenEncoding(const FileDialogState &dialog);
    // What the question about a text holding characters Windows-1252 cannot
    // store says of them: each distinct one with its first line, the first
    // dozen and a count of the rest.
    static QString cannotHoldText(const documentformat::TextParts &text, const QList<cp1252::EncodeFailure> &found);

    DocumentView v;
    DocumentState &document;
    TextAppearance &appearance;
};
