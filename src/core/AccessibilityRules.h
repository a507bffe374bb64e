// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Rules of inserting text through the accessibility bus that depend on the
// toolkit of the application on the other end.
namespace accessibilityrules {

// The length to send with a text to insert. The bus leaves its unit to the
// application: GTK counts the text's UTF-8 bytes, Qt counts its own UTF-16
// units and pads the text with NULs up to a longer length. So a Qt
// application gets the UTF-16 length and every other one the UTF-8 length,
// which is never shorter than the text in any unit.
int insertLength(QStringView toolkit, const QString &text);

} // namespace accessibilityrules
