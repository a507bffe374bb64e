// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

// The rules of typing a character with simulated key presses on X11, apart
// from the display: which key symbol stands for a character, which key
// codes are free to borrow, and when a borrowed key is given back.
namespace keystrokerules {

// The X key symbol that types `codePoint`: the Latin-1 symbols are the
// characters' own numbers, every other character has the Unicode symbol
// 0x01000000 + its code point. Nothing for control characters and
// non-characters, which a key press would not insert as text.
std::optional<quint32> keysymFor(char32_t codePoint);

// Code points of `text`, a surrogate pair counting as one; nothing when the
// text holds a lone surrogate half.
std::optional<QList<char32_t>> codePoints(const QString &text);

// Key codes that carry no symbol at all in a keyboard map of
// `symbolsPerKeycode` symbols per key starting at `firstKeycode`
// (`symbols` as XGetKeyboardMapping returns them, 0 for no symbol): they
// can be lent to a character and given back without changing any key the
// user has.
QList<int> unusedKeycodes(int firstKeycode, const QList<quint32> &symbols, int symbolsPerKeycode);

// Whether Caps Lock would turn `codePoint` into another character when its
// key is pressed (a lower-case letter with an upper case).
bool changedByCapsLock(char32_t codePoint);

// The borrowed key codes. A code lent to a character stays lent for
// `holdMs` after its last press: the application reads the changed map only
// when it gets to the key press, so giving the code back, or lending it to
// another character, any sooner could make it read the wrong map. A code is
// never lent to a second character while the first may still be read.
class SpareKeys
{
public:
    SpareKeys(QList<int> keycodes, qint64 holdMs);

    struct Loan {
        int keycode = 0;
        bool needsMapping = false; // false: already carries the symbol
        quint32 previousKeysym = 0; // what the code carried for an earlier loan, 0 if it was free
    };
    // A key code for `keysym` at time `now` (ms): the one already lent to
    // it, else one that is free or was last pressed `holdMs` ago. Nothing
    // when all are busy with other characters.
    std::optional<Loan> lend(quint32 keysym, qint64 now);

    // Key codes whose hold has run out at `now`, with the symbol each was
    // lent to: give them back (restore their empty map) and forget them.
    QList<std::pair<int, quint32>> due(qint64 now);

    // Every code still lent, with its symbol, to give back at once (when
    // the program ends).
    QList<std::pair<int, quint32>> lent() const;
    void returnAll();

    bool isEmpty() const { return slots_.isEmpty(); }

private:
    struct Slot {
        int keycode;
        quint32 keysym = 0; // 0: free
        qint64 lastUsed = 0;
    };
    QList<Slot> slots_;
    qint64 holdMs_;
};

} // namespace keystrokerules
