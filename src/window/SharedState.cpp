// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedState.h"

void DocumentState::setCurrentDocumentPath(const QString &path, Naming naming)
{
    currentDocumentPath_ = path;
    naming_ = naming;
    emit currentDocumentChanged();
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
