// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedState.h"

#include "window/TextArea.h"

#include <QTextDocument>

void DocumentState::setCurrentDocumentPath(const QString &path, Naming naming)
{
    currentDocumentPath_ = path;
    naming_ = naming;
    emit currentDocumentChanged();
}

void DocumentState::follow(TextArea &texte)
{
    text_ = texte.document();
    updateTextModified(texte.isModified());
    connect(&texte, &TextArea::textChanged, this, &DocumentState::noteTextEdited);
    connect(text_, &QTextDocument::modificationChanged, this, &DocumentState::updateTextModified);
}

void DocumentState::setTextModified(bool modified)
{
    // The text's own flag leads; its signal brings the value here.
    if (text_)
        text_->setModified(modified);
    else
        updateTextModified(modified);
}

void DocumentState::updateTextModified(bool modified)
{
    if (modified == textModified_)
        return;
    textModified_ = modified;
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
