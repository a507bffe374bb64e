// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualKeys.h"

#include <Qt>

namespace virtualkeys {

// Turns a Qt key number into a 16-bit code. Digits, letters and function keys are worked out by
// range, the other known keys go through a switch, and whatever matches neither gives 0.
quint16 fromQtKey(int key)
{
    // The range is tested before the cast: Qt numbers such as Key_Escape (0x01000000) do not fit
    // in 16 bits and would lose their high part.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return quint16(key); // '0'..'9' share their codes
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint16(key); // 'A'..'Z' too
    // Both runs are consecutive, so the distance from F1 carries over: F5 gives 112 + 4 = 116, and
    // F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return quint16(F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, though the key pressed is the same.
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Return;
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return Menu;
    case Qt::Key_Pause: return Pause;
    case Qt::Key_CapsLock: return Capital;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Space;
    case Qt::Key_PageUp: return Prior;
    case Qt::Key_PageDown: return Next;
    case Qt::Key_End: return End;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Left;
    case Qt::Key_Up: return Up;
    case Qt::Key_Right: return Right;
    case Qt::Key_Down: return Down;
    case Qt::Key_Insert: return Insert;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_NumLock: return NumLock;
    case Qt::Key_ScrollLock: return Scroll;
    // Punctuation keys of a US keyboard.
    case Qt::Key_Semicolon:
    // Qt names the character, which changes with Shift, so both characters of one key share its
    // code.
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default:
        break;
    }
    return 0;
}

} // namespace virtualkeys
