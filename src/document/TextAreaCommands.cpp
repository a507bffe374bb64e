#include "TextAreaCommands.h"

#include "window/TForm1en.h"
#include "window/FontNames.h"
#include "core/FileKind.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"
#include "platform/Messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QFontInfo>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

TextAreaCommands::TextAreaCommands(TForm1en &window, DocumentState &documentState)
    : w(window)
    , document(documentState)
{
}

void TextAreaCommands::MarkTextEdited()
{
    w.SauverSous1->setEnabled(true);
    if (!document.currentDocumentPath.isEmpty())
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
    if (filekind::isFormattedDocument(document.OpenDialog1.fileName))
        w.Sauver2->setEnabled(true);
}

void TextAreaCommands::texteChange()
{
    MarkTextEdited();
}

void TextAreaCommands::selectArial()
{
    // Arial itself, or its metric twin where the font system has one.
    w.polices->setFontName(fontnames::resolveFamily(QStringLiteral("Arial")));
    if (!w.polices->fontName().isEmpty())
        return;
    w.polices->setFontName(QFontInfo(QApplication::font()).family());
    if (w.polices->fontName().isEmpty() && w.polices->count() > 0)
        w.polices->setCurrentIndex(0);
}

void TextAreaCommands::policesChange()
{
    if (w.polices->fontName().isEmpty())
        selectArial();
    const QString name = w.polices->fontName();
    if (!name.isEmpty()) {
        auto giveFamily = [&name](QWidget *widget) {
            QFont font = widget->font();
            font.setFamily(name);
            widget->setFont(font);
        };
        giveFamily(w.texte);
        giveFamily(w.ListBox1);
        giveFamily(w.ListBox2);
        // Every key of the three pages takes the font's name, keeping its
        // own size and style; the tool-row buttons keep theirs.
        for (QPushButton *key : w.characterKeys())
            giveFamily(key);
    }
    MarkFormatEdited();
}

void TextAreaCommands::CheckBox1Click()
{
    w.polices->setNamesInOwnFont(w.CheckBox1->isChecked());
}

void TextAreaCommands::taillstChange()
{
    bool ok = false;
    const int size = w.Taillst->text().toInt(&ok, 10);
    if (ok && size >= w.Taillst->minimum() && size <= w.Taillst->maximum()) {
        w.texte->setPointSize(size);
        w.texte->setFocus();
    }
    MarkFormatEdited();
}

void TextAreaCommands::AlignementClick()
{
    w.texte->setAlignment(w.Alignement->itemIndex() == 0 ? Qt::AlignLeft : Qt::AlignRight);
    enableSaveForFormattedName();
    w.texte->setFocus();
}

void TextAreaCommands::AscenceursChange()
{
    // The entry the box shows; text typed into it counts when it names one.
    const int index = w.Ascenceurs->findText(w.Ascenceurs->currentText(), Qt::MatchFixedString);
    switch (index) {
    case 1:
        w.texte->setScrollBars(TextArea::ScrollBars::Horizontal);
        break;
    case 2:
        w.texte->setScrollBars(TextArea::ScrollBars::Vertical);
        break;
    case 3:
        w.texte->setScrollBars(TextArea::ScrollBars::None);
        break;
    default:
        w.texte->setScrollBars(TextArea::ScrollBars::Both);
        break;
    }
}

std::optional<QColor> TextAreaCommands::chooseColour()
{
    // One dialog for both swatches: it opens on the colour chosen last.
    const std::optional<QColor> chosen = w.services().colours.choose(w.ColorDialog1);
    if (chosen)
        w.ColorDialog1 = *chosen;
    return chosen;
}

void TextAreaCommands::CouleurfondMouseUp()
{
    if (const auto chosen = chooseColour()) {
        w.texte->setBackgroundColour(*chosen);
        w.Couleurfond->setFillColor(w.texte->backgroundColour());
    }
}

void TextAreaCommands::CouleurtexteMouseUp()
{
    if (const auto chosen = chooseColour()) {
        w.texte->setTextColour(*chosen);
        w.Couleurtexte->setFillColor(w.texte->textColour());
    }
}

void TextAreaCommands::InitialiserClick()
{
    w.texte->setFocus();
    if (!w.texte->document()->isEmpty())
        w.recup->setSnapshot(w.texte->snapshot());
    if (w.texte->isModified() && !document.currentDocumentPath.isEmpty()) {
        const QString question = tr("Data from file %1 were modified.\rIf you initialize, you'll loose your "
                                    "changes.\rInitialize anyway ?")
                                     .arg(document.currentDocumentPath);
        if (w.services().messages.ask(MessageKind::Warning, question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
    }
    w.texte->clear();
    w.texte->setModified(false);
    document.currentDocumentPath.clear();
    w.setCaptionSuffix(tr(" -- No File"));
    w.SauverSous1->setEnabled(false);
    w.Sauver2->setEnabled(false);
}

void TextAreaCommands::supprimerClick()
{
    if (w.texte->document()->isEmpty())
        return;
    QTextCursor cursor = w.texte->textCursor();
    if (!cursor.hasSelection()) {
        // Back to the undo copy, as one edit of the text area.
        if (w.recup->holdsSnapshot())
            w.texte->replaceAllAsOneEdit(w.recup->snapshot());
        else
            w.texte->replaceAllAsOneEdit(w.recup->text());
    } else {
        cursor.removeSelectedText();
        w.texte->setTextCursor(cursor);
    }
    MarkTextEdited();
    w.texte->setFocus();
}

void TextAreaCommands::copieClick()
{
    if (w.texte->document()->isEmpty())
        return;
    w.texte->setFocus();
    w.texte->selectAll();
    w.texte->copy();
    w.services().messages.ask(MessageKind::Information, tr("Text copied to clipboard. "),
                              MessageButtons::Ok);
}

void TextAreaCommands::Coller1Click()
{
    // A clipboard without text inserts nothing.
    w.texte->paste();
}
