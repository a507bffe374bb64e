#include "KeyboardPages.h"

#include "window/KeyTables.h"
#include "window/TForm1en.h"
#include "core/KeyPageRules.h"
#include "core/Cp1252.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

KeyboardPages::KeyboardPages(TForm1en &window)
    : w(window)
{
}

void KeyboardPages::FillAllCharactersPage()
{
    for (QPushButton *button : w.characterKeys()) {
        const std::optional<int> code = keypages::allCharactersCode(button->objectName());
        if (code)
            button->setText(keypages::captionFor(cp1252::toUnicode(static_cast<unsigned char>(*code))));
    }
}

void KeyboardPages::FillBigKeys()
{
    QListWidget *list = w.ListBox2;
    // The list always keeps a selection once filled; should it have none,
    // the keys start from its first item rather than before it.
    if (list->currentRow() < 0 && list->count() > 0)
        TForm1en::selectRow(list, 0);
    const int selected = list->currentRow();
    for (int k = 0; k < int(keytables::kBigKeysInReadingOrder.size()); ++k) {
        QString caption = QStringLiteral(" ");
        const int index = selected + k;
        if (selected >= 0 && index < list->count()) {
            const QString item = list->item(index)->text();
            if (!item.isEmpty())
                caption = keypages::captionFor(item.front());
        }
        if (QPushButton *key = w.findButton(QLatin1String(keytables::kBigKeysInReadingOrder[k])))
            key->setText(caption);
    }
}

int KeyboardPages::firstBigKeyCode() const
{
    // The stepper starts from the character on bG1. When bG1 holds none
    // (a keyboard layout can leave it empty) or one outside the code page,
    // it starts from the list's selection instead.
    const QPushButton *first = w.findButton(QStringLiteral("bG1"));
    if (first && !first->text().isEmpty()) {
        if (const std::optional<unsigned char> code = cp1252::fromUnicode(first->text().front()))
            return *code;
    }
    return std::max(0, w.ListBox2->currentRow()) + keytables::kFirstCode;
}

void KeyboardPages::UpDown1Click(UpDown::Direction direction)
{
    const keypages::Arrow arrow =
        direction == UpDown::Direction::Next ? keypages::Arrow::Upper : keypages::Arrow::Lower;
    const int index = keypages::stepperIndex(firstBigKeyCode(), arrow, w.UpDown1->increment(),
                                             keytables::kFirstCode, w.ListBox2->count());
    if (index < 0)
        return;
    selectBigSizeItem(index);
    FillBigKeys();
}

void KeyboardPages::MiniClick()
{
    const bool lower = w.Mini->isChecked();
    for (QPushButton *button : w.characterKeys()) {
        if (!button->objectName().startsWith(QLatin1String("tch")))
            continue;
        button->setText(lower ? keypages::toLowerLatin(button->text()) : keypages::toUpperLatin(button->text()));
    }
}

void KeyboardPages::selectBigSizeItem(int index)
{
    TForm1en::selectRow(w.ListBox2, index);
    // The selected item heads the visible part of the list, as it heads the
    // big keys. A hidden list would not follow its selection by itself.
    if (QListWidgetItem *item = w.ListBox2->item(index))
        w.ListBox2->scrollToItem(item, QAbstractItemView::PositionAtTop);
}
