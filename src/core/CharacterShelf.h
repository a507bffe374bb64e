// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

// The characters a user keeps at hand: the favourites they pin, and the
// characters they inserted last. Both are kept in the state file
// (StateStore), under these names in its "Find" section; older versions
// kept them under the same names in glyphic.ini.
namespace charactershelf {

inline constexpr char16_t kSection[] = u"Find";
inline constexpr char16_t kFavouritesKey[] = u"favourites";
inline constexpr char16_t kRecentKey[] = u"recent";

// A list of characters as a file holds it: code points in
// hexadecimal, separated by blanks ("E4 142 1F600"), so that no character
// (a line break, a blank) can break the line. Reading skips anything that
// is no character.
QString toText(const QList<char32_t> &characters);
QList<char32_t> fromText(QStringView text);

// Whether two lists hold the same characters in the same order. QList's
// own == hands a null pointer to memcmp for an empty list that never held
// anything (Qt 6.4), which the sanitizers rightly refuse.
bool same(const QList<char32_t> &one, const QList<char32_t> &other);

} // namespace charactershelf

// The favourites: pinned by the user, in the order pinned. The list never
// reorders itself; only pinning (at the end) and unpinning change it.
class FavouriteCharacters : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaximum = 64;

    using QObject::QObject;

    const QList<char32_t> &characters() const { return characters_; }
    bool contains(char32_t character) const { return characters_.contains(character); }
    // False when the list is full or already holds the character.
    bool pin(char32_t character);
    void unpin(char32_t character);
    void toggle(char32_t character);
    // The whole list at once, as read from a file (at most kMaximum kept).
    void setCharacters(const QList<char32_t> &characters);

signals:
    void changed();

private:
    QList<char32_t> characters_;
};

// The characters inserted last, newest first, each once.
class RecentCharacters : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaximum = 24;

    using QObject::QObject;

    const QList<char32_t> &characters() const { return characters_; }
    // An insertion: the character moves to the front.
    void note(char32_t character);
    // The whole list at once, as read from a file (at most kMaximum kept).
    void setCharacters(const QList<char32_t> &characters);

signals:
    void changed();

private:
    QList<char32_t> characters_;
};
