// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterShelf.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace charactershelf {
namespace {

// ICU's tables decide which code points fromText keeps, so the linked ICU decides what counts as
// assigned. Control and private-use characters pass, surrogates do not.
bool isCharacter(char32_t character)
{
    // The range check comes before the cast to the signed UChar32, where a value such as FFFFFFFF
    // would turn negative.
    if (character > 0x10FFFF)
        return false;
    const int8_t type = u_charType(UChar32(character));
    return type != U_UNASSIGNED && type != U_SURROGATE;
}

} // namespace

bool same(const QList<char32_t> &one, const QList<char32_t> &other)
{
    // With both ends given, std::equal also compares the lengths, so a list is not equal to a
    // longer one that begins with it.
    return std::equal(one.begin(), one.end(), other.begin(), other.end());
}

QString toText(const QList<char32_t> &characters)
{
    QStringList parts;
    for (char32_t character : characters)
        parts << QString::number(uint(character), 16).toUpper();
    return parts.join(u' ');
}

QList<char32_t> fromText(QStringView text)
{
    QList<char32_t> characters;
    for (QStringView part : text.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        // A failed conversion yields 0, which is a code point too, so ok has to be tested and not
        // the value. The first of two equal code points keeps its place: "E4 zz 142 E4" reads as
        // E4, 142.
        if (ok && isCharacter(value) && !characters.contains(value))
            characters << value;
    }
    return characters;
}

} // namespace charactershelf

bool FavouriteCharacters::pin(char32_t character)
{
    if (characters_.contains(character) || characters_.size() >= kMaximum)
        return false;
    characters_.append(character);
    emit changed();
    return true;
}

void FavouriteCharacters::unpin(char32_t character)
{
    // removeAll returns how many it removed, so unpinning a character that is not in the list
    // emits nothing.
    if (characters_.removeAll(character) > 0)
        emit changed();
}

void FavouriteCharacters::toggle(char32_t character)
{
    if (contains(character))
        unpin(character);
    else
        pin(character);
}

void FavouriteCharacters::setCharacters(const QList<char32_t> &characters)
{
    // Cutting before comparing means that an overlong list whose first kMaximum characters are
    // already held counts as no change.
    const QList<char32_t> kept = characters.mid(0, kMaximum);
    if (!charactershelf::same(kept, characters_)) {
        characters_ = kept;
        emit changed();
    }
}

void RecentCharacters::note(char32_t character)
{
    if (!characters_.isEmpty() && characters_.front() == character)
        return;
    // Taking the old occurrence out first keeps the character unique: noting C in A B C gives C A
    // B. Only a new character lengthens the list, and the cut below then drops the oldest, at the
    // end.
    characters_.removeAll(character);
    characters_.prepend(character);
    if (characters_.size() > kMaximum)
        characters_.resize(kMaximum);
    emit changed();
}

void RecentCharacters::setCharacters(const QList<char32_t> &characters)
{
    const QList<char32_t> kept = characters.mid(0, kMaximum);
    if (!charactershelf::same(kept, characters_)) {
        characters_ = kept;
        emit changed();
    }
}
