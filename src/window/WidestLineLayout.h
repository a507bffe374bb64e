// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextDocumentLayout>

#include <map>
#include <memory>

// The text area's plain-text layout. It lays lines out exactly as
// QPlainTextDocumentLayout does, but keeps the width of every laid-out line
// in an ordered count, so that the widest one (the document's width, which
// sets the horizontal scroll range) is known at once after any edit. The
// editor's own layout, when an edit makes the widest line shorter, measures
// every line of the document again and makes a layout for each one it never
// showed: a tenth of a second and tens of megabytes on a large text.
//
// Blocks are laid out here, through blockBoundingRect() (which the editor
// calls for every block it shows or measures); the base class's
// ensureBlockLayout() is not virtual and would lay a block out past this
// count, so callers ask blockBoundingRect() instead.
class WidestLineLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    explicit WidestLineLayout(QTextDocument *document);

    // Width: the widest laid-out line, margins included, and at least the
    // width lines are laid out in (as the editor's own layout reports it).
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // The widest laid-out line alone, margins included; 0 when none is.
    qreal widestLine() const;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

public:
    // Counts of the widths of laid-out lines, shared with the blocks that
    // hold one (each block's record outlives neither).
    struct Widths {
        std::map<qreal, int> counts;
        // Raised when every line is laid out afresh: records of an earlier
        // generation are no longer counted.
        int generation = 0;
        void add(qreal width) { ++counts[width]; }
        void remove(qreal width);
    };

private:
    void layOut(const QTextBlock &block);
    void forget(const QTextBlock &block);
    // The base class lays every line out afresh when its width is set
    // (the view resized); the count starts again then.
    void followRelayout() const;

    std::shared_ptr<Widths> widths_;
    mutable qreal relaidWidth_ = 0;
    int blockCount_ = 1;
    bool announcing_ = false;
};
