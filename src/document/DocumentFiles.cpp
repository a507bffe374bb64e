#include "DocumentFiles.h"

#include "window/TForm1en.h"
#include "window/FontNames.h"
#include "core/DocumentFormat.h"
#include "core/FileKind.h"
#include "window/TextArea.h"
#include "document/TextAreaCommands.h"
#include "platform/BusyProgress.h"
#include "core/Cp1252.h"
#include "core/FileAccess.h"
#include "platform/Messages.h"
#include "core/TextLines.h"

#include <QAction>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

QString DocumentFiles::filter()
{
    return tr("GLYPHIC files") + QStringLiteral("|*.gtx|") + tr("Text files") + QStringLiteral("|*.txt|")
           + tr("INI Files") + QStringLiteral("|*.ini|") + tr("All Files") + QStringLiteral("|*.*");
}

namespace {

QString cannotLoad()
{
    return DocumentFiles::tr("Error: GLYPHIC cannot load this file");
}

QString cannotSave()
{
    return DocumentFiles::tr("Error: GLYPHIC cannot save this file");
}

// How many of the characters a file cannot hold one message names.
constexpr qsizetype kCharactersListed = 12;
QString fontMissing()
{
    return DocumentFiles::tr("The font used in this file\risn't available on this system...");
}

QString saveChanges()
{
    return DocumentFiles::tr("Do you want to save these data ?");
}

// Limits in words: 32 MB, 100,000.
QString megabytes(qint64 bytes)
{
    return DocumentFiles::tr("%1 MB").arg(bytes >> 20);
}

QString thousands(qint64 number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

fileaccess::Progress progressOf(BusyProgress &busy)
{
    return [&busy](qint64 done, qint64 total) { busy.step(done, total); };
}

// The folder part of a path, with its final separator; empty for a bare
// file name or no path at all.
QString folderPart(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isExistingFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

DocumentFiles::DocumentFiles(TForm1en &window, DocumentState &documentState, KeyboardState &keyboardState,
                             TextAreaCommands &textAreaCommands)
    : w(window)
    , document(documentState)
    , keyboard(keyboardState)
    , textArea(textAreaCommands)
{
}

QString DocumentFiles::WriteDocumentHeader() const
{
    return documentformat::headerLines(w.polices->fontName(), w.Taillst->text(), w.Alignement->itemIndex());
}

void DocumentFiles::StripDocumentHeader()
{
    QTextDocument *doc = w.texte->document();
    // Only a text that starts with the marker line can lose a header; the
    // whole text is read only then.
    if (!doc->firstBlock().text().startsWith(documentformat::kDocumentMarker))
        return;
    const qsizetype length = documentformat::strippedLength(doc->toRawText());
    if (length == 0)
        return;
    QTextCursor cursor(doc);
    cursor.setPosition(int(length), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

bool DocumentFiles::offerToSaveText()
{
    if (!w.texte->isModified() || w.texte->document()->isEmpty())
        return true;
    switch (w.services().messages.ask(MessageKind::Question, saveChanges(), MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return document.currentDocumentPath.isEmpty() ? SauverSous1Click() : Sauver2Click() == SaveOutcome::Written;
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void DocumentFiles::Charger1Click(const QString &dropped)
{
    if (!offerToSaveText())
        return;
    FileDialogState &open = document.OpenDialog1;
    // A keyboard layout loaded through the same dialog is no document to
    // offer.
    if (open.fileName.contains(QLatin1String(".kbgtx")))
        open.fileName.clear();
    if (!dropped.isEmpty()) {
        // Chosen by the drop: whatever it is, reading it decides, so that
        // a folder or a device is refused as "Load..." refuses it.
        open.fileName = dropped;
    } else if (!document.commandLineConsumed) {
        const QStringList &arguments = w.environment().arguments;
        const QString named = arguments.isEmpty() ? QString() : arguments.first();
        if (!named.isEmpty() && isExistingFile(named))
            open.fileName = named;
        document.commandLineConsumed = true;
    } else {
        open.fileName.clear();
    }
    open.initialDir = folderPart(document.currentDocumentPath);
    open.filter = filter();
    open.options = FileDialogState::FileMustExist;
    if (open.fileName.isEmpty())
        w.services().files.runOpen(open);
    const QString path = open.fileName;
    if (path.isEmpty())
        return;
    document.SaveDialog1.fileName = path;

    const bool formatted = filekind::isFormattedDocument(path);
    BusyProgress busy(&w, tr("Loading %1").arg(path));
    busy.stage(0, 20);
    // The text ends at the first NUL byte: nothing after it is read.
    fileaccess::ReadResult read = fileaccess::readText(path, documentformat::kMaxDocumentBytes, progressOf(busy));
    if (!read.ok)
        busy.finish();
    if (read.tooLarge) {
        w.services().messages.notify(cannotLoad() + QLatin1Char('\r')
                                     + tr("\"%1\" holds more than %2 of text: GLYPHIC loads documents of up to %2.")
                                           .arg(path, megabytes(documentformat::kMaxDocumentBytes)));
        return;
    }
    if (!read.ok) {
        w.services().messages.notify(formatted ? tr("Cannot open file \"%1\".\r%2").arg(path, read.error)
                                               : cannotLoad());
        return;
    }
    const textlines::LongestLine longest = textlines::longestLine(read.bytes);
    if (longest.length > documentformat::kMaxLineLength) {
        busy.finish();
        w.services().messages.notify(
            cannotLoad() + QLatin1Char('\r')
            + tr("\"%1\" holds a line of %2 characters (line %3): GLYPHIC loads lines of up to %4 characters.")
                  .arg(path, thousands(longest.length), thousands(longest.number),
                       thousands(documentformat::kMaxLineLength)));
        return;
    }
    busy.stage(20, 30);
    QString text = textlines::decodeText(read.bytes);
    read.bytes = QByteArray();

    // A formatted document's header is read only when it has exactly the
    // four header lines; its values then apply and the header comes off.
    const bool headerRead = formatted && documentformat::headerLineCount(text, 4) == 4;
    if (headerRead) {
        applyHeader(documentformat::readHeader(text));
        text.remove(0, documentformat::strippedLength(text));
    }
    // Replacing the whole text runs the change event (while
    // currentDocumentPath still names the previous document) and leaves the
    // text not modified.
    busy.stage(30, 100);
    w.texte->replaceText(text, progressOf(busy));
    text = QString();
    if (headerRead) {
        w.texte->setModified(false);
        keyboard.keyboardModified = false;
    }
    document.currentDocumentPath = path;
    w.setCaptionSuffix(QStringLiteral(" -- ") + path);
}

void DocumentFiles::applyHeader(const documentformat::HeaderValues &values)
{
    w.polices->setFontName(fontnames::resolveFamily(values.font));
    if (w.polices->fontName().isEmpty()) {
        w.services().messages.notify(fontMissing());
        if (w.polices->count() > 0)
            w.polices->setCurrentIndex(0);
    }
    textArea.policesChange();

    // Setting the spinner's text runs its own handler, which applies sizes
    // it offers; a larger usable size still applies here.
    w.Taillst->setText(values.size);
    if (const std::optional<int> size = documentformat::usablePointSize(w.Taillst->text())) {
        w.texte->setPointSize(*size);
    } else {
        w.Taillst->setText(QString::number(documentformat::kFallbackPointSize));
        w.texte->setPointSize(documentformat::kFallbackPointSize);
    }

    // Selecting the other entry runs the direction handler; no entry (-1)
    // leaves the alignment as it was.
    w.Alignement->setItemIndex(documentformat::directionEntry(values.direction));
}

QString DocumentFiles::cannotHoldText(QStringView text)
{
    const QList<cp1252::EncodeFailure> found =
        cp1252::unencodable(text, [](char32_t c) { return c <= 0xFFFF && documentformat::isLineBreak(QChar(char16_t(c))); });
    if (found.isEmpty())
        return cannotSave();
    // Found in the order of the text, so the line numbers are counted once.
    qsizetype line = 1;
    qsizetype counted = 0;
    const auto lineOf = [&](qsizetype index) {
        for (; counted < index; ++counted)
            line += documentformat::isLineBreak(text[counted]);
        return line;
    };
    if (found.size() == 1) {
        return cannotSave() + QLatin1Char('\r')
               + DocumentFiles::tr("Line %1 holds the character %2, which a GLYPHIC file (Windows-1252) cannot store. "
                                   "Nothing was written.")
                                 .arg(lineOf(found[0].index))
                                 .arg(documentformat::describeCharacter(found[0].codePoint));
    }
    QString message = cannotSave() + QLatin1Char('\r')
                      + DocumentFiles::tr("The text holds %1 different characters which a GLYPHIC file (Windows-1252) "
                                          "cannot store:")
                            .arg(found.size());
    const qsizetype listed = std::min<qsizetype>(found.size(), kCharactersListed);
    for (qsizetype i = 0; i < listed; ++i) {
        message += QLatin1Char('\r') + DocumentFiles::tr("%1, first on line %2")
                       .arg(documentformat::describeCharacter(found[i].codePoint))
                       .arg(lineOf(found[i].index));
    }
    if (found.size() > listed)
        message += QLatin1Char('\r') + DocumentFiles::tr("and %1 more.").arg(found.size() - listed);
    return message + QLatin1Char('\r') + DocumentFiles::tr("Nothing was written.");
}

DocumentFiles::WriteFailure DocumentFiles::writeTextArea(const QString &path, bool formatted, QString &message)
{
    const QString header = formatted ? WriteDocumentHeader() : QString();
    // The header goes on top of the text for the write, which is a change
    // of the text like any other.
    if (formatted)
        textArea.texteChange();

    BusyProgress busy(&w, tr("Saving %1").arg(path));
    // The text exactly as held: its paragraph separators become CR LF, and
    // no-break spaces stay what they are.
    const QString text = w.texte->document()->toRawText();
    busy.stage(10, 40);
    QByteArray bytes;
    bytes.reserve(header.size() + text.size() + text.size() / 16);
    documentformat::EncodeFailure failure;
    const auto cannotHold = [&failure](const QString &where) {
        return cannotSave() + QLatin1Char('\r')
               + tr("%1 holds the character %2, which a GLYPHIC file (Windows-1252) cannot store. "
                    "Nothing was written.")
                                 .arg(where, documentformat::describeCharacter(failure.codePoint));
    };
    if (!documentformat::appendEncoded(header, bytes, &failure)) {
        message = cannotHold(tr("The font name or the size"));
        return WriteFailure::Encoding;
    }
    if (!documentformat::appendEncoded(text, bytes, &failure)) {
        message = cannotHoldText(text);
        // The first of them selected, so the user sees where it stands.
        QTextCursor cursor(w.texte->document());
        cursor.setPosition(failure.index);
        cursor.setPosition(failure.index + (failure.codePoint > 0xFFFF ? 2 : 1), QTextCursor::KeepAnchor);
        w.texte->setTextCursor(cursor);
        return WriteFailure::Encoding;
    }
    busy.stage(40, 100);
    const fileaccess::WriteResult written = fileaccess::replaceAtomically(path, bytes, progressOf(busy));
    if (!written.ok) {
        message = tr("Cannot save file \"%1\".\r%2").arg(path, written.error);
        return WriteFailure::System;
    }

    // And the header comes off again: the text area shows what it showed,
    // unless the header's own values held line breaks that ended it early.
    if (formatted) {
        const QString left = header.mid(documentformat::strippedLength(header));
        if (!left.isEmpty())
            QTextCursor(w.texte->document()).insertText(left);
    } else {
        StripDocumentHeader();
    }
    return WriteFailure::None;
}

DocumentFiles::SaveOutcome DocumentFiles::Sauver2Click()
{
    if (document.currentDocumentPath.isEmpty())
        return SaveOutcome::Declined;
    const QString path = document.currentDocumentPath;
    const MessageAnswer answer = w.services().messages.ask(
        MessageKind::Question, tr("Save %1 ???").arg(path), MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return SaveOutcome::Declined;
    QString message;
    if (writeTextArea(path, filekind::isFormattedDocument(path), message) != WriteFailure::None) {
        // "Save" stays enabled and the text stays as it was.
        w.services().messages.notify(message);
        return SaveOutcome::Failed;
    }
    w.Sauver2->setEnabled(false);
    w.texte->setModified(false);
    return SaveOutcome::Written;
}

bool DocumentFiles::SauverSous1Click()
{
    FileDialogState &save = document.SaveDialog1;
    save.filter = filter();
    // The dialog asks before the text replaces an existing file.
    save.options = FileDialogState::OverwritePrompt;
    if (!w.services().files.runSave(save) || save.fileName.isEmpty())
        return false;
    save.fileName = documentformat::repairedFileName(save.fileName);
    const QString path = save.fileName;
    QString message;
    switch (writeTextArea(path, filekind::isFormattedDocument(path), message)) {
    case WriteFailure::None:
        break;
    case WriteFailure::Encoding:
        w.services().messages.notify(message);
        return false;
    case WriteFailure::System:
        w.services().messages.notify(cannotSave());
        return false;
    }
    document.currentDocumentPath = path;
    w.setCaptionSuffix(QStringLiteral(" [") + path + QLatin1Char(']'));
    w.texte->setModified(false);
    return true;
}
