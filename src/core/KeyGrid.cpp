// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyGrid.h"

#include <algorithm>
#include <limits>

namespace keygrid {
namespace {

// Where one key lies from another, seen along the arrow's axis.
struct Offset {
    double along = 0;          // centre to centre, positive in the arrow's direction
    double across = 0;         // centre to centre, across the axis
    bool sameLine = false;     // the keys share a row, or a column
    bool whollyBeyond = false; // the key's centre lies past the other key's far edge
};

Offset offsetBetween(const QRectF &from, const QRectF &to, Direction direction)
{
    const QPointF delta = to.center() - from.center();
    // Keys share a row when they overlap by half a key or more: letter rows
    // touch the rows of the next block by a pixel.
    const bool sameRow = std::min(to.bottom(), from.bottom()) - std::max(to.top(), from.top())
                         >= std::min(to.height(), from.height()) / 2;
    const bool sameColumn = std::min(to.right(), from.right()) - std::max(to.left(), from.left())
                            >= std::min(to.width(), from.width()) / 2;
    switch (direction) {
    case Direction::Left:
        return {-delta.x(), qAbs(delta.y()), sameRow, to.center().x() <= from.left()};
    case Direction::Right:
        return {delta.x(), qAbs(delta.y()), sameRow, to.center().x() >= from.right()};
    case Direction::Up:
        return {-delta.y(), qAbs(delta.x()), sameColumn, to.center().y() <= from.top()};
    case Direction::Down:
        break;
    }
    return {delta.y(), qAbs(delta.x()), sameColumn, to.center().y() >= from.bottom()};
}

} // namespace

int neighbour(const QList<QRect> &keys, int from, Direction direction)
{
    if (from < 0 || from >= keys.size())
        return -1;
    const QRectF origin(keys[from]);
    int best = -1;
    bool bestSameLine = false;
    double bestScore = std::numeric_limits<double>::max();
    for (int i = 0; i < keys.size(); ++i) {
        if (i == from)
            continue;
        const Offset offset = offsetBetween(origin, QRectF(keys[i]), direction);
        // Keys outside the row or column count only when they lie beyond
        // the key, so an arrow never slides sideways along a row.
        if (offset.along <= 0 || (!offset.sameLine && !offset.whollyBeyond))
            continue;
        // A key in the same row or column always wins over one beside it;
        // among those the nearest, then the best aligned.
        const double score = offset.sameLine ? offset.along * 1000 + offset.across : offset.along + 2 * offset.across;
        if ((offset.sameLine && !bestSameLine) || (offset.sameLine == bestSameLine && score < bestScore)) {
            best = i;
            bestSameLine = offset.sameLine;
            bestScore = score;
        }
    }
    return best;
}

Direction opposite(Direction direction)
{
    switch (direction) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        break;
    }
    return Direction::Up;
}

int Walk::step(const QList<QRect> &keys, int from, Direction direction)
{
    const bool goesBack = from == lastTo_ && direction == opposite(lastDirection_) && lastFrom_ >= 0
                          && lastFrom_ < keys.size();
    const int to = goesBack ? lastFrom_ : neighbour(keys, from, direction);
    if (to >= 0) {
        lastFrom_ = from;
        lastTo_ = to;
        lastDirection_ = direction;
    }
    return to;
}

} // namespace keygrid
