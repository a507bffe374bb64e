// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"
#include "core/VirtualKeymap.h"

#include <QStringList>

#include <memory>
#include <optional>

// Types through a virtual keyboard of the Wayland compositor (the wlroots
// compositors: sway, Hyprland, river, labwc, wayfire offer one): the
// program uploads a keyboard map of its own in which each character it
// types has a key code carrying the character's key symbol, and presses
// that key. The application with the keyboard focus, whatever its toolkit,
// receives a key press as from any keyboard; the user's own keyboard, its
// layout and held keys are not touched, since the compositor switches back
// to its map at its next key. Applies wherever the compositor offers the
// virtual keyboard, found from the compositor's globals, whether the
// program itself runs on Wayland or on X11 through Xwayland.
class VirtualKeyboardTyping : public TypingWay
{
    Q_OBJECT
public:
    // Connects to the compositor of WAYLAND_DISPLAY and makes the virtual
    // keyboard at once: an application reads the keys only of a keyboard it
    // has heard of, so the device lives as long as this way, and the first
    // character pressed on a new one would be lost.
    explicit VirtualKeyboardTyping(QObject *parent = nullptr);
    ~VirtualKeyboardTyping() override;

    TypingMethod method() const override { return TypingMethod::VirtualKeyboard; }
    bool worksHere(QString *why = nullptr) const override;
    // The compositor gives the keys to whatever has the keyboard focus (the
    // palette never takes it); where it lists its windows, one of them must
    // have it, and it names the application.
    bool reachesFocus() const override;
    QString focusedApplication() const override;
    bool type(const QString &text, QString *error) override;

    // The key symbols of `text`, one per character: the symbol XKB knows the
    // character by, or its Unicode symbol. Nothing, with the reason in
    // `error`, for half a character or a control character.
    static std::optional<QList<quint32>> keysymsOf(const QString &text, QString *error);

    // The names of the globals the compositor of WAYLAND_DISPLAY offers:
    // what the other ways probe to decide whether they apply. Empty when
    // there is no compositor.
    static QStringList compositorGlobals();

private:
    struct Connection;
    bool uploadKeymap(QString *error);
    void readEvents();
    void fail(const QString &why);

    std::unique_ptr<Connection> wayland_;
    virtualkeymap::Keymap keymap_;
    QString unavailable_;
};
