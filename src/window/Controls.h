#pragma once

// Small controls the main window is built from, where Qt's own widgets
// behave differently from what the window needs.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QColor>
#include <QGroupBox>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>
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

// Gives every item of a character list the same fixed height, and shows a
// character without a glyph of its own as a dotted box.
class FixedRowHeightDelegate : public QStyledItemDelegate
{
public:
    FixedRowHeightDelegate(int height, QObject *parent)
        : QStyledItemDelegate(parent)
        , height_(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Hovering over an item explains its character (characterToolTip).
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    int height_;
};

// The side list of characters: pressing on an item and moving starts a
// drag. What the drag carries is the program's business, so the list only
// reports the start and leaves the drag to its handler.
class CharacterList : public QListWidget
{
    Q_OBJECT
public:
    explicit CharacterList(QWidget *parent);

signals:
    void dragStarted();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

// A list of lines held as one string list: filling it with a million lines
// costs no more than copying the list, where a list widget would make an
// item for each.
class LineList : public QListView
{
    Q_OBJECT
public:
    explicit LineList(QWidget *parent);
    void setLines(const QStringList &lines) { model_->setStringList(lines); }
    QStringList lines() const { return model_->stringList(); }
    int count() const { return model_->rowCount(); }

private:
    QStringListModel *model_;
};

// The font list: the installed families, sorted, without free text. A name
// set from the program selects the family equal to it without regard to
// case, or nothing at all (the name then reads as empty).
class FontList : public QComboBox
{
    Q_OBJECT
public:
    explicit FontList(QWidget *parent);

    QString fontName() const;
    void setFontName(const QString &name);

    // Draw each name in its own font, or all in the list's font.
    void setNamesInOwnFont(bool own);
    bool namesInOwnFont() const { return namesInOwnFont_; }

private:
    QAbstractItemDelegate *ownFontDelegate_;
    QAbstractItemDelegate *plainDelegate_;
    bool namesInOwnFont_ = true;
};

// A key of the on-screen keyboards: a push button whose caption is the
// character it inserts. It draws its character as a label would, centred,
// but never lets the glyph run into the frame: a glyph that would reach it
// is moved inside, one too large for the key is drawn smaller. Characters
// that have no glyph of their own (control characters, the soft hyphen)
// show a dotted box, so the key is not mistaken for a space; the caption
// itself stays the character.
//
// Hovering shows what the key inserts (characterToolTip), and assistive
// tools read the key by its character's name; both are worked out from the
// caption when asked, so they follow every caption change and cost nothing
// until then. A key takes the focus only from the keyboard, and then shows
// a frame.
class KeyButton : public QPushButton
{
    Q_OBJECT
public:
    KeyButton(const QString &caption, QWidget *parent);

    // What a caption shows: a doubled "&" shows one "&", a single "&" marks
    // the next character and shows nothing itself.
    static QString shownText(const QString &caption);

    // Whether a character dragged over the key would be taken by it: the
    // key then shows a highlight, so the user sees where the drop lands.
    void setDropTarget(bool target);
    bool isDropTarget() const { return dropTarget_; }

    // Lets assistive tools read keys by their characters' names; once per
    // program.
    static void installAccessibility();

signals:
    // Something is dragged over a key that accepts drops: a handler sets
    // `*accept` when the key takes what `data` carries. Nothing answers for
    // the other keys, so they take nothing.
    void dragOver(const QMimeData *data, bool *accept);
    // What `data` carries was dropped on the key, which had accepted it.
    void dropped(const QMimeData *data);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool dropTarget_ = false;
};

// An item of a character list: it explains its character to assistive
// tools by name, worked out only when they ask.
class CharacterListItem : public QListWidgetItem
{
public:
    explicit CharacterListItem(const QString &character)
        : QListWidgetItem(character, nullptr, UserType)
    {
    }
    QVariant data(int role) const override;
};

// What a key or list item with `caption` inserts, for its tooltip: the
// character drawn large in `font`'s family, its Unicode name, code point,
// Windows-1252 byte and Alt code. Empty for an empty caption.
// `pixelRatio` is the device pixel ratio of the screen the tip shows on:
// the large character is drawn at that many device pixels per pixel, so it
// stays sharp on a scaled screen.
QString characterToolTip(const QString &caption, const QFont &font, qreal pixelRatio = 1);

// The name a screen reader gives a key or item with `caption`: the name of
// the character it inserts; and the facts that describe it.
QString characterAccessibleName(const QString &caption);
QString characterAccessibleDescription(const QString &caption);
