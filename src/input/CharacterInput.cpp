// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterInput.h"

#include "core/CharacterInfo.h"
#include "core/CharacterShelf.h"
#include "core/KeyPageRules.h"
#include "core/VirtualKeys.h"
#include "window/Controls.h"
#include "window/SharedState.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"

#include <QListWidget>
#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>

CharacterInput::CharacterInput(const InsertionView &view, DocumentState &documentState,
                               RecentCharacters &recentCharacters)
    : v(view)
    , document(documentState)
    , recent(recentCharacters)
{
}

bool CharacterInput::rightToLeft() const
{
    // Read at every edit, never cached.
    return v.Alignement.itemIndex() == 1;
}

void CharacterInput::takeUndoCopy()
{
    if (!v.texte.document()->isEmpty())
        v.recup.setSnapshot(v.texte.snapshot());
}

void CharacterInput::stepCaretBack()
{
    // One character back: both halves of a character beyond 16 bits.
    v.texte.setSelection(v.texte.characterBefore(v.texte.selStart()), 0);
}

void CharacterInput::tchAClick(QPushButton *key, FocusAfter focus)
{
    InsertCharacter(key, focus);
    if (const auto character = characterinfo::insertedBy(key->text()))
        recent.note(*character);
}

void CharacterInput::InsertCharacter(QPushButton *key, FocusAfter focus)
{
    // A key without a caption has no character: nothing to insert, and no
    // reason to replace the undo copy. Otherwise its first character, whole
    // even when it lies beyond the 16-bit range.
    if (const auto character = characterinfo::insertedBy(key->text()))
        insertAsKey(QString::fromUcs4(&*character, 1), focus);
}

void CharacterInput::insertCharacter(const QString &character)
{
    const auto first = characterinfo::insertedBy(character);
    if (!first)
        return;
    insertAsKey(QString::fromUcs4(&*first, 1));
    recent.note(*first);
}

void CharacterInput::insertAsKey(const QString &character, FocusAfter focus)
{
    const DocumentState::TextEdit edit(document);
    takeUndoCopy();
    v.texte.replaceSelection(character);
    if (focus == FocusAfter::Text)
        v.texte.setFocus();
    // In front of the whole character, never between its two halves; a
    // letter of a right-to-left script is drawn from right to left by the
    // display itself, and stays after the caret.
    if (rightToLeft() && !writtenInOrder())
        stepCaretBack();
}

void CharacterInput::btespaceClick()
{
    // As a key whose caption is a space.
    insertAsKey(QStringLiteral(" "));
}

void CharacterInput::supClick()
{
    const DocumentState::TextEdit edit(document);
    if (v.texte.selLength() > 0) {
        // Never half of a character beyond the 16-bit range.
        QTextCursor cursor = v.texte.wholeCharacterSelection();
        cursor.removeSelectedText();
        v.texte.setTextCursor(cursor);
    }
    v.texte.setFocus();
}

void CharacterInput::entreeClick()
{
    // The empty line goes after the line, as displayed, that holds
    // character 65,535 when each line break counts as two characters
    // (carriage return and line feed). For shorter texts that is the last
    // line, so <Enter> works at the end of the text wherever the caret is.
    constexpr qint64 kProbe = 65535;
    const DocumentState::TextEdit edit(document);
    QTextDocument *doc = v.texte.document();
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
    doc->documentLayout()->blockBoundingRect(block); // lays the block out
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
        v.texte.setTextCursor(cursor);
    } else if (block.length() > 1) {
        // The last line has text: a new, empty last line follows it.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("\n"));
        v.texte.setTextCursor(cursor);
    }
    v.texte.setFocus();
}

void CharacterInput::insertFromList(const QListWidget &list)
{
    const QListWidgetItem *item = list.currentItem();
    if (!item || item->text().isEmpty())
        return;
    const DocumentState::TextEdit edit(document);
    takeUndoCopy();
    const QString character = keypages::firstCharacter(item->text());
    v.texte.replaceSelection(character);
    v.texte.setFocus();
    // No right-to-left step here: a character from a list leaves the caret
    // after it, in both directions.
    recent.note(QStringView(character).toUcs4().value(0));
}

void CharacterInput::ListBox1DblClick()
{
    insertFromList(v.ListBox1);
}

void CharacterInput::ListBox2DblClick()
{
    insertFromList(v.ListBox2);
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
        if (!writtenInOrder())
            stepCaretBack();
    }
}

bool CharacterInput::writtenInOrder() const
{
    const QTextCursor cursor = v.texte.textCursor();
    const QString block = cursor.block().text();
    const qsizetype at = cursor.positionInBlock();
    if (at <= 0 || at > block.size())
        return false;
    // The character just written, whole, and the paragraph before it.
    qsizetype start = at - 1;
    if (block[start].isLowSurrogate() && start > 0 && block[start - 1].isHighSurrogate())
        --start;
    const char32_t written = QStringView(block).sliced(start, at - start).toUcs4().value(0);
    return keypages::joinsRightToLeftRun(QStringView(block).first(start), written);
}
