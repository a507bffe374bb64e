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

// The case switch of the letter keys: only the letters A to Z and a to z
// change; accented letters, digits and signs stay as they are.
QString toLowerLatin(QString text);
QString toUpperLatin(QString text);

} // namespace keypages
