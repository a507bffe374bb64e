// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The pictures of the tool row's speed buttons, drawn rather than shipped.
namespace windowicons {

QIcon quitIcon();
QIcon copyIcon();

} // namespace windowicons
