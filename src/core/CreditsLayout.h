// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Where the scrolling credits put their lines: plain arithmetic on pixel
// sizes, apart from the widget so it can be checked without a window.
namespace creditslayout {

// The left edge that centres a line `advance` pixels wide across a control
// `width` pixels wide. The advance is the whole line's, blanks included, so
// a trailing blank shifts the visible text half a blank to the left.
constexpr int centredLeft(int width, int advance)
{
    return (width - advance) / 2;
}

// Where the block's first line starts when scrolling (re)starts: one line
// height below the control's lower edge, so the credits enter from below.
constexpr int startTop(int height, int lineHeight)
{
    return height + lineHeight;
}

// True once the last of `lineCount` lines has left the upper edge with one
// pixel to spare.
constexpr bool hasLeftTop(int blockTop, int lineCount, int lineHeight)
{
    return blockTop + lineCount * lineHeight < 0;
}

// The block's top after one tick: one pixel up, or back to the start below
// the lower edge once the whole block has gone past the top.
constexpr int nextTop(int blockTop, int height, int lineCount, int lineHeight)
{
    const int moved = blockTop - 1;
    return hasLeftTop(moved, lineCount, lineHeight) ? startTop(height, lineHeight) : moved;
}

struct PlacedLine {
    qsizetype index; // the line's place in the credits
    int left;
    int top;
    bool operator==(const PlacedLine &) const = default;
};

// The lines to draw, each centred across `width` by its `advance` and one
// `lineHeight` under the one before, starting at `blockTop`. Empty lines
// draw nothing but keep their space.
QList<PlacedLine> placeLines(const QStringList &lines, int width, int blockTop, int lineHeight,
                             const std::function<int(const QString &)> &advance);

} // namespace creditslayout
