// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every control of our own that the main window is built from.

#include "window/CharacterLists.h"
#include "window/CharacterPresentation.h"
#include "window/KeyButton.h"
#include "window/SmallControls.h"
