// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveCommandRules.h"

namespace savecommands {

// Starts from a copy of the earlier flags and changes only what the event touches, so a flag its
// case leaves out passes through.
Enabled after(Enabled before, Event event, Context context)
{
    Enabled next = before;
    switch (event) {
    case Event::TextEdited:
        next.saveAs = true;
        // With `before.save` in the test, an edit without an open document keeps a "Save" enabled
        // earlier.
        next.save = before.save || context.documentOpen;
        break;
    case Event::FormatEdited:
        next.saveAs = true;
        next.save = before.save || context.openDialogNamesFormatted;
        break;
    case Event::DirectionChanged:
        // The "Save" half of a format change alone.
        next.save = before.save || context.openDialogNamesFormatted;
        break;
    case Event::Saved:
        next.save = false;
        break;
    case Event::SavedAs:
        break;
    case Event::NewText:
        next = Enabled{};
        break;
    }
    return next;
}

} // namespace savecommands
