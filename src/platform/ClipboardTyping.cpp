// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClipboardTyping.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

bool ClipboardTyping::worksHere(QString *why) const
{
    const bool works = QGuiApplication::clipboard() != nullptr;
    if (why)
        *why = works ? QString() : QCoreApplication::translate("ClipboardTyping", "there is no clipboard");
    return works;
}

bool ClipboardTyping::type(const QString &text, QString *error)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        *error = QCoreApplication::translate("ClipboardTyping", "there is no clipboard");
        return false;
    }
    clipboard->setText(text, QClipboard::Clipboard);
    return true;
}
