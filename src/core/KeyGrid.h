// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

// Moving between the keys of a keyboard page with the arrow keys, by where
// the keys lie on the page rather than by their order: the pages mix rows,
// blocks and staggered letter rows.
namespace keygrid {

enum class Direction { Left, Right, Up, Down };

// The key the arrow in `direction` moves to from key `from`, among `keys`
// (their rectangles on the page): the nearest key further that way which
// shares a row (for Left and Right) or a column (for Up and Down) with the
// key at `from`, overlapping it there by half a key or more, else the nearest further that way at all, counting a step
// across rows or columns twice. -1 when no key lies that way, so the arrow
// stops at the edge of the page.
int neighbour(const QList<QRect> &keys, int from, Direction direction);

// The arrow opposite to `direction`.
Direction opposite(Direction direction);

// Arrow moves over one page, remembering the last: an arrow that goes
// straight back (Up right after Down, from the key Down reached) returns to
// the key the move came from. On staggered rows the nearest key below a
// key need not have that key as its nearest above (the lower row is
// shorter and shifted), so without this Down then Up could land one key
// to the side.
class Walk
{
public:
    // The key the arrow moves to from `from`, as neighbour() finds it
    // unless the arrow undoes the last move; -1 when none.
    int step(const QList<QRect> &keys, int from, Direction direction);

private:
    int lastFrom_ = -1;
    int lastTo_ = -1;
    Direction lastDirection_ = Direction::Left;
};

} // namespace keygrid
