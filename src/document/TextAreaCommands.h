// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class DocumentState;
class MessageService;
class TextArea;
class UndoCopy;

// What the whole-text commands touch.
struct WholeTextView {
    TextArea &texte;
    UndoCopy &recup;
    MessageService &messages;
};

// The commands on the text as a whole: "Initialize", "Undo", "Copy all"
// and "Paste".
class TextAreaCommands
{
    Q_DECLARE_TR_FUNCTIONS(TextAreaCommands)

public:
    // "Initialize" forgets the current document; every command tells the
    // document state what it did to the text.
    TextAreaCommands(const WholeTextView &view, DocumentState &document);

    void InitialiserClick();
    void supprimerClick();
    void copieClick();
    void Coller1Click();

private:
    WholeTextView v;
    DocumentState &document;
};
