// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QWidget>

class QLabel;
class QLineEdit;

// Characters shown as keys: each item a character, with the words it was
// found by. Dragging an item carries its character under the program's
// own character type, so it can be dropped on a layout key.
class CharacterKeysModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Item {
        char32_t character = 0;
        QString foundAs; // the name or words that found it, if any
        QString name;    // what it is called in the interface language, if known
    };
    static constexpr int CharacterRole = Qt::UserRole;

    CharacterKeysModel(const QString &mimeType, QObject *parent);

    void setItems(QList<Item> items);
    const QList<Item> &items() const { return items_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

private:
    QString mimeType_;
    QList<Item> items_;
};

// A grid of character keys: a click, Enter or Space chooses the current
// one, the arrow keys move between them, and a key can be dragged away.
class CharacterKeys : public QListView
{
    Q_OBJECT
public:
    CharacterKeys(const QString &mimeType, QWidget *parent);

    CharacterKeysModel *keysModel() const { return model_; }
    // Which characters are favourites, for the menu and the tooltips.
    void setPinned(const QList<char32_t> &characters) { pinned_ = characters; }
    // What an empty grid says instead.
    void setPlaceholder(const QString &text) { placeholder_ = text; }
    // The character of the current key, or of the first when none is.
    std::optional<char32_t> currentCharacter() const;

signals:
    void chosen(char32_t character);
    void pinRequested(char32_t character);
    // Up from the first row: back to the search field.
    void leftAtTop();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    CharacterKeysModel *model_;
    QList<char32_t> pinned_;
    QString placeholder_;
};

// The Find window: a search field over the keys it finds; with the field
// empty, the favourites and the characters inserted last. It shows what it
// is given and reports what the user does; the finding, inserting and
// keeping are the behaviour's.
class FindWindow : public QWidget
{
    Q_OBJECT
public:
    FindWindow(const QString &mimeType, QWidget *parent);

    QLineEdit *searchField = nullptr;
    QLabel *favouritesLabel = nullptr;
    CharacterKeys *favouritesRow = nullptr;
    QLabel *recentLabel = nullptr;
    CharacterKeys *recentRow = nullptr;
    CharacterKeys *resultsGrid = nullptr;
    // Under the results: the selected or hovered character, its name, its
    // code point and the name that found it.
    QLabel *foundLabel = nullptr;
    QLabel *statusLabel = nullptr;

    void showResults(QList<CharacterKeysModel::Item> items, qsizetype total);
    // While the names are still being read.
    void showReading();
    void showFavourites(const QList<char32_t> &characters);
    void showRecent(const QList<char32_t> &characters);
    // Pinned characters say so in their context menu and tooltip.
    void setPinned(const QList<char32_t> &characters);

    // The character Enter in the search field chooses: the current result,
    // else the first.
    std::optional<char32_t> defaultCharacter() const;

    // The line under the results for `item`.
    static QString foundLine(const CharacterKeysModel::Item &item);

signals:
    void queryChanged(const QString &query);
    void chosen(char32_t character);
    void pinToggled(char32_t character);
    // Escape, or the window's close button.
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateSections();
    void showFound(const QModelIndex &index);
};
