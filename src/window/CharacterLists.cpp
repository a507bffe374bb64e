// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterLists.h"

#include "window/CharacterPresentation.h"
#include "window/FontNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

// Adapts Qt's stock item and list classes to show, explain and select characters and fonts.
// Characters with a glyph take the ordinary painting path; for the others the style draws an empty
// row and a box is painted over it. Tooltips and accessible texts are worked out from the item's
// text when asked for, so the items store nothing extra. The font list switches between two
// delegates it keeps for its whole life.
void CharacterItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!hasNoGlyph(item.text)) {
        // Gets the untouched option, because the base class fills in its own copy.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Read before the text is cleared below; the cleared text leaves the style only the background
    // and selection to draw.
    const bool softHyphen = item.text.front() == QChar::SoftHyphen;
    item.text.clear();
    const QWidget *view = item.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
    // Where the character would stand: the start of the item's text area.
    const QRectF text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    const QRectF area(text.left(), text.top(), text.height() * 0.8, text.height());
    painter->save();
    painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                            : QPalette::Text));
    drawNoGlyphBox(*painter, item.font, area, softHyphen);
    painter->restore();
}

// A row holds one character and spans the list's width, so its size needs no
// text measured: the list asks for it while still hidden, before the window
// is first drawn.
QSize CharacterItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {height_, height_};
}

bool CharacterItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                       const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !view || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = characterToolTip(index.data(Qt::DisplayRole).toString(), view->font(),
                                         view->viewport()->devicePixelRatioF());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view->viewport(), view->visualRect(index));
    // True tells the view that the event is dealt with, even when there was no tip to show.
    return true;
}

namespace {

// Draws each family name in its own face.
class OwnFontDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the family changes, so size and style stay those of the list.
        option->font.setFamily(index.data().toString());
    }
};

} // namespace

FontList::FontList(QWidget *parent)
    : QComboBox(parent)
    , ownFontDelegate_(new OwnFontDelegate(this))
    , plainDelegate_(new QStyledItemDelegate(this))
{
    setEditable(false);
    addItems(fontnames::installedFamilies());
    // A view does not own its delegate. Both belong to this combo box, so switching never deletes
    // one.
    view()->setItemDelegate(namesInOwnFont_ ? ownFontDelegate_ : plainDelegate_);
}

QString FontList::fontName() const
{
    return currentIndex() < 0 ? QString() : currentText();
}

void FontList::setFontName(const QString &name)
{
    // Compares whole names: "arial" finds "Arial" but not "Arial Black". A name not found gives
    // -1, which clears the selection just as an empty name does.
    const int index = name.isEmpty() ? -1 : findText(name, Qt::MatchFixedString);
    setCurrentIndex(index);
}

void FontList::setNamesInOwnFont(bool own)
{
    namesInOwnFont_ = own;
    view()->setItemDelegate(own ? ownFontDelegate_ : plainDelegate_);
}

QVariant CharacterListItem::data(int role) const
{
    switch (role) {
    case Qt::AccessibleTextRole:
        return characterAccessibleName(text());
    case Qt::AccessibleDescriptionRole:
        return characterAccessibleDescription(text());
    default:
        return QListWidgetItem::data(role);
    }
}

CharacterList::CharacterList(QWidget *parent)
    : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

// The base class is deliberately not called, as it would start a drag of its own with the list's
// data.
void CharacterList::startDrag(Qt::DropActions)
{
    emit dragStarted();
}

void selectRowQuietly(QListWidget *list, int row)
{
    // Silences only the list's own signals, and only until return. The selection model is a
    // separate object, so the view still follows the new row.
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}
