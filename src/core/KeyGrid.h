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

} // namespace keygrid
