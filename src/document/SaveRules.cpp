// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveRules.h"

#include "core/FileKind.h"
#include "window/SharedState.h"

#include <QAction>

using savecommands::Event;

SaveRules::SaveRules(const SaveCommandsView &view, const DocumentState &documentState)
    : v(view)
    , document(documentState)
{
    connect(&document, &DocumentState::textEdited, this, &SaveRules::MarkTextEdited);
    connect(&document, &DocumentState::formatEdited, this, [this](DocumentState::FormatEdit edit) {
        if (edit == DocumentState::FormatEdit::Direction)
            apply(Event::DirectionChanged);
        else
            MarkFormatEdited();
    });
    connect(&document, &DocumentState::saved, this, [this](DocumentState::Saving saving) {
        apply(saving == DocumentState::Saving::InPlace ? Event::Saved : Event::SavedAs);
    });
    connect(&document, &DocumentState::newText, this, [this] { apply(Event::NewText); });
}

void SaveRules::apply(Event event)
{
    // The commands' own states are the rules' memory: nothing else sets
    // them, and they start disabled with the window.
    const savecommands::Enabled before{v.SauverSous1.isEnabled(), v.Sauver2.isEnabled()};
    // A restored text whose file is gone saves under a name it asks for.
    const savecommands::Context context{!document.currentDocumentPath().isEmpty() || document.saveAsksForName(),
                                         filekind::isFormattedDocument(document.OpenDialog1().fileName)};
    const savecommands::Enabled next = savecommands::after(before, event, context);
    v.SauverSous1.setEnabled(next.saveAs);
    v.Sauver2.setEnabled(next.save);
}
