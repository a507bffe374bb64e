// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidestLineLayout.h"

#include "window/PlainLayoutWidth.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <climits>

namespace {

// A block's laid-out width, counted while the block lives and is laid out.
class BlockWidth : public QTextBlockUserData
{
public:
    explicit BlockWidth(std::shared_ptr<WidestLineLayout::Widths> widths)
        : widths_(std::move(widths))
    {
    }
    // The document deletes a block's user data together with the block, so a removed line
    // withdraws its width here.
    ~BlockWidth() override { forget(); }

    // The old width is withdrawn before the new one is added, so a block laid out twice still
    // counts once.
    void set(qreal width)
    {
        forget();
        width_ = width;
        generation_ = widths_->generation;
        counted_ = true;
        widths_->add(width);
    }
    void forget()
    {
        // A record from before the counts were last cleared must not subtract: if it held 300 and
        // another block has since added 300, removing it would drop that block's entry.
        if (counted_ && generation_ == widths_->generation)
            widths_->remove(width_);
        counted_ = false;
    }
    bool belongsTo(const WidestLineLayout::Widths *widths) const { return widths_.get() == widths; }

private:
    // Shared, because the document's blocks own these records and may still hold them when the
    // layout is gone.
    std::shared_ptr<WidestLineLayout::Widths> widths_;
    qreal width_ = 0;
    int generation_ = 0;
    bool counted_ = false;
};

BlockWidth *recordOf(const QTextBlock &block, const WidestLineLayout::Widths *widths)
{
    auto *record = dynamic_cast<BlockWidth *>(block.userData());
    return record && record->belongsTo(widths) ? record : nullptr;
}

} // namespace

void WidestLineLayout::Widths::remove(qreal width)
{
    const auto it = counts.find(width);
    // With two blocks 300 wide the count falls from 2 to 1 and the entry stays; at 0 it is erased,
    // so the largest key left is a width still in use.
    if (it != counts.end() && --it->second == 0)
        counts.erase(it);
}

WidestLineLayout::WidestLineLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
    , widths_(std::make_shared<Widths>())
{
}

qreal WidestLineLayout::widestLine() const
{
    followRelayout();
    // The keys are ordered, so the last is the widest. Blocks not yet laid out are missing from
    // them, and the result can grow as more text is shown.
    return widths_->counts.empty() ? 0 : widths_->counts.rbegin()->first;
}

QSizeF WidestLineLayout::documentSize() const
{
    // The width is in pixels but the height is in lines, as QPlainTextDocumentLayout counts it.
    return QSizeF(std::max(layoutWidth(this), widestLine()), document()->lineCount());
}

QRectF WidestLineLayout::frameBoundingRect(QTextFrame *) const
{
    return QRectF(0, 0, documentSize().width(), qreal(INT_MAX));
}

QRectF WidestLineLayout::blockBoundingRect(const QTextBlock &block) const
{
    followRelayout();
    // The base class would lay out a block without lines by itself, and its width would then go
    // uncounted.
    if (block.isValid() && block.layout()->lineCount() == 0)
        const_cast<WidestLineLayout *>(this)->layOut(block);
    // Laid out now: the base class only measures it.
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void WidestLineLayout::followRelayout() const
{
    const qreal width = layoutWidth(this);
    if (width == relaidWidth_)
        return;
    relaidWidth_ = width;
    // Widths measured at another layout width no longer apply. Raising the generation makes the
    // outstanding records stale at once, without visiting their blocks.
    widths_->counts.clear();
    ++widths_->generation;
}

void WidestLineLayout::layOut(const QTextBlock &block)
{
    // Line by line as the base class lays a block out.
    QTextDocument *doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout *layout = block.layout();
    const QTextOption option = doc->defaultTextOption();
    layout->setTextOption(option);
    int extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin += QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    qreal availableWidth = layoutWidth(this);
    if (availableWidth <= 0)
        availableWidth = qreal(INT_MAX);
    // With a width of 400, a margin of 4 and no extra margin, lines get 392; a line whose text
    // takes 100 is then counted below as 108.
    availableWidth -= 2 * margin + extraMargin;
    qreal height = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(availableWidth);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
        widest = std::max(widest, line.naturalTextWidth() + 2 * margin);
    }
    layout->endLayout();

    // Taken before the line count and the width are stored, so that the comparison below notices a
    // change in either.
    const QSizeF before = documentSize();
    QTextBlock laidOut = block;
    laidOut.setLineCount(block.isVisible() ? layout->lineCount() : 0);
    BlockWidth *record = recordOf(block, widths_.get());
    if (!record) {
        record = new BlockWidth(widths_);
        // The block takes ownership of the record, and any user data it had before is deleted.
        laidOut.setUserData(record);
    }
    record->set(widest);
    const QSizeF after = documentSize();
    // Lines laid out while the editor answers this signal (it measures the
    // lines at the end to set its scroll range) are seen by it already, as
    // the editor's own layout keeps quiet then too.
    if (after != before && !announcing_) {
        announcing_ = true;
        emit documentSizeChanged(after);
        announcing_ = false;
    }
}

void WidestLineLayout::forget(const QTextBlock &block)
{
    if (block.userData())
        if (BlockWidth *record = recordOf(block, widths_.get()))
            record->forget();
}

void WidestLineLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // What the base class does on an edit, with the lines laid out and
    // counted here.
    followRelayout();
    QTextDocument *doc = document();
    const int newBlockCount = doc->blockCount();
    const QTextBlock changeStart = doc->findBlock(from);
    // The block of the last character touched. A position past the document's end gives an invalid
    // block, and the loop below then runs through to the last block.
    const QTextBlock changeEnd = doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
    const QSizeF before = documentSize();
    bool visibilityChanged = false;

    if (changeStart == changeEnd && newBlockCount == blockCount_) {
        // An edit inside one line, the common case: laid out again at once.
        const QTextBlock block = changeStart;
        if (block.isValid() && block.length()) {
            const QRectF oldRect = blockBoundingRect(block);
            layOut(block);
            const QRectF newRect = blockBoundingRect(block);
            // With its height unchanged the block moves nothing below it, so repainting it alone
            // is enough.
            if (newRect.height() == oldRect.height()) {
                emit updateBlock(block);
                return;
            }
        }
    } else {
        // Laid out again when next shown or measured.
        for (QTextBlock block = changeStart; block.isValid(); block = block.next()) {
            block.clearLayout();
            forget(block);
            // The stored line count must agree with visibility: a hidden block counts 0, and one
            // newly shown counts 1 until layOut() stores the real number.
            if (block.isVisible() ? block.lineCount() == 0 : block.lineCount() > 0) {
                visibilityChanged = true;
                block.setLineCount(block.isVisible() ? 1 : 0);
            }
            if (block == changeEnd)
                break;
        }
    }

    if (newBlockCount != blockCount_ || visibilityChanged) {
        const int lastChanged = changeEnd.blockNumber();
        const int blockDiff = newBlockCount - blockCount_;
        blockCount_ = newBlockCount;
        emit documentSizeChanged(documentSize());
        // One block more, with the change reaching the last block, as when a line is added at the
        // end (5 blocks become 6, the last numbered 5): nothing below has to move, so the changed
        // blocks are repainted and the full update is skipped.
        if (blockDiff == 1 && lastChanged == newBlockCount - 1) {
            for (QTextBlock block = changeStart;; block = block.next()) {
                emit updateBlock(block);
                if (block == changeEnd)
                    break;
            }
            return;
        }
    } else if (documentSize() != before) {
        emit documentSizeChanged(documentSize());
    }
    emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}
