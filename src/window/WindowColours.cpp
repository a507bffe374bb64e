// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowColours.h"

namespace windowcolours {

// A const at namespace scope is private to its source file unless declared extern first; the
// included header does that, which lets other files link to these three.
const QColor kWindowColour(240, 202, 166);
const QColor kSwatchPen(240, 251, 255);
const QColor kButtonFace(240, 240, 240);

QPalette windowScheme()
{
    // Black text on the window and on buttons, a white base, the bevel
    // shades worked out from the button face.
    QPalette scheme(kButtonFace, kWindowColour);
    // Active and Inactive get equal colours, so nothing changes shade when the window loses the
    // focus. Disabled is set apart below.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        scheme.setColor(group, QPalette::WindowText, Qt::black);
        scheme.setColor(group, QPalette::ButtonText, Qt::black);
        scheme.setColor(group, QPalette::Text, Qt::black);
        scheme.setColor(group, QPalette::Base, Qt::white);
        scheme.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        scheme.setColor(group, QPalette::Highlight, QColor(0, 120, 215));
        scheme.setColor(group, QPalette::HighlightedText, Qt::white);
        scheme.setColor(group, QPalette::BrightText, Qt::white);
        scheme.setColor(group, QPalette::PlaceholderText, QColor(120, 120, 120));
        scheme.setColor(group, QPalette::Link, QColor(0, 0, 238));
        scheme.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
        scheme.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        scheme.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    // Disabled text takes the same grey as placeholder text.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        scheme.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    // A disabled field takes the button face instead of white, so it no longer looks open to
    // typing.
    scheme.setColor(QPalette::Disabled, QPalette::Base, kButtonFace);
    // Grey in place of the blue, so a selection in a disabled list stays visible but muted.
    scheme.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    scheme.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
    return scheme;
}

} // namespace windowcolours
