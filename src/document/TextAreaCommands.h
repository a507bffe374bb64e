#pragma once

#include <QColor>
#include <QCoreApplication>

#include <optional>

class TForm1en;
struct DocumentState;

// The text area as a whole: its font, size, colours, alignment and scroll
// bars, the whole-text commands ("Initialize", "Undo", "Copy all",
// "Paste"), and the rules that enable the "[ File ]" menu's "Save as..."
// and "Save".
class TextAreaCommands
{
    Q_DECLARE_TR_FUNCTIONS(TextAreaCommands)

public:
    // Reads the document state for the save rules; "Initialize" forgets
    // the current document.
    TextAreaCommands(TForm1en &window, DocumentState &documentState);

    // After an edit of the text: enables "Save as..." and, when a document
    // is open, "Save". Never disables.
    void MarkTextEdited();
    // After a change of the text's format: enables "Save as..." and, when
    // the open dialog's file name is a formatted document's, "Save".
    void MarkFormatEdited();
    // The "Save" half of MarkFormatEdited alone.
    void enableSaveForFormattedName();

    void texteChange();
    void policesChange();
    void CheckBox1Click();
    void taillstChange();
    void AlignementClick();
    void AscenceursChange();
    void CouleurfondMouseUp();
    void CouleurtexteMouseUp();
    void InitialiserClick();
    void supprimerClick();
    void copieClick();
    void Coller1Click();

    // Selects "Arial" in the font list; where no such family is installed,
    // the family the font system puts in its place, and failing that the
    // desktop's default font.
    void selectArial();

private:
    std::optional<QColor> chooseColour();

    TForm1en &w;
    DocumentState &document;
};
