// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreditsLayout.h"

namespace creditslayout {

// Turns the credits' lines into drawing positions, measuring only those that hold text.
QList<PlacedLine> placeLines(const QStringList &lines, int width, int blockTop, int lineHeight,
                             const std::function<int(const QString &)> &advance)
{
    QList<PlacedLine> placed;
    placed.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            continue;
        placed.append({i, centredLeft(width, advance(line)), blockTop + int(i) * lineHeight});
    }
    return placed;
}

} // namespace creditslayout
