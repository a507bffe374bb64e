// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// The arithmetic and text rules behind the three keyboard pages, apart
// from any widget.
namespace keypages {

// The caption of a key that shows `ch`. A lone "&" would be taken as an
// accelerator mark and show nothing, so it is doubled.
QString captionFor(QChar ch);

// The character code of an all-characters key, read from its name: a name
// of exactly four characters that contains "t0", "t1" or "t2" anywhere,
// whose last three characters are a decimal number from 0 to 255.
// Any other name gives nothing.
std::optional<int> allCharactersCode(QStringView name);

// `n` rounded down, toward minus infinity, to a multiple of `increment`
// (-4 becomes -5 for an increment of 5). An increment below 1 leaves `n`
// as it is.
int roundDownToMultiple(int n, int increment);

enum class Arrow { Upper, Lower };

// The big-size list item the stepper selects when the first big key shows
// the character `code`: the upper arrow goes back to the multiple of
// `increment` at or below code - increment, the lower arrow forward to the
// one at or below code + increment (in list indexes, item 0 being the
// character `firstCode`). The result is kept within the list's items
// 0 .. itemCount - 1, so the stepper stops at both ends; an empty list
// gives -1.
int stepperIndex(int code, Arrow arrow, int increment, int firstCode, int itemCount);

// The character a key with this caption inserts: its first character,
// both UTF-16 units of one beyond the 16-bit range ("&&" inserts "&").
QString firstCharacter(QStringView caption);

// Whether a character written in right-to-left mode joins a run that the
// display already draws from right to left: a letter of a right-to-left
// script (Hebrew, Arabic), or a character of no direction of its own
// (space, digit, sign, mark) whose nearest letter before it in `before`
// (the paragraph's text up to it) is one. Such a character is stored in
// the order it is written, so the caret stays after it; any other
// character (every character of Windows-1252) puts the caret in front of
// it, as right-to-left mode always did.
bool joinsRightToLeftRun(QStringView before, char32_t character);

// The case switch of the letter keys. Of the characters of Windows-1252
// only A to Z and a to z change, as they always did (É, é and ß stay);
// every other letter takes its other case by Unicode's simple case mapping
// when that is one character beyond Windows-1252 too (Ł and ł, Ж and ж, Σ
// and σ, a letter beyond the 16-bit range too). Digits and signs stay.
QString toLowerCase(QStringView text);
QString toUpperCase(QStringView text);

} // namespace keypages
