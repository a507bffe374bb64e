// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The keyboard map of a virtual keyboard that the program itself uploads to
// a Wayland compositor: every character typed gets a key code of its own,
// carrying its key symbol and nothing else, so it arrives whatever layout
// the user has. The map only grows, so that a key code keeps its character
// while an application may still read an earlier press; when it is full it
// starts again with the text at hand.
namespace virtualkeymap {

// The key codes (XKB numbering, evdev + 8) a character may take: at most
// 255, since X11 programs under Xwayland ignore higher ones, and never 9
// (Escape) or 22 (BackSpace), which some programs read by their code
// rather than by the map.
QList<int> usableKeycodes();

class Keymap
{
public:
    // Key codes for `keysyms`, in order, one per distinct symbol. `changed`
    // says whether the map had to take new symbols (then upload `text()`
    // before pressing). Nothing when the text holds more distinct symbols
    // than there are key codes.
    std::optional<QList<int>> place(const QList<quint32> &keysyms, bool *changed);

    // The map in XKB's text form, zero-terminated as the compositor reads
    // it; a map without symbols yet is a valid one with no keys.
    QByteArray text() const;

    qsizetype size() const { return placed_.size(); }

private:
    QList<quint32> placed_; // symbol of usableKeycodes()[i]
};

} // namespace virtualkeymap
