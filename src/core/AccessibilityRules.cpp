// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AccessibilityRules.h"

namespace accessibilityrules {

// Toolkit case is ignored; "é" gives 1 for Qt, 2 for any other or empty name.
int insertLength(QStringView toolkit, const QString &text)
{
    if (toolkit.compare(u"Qt", Qt::CaseInsensitive) == 0)
        return int(text.size());
    return int(text.toUtf8().size());
}

} // namespace accessibilityrules
