// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lists of the main window: the character lists and the font list.

#include <QComboBox>
#include <QListWidget>
#include <QListWidgetItem>
#include <QStyledItemDelegate>

class QAbstractItemDelegate;

// How a character list shows its items: every item the same fixed height,
// a character without a glyph of its own as a dotted box, and on hovering
// the character explained (characterToolTip).
class CharacterItemDelegate : public QStyledItemDelegate
{
public:
    CharacterItemDelegate(int height, QObject *parent)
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

// Selects a list row from the program: runs no handler.
void selectRowQuietly(QListWidget *list, int row);
