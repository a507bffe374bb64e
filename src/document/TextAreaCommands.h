#pragma once

class TForm1en;

// The text area as a whole, and the rules that enable the "[ File ]"
// menu's "Save as..." and "Save".
class TextAreaCommands
{
public:
    explicit TextAreaCommands(TForm1en &window);

    // After an edit of the text: enables "Save as..." and, when a document
    // is open, "Save". Never disables.
    void MarkTextEdited();
    // After a change of the text's format: enables "Save as..." and, when
    // the open dialog's file name is a formatted document's, "Save".
    void MarkFormatEdited();
    // The "Save" half of MarkFormatEdited alone.
    void enableSaveForFormattedName();

    void texteChange();

private:
    TForm1en &w;
};
