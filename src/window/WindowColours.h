// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace windowcolours {

// The colour of the window and of every panel on it.
extern const QColor kWindowColour;
// The frame of the colour swatches.
extern const QColor kSwatchPen;
// The face of the buttons.
extern const QColor kButtonFace;

// The window's own colours, all of them set here from the window colour: a
// light scheme whatever the desktop's, so labels, menus, keys and lists
// read the same under a dark desktop palette as under a light one.
QPalette windowScheme();

} // namespace windowcolours
