// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFiles.h"

#include "core/Cp1252.h"
#include "core/DocumentFormat.h"
#include "core/FileAccess.h"
#include "core/FileKind.h"
#include "core/TextEncoding.h"
#include "core/TextLines.h"
#include "document/TextAppearance.h"
#include "platform/BusyProgress.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "window/Controls.h"
#include "window/SharedState.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

QString DocumentFiles::filter()
{
    return tr("GLYPHIC files") + QStringLiteral("|*.gtx|") + tr("Text files") + QStringLiteral("|*.txt|")
           + tr("INI Files") + QStringLiteral("|*.ini|") + tr("All Files") + QStringLiteral("|*.*");
}

QString DocumentFiles::utf8TextType()
{
    return tr("Text files, UTF-8");
}

QString DocumentFiles::windows1252TextType()
{
    return tr("Text files, Windows-1252");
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

// Sizes in words: 256 MB, 33.5 MB, 100,000.
QString megabytes(qint64 bytes)
{
    return DocumentFiles::tr("%1 MB").arg(bytes >> 20);
}

QString megabytesOf(qint64 bytes)
{
    return DocumentFiles::tr("%1 MB").arg(QLocale().toString(double(bytes) / (1 << 20), 'f', 1));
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

// Whether two paths name one file, the one perhaps not existing yet.
bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

bool isExistingFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

DocumentFiles::DocumentFiles(const DocumentView &view, DocumentState &documentState, TextAppearance &textAppearance)
    : v(view)
    , document(documentState)
    , appearance(textAppearance)
{
}

QString DocumentFiles::documentHeader() const
{
    return documentformat::headerLines(v.polices.fontName(), v.Taillst.text(), v.Alignement.itemIndex());
}

void DocumentFiles::StripDocumentHeader()
{
    QTextDocument *doc = v.texte.document();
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
    if (!document.textModified() || v.texte.document()->isEmpty())
        return true;
    switch (v.messages.ask(MessageKind::Question, saveChanges(), MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return document.currentDocumentPath().isEmpty() ? SauverSous1Click() : Sauver2Click() == SaveOutcome::Written;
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
    const QString path = chooseDocument(dropped);
    if (path.isEmpty())
        return;
    document.setSaveDialogFileName(path);

    const bool formatted = filekind::isFormattedDocument(path);
    BusyProgress busy(&v.window, tr("Loading %1").arg(path));
    // The old text's copy goes before the new text is read, and the undo
    // copy (which may hold the old text) shrinks to a byte a character
    // where it can: a large document read over another takes little more
    // memory than the two texts.
    v.texte.dropCopy();
    v.recup.compact();
    Result<LoadedText> text = readDocumentText(path, formatted, busy);
    if (!text) {
        v.texte.keepCopy();
        busy.finish();
        // No message when the user declined to open a very large file.
        if (text.error().kind != FailureKind::Declined)
            v.messages.notify(text.error().message);
        return;
    }
    showDocument(path, std::move(text).value(), formatted, busy);
}

QString DocumentFiles::chooseDocument(const QString &dropped)
{
    FileDialogState open = document.OpenDialog1();
    // A keyboard layout loaded through the same dialog is no document to
    // offer.
    if (open.fileName.contains(QLatin1String(".kbgtx")))
        open.fileName.clear();
    if (!dropped.isEmpty()) {
        // Chosen by the drop: whatever it is, reading it decides, so that
        // a folder or a device is refused as "Load..." refuses it.
        open.fileName = dropped;
    } else if (!document.commandLineConsumed) {
        const QString named = v.arguments.isEmpty() ? QString() : v.arguments.first();
        if (!named.isEmpty() && isExistingFile(named))
            open.fileName = named;
        document.commandLineConsumed = true;
    } else {
        open.fileName.clear();
    }
    open.initialDir = folderPart(document.currentDocumentPath());
    open.filter = filter();
    open.options = FileDialogState::FileMustExist;
    if (open.fileName.isEmpty())
        v.files.runOpen(open);
    document.setOpenDialog1(open);
    return open.fileName;
}

Result<DocumentFiles::LoadedText> DocumentFiles::readDocumentText(const QString &path, bool formatted, BusyProgress &busy)
{
    busy.stage(0, 20);
    // The text ends at the first NUL byte: nothing after it is read.
    fileaccess::ReadResult read = fileaccess::readText(path, documentformat::kMaxDocumentBytes, progressOf(busy));
    if (!read) {
        if (read.error().kind == FailureKind::TooLarge)
            return Result<LoadedText>::failure(
                FailureKind::TooLarge,
                cannotLoad() + QLatin1Char('\r')
                + tr("\"%1\" holds more than %2 of text: GLYPHIC loads documents of up to %2.")
                      .arg(path, megabytes(documentformat::kMaxDocumentBytes)));
        return Result<LoadedText>::failure(
            FailureKind::InputOutput,
            formatted ? tr("Cannot open file \"%1\".\r%2").arg(path, read.error().message) : cannotLoad());
    }
    const fileaccess::FileContents &contents = read.value();
    // Beyond the comfortable sizes the text still loads, slowly, when the
    // user wants it: Save writes texts of any size, and Load must read them
    // back.
    const textlines::LongestLine longest = textlines::longestLine(contents.bytes);
    const bool large = contents.bytes.size() > documentformat::kComfortableDocumentBytes;
    const bool longLine = longest.length > documentformat::kComfortableLineLength;
    if (large || longLine) {
        busy.finish();
        const QString size =
            tr("%1 of text").arg(megabytesOf(contents.bytes.size()));
        const QString line = tr("a line of %1 characters (line %2)")
                                 .arg(thousands(longest.length), thousands(longest.number));
        const QString what = large && longLine ? tr("%1 and %2").arg(size, line)
                             : large           ? size
                                               : line;
        if (v.messages.ask(MessageKind::Question,
                           tr(
                                                       "\"%1\" holds %2.\rOpening it will be slow, and GLYPHIC "
                                                       "may not respond for a while.\rOpen it anyway ?")
                               .arg(path, what),
                           MessageButtons::YesNoDefaultNo)
            != MessageAnswer::Yes)
            return Result<LoadedText>::failure(FailureKind::Declined);
        busy.resume();
    }
    busy.stage(20, 30);
    // A formatted document is UTF-8 only after the byte order mark; a plain
    // text file also when its bytes are UTF-8 with a multi-byte sequence.
    textencoding::ReadText decoded = textencoding::readText(
        contents.bytes, formatted ? textencoding::FileRule::MarkOnly : textencoding::FileRule::PlainText);
    if (!decoded.ok()) {
        // Read any other way, the text could not be saved back as it was.
        return Result<LoadedText>::failure(FailureKind::Encoding,
                                           cannotLoad()
                                           + QCoreApplication::translate("DocumentFiles",
                                                                         "\r\"%1\" starts as a UTF-8 file, but line "
                                                                         "%2 holds bytes that are not UTF-8. Nothing "
                                                                         "was loaded.")
                                                 .arg(path)
                                                 .arg(decoded.invalidLine));
    }
    // U+2029 in UTF-8; Windows-1252 has no byte for it.
    const bool paragraphSeparators = decoded.encoding.encoding == textencoding::Encoding::Utf8
                                     && contents.bytes.contains(QByteArrayView("\xE2\x80\xA9"));
    return LoadedText{std::move(decoded.text), decoded.encoding, contents.stamp, contents.nulOffset,
                      paragraphSeparators};
}

void DocumentFiles::showDocument(const QString &path, LoadedText loaded, bool formatted, BusyProgress &busy)
{
    QString text = std::move(loaded.text);
    const fileaccess::FileStamp stamp = loaded.stamp;
    const qint64 nulOffset = loaded.nulOffset;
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
    v.texte.replaceText(text, progressOf(busy));
    text = QString();
    if (headerRead) {
        document.setTextModified(false);
        document.announceHeaderApplied();
    }
    document.documentStamp = stamp;
    document.documentNulOffset = nulOffset;
    document.documentParagraphSeparators = loaded.paragraphSeparators;
    document.setCurrentDocumentPath(path, DocumentState::Naming::Loaded);
    document.setEncoding(loaded.encoding);
    if (nulOffset >= 0) {
        v.messages.notify(QCoreApplication::translate("DocumentFiles",
                                                      "The file holds a NUL character at byte %1; GLYPHIC "
                                                      "shows the text before it.")
                              .arg(thousands(nulOffset)));
    }
}

void DocumentFiles::restoreKeptText(const KeptText &kept)
{
    const bool fileThere = !kept.documentPath.isEmpty() && fileaccess::stampOf(kept.documentPath).exists;
    // The font, size and direction the document had, as a load applies them.
    if (!kept.documentHeader.isEmpty())
        applyHeader(documentformat::readHeader(kept.documentHeader));
    v.texte.replaceText(kept.text);
    document.documentStamp = fileThere ? kept.stamp : fileaccess::FileStamp();
    document.documentNulOffset = -1;
    document.documentParagraphSeparators = fileThere && kept.paragraphSeparators;
    document.setCurrentDocumentPath(fileThere ? kept.documentPath : QString(), DocumentState::Naming::Loaded);
    if (!kept.documentPath.isEmpty())
        document.setSaveDialogFileName(kept.documentPath);
    // Its file is gone: "Save" asks where to, offering the old name.
    if (!kept.documentPath.isEmpty() && !fileThere)
        document.setSaveAsksForName();
    document.setEncoding(kept.encoding);
    // An edit like any other: "Save" and "Save as..." follow.
    document.setTextModified(true);
    document.noteTextEdited();
}

std::optional<QString> DocumentFiles::textOnDisk(const QString &path) const
{
    const fileaccess::ReadResult read = fileaccess::readText(path, documentformat::kMaxDocumentBytes);
    if (!read)
        return std::nullopt;
    const bool formatted = filekind::isFormattedDocument(path);
    textencoding::ReadText decoded = textencoding::readText(
        read.value().bytes, formatted ? textencoding::FileRule::MarkOnly : textencoding::FileRule::PlainText);
    if (!decoded.ok())
        return std::nullopt;
    QString text = std::move(decoded.text);
    if (formatted && documentformat::headerLineCount(text, 4) == 4)
        text.remove(0, documentformat::strippedLength(text));
    return text;
}

void DocumentFiles::applyHeader(const documentformat::HeaderValues &values)
{
    // A font that is not installed: the user is told, and the first font
    // of the list takes its place.
    if (!appearance.selectFontByName(values.font, TextAppearance::MissingFont::FirstListed))
        v.messages.notify(fontMissing());

    // The size field shows the header's size; a larger usable size than the
    // field offers still applies to the text.
    appearance.showSize(values.size);
    if (const std::optional<int> size = documentformat::usablePointSize(v.Taillst.text())) {
        appearance.applyPointSize(*size);
    } else {
        appearance.showSize(QString::number(documentformat::kFallbackPointSize));
        appearance.applyPointSize(documentformat::kFallbackPointSize);
    }

    // No entry (-1) leaves the alignment as it was.
    appearance.showDirection(documentformat::directionEntry(values.direction));
}

QString DocumentFiles::cannotHoldText(const documentformat::TextParts &text,
                                     const QList<cp1252::EncodeFailure> &found)
{
    if (found.isEmpty())
        return {};
    // Found in the order of the text, so the line numbers are counted once.
    documentformat::LineCounter lines(text);
    if (found.size() == 1) {
        return QCoreApplication::translate("DocumentFiles",
                                           "Line %1 holds the character %2, which a GLYPHIC file (Windows-1252) "
                                           "cannot store.")
            .arg(lines.lineAt(found[0].index))
            .arg(documentformat::describeCharacter(found[0].codePoint));
    }
    QString message = QCoreApplication::translate("DocumentFiles",
                                                  "The text holds %1 different characters which a GLYPHIC file "
                                                  "(Windows-1252) cannot store:")
                          .arg(found.size());
    const qsizetype listed = std::min<qsizetype>(found.size(), kCharactersListed);
    for (qsizetype i = 0; i < listed; ++i) {
        // A right-to-left letter at the start of a line would turn the
        // whole line around: a left-to-right mark keeps it in reading order.
        const QChar::Direction direction = QChar::direction(found[i].codePoint);
        const QString mark = direction == QChar::DirR || direction == QChar::DirAL ? QString(QChar(0x200E)) : QString();
        message += QCoreApplication::translate("DocumentFiles", "\r%1, first on line %2")
                       .arg(mark + documentformat::describeCharacter(found[i].codePoint))
                       .arg(lines.lineAt(found[i].index));
    }
    if (found.size() > listed)
        message += QCoreApplication::translate("DocumentFiles", "\rand %1 more.").arg(found.size() - listed);
    return message;
}

bool DocumentFiles::agreeToUtf8(const QString &path, const QString &header, const documentformat::TextParts &text)
{
    QString reasons;
    if (!textencoding::fitsWindows1252(header)) {
        const QList<cp1252::EncodeFailure> inHeader = cp1252::unencodable(header);
        reasons = QCoreApplication::translate("DocumentFiles",
                                              "The font name or the size holds the character %1, which a GLYPHIC "
                                              "file (Windows-1252) cannot store.")
                      .arg(documentformat::describeCharacter(inHeader.value(0).codePoint));
    }
    // Read where the text is held, never joined into one string.
    const QList<cp1252::EncodeFailure> found = documentformat::unencodable(text);
    if (!found.isEmpty()) {
        reasons += (reasons.isEmpty() ? QString() : QStringLiteral("\r")) + cannotHoldText(text, found);
        // The first of them selected, so the user sees where it stands.
        const cp1252::EncodeFailure first = found.first();
        QTextCursor cursor(v.texte.document());
        cursor.setPosition(int(first.index));
        cursor.setPosition(int(first.index) + (first.codePoint > 0xFFFF ? 2 : 1), QTextCursor::KeepAnchor);
        v.texte.setTextCursor(cursor);
    }
    const QString question =
        reasons
        + QCoreApplication::translate("DocumentFiles", "\rSave \"%1\" in UTF-8, which holds every character?").arg(path);
    return v.messages.ask(MessageKind::Question, question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

namespace {

// The outcome of writing a text to its file.
struct Written {
    std::optional<fileaccess::WriteResult> file; // none when nothing was written
    // Set when a character the encoding cannot hold abandoned the write
    // (the old file stays): its offset in the whole text.
    bool unencodable = false;
    cp1252::EncodeFailure failure;
};

// Writes `headerBytes`, then the text of `parts` in `encoding`, encoded piece
// by piece as it is written, about a megabyte at a time, so the file's bytes
// never stand whole in memory: a large text saves in the time its bytes
// take to reach the disk. A character the file cannot hold abandons the
// write, and the old file stays.
Written writeEncoded(const QString &path, const QByteArray &headerBytes, const documentformat::TextParts &parts,
                     qsizetype textLength, textencoding::Encoding encoding, const fileaccess::Progress &progress)
{
    Written result;
    qsizetype nextPart = 0;
    qsizetype offset = 0; // of parts[nextPart] in the whole text
    bool headerDone = false;
    result.file.emplace(fileaccess::replaceAtomically(
        path,
        [&](QByteArray &piece) {
            // Emptied but keeping its room: each piece is encoded into the
            // memory the one before used, not into fresh pages.
            piece.resize(0);
            if (!headerDone) {
                headerDone = true;
                piece = headerBytes;
                return parts.isEmpty() ? fileaccess::Piece::Last : fileaccess::Piece::More;
            }
            constexpr qsizetype kPieceChars = qsizetype(1) << 20;
            // A piece after the first starts with the line break that
            // separates it from the one before.
            if (nextPart > 0)
                piece.append("\r\n", 2);
            qsizetype chars = 0;
            while (nextPart < parts.size() && chars < kPieceChars) {
                if (chars > 0)
                    piece.append("\r\n", 2);
                if (!textencoding::appendEncoded(parts[nextPart], encoding, piece, &result.failure)) {
                    result.failure.index += offset;
                    result.unencodable = true;
                    return fileaccess::Piece::Abandon;
                }
                chars += parts[nextPart].size() + 1;
                offset += parts[nextPart].size() + 1;
                ++nextPart;
            }
            return nextPart < parts.size() ? fileaccess::Piece::More : fileaccess::Piece::Last;
        },
        headerBytes.size() + textLength, progress));
    return result;
}

} // namespace

Result<void> DocumentFiles::writeTextArea(const QString &path, bool formatted,
                                          std::optional<textencoding::Encoding> chosen)
{
    using Outcome = Result<void>;
    const QString header = formatted ? documentHeader() : QString();
    // The text exactly as held, taken from the text area's own copy of it
    // (reading a large text out of the editor would cost more than the rest
    // of the save): its line breaks become CR LF, and no-break spaces stay
    // what they are.
    const TextSnapshot text = v.texte.snapshot();
    const QList<QStringView> parts = text.parts();

    // Windows-1252 whenever it holds every character and the document did
    // not come as UTF-8; UTF-8 for a text it cannot hold only when the user
    // agrees. Whether it holds the text is learnt by writing it: the one
    // pass over the text both checks and encodes it, and a character it
    // cannot hold abandons that write before the question.
    const textencoding::FileEncoding came = document.encoding();
    textencoding::SaveDecision decision =
        textencoding::decideSave(textencoding::fitsWindows1252(header), came, formatted, chosen);

    Written written;
    bool tried = false;
    if (decision.encoding == textencoding::kWindows1252) {
        // The header fits (decideSave said so); the text is found out now.
        QByteArray headerBytes;
        textencoding::appendEncoded(header, textencoding::Encoding::Windows1252, headerBytes);
        BusyProgress busy(&v.window, tr("Saving %1").arg(path));
        written = writeEncoded(path, headerBytes, parts, text.length(), textencoding::Encoding::Windows1252,
                               progressOf(busy));
        tried = true;
        if (written.unencodable)
            decision = textencoding::decideSave(false, came, formatted, chosen);
    }
    if (decision.askFirst && !agreeToUtf8(path, header, parts))
        return Outcome::failure(FailureKind::Declined);

    // Writing a formatted document, header and text, counts as an edit of
    // the text for the save commands (a declined UTF-8 writes nothing).
    if (formatted)
        document.noteTextEdited();

    const textencoding::Encoding encoding = decision.encoding.encoding;
    // Past the decision only a lone surrogate, which is no character, stops
    // the writing.
    const QString name = textencoding::displayName({encoding, false});
    const auto cannotHold = [&name](const cp1252::EncodeFailure &failure, const QString &where) -> QString {
        return cannotSave()
               + QCoreApplication::translate("DocumentFiles",
                                             "\r%1 holds the character %2, which a GLYPHIC file (%3) cannot store. "
                                             "Nothing was written.")
                     .arg(where, documentformat::describeCharacter(failure.codePoint), name);
    };
    if (!tried || written.unencodable) {
        QByteArray headerBytes = textencoding::fileStart(decision.encoding);
        cp1252::EncodeFailure failure;
        if (!textencoding::appendEncoded(header, encoding, headerBytes, &failure)) {
            return Outcome::failure(
                FailureKind::Encoding,
                cannotHold(failure, QCoreApplication::translate("DocumentFiles", "The font name or the size")));
        }
        BusyProgress busy(&v.window, tr("Saving %1").arg(path));
        written = writeEncoded(path, headerBytes, parts, text.length(), encoding, progressOf(busy));
    }
    if (written.unencodable) {
        // The first of them selected, so the user sees where it stands.
        const cp1252::EncodeFailure failure = written.failure;
        QTextCursor cursor(v.texte.document());
        cursor.setPosition(int(failure.index));
        cursor.setPosition(int(failure.index) + (failure.codePoint > 0xFFFF ? 2 : 1), QTextCursor::KeepAnchor);
        v.texte.setTextCursor(cursor);
        return Outcome::failure(FailureKind::Encoding,
                                cannotHold(failure, QCoreApplication::translate("DocumentFiles", "Line %1")
                                                        .arg(documentformat::LineCounter(parts).lineAt(failure.index))));
    }
    if (!*written.file) {
        return Outcome::failure(FailureKind::InputOutput,
                                tr("Cannot save file \"%1\".\r%2").arg(path, written.file->error().message));
    }
    document.setEncoding(decision.encoding);
    // The file now holds exactly the text, as this program wrote it.
    document.documentStamp = written.file->value();
    document.documentNulOffset = -1;
    document.documentParagraphSeparators = false;
    // A plain text file keeps no header: one typed at the top of the text
    // comes off the text area too.
    if (!formatted)
        StripDocumentHeader();
    return {};
}

bool DocumentFiles::mayReplaceDocumentFile(const QString &path)
{
    MessageService &messages = v.messages;
    const fileaccess::FileStamp now = fileaccess::stampOf(path);
    if (document.documentStamp.exists && now != document.documentStamp) {
        const QString changed =
            now.exists ? QCoreApplication::translate("DocumentFiles",
                                                     "\"%1\" was changed by another program since GLYPHIC loaded or "
                                                     "saved it.\rDo you want to replace it with this text ?")
                       : QCoreApplication::translate("DocumentFiles",
                                                     "\"%1\" was deleted or moved since GLYPHIC loaded or saved "
                                                     "it.\rDo you want to save this text under its name again ?");
        if (messages.ask(MessageKind::Warning, changed.arg(path), MessageButtons::YesNo) != MessageAnswer::Yes)
            return false;
    }
    if (document.documentNulOffset >= 0 && now.exists
        && messages.ask(MessageKind::Warning,
                        QCoreApplication::translate("DocumentFiles",
                                                    "\"%1\" holds a NUL character at byte %2, and more after it "
                                                    "than GLYPHIC shows: saving the text replaces all of it.\rDo you "
                                                    "want to replace it ?")
                            .arg(path, thousands(document.documentNulOffset)),
                        MessageButtons::YesNo)
               != MessageAnswer::Yes)
        return false;
    if (document.documentParagraphSeparators && now.exists
        && messages.ask(MessageKind::Warning,
                        QCoreApplication::translate("DocumentFiles",
                                                    "\"%1\" holds paragraph separators (U+2029), which GLYPHIC "
                                                    "shows as line breaks: saving the text writes each of them as "
                                                    "a line break (CR LF).\rDo you want to replace it ?")
                            .arg(path),
                        MessageButtons::YesNo)
               != MessageAnswer::Yes)
        return false;
    return true;
}

DocumentFiles::SaveOutcome DocumentFiles::Sauver2Click()
{
    if (document.currentDocumentPath().isEmpty() && document.saveAsksForName())
        return SauverSous1Click() ? SaveOutcome::Written : SaveOutcome::Failed;
    if (document.currentDocumentPath().isEmpty())
        return SaveOutcome::Declined;
    const QString path = document.currentDocumentPath();
    const MessageAnswer answer = v.messages.ask(MessageKind::Question, tr("Save %1 ???").arg(path),
                                                MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return SaveOutcome::Declined;
    // Asked to save, the user keeps the file: the text is still not saved.
    if (!mayReplaceDocumentFile(path))
        return SaveOutcome::Failed;
    const Result<void> written = writeTextArea(path, filekind::isFormattedDocument(path));
    if (!written) {
        // "Save" stays enabled and the text stays as it was; a declined
        // UTF-8 has been answered already.
        if (written.error().kind != FailureKind::Declined)
            v.messages.notify(written.error().message);
        return SaveOutcome::Failed;
    }
    document.noteSaved(DocumentState::Saving::InPlace);
    return SaveOutcome::Written;
}

std::optional<textencoding::Encoding> DocumentFiles::chosenEncoding(const FileDialogState &dialog)
{
    if (dialog.selectedFilter == utf8TextType())
        return textencoding::Encoding::Utf8;
    if (dialog.selectedFilter == windows1252TextType())
        return textencoding::Encoding::Windows1252;
    return std::nullopt;
}

bool DocumentFiles::SauverSous1Click()
{
    FileDialogState save = document.SaveDialog1();
    save.filter = filter();
    // After the document types, a text file in either encoding.
    save.extraFilter = utf8TextType() + QStringLiteral("|*.txt|") + windows1252TextType() + QStringLiteral("|*.txt");
    save.selectedFilter.clear();
    // The dialog asks before the text replaces an existing file.
    save.options = FileDialogState::OverwritePrompt;
    const bool accepted = v.files.runSave(save);
    if (!accepted || save.fileName.isEmpty()) {
        document.setSaveDialog1(save);
        return false;
    }
    const QString chosen = save.fileName;
    // A name without extension gets the extension of the type chosen: a
    // text file type gives ".txt", any other ".gtx".
    const std::optional<textencoding::Encoding> encoding = chosenEncoding(save);
    if (encoding && filekind::extension(save.fileName).isEmpty())
        save.fileName += QStringLiteral(".txt");
    // The repaired name stays in the dialog.
    save.fileName = documentformat::repairedFileName(save.fileName);
    document.setSaveDialog1(save);
    const QString path = save.fileName;
    // The dialog asked about the name as typed; the name repaired is the one
    // written.
    if (path != chosen && QFileInfo::exists(path)
        && v.messages.ask(MessageKind::Warning,
                          QCoreApplication::translate("DocumentFiles",
                                                      "This file already exists:\r%1\rDo you want to replace it ?")
                              .arg(path),
                          MessageButtons::YesNo)
               != MessageAnswer::Yes)
        return false;
    if (sameFile(path, document.currentDocumentPath()) && !mayReplaceDocumentFile(path))
        return false;
    const Result<void> written = writeTextArea(path, filekind::isFormattedDocument(path), encoding);
    if (!written) {
        if (written.error().kind == FailureKind::Declined)
            return false;
        // A failed write says only that the file could not be saved.
        v.messages.notify(written.error().kind == FailureKind::Encoding ? written.error().message : cannotSave());
        return false;
    }
    document.setCurrentDocumentPath(path, DocumentState::Naming::SavedAs);
    document.noteSaved(DocumentState::Saving::UnderNewName);
    return true;
}
