// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindWindow.h"

#include "core/CharacterInfo.h"
#include "window/CharacterPresentation.h"
#include "window/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Side of a key in device-independent pixels: the delegate draws a 38 by 38 face inside it, and
// the view's grid step is 42.
constexpr int kKeySize = 40;

// Characters above U+FFFF become two UTF-16 units, so the result can have size 2 and must not be
// handled as a single QChar.
QString characterText(char32_t character)
{
    return QString::fromUcs4(&character, 1);
}

// Draws each item as a key of the keyboards: a button face with the
// character centred on it, a frame when it has the focus.
class KeyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {kKeySize, kKeySize};
    }

    // The base class's paint is not called, so all that is seen of an item comes from here, in
    // this order: face, frame, then the sign over both.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.palette = option.palette;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (option.state & QStyle::State_MouseOver)
            button.state |= QStyle::State_MouseOver;
        style->drawControl(QStyle::CE_PushButtonBevel, &button, painter, widget);
        // A selected key is framed even without the focus, which keeps the current result marked
        // while the user is still typing in the search field.
        const bool current = (option.state & QStyle::State_HasFocus) || (option.state & QStyle::State_Selected);
        if (current) {
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            // The pen is 2 wide and centred on the rectangle, so an inset of 1.5 puts the stroke
            // between 0.5 and 2.5 inside the face and nothing spills over its edge.
            painter->drawRect(QRectF(button.rect).adjusted(1.5, 1.5, -1.5, -1.5));
            painter->restore();
        }
        // The enlarged font is for real characters; the abbreviation of a blank one is drawn with
        // the view's own font instead.
        QFont font = option.font;
        font.setPointSize(16);
        painter->save();
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::ButtonText));
        // A space or an invisible character would leave the key blank: it
        // shows its abbreviation in a dotted box, as character maps do.
        const QString blank =
            characterinfo::blankSign(char32_t(index.data(CharacterKeysModel::CharacterRole).toUInt()));
        if (!blank.isEmpty())
            drawBlankSign(*painter, option.font, QRectF(button.rect), blank);
        else
            painter->drawText(button.rect, Qt::AlignCenter,
                              KeyButton::shownText(index.data(Qt::DisplayRole).toString()));
        painter->restore();
    }
};

} // namespace

CharacterKeysModel::CharacterKeysModel(const QString &mimeType, QObject *parent)
    : QAbstractListModel(parent)
    , mimeType_(mimeType)
{
}

// The reset also makes the attached view forget its current index and selection, without a
// currentChanged signal. A caller that wants a current key has to set it again afterwards, as
// showResults() does.
void CharacterKeysModel::setItems(QList<Item> items)
{
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

// A list has no children, so a valid parent gets 0; only the root has rows.
int CharacterKeysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant CharacterKeysModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= items_.size())
        return {};
    const Item &item = items_[index.row()];
    const QString text = characterText(item.character);
    switch (role) {
    case Qt::DisplayRole:
        // A key shows a single "&" doubled, as its caption would hold it.
        return text == u"&" ? QStringLiteral("&&") : text;
    // The bare code point, to be cast back to char32_t by the reader. Code that needs the
    // character uses this role and not the display text, where "&" is doubled.
    case CharacterRole:
        return uint(item.character);
    case Qt::AccessibleTextRole:
        return characterAccessibleName(text);
    case Qt::AccessibleDescriptionRole:
        // A screen reader hears what the line under the results shows.
        if (!item.foundAs.isEmpty())
            return QString(characterAccessibleDescription(text) + u' ' + CharacterKeys::tr("Found as: %1").arg(item.foundAs));
        return characterAccessibleDescription(text);
    default:
        return {};
    }
}

// List items are not draggable by default; this flag is the model's half of dragging, and
// setDragEnabled() in CharacterKeys is the view's half.
Qt::ItemFlags CharacterKeysModel::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

// Keep this list in step with the formats that mimeData() stores.
QStringList CharacterKeysModel::mimeTypes() const
{
    return {mimeType_, QStringLiteral("text/plain")};
}

// Only the first index is carried, which is enough with single selection. The text is built from
// the code point, so "&" travels undoubled. The caller owns the returned object, and gets null
// when there is no valid index.
QMimeData *CharacterKeysModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    const QString text = characterText(items_[indexes.first().row()].character);
    auto *data = new QMimeData;
    data->setData(mimeType_, text.toUtf8());
    data->setText(text);
    return data;
}

CharacterKeys::CharacterKeys(const QString &mimeType, QWidget *parent)
    : QListView(parent)
    , model_(new CharacterKeysModel(mimeType, this))
{
    // setModel() also creates the selection model, which FindWindow connects to as soon as this
    // constructor has returned.
    setModel(model_);
    setItemDelegate(new KeyDelegate(this));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setGridSize(QSize(kKeySize + 2, kKeySize + 2));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Has to come after setMovement(): a Static movement switches dragging off, and this switches
    // it on again without letting the user rearrange the keys.
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // Without tracking, the view reports entered() only while a mouse button is down, and the line
    // under the results would not follow the pointer.
    setMouseTracking(true);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        emit chosen(char32_t(index.data(CharacterKeysModel::CharacterRole).toUInt()));
    });
}

// Empty only when the grid has no items. Falling back to the first row does not make that row
// current.
std::optional<char32_t> CharacterKeys::currentCharacter() const
{
    QModelIndex index = currentIndex();
    if (!index.isValid())
        index = model_->index(0, 0);
    if (!index.isValid())
        return std::nullopt;
    return char32_t(index.data(CharacterKeysModel::CharacterRole).toUInt());
}

void CharacterKeys::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With an empty grid there is nothing to choose, and the key goes on to the base class.
        if (const auto character = currentCharacter()) {
            emit chosen(*character);
            event->accept();
            return;
        }
        break;
    // The first row is recognised by position, since the number of columns changes with the width.
    // With ten keys to a row, items 0 to 9 share the top of item 0, while item 10 lies one grid
    // step of 42 lower. Scrolling shifts both rectangles alike, so the comparison still holds.
    case Qt::Key_Up:
        // From the first row the search field is next.
        if (!currentIndex().isValid() || visualRect(currentIndex()).top() <= visualRect(model_->index(0, 0)).top()) {
            emit leftAtTop();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

// The menu acts on the key under the event's position, which need not be the current one. It
// changes nothing itself: it emits a request, and pinned_ changes only through setPinned().
void CharacterKeys::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // Copied out before the menu opens: exec() runs an event loop in which the model may be given
    // other items, and the index would then no longer stand for this character.
    const char32_t character = char32_t(index.data(CharacterKeysModel::CharacterRole).toUInt());
    const bool pinned = pinned_.contains(character);
    QMenu menu(this);
    QAction *pin = menu.addAction(pinned ? tr("Unpin from favourites") : tr("Pin to favourites"));
    // This action lives only as long as the menu; with the menu closed, Ctrl+D is served by the
    // action FindWindow adds to itself.
    pin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QAction *insert = menu.addAction(tr("Insert"));
    // Null when the menu is dismissed, in which case neither branch below applies.
    QAction *picked = menu.exec(event->globalPos());
    if (picked == pin)
        emit pinRequested(character);
    else if (picked == insert)
        emit chosen(character);
}

// Tooltips are built on demand here rather than by the model, because they depend on the view's
// font, its pixel ratio and the pinned characters. Returning true keeps the base class from
// handling the event as well.
bool CharacterKeys::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (!index.isValid()) {
            QToolTip::hideText();
            return true;
        }
        const CharacterKeysModel::Item &item = model_->items()[index.row()];
        QString tip = characterToolTip(index.data(Qt::DisplayRole).toString(), font(), viewport()->devicePixelRatioF());
        QStringList more;
        // The tooltip heads with the Unicode name: say it once.
        if (!item.foundAs.isEmpty() && item.foundAs != characterinfo::unicodeName(item.character))
            more << tr("Found as: %1").arg(item.foundAs.toHtmlEscaped());
        if (pinned_.contains(item.character))
            more << tr("A favourite: Ctrl+D unpins it");
        else
            more << tr("Ctrl+D pins it to the favourites");
        // The tip is rich text, which is why the found words are escaped above; "pre" keeps each
        // line from being wrapped.
        tip += u"<p style=\"white-space: pre\">"_s + more.join(u"<br>"_s) + u"</p>"_s;
        // With the key's rectangle given, in viewport coordinates, the tip goes away once the
        // pointer leaves that key.
        QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
        return true;
    }
    return QListView::viewportEvent(event);
}

void CharacterKeys::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // The painter opens on the viewport, since that is the surface a scroll area shows its content
    // on, and only after the base class has finished its own painting.
    if (model_->rowCount() == 0 && !placeholder_.isEmpty()) {
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, placeholder_);
    }
}

void CharacterKeys::startDrag(Qt::DropActions supportedActions)
{
    // The current index stands in when nothing is selected. It may be invalid too; mimeData() then
    // returns null and no drag starts.
    const QModelIndexList indexes = selectedIndexes().isEmpty() ? QModelIndexList{currentIndex()} : selectedIndexes();
    QMimeData *carried = model_->mimeData(indexes);
    if (!carried)
        return;
    auto *drag = new QDrag(this);
    // The drag takes ownership of the data; `carried` is still read below for the tile's text,
    // while the drag holds it.
    drag->setMimeData(carried);
    // The dragged character on a key-like tile, as the side list drags it.
    const qreal ratio = devicePixelRatioF();
    // Sized in physical pixels, then marked with the ratio: on a display with ratio 2 the pixmap
    // is 60 by 60, yet the drawing below keeps its 30 by 30 coordinates.
    QPixmap pixmap(QSize(30, 30) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(1, 1, 28, 28));
    QFont tileFont = font();
    tileFont.setPointSize(16);
    painter.setFont(tileFont);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QRectF(0, 0, 30, 30), Qt::AlignCenter, carried->text());
    // Painting has to end before the pixmap is handed to the drag.
    painter.end();
    drag->setPixmap(pixmap);
    // A negative hot spot puts the tile 8 pixels right of and below the pointer, so the place to
    // drop on stays visible.
    drag->setHotSpot(QPoint(-8, -8));
    // Copy alone is offered whenever it is supported, as dragging a character takes nothing out of
    // the grid. The call returns only when the drag is over.
    drag->exec(supportedActions & Qt::CopyAction ? Qt::CopyAction : supportedActions);
}

FindWindow::FindWindow(const QString &mimeType, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FindWindow"));
    // The main window's colours and font, as its own controls have them.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowTitle(tr("Find character"));
    resize(520, 420);

    searchField = new QLineEdit(this);
    searchField->setObjectName(QStringLiteral("searchField"));
    searchField->setPlaceholderText(tr("Name, accent name, code point or the character itself"));
    searchField->setClearButtonEnabled(true);
    // The filter sees key presses before the line edit does, which lets Down move the focus to the
    // keys.
    searchField->installEventFilter(this);

    favouritesLabel = new QLabel(tr("Favourites"), this);
    favouritesRow = new CharacterKeys(mimeType, this);
    favouritesRow->setObjectName(QStringLiteral("favouritesRow"));
    favouritesLabel->setBuddy(favouritesRow);
    favouritesRow->setPlaceholder(tr("No favourites yet: Ctrl+D pins a character you found"));
    recentLabel = new QLabel(tr("Recent"), this);
    recentRow = new CharacterKeys(mimeType, this);
    recentRow->setObjectName(QStringLiteral("recentRow"));
    recentLabel->setBuddy(recentRow);
    recentRow->setPlaceholder(tr("The characters you insert appear here"));
    resultsGrid = new CharacterKeys(mimeType, this);
    resultsGrid->setObjectName(QStringLiteral("resultsGrid"));
    resultsGrid->setPlaceholder(tr("No character found"));
    foundLabel = new QLabel(this);
    foundLabel->setObjectName(QStringLiteral("foundLabel"));
    foundLabel->setTextFormat(Qt::PlainText);
    foundLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long Unicode name wraps rather than widening the window.
    foundLabel->setWordWrap(true);
    // Its text is its accessible name, so a screen reader follows each change.
    foundLabel->setAccessibleDescription(tr("The selected character, or the one under the pointer: its name, its code point and the name that found it"));
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(searchField);
    layout->addWidget(favouritesLabel);
    // The stretch factors count only among visible widgets: the two rows share the height equally
    // while the field is empty, and the grid takes it during a search.
    layout->addWidget(favouritesRow, 1);
    layout->addWidget(recentLabel);
    layout->addWidget(recentRow, 1);
    layout->addWidget(resultsGrid, 3);
    layout->addWidget(foundLabel);
    layout->addWidget(statusLabel);

    // The sections switch first, so that whoever answers queryChanged() finds the right ones
    // already shown.
    connect(searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        updateSections();
        emit queryChanged(text);
    });
    connect(searchField, &QLineEdit::returnPressed, this, [this] {
        if (const auto character = defaultCharacter())
            emit chosen(*character);
    });
    // The line follows the pointer over the results, and the current key
    // when the pointer leaves them.
    connect(resultsGrid, &QAbstractItemView::entered, this, &FindWindow::showFound);
    // Bound to the selection model that exists now: giving the grid another model later would
    // create a new one, and this connection would not follow.
    connect(resultsGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { showFound(current); });
    // Pointer events, Leave among them, go to the viewport and not to the list view itself, so the
    // filter is installed there.
    resultsGrid->viewport()->installEventFilter(this);
    for (CharacterKeys *keys : {favouritesRow, recentRow, resultsGrid}) {
        connect(keys, &CharacterKeys::chosen, this, &FindWindow::chosen);
        connect(keys, &CharacterKeys::pinRequested, this, &FindWindow::pinToggled);
        connect(keys, &CharacterKeys::leftAtTop, searchField, [this] { searchField->setFocus(Qt::ShortcutFocusReason); });
    }
    // Ctrl+D pins or unpins the current key, or the first result.
    auto *pin = new QAction(this);
    pin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Works wherever the focus is in the window, the search field included.
    pin->setShortcutContext(Qt::WindowShortcut);
    connect(pin, &QAction::triggered, this, [this] {
        std::optional<char32_t> character;
        for (CharacterKeys *keys : {favouritesRow, recentRow})
            if (keys->hasFocus())
                character = keys->currentCharacter();
        if (!character)
            character = defaultCharacter();
        if (character)
            emit pinToggled(*character);
    });
    // The shortcut is active only once the action belongs to a widget.
    addAction(pin);
    updateSections();
}

void FindWindow::updateSections()
{
    // A query made only of spaces counts as empty here and leaves the favourites and recent
    // characters in view, although queryChanged() still carries the text untrimmed.
    const bool searching = !searchField->text().trimmed().isEmpty();
    for (QWidget *widget : std::initializer_list<QWidget *>{favouritesLabel, favouritesRow, recentLabel, recentRow})
        widget->setVisible(!searching);
    resultsGrid->setVisible(searching);
    foundLabel->setVisible(searching);
    statusLabel->setVisible(searching);
}

// Three or four parts joined by three spaces: sign, name, code point and, where it adds something,
// the words that found the character. The interface-language name comes first, and the Unicode
// name replaces it when there is none.
QString FindWindow::foundLine(const CharacterKeysModel::Item &item)
{
    const char32_t character = item.character;
    const QString name = item.name.isEmpty() ? characterinfo::unicodeName(character) : item.name;
    // A space or an invisible character by its abbreviation ("NBSP"), as
    // its key shows it: blank, it would look like no character at all.
    const QString blank = characterinfo::blankSign(character);
    QStringList parts{blank.isEmpty() ? KeyButton::shownText(QString::fromUcs4(&character, 1)) : blank, name,
                      characterinfo::codePointText(character)};
    // Compared without regard to case, so a result found as "latin small letter a" and named
    // "LATIN SMALL LETTER A" does not say it twice.
    if (!item.foundAs.isEmpty() && item.foundAs.compare(name, Qt::CaseInsensitive) != 0)
        parts << CharacterKeys::tr("Found as: %1").arg(item.foundAs);
    return parts.join(QStringLiteral("   "));
}

// An invalid or out-of-range index clears the line, which is how it becomes empty when there are
// no results.
void FindWindow::showFound(const QModelIndex &index)
{
    const QList<CharacterKeysModel::Item> &items = resultsGrid->keysModel()->items();
    foundLabel->setText(index.isValid() && index.row() < items.size() ? foundLine(items[index.row()]) : QString());
}

// `total` counts all matches, while `items` may hold only the first of them: with 300 items and a
// total of 1200, the status reads "1200 characters found, the first 300 shown".
void FindWindow::showResults(QList<CharacterKeysModel::Item> items, qsizetype total)
{
    resultsGrid->keysModel()->setItems(std::move(items));
    if (resultsGrid->model()->rowCount() > 0)
        resultsGrid->setCurrentIndex(resultsGrid->model()->index(0, 0));
    // Needed even though currentChanged already leads here: when the new list is empty, the reset
    // drops the current key silently and the line would keep describing the old one.
    showFound(resultsGrid->currentIndex());
    if (total == 0)
        statusLabel->setText(tr("No character found"));
    else if (total > resultsGrid->model()->rowCount())
        statusLabel->setText(tr("%1 characters found, the first %2 shown").arg(total).arg(resultsGrid->model()->rowCount()));
    else if (total == 1)
        statusLabel->setText(tr("1 character found"));
    else
        statusLabel->setText(tr("%1 characters found").arg(total));
}

// Only the status text changes; results already in the grid stay until the next showResults().
void FindWindow::showReading()
{
    statusLabel->setText(tr("Reading the character names..."));
}

namespace {

// Both texts stay empty because these characters were not found by a search, so their tooltips and
// accessible descriptions leave out the "Found as" part.
QList<CharacterKeysModel::Item> plainItems(const QList<char32_t> &characters)
{
    QList<CharacterKeysModel::Item> items;
    for (char32_t character : characters)
        items.append(CharacterKeysModel::Item{character, {}, {}});
    return items;
}

} // namespace

void FindWindow::showFavourites(const QList<char32_t> &characters)
{
    favouritesRow->keysModel()->setItems(plainItems(characters));
}

void FindWindow::showRecent(const QList<char32_t> &characters)
{
    recentRow->keysModel()->setItems(plainItems(characters));
}

// Separate from showFavourites(), which does not update the pins, so a change of favourites needs
// both calls. No repaint is needed, as the menu and the tooltip read the list when they open.
void FindWindow::setPinned(const QList<char32_t> &characters)
{
    for (CharacterKeys *keys : {favouritesRow, recentRow, resultsGrid})
        keys->setPinned(characters);
}

std::optional<char32_t> FindWindow::defaultCharacter() const
{
    return resultsGrid->currentCharacter();
}

// A plain QWidget does not close on Escape by itself, as a QDialog does. close() goes through
// closeEvent(), so this way out emits closed() just as the title bar's button does.
void FindWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Emitted from within the close event, before Qt hides the window, so a receiver can still
    // read its place and size.
    emit closed();
}

bool FindWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the grid brings back the line of the current key. The event is not consumed, and the
    // viewport still handles it.
    if (watched == resultsGrid->viewport() && event->type() == QEvent::Leave)
        showFound(resultsGrid->currentIndex());
    // Down from the search field goes to the keys shown below it.
    if (watched == searchField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
            CharacterKeys *keys = resultsGrid->isVisible() ? resultsGrid : favouritesRow;
            // With no favourites to land on, the recent characters are tried; if these are empty
            // too, the focus stays and the search field gets the key as usual.
            if (keys->model()->rowCount() == 0 && keys == favouritesRow)
                keys = recentRow;
            if (keys->model()->rowCount() > 0) {
                // Gives the arrow keys a starting point, but keeps a current key the user had
                // already moved to.
                if (!keys->currentIndex().isValid())
                    keys->setCurrentIndex(keys->model()->index(0, 0));
                keys->setFocus(Qt::TabFocusReason);
                // The key is used up, so the line edit does not act on it as well.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
