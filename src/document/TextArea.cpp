/*
 * Extends Qt's plain text editor with the operations the commands need: alignment, scroll bars,
 * the modified flag, and selection by start and length. Alignment and the modified flag live in
 * the underlying QTextDocument, while the scroll bar mode is kept here and also decides line
 * wrapping. Key releases are passed on as a signal carrying a virtual key code.
 */
#include "TextArea.h"

#include "platform/VirtualKeys.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setScrollBars(ScrollBars::Both);
}

Qt::Alignment TextArea::alignment() const
{
    return document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
}

void TextArea::setAlignment(Qt::Alignment alignment)
{
    // defaultTextOption returns a copy, so the changed option must be set again; starting from the
    // current one keeps its other settings.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
    viewport()->update();
}

void TextArea::setScrollBars(ScrollBars mode)
{
    scrollBars_ = mode;
    const bool horizontal = mode == ScrollBars::Horizontal || mode == ScrollBars::Both;
    const bool vertical = mode == ScrollBars::Vertical || mode == ScrollBars::Both;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Long lines wrap at the width only while no horizontal bar is shown.
    setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

bool TextArea::isModified() const
{
    return document()->isModified();
}

void TextArea::setModified(bool modified)
{
    document()->setModified(modified);
}

int TextArea::selStart() const
{
    return textCursor().selectionStart();
}

int TextArea::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextArea::setSelection(int start, int length)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    // With start 3 and length 2 the anchor stays at 3 and the caret goes to 5. A length of 0 or
    // less only places the caret.
    if (length > 0)
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextArea::replaceSelection(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void TextArea::keyReleaseEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    // A held key repeats its release events; only the final, real release is announced.
    if (event->isAutoRepeat())
        return;
    emit keyReleased(virtualkeys::fromQtKey(event->key()), event->modifiers());
}
