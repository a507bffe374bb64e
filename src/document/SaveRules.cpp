// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveRules.h"

#include "core/FileKind.h"
#include "window/SharedState.h"

#include <QAction>

SaveRules::SaveRules(const SaveCommandsView &view, const DocumentState &documentState)
    : v(view)
    , document(documentState)
{
}

void SaveRules::MarkTextEdited()
{
    v.SauverSous1.setEnabled(true);
    if (!document.currentDocumentPath().isEmpty())
        v.Sauver2.setEnabled(true);
}

void SaveRules::MarkFormatEdited()
{
    v.SauverSous1.setEnabled(true);
    enableSaveForFormattedName();
}

void SaveRules::enableSaveForFormattedName()
{
    // The open dialog's name, not the current document's: the name last
    // chosen there decides.
    if (filekind::isFormattedDocument(document.OpenDialog1.fileName))
        v.Sauver2.setEnabled(true);
}

void SaveRules::MarkSaved()
{
    v.Sauver2.setEnabled(false);
}

void SaveRules::MarkNothingToSave()
{
    v.SauverSous1.setEnabled(false);
    v.Sauver2.setEnabled(false);
}
