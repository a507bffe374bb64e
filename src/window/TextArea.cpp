// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextArea.h"

#include "platform/DroppedFile.h"
#include "core/VirtualKeys.h"
#include "window/PlainLayoutWidth.h"
#include "window/WidestLineLayout.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QtMath>
#include <QTextDocumentFragment>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Lines laid out by a layout that knows the widest at once (see
    // WidestLineLayout); the editor takes it up through setDocument().
    auto *widest = new WidestLineLayout(document());
    widest->setPaintDevice(viewport());
    document()->setDocumentLayout(widest);
    setDocument(document());
    mirror_ = new TextMirror(document());
    setFrameShape(QFrame::NoFrame);
    setScrollBars(ScrollBars::Both);
    // Without wrapping, a right-aligned line longer than the view would be
    // laid out starting left of the view's edge, out of reach of the
    // scroll bar. Widen the layout to the longest line seen so far instead,
    // so every line starts inside it and the scroll bar reaches it.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { fitLayoutWidthToLines(); });
    // The scroll bars keep the desktop's colours when the text's change.
    for (QScrollBar *scrollBar : {horizontalScrollBar(), verticalScrollBar()}) {
        QPalette own = scrollBar->palette();
        own.setColor(QPalette::Base, own.color(QPalette::Base));
        own.setColor(QPalette::Text, own.color(QPalette::Text));
        scrollBar->setPalette(own);
    }
    QScrollBar *bar = horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (!fitting_)
            anchoredRight_ = value == bar->maximum();
    });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (!rightAlignedUnwrapped())
            return;
        // The editor sizes the scroll range to its widest laid-out line; a
        // layout widened ahead of a load can be wider than that, and its
        // right edge, where the lines end, must stay within reach.
        auto *layout = plainLayout();
        const int needed = layout ? qCeil(layoutWidth(layout)) - viewport()->width() : 0;
        if (maximum < needed) {
            bar->setRange(0, needed); // comes back here with the new range
            return;
        }
        if (anchoredRight_)
            bar->setValue(maximum);
    });
}

QPlainTextDocumentLayout *TextArea::plainLayout() const
{
    return qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
}

bool TextArea::rightAlignedUnwrapped() const
{
    return lineWrapMode() == NoWrap && (alignment() & Qt::AlignRight);
}

void TextArea::fitLayoutWidthToLines()
{
    if (fitting_ || !rightAlignedUnwrapped())
        return;
    auto *layout = plainLayout();
    if (!layout)
        return;
    // In this mode the layout's document width is its widest laid-out line
    // (margins included).
    const qreal widest = layout->documentSize().width();
    const qreal wanted = std::max<qreal>(viewport()->width(), widest);
    if (wanted <= layoutWidth(layout))
        return;
    fitting_ = true;
    setLayoutWidth(layout, wanted);
    fitting_ = false;
    viewport()->update();
}

void TextArea::narrowLayoutToView()
{
    // Left-aligned again: lines are laid out in the view's width, as the
    // editor itself does. Only a layout widened before needs the pass.
    auto *layout = plainLayout();
    if (layout && layoutWidth(layout) != viewport()->width())
        setLayoutWidth(layout, viewport()->width());
}

void TextArea::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    fitLayoutWidthToLines();
}

void TextArea::holdFontChanges()
{
    fontHeld_ = true;
}

void TextArea::releaseFontChanges()
{
    fontHeld_ = false;
    if (!fontPending_)
        return;
    fontPending_ = false;
    QEvent change(QEvent::FontChange);
    QPlainTextEdit::changeEvent(&change);
}

void TextArea::changeEvent(QEvent *event)
{
    if (fontHeld_ && event->type() == QEvent::FontChange) {
        // The widget's own part of the change; the text's font (and its
        // layout) waits for releaseFontChanges().
        fontPending_ = true;
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void TextArea::setPointSize(int points)
{
    QFont textFont = font();
    textFont.setPointSize(points);
    setFont(textFont);
}

QColor TextArea::backgroundColour() const
{
    return palette().color(QPalette::Base);
}

void TextArea::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

QColor TextArea::textColour() const
{
    return palette().color(QPalette::Text);
}

void TextArea::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

Qt::Alignment TextArea::alignment() const
{
    return document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
}

void TextArea::setAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
    anchoredRight_ = true;
    if (lineWrapMode() == NoWrap && !rightAlignedUnwrapped())
        narrowLayoutToView();
    fitLayoutWidthToLines();
    if (rightAlignedUnwrapped())
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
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
    fitLayoutWidthToLines();
}

namespace {

QString withLineFeeds(QString raw)
{
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return raw;
}

} // namespace

void TextArea::replaceText(const QString &text, const std::function<void(qint64, qint64)> &progress)
{
    if (rightAlignedUnwrapped())
        widenLayoutFor(text);
    // Pieces of about this many characters, each ending after a line break.
    constexpr qsizetype kPiece = qsizetype(1) << 20;
    if (!progress || text.size() <= kPiece) {
        setPlainText(text);
        mirror_->adopt(text);
        return;
    }
    // The first piece replaces the text as a whole, with its one change
    // event; the rest is appended quietly, as part of that change, with the
    // window painted between pieces. Setting it all at once costs as much
    // but shows nothing until it is done.
    const QStringView all(text);
    const auto pieceEnd = [&all](qsizetype from) {
        const qsizetype lineBreak = all.indexOf(u'\n', std::min(all.size(), from + kPiece));
        return lineBreak < 0 ? all.size() : lineBreak + 1;
    };
    mirror_->suspend();
    qsizetype done = pieceEnd(0);
    setPlainText(all.first(done).toString());
    progress(done, text.size());
    {
        const QSignalBlocker quiet(this);
        const bool undo = document()->isUndoRedoEnabled();
        document()->setUndoRedoEnabled(false);
        QTextCursor end(document());
        while (done < text.size()) {
            const qsizetype next = pieceEnd(done);
            end.movePosition(QTextCursor::End);
            end.insertText(all.sliced(done, next - done).toString());
            done = next;
            progress(done, text.size());
        }
        document()->setUndoRedoEnabled(undo);
        setModified(false);
    }
    mirror_->adopt(text);
}

void TextArea::dropCopy()
{
    mirror_->suspend();
}

void TextArea::keepCopy()
{
    mirror_->resume();
}

void TextArea::widenLayoutFor(const QString &text)
{
    // Widening the layout once lines are laid out costs a pass over every
    // line of the document (and memory for each); for a large text about to
    // be set, widen it beforehand, while the document is still the old one,
    // to a little more than its longest line by characters.
    auto *layout = plainLayout();
    if (!layout)
        return;
    const QStringView all(text);
    QStringView longest;
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        if (end - start > longest.size())
            longest = all.sliced(start, end - start);
        start = end + 1;
    }
    const QFontMetricsF metrics(font());
    // Measuring a line of many thousand characters costs more than an
    // estimate from the average character width is off.
    constexpr qsizetype kMeasuredLength = 4096;
    const qreal lineWidth = longest.size() <= kMeasuredLength
                                ? metrics.horizontalAdvance(longest.toString())
                                : metrics.averageCharWidth() * longest.size();
    const qreal wanted = std::max<qreal>(viewport()->width(),
                                         lineWidth * 1.1 + 2 * document()->documentMargin() + metrics.maxWidth());
    if (wanted > layoutWidth(layout)) {
        fitting_ = true;
        setLayoutWidth(layout, wanted);
        fitting_ = false;
    }
}

void TextArea::replaceAllAsOneEdit(const QString &text)
{
    const TextSnapshot current = snapshot();
    const qsizetype prefix = current.commonPrefix(text);
    const qsizetype suffix = std::min(current.commonSuffix(text), std::min(current.length(), text.size()) - prefix);
    replaceMiddle(current.length(), text.size(), prefix, suffix, [&](qsizetype from, qsizetype size) {
        return text.sliced(from, size);
    });
}

void TextArea::replaceAllAsOneEdit(const TextSnapshot &text)
{
    const TextSnapshot current = snapshot();
    qsizetype prefix = 0;
    qsizetype suffix = 0;
    TextSnapshot::commonEnds(current, text, prefix, suffix);
    replaceMiddle(current.length(), text.length(), prefix, suffix, [&](qsizetype from, qsizetype size) {
        return text.sliced(from, size);
    });
}

void TextArea::replaceMiddle(qsizetype length, qsizetype newLength, qsizetype prefix, qsizetype suffix,
                             const std::function<QString(qsizetype, qsizetype)> &newPart)
{
    // Only the part between what both texts begin and end with changes, so
    // a small difference costs little however long the text. Never between
    // the halves of a surrogate pair.
    QString middle = newPart(prefix, newLength - prefix - suffix);
    if (prefix > 0) {
        const QString before = newPart(prefix - 1, 1);
        if (before[0].isHighSurrogate()) {
            --prefix;
            middle.prepend(before);
        }
    }
    if (suffix > 0) {
        const QString after = newPart(newLength - suffix, 1);
        if (after[0].isLowSurrogate()) {
            --suffix;
            middle.append(after);
        }
    }
    QTextCursor cursor(document());
    cursor.setPosition(int(prefix));
    cursor.setPosition(int(length - suffix), QTextCursor::KeepAnchor);
    if (cursor.hasSelection() || !middle.isEmpty())
        insertKnownText(cursor, middle);
    else
        document()->setModified(true); // replaced by itself: still an edit
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

QString TextArea::text() const
{
    return withLineFeeds(document()->toRawText());
}

void TextArea::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedfile::localFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void TextArea::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedfile::localFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void TextArea::dropEvent(QDropEvent *event)
{
    if (!droppedfile::localFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

namespace {

// Plain text taken from a snapshot of the text area, made into a string
// only when someone reads it (a paste, here or in another program): copying
// the whole of a large text then costs nothing at the moment of the copy.
class SnapshotMimeData : public QMimeData
{
public:
    SnapshotMimeData(const TextSnapshot &snapshot, qsizetype from, qsizetype size)
        : snapshot_(snapshot)
        , from_(from)
        , size_(size)
    {
    }

    bool hasFormat(const QString &mimeType) const override
    {
        return mimeType == kPlainText || QMimeData::hasFormat(mimeType);
    }
    QStringList formats() const override
    {
        QStringList all = QMimeData::formats();
        if (!all.contains(kPlainText))
            all.prepend(kPlainText);
        return all;
    }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (mimeType != kPlainText || made_)
            return QMimeData::retrieveData(mimeType, type);
        // Made once, then kept as the data's own text.
        auto *self = const_cast<SnapshotMimeData *>(this);
        const QString text = snapshot_.sliced(from_, size_);
        self->snapshot_ = TextSnapshot();
        self->made_ = true;
        self->setText(text);
        return text;
    }

private:
    inline static const QString kPlainText = QStringLiteral("text/plain");
    TextSnapshot snapshot_;
    qsizetype from_;
    qsizetype size_;
    bool made_ = false;
};

} // namespace

QMimeData *TextArea::createMimeDataFromSelection() const
{
    // Plain text only, with no-break spaces kept. Read from the mirror,
    // which holds the text already: copying the whole of a large text out
    // of the document would take a second.
    const QTextCursor cursor = textCursor();
    return new SnapshotMimeData(snapshot(), cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

namespace {

// Text of nothing but NULs: nothing to paste or drop.
bool onlyNuls(const QMimeData *source)
{
    if (!source || !source->hasText())
        return false;
    const QString text = source->text();
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isNull(); });
}

} // namespace

bool TextArea::canInsertFromMimeData(const QMimeData *source) const
{
    return !onlyNuls(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The text area's copy of the text takes what is pasted or dropped as
    // it comes, rather than reading the whole document again after a large
    // paste (a whole text pasted over the whole text, for one).
    QString text = source->text();
    const QTextCursor cursor = textCursor();
    if (!text.contains(QChar(0))) {
        mirror_->expectInsertion(text, cursor.selectionStart(), cursor.selectionEnd());
        QPlainTextEdit::insertFromMimeData(source);
        mirror_->forgetInsertion();
        return;
    }
    // A NUL would end the text when the file is read again, losing what
    // follows it: pasted and dropped text comes in without it.
    text.remove(QChar(0));
    if (text.isEmpty())
        return;
    QMimeData clean;
    clean.setText(text);
    mirror_->expectInsertion(text, cursor.selectionStart(), cursor.selectionEnd());
    QPlainTextEdit::insertFromMimeData(&clean);
    mirror_->forgetInsertion();
}

void TextArea::insertKnownText(QTextCursor &cursor, const QString &text)
{
    mirror_->expectInsertion(text, cursor.selectionStart(), cursor.selectionEnd());
    cursor.insertText(text);
    mirror_->forgetInsertion();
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
    if (length > 0)
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int TextArea::characterBefore(int position) const
{
    if (position <= 0)
        return 0;
    const QTextDocument *doc = document();
    if (position >= 2 && doc->characterAt(position - 1).isLowSurrogate()
        && doc->characterAt(position - 2).isHighSurrogate())
        return position - 2;
    return position - 1;
}

QTextCursor TextArea::wholeCharacterSelection() const
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return cursor;
    const QTextDocument *doc = document();
    // A position between the two halves of a pair moves out of it.
    const auto splitsPair = [doc](int position) {
        return doc->characterAt(position).isLowSurrogate() && doc->characterAt(position - 1).isHighSurrogate();
    };
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    if (start > 0 && splitsPair(start))
        --start;
    if (end > 0 && splitsPair(end))
        ++end;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

void TextArea::replaceSelection(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    // Shift+Enter would put a line separator (U+2028) inside the line: a
    // character Windows-1252 cannot hold, and no line break of the file. A
    // line break typed with or without Shift starts a new line.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&enter);
        event->setAccepted(enter.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::keyReleaseEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat())
        return;
    emit keyReleased(virtualkeys::fromQtKey(event->key()), event->modifiers());
}
