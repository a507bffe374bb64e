// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveCommandRules.h"

#include <QObject>

class DocumentState;
class QAction;

// The save commands the rules enable and disable: the "[ File ]" menu's
// "Save as..." and "Save".
struct SaveCommandsView {
    QAction &SauverSous1;
    QAction &Sauver2;
};

// Keeps "Save as..." and "Save" enabled as savecommands::after says. It
// follows the document state (edits, changes of format, saves, a new text),
// so no command calls it: each tells the document state what it did.
class SaveRules : public QObject
{
    Q_OBJECT
public:
    // Reads the current document and the open dialog's name.
    SaveRules(const SaveCommandsView &view, const DocumentState &document);

    // What each event does to the commands, as the document state tells
    // it: every edit of the text (MarkTextEdited), a change of font or size
    // (MarkFormatEdited), of direction, a save, a new text.
    void MarkTextEdited() { apply(savecommands::Event::TextEdited); }
    void MarkFormatEdited() { apply(savecommands::Event::FormatEdited); }
    void apply(savecommands::Event event);

private:
    SaveCommandsView v;
    const DocumentState &document;
};
