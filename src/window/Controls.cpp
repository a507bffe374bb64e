/*
 * Implements the window's widgets: colour swatches, radio groups, number fields, arrow pairs, font
 * and character lists, and the keys. A key's caption drives most of it: KeyButton::shownText
 * strips the & marks for painting, while characterinfo::insertedBy picks the character that
 * tooltips and screen readers describe. Keys and list rows call the same tooltip and accessibility
 * functions, so both explain a character alike. The widgets report through signals and leave the
 * action to the receiver; during a drag a key even asks its receiver whether the data is welcome.
 * KeyButton::installAccessibility must run before assistive tools ask about a key.
 */
#include "Controls.h"
#include "FontNames.h"

#include "core/CharacterInfo.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QCoreApplication>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Control and format characters (127, the five bytes the code page leaves
// unassigned, the soft hyphen) draw nothing of their own.
bool hasNoGlyph(const QString &shown)
{
    // Also keeps front() off an empty string. A character outside the basic plane takes two UTF-16
    // units, so it counts as having a glyph here.
    if (shown.size() != 1)
        return false;
    const QChar::Category category = shown.front().category();
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// What such a character shows instead, so it is not mistaken for a space:
// a dotted box the size of a capital letter, centred in `area`.
void drawNoGlyphBox(QPainter &painter, const QFont &font, const QRectF &area, bool softHyphen)
{
    const QFontMetricsF metrics(font, painter.device());
    const qreal height = std::min(metrics.capHeight(), area.height() - 1);
    const qreal width = std::min(height * 0.75, area.width() - 1);
    const QRectF box(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    // Copied from the painter, so the box takes the colour the caller set; callers must choose
    // their pen before calling.
    QPen pen = painter.pen();
    pen.setWidthF(std::max(1.0, height / 12));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(box);
    if (softHyphen) {
        // The soft hyphen shows only where a line breaks: a dash in the box.
        pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        const qreal y = box.center().y();
        // The dash stops a quarter of the width short of each side: in a box 18 wide it is 9 long.
        painter.drawLine(QPointF(box.left() + width / 4, y), QPointF(box.right() - width / 4, y));
    }
    painter.restore();
}

} // namespace

// Tab alone gives the focus, so clicking a swatch leaves the focus where it was. Mouse and
// keyboard report through separate signals, mouseReleased() and activated().
ColourSwatch::ColourSwatch(const QColor &pen, const QColor &fill, QWidget *parent)
    : QWidget(parent)
    , pen_(pen)
    , fill_(fill)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ColourSwatch::setFillColor(const QColor &colour)
{
    if (fill_ == colour)
        return;
    fill_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(pen_);
    painter.setBrush(fill_);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so the
    // rectangle is shrunk to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Only Tab gives a swatch the focus; show where it is.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The pen is two pixels wide and centred on its path; one pixel of inset puts the whole
        // frame inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that got the press, even when the pointer has left it.
    // Dragging off the swatch before letting go therefore cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit mouseReleased();
}

void ColourSwatch::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key activates the swatch once. Its repeats are still swallowed by the return
        // below, so they do not travel on to the parent.
        if (!event->isAutoRepeat())
            emit activated();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Each button's id in the group is its position in `items`, which is what lets itemIndex(),
// setItemIndex() and button() work with plain indexes.
RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent)
    : QGroupBox(title, parent)
    , group_(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], this);
        group_->addButton(radio, int(i));
        layout->addWidget(radio);
    }
    // A change of choice toggles two buttons, the old one off and the new one on. Listening to the
    // checked one alone gives one clicked() per change.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

// A valid index that changes the choice emits clicked(), just as a user's click does, because both
// arrive through idToggled. An index outside the range clears the choice without a signal, and
// itemIndex() then returns -1.
void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        // Exclusive groups keep one button checked; step out of that to clear.
        group_->setExclusive(false);
        const QSignalBlocker blocker(group_);
        for (QAbstractButton *b : group_->buttons())
            b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    group_->button(index)->setChecked(true);
}

// Null for an index without a button. The cast holds because the constructor puts nothing but
// QRadioButtons in the group.
QRadioButton *RadioGroup::button(int index) const
{
    return static_cast<QRadioButton *>(group_->button(index));
}

int RadioGroup::count() const
{
    return int(group_->buttons().size());
}

// A number field that leaves typed text alone: text() may be empty, not a number or outside the
// limits, and the caller has to check it. The limits apply when stepping, and `minimum` must not
// exceed `maximum`, as std::clamp requires.
SpinEdit::SpinEdit(int minimum, int maximum, QWidget *parent)
    : QAbstractSpinBox(parent)
    , minimum_(minimum)
    , maximum_(maximum)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textChanged);
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
}

// Steps from the typed number, or from the minimum when the text is not a number. With limits 1
// and 100, one step up turns "abc" into 2 and leaves "100" as it is, and one step down turns "150"
// into 100.
void SpinEdit::stepBy(int steps)
{
    bool ok = false;
    const int current = text().trimmed().toInt(&ok);
    const int base = ok ? current : minimum_;
    const int next = std::clamp(base + steps, minimum_, maximum_);
    setText(QString::number(next));
    lineEdit()->selectAll();
}

// Accepting everything keeps the base class from refusing keystrokes, so a half-typed or wrong
// value stays visible in the field.
QValidator::State SpinEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    bool ok = false;
    const int current = text().trimmed().toInt(&ok);
    // Text that is not a number can be stepped either way, since stepBy() then starts from the
    // minimum.
    if (!ok)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (current < maximum_)
        enabled |= StepUpEnabled;
    if (current > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

// Deliberately empty, so the base class has no correction to apply to the text.
void SpinEdit::fixup(QString &) const
{
}

// A pair of arrows that keeps its own position. The buttons' clicks go through click(), which
// moves the position first and then reports the direction.
UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
    , up_(new QToolButton(this))
    , down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *b : {up_, down_}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Holding an arrow down repeats its clicked() signal, so the position keeps moving until
        // it reaches a limit.
        b->setAutoRepeat(true);
        // Pressing an arrow must not take the focus from the field the user is working in.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { click(Direction::Next); });
    connect(down_, &QToolButton::clicked, this, [this] { click(Direction::Previous); });
}

// Pulls the current position into the new range without emitting a signal. `minimum` must not
// exceed `maximum`, because std::clamp is undefined otherwise.
void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = std::clamp(position_, minimum_, maximum_);
}

// Silent, unlike a click: a position set by the program, clamped if need be, emits nothing.
void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::click(Direction direction)
{
    // A click that cannot move the position (at a limit, no wrap-around)
    // is not reported.
    const int target = direction == Direction::Next ? position_ + increment_ : position_ - increment_;
    // A last step may be shorter than the increment. In a range of 0 to 10 with an increment of 4,
    // Next at 8 moves to 10 and is reported; Next at 10 stays there and is not.
    const int moved = std::clamp(target, minimum_, maximum_);
    if (moved == position_)
        return;
    position_ = moved;
    emit clicked(direction);
}

// Rows whose character has a glyph are left to the base class. For the others the style draws the
// row without text, so background and selection look as usual, and the dotted box goes on top.
void FixedRowHeightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!hasNoGlyph(item.text)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Must be read before the text is cleared on the next line.
    const bool softHyphen = item.text.front() == QChar::SoftHyphen;
    item.text.clear();
    const QWidget *view = item.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
    // Where the character would stand: the start of the item's text area.
    const QRectF text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    // Stands in for the width of one character: a text area 20 high gives a space 16 wide at its
    // left end, in which the box is centred.
    const QRectF area(text.left(), text.top(), text.height() * 0.8, text.height());
    painter->save();
    // drawNoGlyphBox() takes its colour from this pen, so the box stays readable on a selected
    // row.
    painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                            : QPalette::Text));
    drawNoGlyphBox(*painter, item.font, area, softHyphen);
    painter->restore();
}

// A row holds one character and spans the list's width, so its size needs no
// text measured: the list asks for it while still hidden, before the window
// is first drawn.
QSize FixedRowHeightDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {height_, height_};
}

// Builds the tip when it is asked for instead of storing one per row. A row whose text inserts no
// character hides any tip still showing.
bool FixedRowHeightDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                       const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !view || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = characterToolTip(index.data(Qt::DisplayRole).toString(), view->font());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view->viewport(), view->visualRect(index));
    return true;
}

namespace {

// Draws each family name in its own face.
class OwnFontDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class calls this both to measure and to paint a row, so the row's size follows the
    // family's own face too.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setFamily(index.data().toString());
    }
};

} // namespace

// Both delegates live as long as the list, as its children, because a view does not own its
// delegate. Switching between them is then a matter of setting the other one.
FontList::FontList(QWidget *parent)
    : QComboBox(parent)
    , ownFontDelegate_(new OwnFontDelegate(this))
    , plainDelegate_(new QStyledItemDelegate(this))
{
    setEditable(false);
    addItems(fontnames::installedFamilies());
    view()->setItemDelegate(namesInOwnFont_ ? ownFontDelegate_ : plainDelegate_);
}

QString FontList::fontName() const
{
    return currentIndex() < 0 ? QString() : currentText();
}

// Matches without regard to case. An empty or unknown name leaves nothing selected, and fontName()
// then returns an empty string.
void FontList::setFontName(const QString &name)
{
    const int index = name.isEmpty() ? -1 : findText(name, Qt::MatchFixedString);
    setCurrentIndex(index);
}

void FontList::setNamesInOwnFont(bool own)
{
    namesInOwnFont_ = own;
    view()->setItemDelegate(own ? ownFontDelegate_ : plainDelegate_);
}

KeyButton::KeyButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

// Turns "&&" into "&" and "&a" into "a"; a lone "&" at the end shows nothing.
QString KeyButton::shownText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            ++i;
            if (i == caption.size())
                break;
        }
        shown.append(caption[i]);
    }
    return shown;
}

namespace {

// Space between the key's edge and its glyph: the one-pixel frame plus one
// pixel, so antialiased edges stay off the frame.
constexpr int kGlyphInset = 2;

// Distance to move `placed` so that it lies inside `area`, along one axis.
qreal nudge(qreal low, qreal high, qreal areaLow, qreal areaHigh)
{
    if (low < areaLow)
        return areaLow - low;
    if (high > areaHigh)
        return areaHigh - high;
    return 0;
}

} // namespace

void KeyButton::setDropTarget(bool target)
{
    if (dropTarget_ == target)
        return;
    dropTarget_ = target;
    update();
}

// Asks the receiver of dragOver() through a pointer to a local variable, so the slot must be
// connected directly and answer before emit returns. Without a receiver the drag is refused.
void KeyButton::dragEnterEvent(QDragEnterEvent *event)
{
    bool accept = false;
    emit dragOver(event->mimeData(), &accept);
    setDropTarget(accept);
    if (!accept) {
        event->ignore();
        return;
    }
    // The character is copied onto the key; the list keeps it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void KeyButton::dragMoveEvent(QDragMoveEvent *event)
{
    // Reuses the answer from dragEnterEvent() instead of asking again on every pointer movement.
    if (!dropTarget_) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void KeyButton::dragLeaveEvent(QDragLeaveEvent *)
{
    setDropTarget(false);
}

// Clears the highlight first, since no leave event follows a drop, then asks dragOver() once more.
// dropped() is emitted only after the event is accepted.
void KeyButton::dropEvent(QDropEvent *event)
{
    setDropTarget(false);
    bool accept = false;
    emit dragOver(event->mimeData(), &accept);
    if (!accept) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit dropped(event->mimeData());
}

void KeyButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws just the key's body; the glyph is placed by hand below, so that it can be
    // shrunk and kept off the frame.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (dropTarget_) {
        QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
        painter.setPen(QPen(highlight, 2));
        // The pen has already taken the opaque colour, so this makes only the fill translucent.
        highlight.setAlpha(70);
        painter.setBrush(highlight);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    // A key has the focus only when the keyboard gave it: a clear frame,
    // outside the glyph's area.
    if (hasFocus()) {
        painter.save();
        painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.restore();
    }

    // No key is wide enough for more than a few characters. A longer caption
    // (a layout file may give one) shows its first ones, so that a key with
    // a megabyte-long caption is measured and drawn as quickly as any other.
    constexpr qsizetype kMostShown = 32;
    // Cut before the & marks are resolved, so the work stays bounded; 32 units of "&&" pairs show
    // as 16 characters.
    const QString shown = shownText(text().left(kMostShown));
    if (shown.isEmpty())
        return;
    const QRectF area = QRectF(rect()).adjusted(kGlyphInset, kGlyphInset, -kGlyphInset, -kGlyphInset);
    if (area.isEmpty())
        return;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Comes before the ink is measured: such a character may have no ink and would otherwise leave
    // the key blank, like a space.
    if (hasNoGlyph(shown)) {
        drawNoGlyphBox(painter, font(), area, shown.front() == QChar::SoftHyphen);
        return;
    }

    QFont glyphFont = font();
    QFontMetricsF metrics(glyphFont, this);
    QRectF ink = metrics.tightBoundingRect(shown);
    if (ink.isEmpty())
        return; // a space shows nothing
    if (ink.width() > area.width() || ink.height() > area.height()) {
        // The tighter side decides. Ink 60 by 20 in an area 36 by 36 gives 0.6, so a 20-point font
        // becomes 12-point.
        const qreal scale = std::min(area.width() / ink.width(), area.height() / ink.height());
        // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead,
        // to no less than 1.
        if (glyphFont.pointSizeF() > 0)
            glyphFont.setPointSizeF(glyphFont.pointSizeF() * scale);
        else
            glyphFont.setPixelSize(std::max(1, int(glyphFont.pixelSize() * scale)));
        // The position below depends on these measures, so they are taken again for the smaller
        // font.
        metrics = QFontMetricsF(glyphFont, this);
        ink = metrics.tightBoundingRect(shown);
    }

    // Centred as a label centres its line, then moved inside the key where
    // the glyph would reach the frame.
    QPointF origin(area.center().x() - metrics.horizontalAdvance(shown) / 2,
                   area.top() + (area.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent());
    // The ink rectangle is measured relative to the baseline's start, so moving it by `origin`
    // gives where the glyph really lands.
    const QRectF placed = ink.translated(origin);
    origin += QPointF(nudge(placed.left(), placed.right(), area.left(), area.right()),
                      nudge(placed.top(), placed.bottom(), area.top(), area.bottom()));
    painter.setFont(glyphFont);
    painter.drawText(origin, shown);
}


namespace {

// The character a caption inserts, pictured large as a key shows it: in the
// key's font family, a dotted box for a character without a glyph, an empty
// key for a space.
QImage glyphPicture(char32_t character, const QFont &keyFont)
{
    constexpr int kSide = 64;
    constexpr int kPixelSize = 40;
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(150, 150, 150));
    // The half-pixel offset centres the one-pixel line on whole pixels, which keeps the frame
    // crisp despite antialiasing.
    painter.drawRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
    painter.setPen(Qt::black);
    const QString shown = QString::fromUcs4(&character, 1);
    QFont font = keyFont;
    font.setPixelSize(kPixelSize);
    const QRectF area(4, 4, kSide - 8, kSide - 8);
    if (hasNoGlyph(shown)) {
        drawNoGlyphBox(painter, font, area, shown.front() == QChar::SoftHyphen);
        return picture;
    }
    const QRectF ink = QFontMetricsF(font, &picture).tightBoundingRect(shown);
    if (ink.width() > area.width() || ink.height() > area.height()) {
        // The area is 56 by 56, so ink 70 wide gives 0.8 and a font of 32 pixels instead of 40.
        const qreal scale = std::min(area.width() / ink.width(), area.height() / ink.height());
        font.setPixelSize(std::max(1, int(kPixelSize * scale)));
    }
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter, shown);
    return picture;
}

// Embeds the picture in the tooltip's HTML itself, so no temporary file or registered resource is
// needed.
QString pngDataUrl(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
}

// What assistive tools read of a key: the name of its character, not the
// bare glyph (a space-like glyph reads as nothing), and a press action that
// clicks it.
class KeyAccessible : public QAccessibleWidget
{
public:
    explicit KeyAccessible(QPushButton *key)
        : QAccessibleWidget(key, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto *key = static_cast<const QPushButton *>(widget());
        // Name and description are worked out from the caption at each request, so they follow a
        // caption that changes.
        switch (kind) {
        case QAccessible::Name:
            return characterAccessibleName(key->text());
        case QAccessible::Description:
            return characterAccessibleDescription(key->text());
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The keyboard can give every key the focus.
        state.focusable = true;
        return state;
    }

    // The actions offered here must match the ones doAction() handles.
    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()};
    }

    void doAction(const QString &action) override
    {
        auto *key = static_cast<QPushButton *>(widget());
        if (action == QAccessibleActionInterface::pressAction())
            key->click();
        else if (action == QAccessibleActionInterface::setFocusAction())
            key->setFocus(Qt::OtherFocusReason);
    }
};

// Matches the class name as Qt's meta-object system reports it, so renaming KeyButton or moving it
// into a namespace means changing this string too. Null tells Qt to try its other factories.
QAccessibleInterface *keyAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("KeyButton") && object && object->isWidgetType())
        return new KeyAccessible(static_cast<KeyButton *>(object));
    return nullptr;
}

} // namespace

void KeyButton::installAccessibility()
{
    QAccessible::installFactory(keyAccessibleFactory);
}

// Answers the tooltip event before QPushButton sees it, so the tip is built from the current
// caption and font when shown. Other events go to the base class.
bool KeyButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = characterToolTip(text(), font());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this, rect());
        return true;
    }
    return QPushButton::event(event);
}

// text() reads the display role through this same method and ends in the default branch, so the
// calls here do not loop.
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

// Returns HTML, or an empty string when the caption inserts nothing, which callers take as a sign
// to hide the tip. Names, captions and detail lines are escaped, so a character such as "<" cannot
// break the markup.
QString characterToolTip(const QString &caption, const QFont &font)
{
    const std::optional<char32_t> character = characterinfo::insertedBy(caption);
    if (!character)
        return {};
    const characterinfo::Description description = characterinfo::describe(*character);
    QStringList lines{u"<b>"_s + description.name.toHtmlEscaped() + u"</b>"_s};
    // A layout file can give a key several characters; it inserts the first.
    const QString shown = KeyButton::shownText(caption);
    // Two units ending in a surrogate are one character outside the basic plane, not two
    // characters. "ab" gets the extra line; "&&", which shows a single "&", does not.
    if (shown.size() > 1 && !(shown.size() == 2 && QChar::isSurrogate(shown[1].unicode())))
        lines << QCoreApplication::translate("KeyButton", "Shows “%1”, inserts its first character")
                     .arg(shown.toHtmlEscaped());
    for (const QString &line : characterinfo::detailLines(description))
        lines << line.toHtmlEscaped();
    // Passing both values to one arg() call fills them in a single pass, so a "%1" or "%2" inside
    // the text is not replaced in turn.
    return u"<table cellspacing=\"0\" cellpadding=\"0\"><tr>"
           "<td><img src=\"%1\" width=\"64\" height=\"64\"></td>"
           "<td style=\"padding-left: 8px; vertical-align: middle; white-space: pre\">%2</td>"
           "</tr></table>"_s.arg(pngDataUrl(glyphPicture(*character, font)), lines.join(u"<br>"_s));
}

// Never leaves a key nameless: a caption that inserts nothing is read as "Empty key", while its
// description stays empty.
QString characterAccessibleName(const QString &caption)
{
    const std::optional<char32_t> character = characterinfo::insertedBy(caption);
    return character ? characterinfo::unicodeName(*character) : QCoreApplication::translate("KeyButton", "Empty key");
}

QString characterAccessibleDescription(const QString &caption)
{
    const std::optional<char32_t> character = characterinfo::insertedBy(caption);
    return character ? characterinfo::spokenDetails(characterinfo::describe(*character)) : QString();
}

CharacterList::CharacterList(QWidget *parent)
    : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

// Replaces the drag that QListWidget would start by itself. The receiver of dragStarted() has to
// create and run the drag with its own data.
void CharacterList::startDrag(Qt::DropActions)
{
    emit dragStarted();
}

// The model is the list's child, because setModel() does not take ownership of it.
LineList::LineList(QWidget *parent)
    : QListView(parent)
    , model_(new QStringListModel(this))
{
    setModel(model_);
}
