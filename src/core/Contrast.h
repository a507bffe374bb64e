// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How well one colour reads on another, as the accessibility guidelines for
// web content measure it, and the nearest colour that reads well enough.
// Colours are 24-bit numbers 0xRRGGBB.
namespace contrast {

// The lowest contrast at which normal text counts as readable.
inline constexpr double kReadable = 4.5;

// The relative luminance of `rgb`, from 0 (black) to 1 (white).
double luminance(quint32 rgb);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on
// white), whichever is the lighter.
double ratio(quint32 a, quint32 b);

// `colour` itself when it reads on `background` with at least `minimum`;
// otherwise the same colour mixed toward black or toward white (whichever
// the background sets off better) just far enough that it does. Black or
// white reads at 4.5 or better on any background, so a result is always
// found.
quint32 readableOn(quint32 colour, quint32 background, double minimum = kReadable);

} // namespace contrast
