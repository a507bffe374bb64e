// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallControls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Implements four small widgets that turn mouse, keyboard or arrow input into signals for the
// owning window. The swatch and the stepper hold their state in plain members, while the radio
// group keeps its selection in a button group and the number field keeps its value only as line
// edit text. Program changes differ in effect: selecting a radio entry or setting new text runs
// through the same signal path as user input, whereas moving the stepper's position or range is
// silent.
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
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the shrink the right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Only Tab gives a swatch the focus; show where it is.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The two-pixel pen straddles its path, so an inset of one keeps the whole ring inside the
        // widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, even when the pointer has left it;
    // dragging off before letting go therefore cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit mouseReleased();
}

void ColourSwatch::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key reports once; its repeats are swallowed here and don't reach the base class.
        if (!event->isAutoRepeat())
            emit activated();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent)
    : QGroupBox(title, parent)
    , group_(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], this);
        // The button id is the list index, which lets checkedId() serve as the item index, with -1
        // for no selection.
        group_->addButton(radio, int(i));
        layout->addWidget(radio);
    }
    // Moving the selection toggles two buttons, the old one off and the new one on; reacting only
    // to the latter gives one signal per move.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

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

QRadioButton *RadioGroup::button(int index) const
{
    // The cast holds because the constructor adds nothing but radio buttons; an unknown index
    // yields null.
    return static_cast<QRadioButton *>(group_->button(index));
}

int RadioGroup::count() const
{
    return int(group_->buttons().size());
}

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

void SpinEdit::stepBy(int steps)
{
    bool ok = false;
    const int current = text().trimmed().toInt(&ok);
    // Text that is no integer, including empty text, counts as the minimum: with bounds 6 and 72,
    // one step up from "abc" gives 7.
    const int base = ok ? current : minimum_;
    const int next = std::clamp(base + steps, minimum_, maximum_);
    setText(QString::number(next));
    lineEdit()->selectAll();
}

QValidator::State SpinEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    bool ok = false;
    const int current = text().trimmed().toInt(&ok);
    // Both arrows stay usable on unreadable text, since a step replaces it with a number.
    if (!ok)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (current < maximum_)
        enabled |= StepUpEnabled;
    if (current > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::fixup(QString &) const
{
}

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
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { click(Direction::Next); });
    connect(down_, &QToolButton::clicked, this, [this] { click(Direction::Previous); });
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    // A position outside the new range is pulled in without a signal. The minimum must not exceed
    // the maximum, as std::clamp requires.
    position_ = std::clamp(position_, minimum_, maximum_);
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::click(Direction direction)
{
    // A click that cannot move the position (at a limit, no wrap-around)
    // is not reported.
    const int target = direction == Direction::Next ? position_ + increment_ : position_ - increment_;
    // A step may be cut short: from 98 with increment 5 and maximum 100 it lands on 100 and is
    // still reported.
    const int moved = std::clamp(target, minimum_, maximum_);
    if (moved == position_)
        return;
    // Stored before the signal, so a slot that calls position() reads the new value.
    position_ = moved;
    emit clicked(direction);
}
