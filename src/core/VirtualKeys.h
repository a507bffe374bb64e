// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The 16-bit key codes Glyphic's typing rules are written in (Backspace 8,
// Enter 13, Shift 16, End 35, Left 37 …), from Qt's key numbers.
namespace virtualkeys {

enum Code : quint16 {
    Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19,
    Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
    Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
    F1 = 112, NumLock = 144, Scroll = 145,
};

// The code of a Qt key; 0 for keys that have none.
quint16 fromQtKey(int qtKey);

} // namespace virtualkeys
