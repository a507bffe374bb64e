// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where each of the 81 layout keys stands on the Keyboard page, as the
// layout generators in this folder describe a layout: the three letter
// rows, then the five rows of the digit block, the five rows of the
// accented-letter block and the five rows of the sign block, each row read
// left to right. The keys are matched to these rows by their place on the
// page, so a generated file carries the key lines in the window's order
// whatever the key names.

#include "window/KeyTables.h"

#include <QList>
#include <QMap>

#include <algorithm>
#include <array>

namespace layoutplaces {

inline constexpr int kRowCount = 18;

// The block a key belongs to, by its left edge: letters, digits, accented
// letters, signs.
inline int blockOf(int left)
{
    if (left < 248)
        return 0;
    if (left < 328)
        return 1;
    if (left < 442)
        return 2;
    return 3;
}

// For every layout key, in the window's order, the row of the layout
// (0 .. 17) and the column within it.
struct Place {
    int row;
    int column;
};

inline std::array<Place, keytables::kLayoutKeys.size()> keyPlaces()
{
    constexpr std::array<int, 4> kFirstRow = {0, 3, 8, 13};
    // The tops of each block's rows, and the lefts within each row.
    QMap<int, QList<int>> tops;
    QMap<std::pair<int, int>, QList<int>> lefts;
    for (const keytables::KeySpec &key : keytables::kLayoutKeys) {
        const int block = blockOf(key.left);
        if (!tops[block].contains(key.top))
            tops[block].append(key.top);
        lefts[{block, key.top}].append(key.left);
    }
    for (QList<int> &list : tops)
        std::sort(list.begin(), list.end());
    for (QList<int> &list : lefts)
        std::sort(list.begin(), list.end());

    std::array<Place, keytables::kLayoutKeys.size()> places{};
    for (std::size_t i = 0; i < keytables::kLayoutKeys.size(); ++i) {
        const keytables::KeySpec &key = keytables::kLayoutKeys[i];
        const int block = blockOf(key.left);
        places[i] = {kFirstRow[block] + int(tops[block].indexOf(key.top)),
                     int(lefts[{block, key.top}].indexOf(key.left))};
    }
    return places;
}

} // namespace layoutplaces
