// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {
namespace {

// Measures how strongly two colours contrast and, where that falls short, searches for a mix that
// passes. Channels are made linear and weighted into a luminance, and two luminances give the
// ratio. readableOn() repeats that measure on each trial mix.
double channel(quint32 rgb, int shift)
{
    const double c = double((rgb >> shift) & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

quint32 mix(quint32 from, quint32 to, double share)
{
    quint32 result = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = double((from >> shift) & 0xFF);
        const double b = double((to >> shift) & 0xFF);
        // With `share` in 0..1 the rounded value stays within 0..255, so no channel spills into
        // its neighbour.
        result |= quint32(std::lround(a + (b - a) * share)) << shift;
    }
    return result;
}

} // namespace

double luminance(quint32 rgb)
{
    return 0.2126 * channel(rgb, 16) + 0.7152 * channel(rgb, 8) + 0.0722 * channel(rgb, 0);
}

double ratio(quint32 a, quint32 b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

quint32 readableOn(quint32 colour, quint32 background, double minimum)
{
    colour &= 0xFFFFFF;
    background &= 0xFFFFFF;
    if (ratio(colour, background) >= minimum)
        return colour;
    const quint32 target = ratio(0x000000, background) >= ratio(0xFFFFFF, background) ? 0x000000 : 0xFFFFFF;
    // The least share of the target that reads: contrast grows with the
    // share, so halve the interval until it is found to a step of 1/256.
    double low = 0;
    double high = 1;
    for (int i = 0; i < 8; ++i) {
        const double middle = (low + high) / 2;
        (ratio(mix(colour, target, middle), background) >= minimum ? high : low) = middle;
    }
    // `high` is the last share that passed, or still 1, which gives the target itself; `low` may
    // fall short.
    const quint32 found = mix(colour, target, high);
    return ratio(found, background) >= minimum ? found : target;
}

} // namespace contrast
