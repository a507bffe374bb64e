// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small controls the main window is built from, where Qt's own widgets
// behave differently from what the window needs.

#include <QAbstractSpinBox>
#include <QColor>
#include <QGroupBox>
#include <QWidget>

class QButtonGroup;
class QRadioButton;
class QToolButton;

// A filled rectangle with a one-pixel pen, reporting mouse releases. It
// takes the focus from Tab alone (a click leaves it where it is) and then
// reports Space or Enter as `activated`.
class ColourSwatch : public QWidget
{
    Q_OBJECT
public:
    ColourSwatch(const QColor &pen, const QColor &fill, QWidget *parent);
    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor &colour);

signals:
    void mouseReleased();
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor pen_;
    QColor fill_;
};

// A titled group of radio buttons with one selected index (or none, -1).
// `clicked` is emitted whenever the selection moves to another entry, by
// the user or by `setItemIndex`; choosing no entry emits nothing.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent);
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *button(int index) const;
    int count() const;

signals:
    void clicked();

private:
    QButtonGroup *group_;
};

// A number field with up/down arrows whose text is free: it can hold any
// text the user types (the program decides what a valid size is), and the
// arrows step the number within the bounds. `textChanged` reports every
// change, typed or set by the program.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
public:
    SpinEdit(int minimum, int maximum, QWidget *parent);
    QString text() const;
    void setText(const QString &text);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void stepBy(int steps) override;

signals:
    void textChanged(const QString &text);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    StepEnabled stepEnabled() const override;
    void fixup(QString &input) const override;

private:
    int minimum_;
    int maximum_;
};

// A vertical stepper without a buddy control: it keeps a position within a
// range and reports each click that moves it, with its direction.
class UpDown : public QWidget
{
    Q_OBJECT
public:
    enum class Direction { Next, Previous }; // Next: the upper arrow
    explicit UpDown(QWidget *parent);

    int position() const { return position_; }
    int increment() const { return increment_; }
    void setRange(int minimum, int maximum);
    void setIncrement(int increment) { increment_ = increment; }
    void setPosition(int position);
    void click(Direction direction);

signals:
    void clicked(UpDown::Direction direction);

private:
    QToolButton *up_;
    QToolButton *down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    int increment_ = 1;
};
