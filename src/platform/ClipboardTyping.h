// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

#include <memory>

// The last way, that always works: the character goes on the clipboard and
// the user pastes it. The palette says so every time.
//
// A Wayland compositor takes the clipboard only from the application with
// the keyboard focus, which the palette never has: where the compositor
// offers data control (the wlroots compositors, KWin), the character goes
// on the clipboard through it, on a connection of its own; elsewhere
// through the toolkit's clipboard.
class ClipboardTyping : public TypingWay
{
    Q_OBJECT
public:
    explicit ClipboardTyping(QObject *parent = nullptr);
    ~ClipboardTyping() override;

    TypingMethod method() const override { return TypingMethod::Clipboard; }
    bool worksHere(QString *why = nullptr) const override;
    bool reachesFocus() const override { return true; }
    QString focusedApplication() const override { return {}; }
    bool type(const QString &text, QString *error) override;

    // Whether the characters go through the compositor's data control.
    bool usesDataControl() const { return wayland_ != nullptr; }

    struct DataControl;

private:
    void readEvents();

    std::unique_ptr<DataControl> wayland_;
};
