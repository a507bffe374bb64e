// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardPages.h"

#include "core/Cp1252.h"
#include "core/KeyPageRules.h"
#include "window/KeyTables.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

KeyboardPages::KeyboardPages(const PagesView &view)
    : v(view)
{
}

void KeyboardPages::FillAllCharactersPage()
{
    for (QPushButton *button : v.characterKeys) {
        const std::optional<int> code = keypages::allCharactersCode(button->objectName());
        if (code)
            button->setText(keypages::captionFor(cp1252::toUnicode(static_cast<unsigned char>(*code))));
    }
}

void KeyboardPages::FillBigKeys()
{
    QListWidget *list = &v.ListBox2;
    // The list always keeps a selection once filled; should it have none,
    // the keys start from its first item rather than before it.
    if (list->currentRow() < 0 && list->count() > 0)
        selectRowQuietly(list, 0);
    const int selected = list->currentRow();
    for (qsizetype k = 0; k < v.bigKeys.size(); ++k) {
        QString caption = QStringLiteral(" ");
        const int index = selected + int(k);
        if (selected >= 0 && index < list->count()) {
            const QString item = list->item(index)->text();
            if (!item.isEmpty())
                caption = keypages::captionFor(item.front());
        }
        v.bigKeys[k]->setText(caption);
    }
}

int KeyboardPages::firstBigKeyCode() const
{
    // The stepper starts from the character on bG1. When bG1 holds none
    // (a keyboard layout can leave it empty) or one outside the code page,
    // it starts from the list's selection instead.
    const QPushButton *first = v.bigKeys.value(0);
    if (first && !first->text().isEmpty()) {
        if (const std::optional<unsigned char> code = cp1252::fromUnicode(first->text().front()))
            return *code;
    }
    return std::max(0, v.ListBox2.currentRow()) + keytables::kFirstCode;
}

void KeyboardPages::UpDown1Click(UpDown::Direction direction)
{
    const keypages::Arrow arrow =
        direction == UpDown::Direction::Next ? keypages::Arrow::Upper : keypages::Arrow::Lower;
    const int index = keypages::stepperIndex(firstBigKeyCode(), arrow, v.UpDown1.increment(),
                                             keytables::kFirstCode, v.ListBox2.count());
    if (index < 0)
        return;
    selectBigSizeItem(index);
    FillBigKeys();
}

void KeyboardPages::MiniClick()
{
    const bool lower = v.Mini.isChecked();
    for (QPushButton *button : v.characterKeys) {
        if (!button->objectName().startsWith(QLatin1String("tch")))
            continue;
        button->setText(lower ? keypages::toLowerCase(button->text()) : keypages::toUpperCase(button->text()));
    }
}

void KeyboardPages::selectBigSizeItem(int index)
{
    selectRowQuietly(&v.ListBox2, index);
    // The selected item heads the visible part of the list, as it heads the
    // big keys. A hidden list would not follow its selection by itself.
    if (QListWidgetItem *item = v.ListBox2.item(index))
        v.ListBox2.scrollToItem(item, QAbstractItemView::PositionAtTop);
}
