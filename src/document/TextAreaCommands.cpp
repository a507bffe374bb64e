#include "TextAreaCommands.h"

#include "app/TForm1en.h"
#include "document/FileKind.h"

#include <QAction>

TextAreaCommands::TextAreaCommands(TForm1en &window)
    : w(window)
{
}

void TextAreaCommands::MarkTextEdited()
{
    w.SauverSous1->setEnabled(true);
    if (!w.currentDocumentPath.isEmpty())
        w.Sauver2->setEnabled(true);
}

void TextAreaCommands::MarkFormatEdited()
{
    w.SauverSous1->setEnabled(true);
    enableSaveForFormattedName();
}

void TextAreaCommands::enableSaveForFormattedName()
{
    // The open dialog's name, not the current document's: the name last
    // chosen there decides.
    if (filekind::isFormattedDocument(w.OpenDialog1.fileName))
        w.Sauver2->setEnabled(true);
}

void TextAreaCommands::texteChange()
{
    MarkTextEdited();
}
