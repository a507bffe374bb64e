// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

// The last way, that always works: the character goes on the clipboard and
// the user pastes it. The palette says so every time.
class ClipboardTyping : public TypingWay
{
    Q_OBJECT
public:
    using TypingWay::TypingWay;

    TypingMethod method() const override { return TypingMethod::Clipboard; }
    bool worksHere(QString *why = nullptr) const override;
    bool reachesFocus() const override { return true; }
    QString focusedApplication() const override { return {}; }
    bool type(const QString &text, QString *error) override;
};
