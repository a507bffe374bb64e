#include "CharacterInput.h"

#include "window/TForm1en.h"
#include "window/TextArea.h"
#include "document/TextAreaCommands.h"
#include "window/UndoCopy.h"
#include "core/VirtualKeys.h"

#include <QListWidget>
#include <QPlainTextDocumentLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>

CharacterInput::CharacterInput(TForm1en &window, TextAreaCommands &textAreaCommands)
    : w(window)
    , textArea(textAreaCommands)
{
}

bool CharacterInput::rightToLeft() const
{
    // Read at every edit, never cached.
    return w.Alignement->itemIndex() == 1;
}

void CharacterInput::takeUndoCopy()
{
    if (!w.texte->document()->isEmpty())
        w.recup->setSnapshot(w.texte->snapshot());
}

void CharacterInput::stepCaretBack()
{
    w.texte->setSelection(std::max(0, w.texte->selStart() - 1), 0);
}

void CharacterInput::InsertCharacter(QPushButton *key)
{
    const QString caption = key->text();
    // A key without a caption has no character: nothing to insert, and no
    // reason to replace the undo copy.
    if (caption.isEmpty())
        return;
    takeUndoCopy();
    w.texte->replaceSelection(caption.left(1));
    w.texte->setFocus();
    if (rightToLeft())
        stepCaretBack();
    textArea.MarkTextEdited();
}

void CharacterInput::btespaceClick()
{
    const QString caption = w.btespace->text();
    w.btespace->setText(QStringLiteral(" "));
    InsertCharacter(w.btespace);
    w.btespace->setText(caption);
}

void CharacterInput::supClick()
{
    if (w.texte->selLength() > 0)
        w.texte->replaceSelection(QString());
    textArea.MarkTextEdited();
    w.texte->setFocus();
}

void CharacterInput::entreeClick()
{
    // The empty line goes after the line, as displayed, that holds
    // character 65,535 when each line break counts as two characters
    // (carriage return and line feed). For shorter texts that is the last
    // line, so <Enter> works at the end of the text wherever the caret is.
    constexpr qint64 kProbe = 65535;
    QTextDocument *doc = w.texte->document();
    QTextBlock block = doc->firstBlock();
    qint64 blockStart = 0;
    int offset = 0;
    for (;;) {
        const int length = block.length() - 1; // without the block separator
        const bool last = !block.next().isValid();
        if (kProbe < blockStart + length || last) {
            offset = int(std::min<qint64>(kProbe - blockStart, length));
            break;
        }
        if (kProbe < blockStart + length + 2) { // on the line break itself
            offset = length;
            break;
        }
        blockStart += length + 2;
        block = block.next();
    }

    // Wrapped paragraphs count one line per displayed piece: find the piece
    // that holds the probe and where the next displayed line begins.
    int nextLineStart = -1;
    if (auto *layout = qobject_cast<QPlainTextDocumentLayout *>(doc->documentLayout()))
        layout->ensureBlockLayout(block);
    if (const QTextLayout *textLayout = block.layout(); textLayout && textLayout->lineCount() > 1) {
        QTextLine line = textLayout->lineForTextPosition(offset);
        const int lineNumber = line.isValid() ? line.lineNumber() : textLayout->lineCount() - 1;
        if (lineNumber + 1 < textLayout->lineCount())
            nextLineStart = block.position() + textLayout->lineAt(lineNumber + 1).textStart();
    }
    if (nextLineStart < 0 && block.next().isValid())
        nextLineStart = block.next().position();

    QTextCursor cursor(doc);
    if (nextLineStart >= 0) {
        cursor.setPosition(nextLineStart);
        cursor.insertText(QStringLiteral("\n"));
        w.texte->setTextCursor(cursor);
    } else if (block.length() > 1) {
        // The last line has text: a new, empty last line follows it.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("\n"));
        w.texte->setTextCursor(cursor);
    }
    textArea.MarkTextEdited();
    w.texte->setFocus();
}

void CharacterInput::insertFromList(QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    if (!item || item->text().isEmpty())
        return;
    takeUndoCopy();
    w.texte->replaceSelection(item->text().left(1));
    w.texte->setFocus();
    // No right-to-left step here: a character from a list leaves the caret
    // after it, in both directions.
    textArea.MarkTextEdited();
}

void CharacterInput::ListBox1DblClick()
{
    insertFromList(w.ListBox1);
}

void CharacterInput::ListBox2DblClick()
{
    insertFromList(w.ListBox2);
}

void CharacterInput::texteKeyUp(quint16 virtualKey)
{
    if (!rightToLeft())
        return;
    using namespace virtualkeys;
    switch (virtualKey) {
    case Back:
    case Return:
    case Shift:
    case End:
    case Left:
    case Up:
    case Right:
    case Down:
    case Delete:
        return;
    default:
        stepCaretBack();
    }
}
