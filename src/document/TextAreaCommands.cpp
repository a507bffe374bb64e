// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextAreaCommands.h"

#include "platform/Messages.h"
#include "window/SharedState.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"

TextAreaCommands::TextAreaCommands(const WholeTextView &view, DocumentState &documentState)
    : v(view)
    , document(documentState)
{
}

void TextAreaCommands::InitialiserClick()
{
    v.texte.setFocus();
    // An empty text leaves the undo copy alone, so initializing twice in a row does not overwrite
    // the text kept the first time.
    if (!v.texte.document()->isEmpty())
        v.recup.setSnapshot(v.texte.snapshot());
    // The question names a file, so it is asked only for a changed text that has one; a changed
    // text without a document is cleared at once, with the undo copy taken above still holding it.
    if (document.textModified() && !document.currentDocumentPath().isEmpty()) {
        const QString question = tr("Data from file %1 were modified.\rIf you initialize, you'll loose your "
                                    "changes.\rInitialize anyway ?")
                                     .arg(document.currentDocumentPath());
        if (v.messages.ask(MessageKind::Warning, question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
    }
    v.texte.clear();
    document.setTextModified(false);
    document.forgetCurrentDocument();
    // A new text: Windows-1252 until it needs more.
    document.setEncoding(textencoding::kWindows1252);
    // Comes last, so that whoever reacts to the new text finds the document already forgotten and
    // the encoding reset.
    document.noteNewText();
}

// Does one of two things: with a selection it deletes just that, and without one it puts the undo
// copy back in place of the whole text.
void TextAreaCommands::supprimerClick()
{
    if (v.texte.document()->isEmpty())
        return;
    // An edit even when the undo copy is the text itself.
    const DocumentState::TextEdit edit(document);
    QTextCursor cursor = v.texte.textCursor();
    if (!cursor.hasSelection()) {
        // Back to the undo copy, as one edit of the text area.
        if (v.recup.holdsSnapshot())
            v.texte.replaceAllAsOneEdit(v.recup.snapshot());
        else
            v.texte.replaceAllAsOneEdit(v.recup.text());
    } else {
        cursor = v.texte.wholeCharacterSelection();
        cursor.removeSelectedText();
        v.texte.setTextCursor(cursor);
    }
    v.texte.setFocus();
}

void TextAreaCommands::copieClick()
{
    if (v.texte.document()->isEmpty())
        return;
    v.texte.setFocus();
    // copy() takes only what is selected. The selection stays afterwards, so a following
    // supprimerClick deletes the text instead of restoring the undo copy.
    v.texte.selectAll();
    v.texte.copy();
    v.messages.ask(MessageKind::Information, tr("Text copied to clipboard. "), MessageButtons::Ok);
}

void TextAreaCommands::Coller1Click()
{
    // A clipboard without text inserts nothing.
    v.texte.paste();
}
