// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyButton.h"

#include "window/CharacterPresentation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

KeyButton::KeyButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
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

namespace {

// The style keeps the button faces it has drawn, keyed by size, state and
// the identity of the palette (not its colours). Every key holds its own
// copy of the page's palette, so without this each of the hundreds of keys
// would draw its face anew; keys whose colours are the same share one
// palette object here, and the style draws each kind of face once.
const QPalette &sharedPalette(const QPalette &own)
{
    static QPalette shared;
    if (shared.cacheKey() != own.cacheKey() && !(shared == own))
        shared = own;
    return shared;
}

} // namespace

void KeyButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.palette = sharedPalette(option.palette);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (dropTarget_) {
        QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
        painter.setPen(QPen(highlight, 2));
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
    QString shown = shownText(text().left(kMostShown));
    if (shown.isEmpty())
        return;
    // A combining mark (a Vietnamese tone, a Hebrew point) sits on the
    // character before it; alone on a key it sits on a dotted circle, the
    // usual stand-in, rather than on nothing, where it can hardly be seen.
    // The caption stays the mark.
    if (const QChar::Category category = QChar::category(shown.toUcs4().value(0));
        category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing
        || category == QChar::Mark_SpacingCombining)
        shown.prepend(QChar(0x25CC));
    const QRectF area = QRectF(rect()).adjusted(kGlyphInset, kGlyphInset, -kGlyphInset, -kGlyphInset);
    if (area.isEmpty())
        return;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    if (hasNoGlyph(shown)) {
        drawNoGlyphBox(painter, font(), area, shown.front() == QChar::SoftHyphen);
        return;
    }

    QFont glyphFont = font();
    QFontMetricsF metrics(glyphFont, this);
    // A caption of one character (nearly every key's) is measured from its
    // glyph alone, without laying out a string: the first frame measures
    // every key of the page shown.
    const bool single = shown.size() == 1;
    const auto inkOf = [&] { return single ? metrics.boundingRect(shown.front()) : metrics.tightBoundingRect(shown); };
    QRectF ink = inkOf();
    if (ink.isEmpty())
        return; // a space shows nothing
    if (ink.width() > area.width() || ink.height() > area.height()) {
        const qreal scale = std::min(area.width() / ink.width(), area.height() / ink.height());
        if (glyphFont.pointSizeF() > 0)
            glyphFont.setPointSizeF(glyphFont.pointSizeF() * scale);
        else
            glyphFont.setPixelSize(std::max(1, int(glyphFont.pixelSize() * scale)));
        metrics = QFontMetricsF(glyphFont, this);
        ink = inkOf();
    }

    // Centred as a label centres its line, then moved inside the key where
    // the glyph would reach the frame.
    const qreal advance = single ? metrics.horizontalAdvance(shown.front()) : metrics.horizontalAdvance(shown);
    QPointF origin(area.center().x() - advance / 2,
                   area.top() + (area.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent());
    const QRectF placed = ink.translated(origin);
    origin += QPointF(nudge(placed.left(), placed.right(), area.left(), area.right()),
                      nudge(placed.top(), placed.bottom(), area.top(), area.bottom()));
    painter.setFont(glyphFont);
    painter.drawText(origin, shown);
}

namespace {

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

bool KeyButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = characterToolTip(text(), font(), devicePixelRatioF());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this, rect());
        return true;
    }
    return QPushButton::event(event);
}
