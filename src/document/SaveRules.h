// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DocumentState;
class QAction;

// The save commands the rules enable and disable: the "[ File ]" menu's
// "Save as..." and "Save".
struct SaveCommandsView {
    QAction &SauverSous1;
    QAction &Sauver2;
};

// When "Save as..." and "Save" are enabled. Edits enable them; only
// "Initialize" and a finished save disable them. Every command that
// changes the text or its format reports here, so the rules live in one
// place.
class SaveRules
{
public:
    // Reads the current document and the open dialog's name.
    SaveRules(const SaveCommandsView &view, const DocumentState &document);

    // The text area's change handler: every change of the text is an edit.
    void texteChange() { MarkTextEdited(); }
    // After an edit of the text: enables "Save as..." and, when a document
    // is open, "Save". Never disables.
    void MarkTextEdited();
    // After a change of the text's format: enables "Save as..." and, when
    // the open dialog's file name is a formatted document's, "Save".
    void MarkFormatEdited();
    // The "Save" half of MarkFormatEdited alone.
    void enableSaveForFormattedName();

    // The text was written to the current document: nothing left to save.
    void MarkSaved();
    // A new, empty text ("Initialize"): nothing to save at all.
    void MarkNothingToSave();

private:
    SaveCommandsView v;
    const DocumentState &document;
};
