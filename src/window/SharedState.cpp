// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedState.h"

#include "window/TextArea.h"

#include <QTextDocument>

// Changes the shared document and keyboard state and signals those changes to listeners. Once
// follow has been called, the modified flag lives in the text document, and recheckTextModified
// compares it with the value last signalled, so that repeated notices stay silent. Edits pass
// through noteTextEdited, which an open TextEdit limits to one report.
void DocumentState::setCurrentDocumentPath(const QString &path, Naming naming)
{
    currentDocumentPath_ = path;
    naming_ = naming;
    // Every path set, even the empty one from forgetCurrentDocument, ends the request for a name,
    // so setSaveAsksForName must come after this call.
    saveAsksForName_ = false;
    emit currentDocumentChanged();
}

void DocumentState::follow(TextArea &texte)
{
    text_ = texte.document();
    recheckTextModified();
    connect(&texte, &TextArea::textChanged, this, [this] {
        recheckTextModified();
        noteTextEdited();
    });
    // The flag is read again rather than taken from the signal: clearing
    // the text area resets it without a signal of its own, after
    // signalling the opposite.
    connect(text_, &QTextDocument::modificationChanged, this, &DocumentState::recheckTextModified);
}

bool DocumentState::textModified() const
{
    return text_ ? text_->isModified() : textModified_;
}

void DocumentState::setTextModified(bool modified)
{
    if (text_)
        text_->setModified(modified);
    else
        textModified_ = modified;
    // With a followed text, setModified may already have led here through modificationChanged; the
    // second check then finds nothing new. Without one, this call is what sends the signal.
    recheckTextModified();
}

void DocumentState::recheckTextModified()
{
    const bool modified = textModified();
    if (modified == lastSignalledModified_)
        return;
    // Stored before the signal, so a listener that changes the flag again is compared with the
    // current value.
    lastSignalledModified_ = modified;
    emit textModifiedChanged(modified);
}

void DocumentState::noteTextEdited()
{
    if (editsUnderWay_ > 0) {
        if (editReported_)
            return;
        editReported_ = true;
    }
    emit textEdited();
}

DocumentState::TextEdit::TextEdit(DocumentState &state)
    : state_(state)
{
    // Only the outermost TextEdit starts a fresh report; nested ones share it.
    if (state_.editsUnderWay_++ == 0)
        state_.editReported_ = false;
}

DocumentState::TextEdit::~TextEdit()
{
    if (--state_.editsUnderWay_ == 0 && !state_.editReported_)
        emit state_.textEdited();
}

void DocumentState::noteSaved(Saving saving)
{
    // The flag is cleared first, so listeners to saved already find the text unmodified.
    setTextModified(false);
    emit saved(saving);
}

void DocumentState::setEncoding(textencoding::FileEncoding encoding)
{
    if (encoding == encoding_)
        return;
    encoding_ = encoding;
    emit encodingChanged(encoding);
}

QString DocumentState::captionSuffix() const
{
    if (currentDocumentPath_.isEmpty())
        return tr(" -- No File");
    if (naming_ == Naming::SavedAs)
        return QStringLiteral(" [") + currentDocumentPath_ + QLatin1Char(']');
    return QStringLiteral(" -- ") + currentDocumentPath_;
}

void KeyboardState::setCurrentKeyboardPath(const QString &path)
{
    if (path == currentKeyboardPath_)
        return;
    currentKeyboardPath_ = path;
    emit currentKeyboardPathChanged(path);
}

void KeyboardState::setKeyboardModified(bool modified)
{
    if (modified == keyboardModified_)
        return;
    keyboardModified_ = modified;
    emit keyboardModifiedChanged(modified);
}
