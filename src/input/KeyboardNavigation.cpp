// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardNavigation.h"

#include "input/CharacterInput.h"
#include "core/KeyGrid.h"
#include "input/KeyboardPages.h"
#include "window/Controls.h"
#include "window/TextArea.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>

// Moves the keyboard focus among the character keys, the text area and the two lists, and turns
// key presses there into calls on the character input and the keyboard pages. The constructor
// sorts the keys by tab page and installs this object as event filter on them, on the text and on
// both lists. From then on eventFilter picks a handler by the widget watched, and a handler's true
// ends the event while false lets the widget have it. Arrows, page changes and F6 end in focusKey,
// which records the key so that a later return to its page lands there.
KeyboardNavigation::KeyboardNavigation(const NavigationView &view, CharacterInput &characterInput,
                                       KeyboardPages &keyboardPages)
    : v(view)
    , input(characterInput)
    , pages(keyboardPages)
{
    const int pageCount = v.tables.count();
    keysByPage_.resize(pageCount);
    lastFocused_.resize(pageCount);
    walks_.resize(pageCount);
    for (QPushButton *key : v.characterKeys) {
        for (int page = 0; page < pageCount; ++page) {
            // A key belongs to the page that contains it at any depth. One found on no page stays
            // out of both tables, and eventFilter then leaves its presses and releases alone.
            if (v.tables.widget(page)->isAncestorOf(key)) {
                keysByPage_[page].append(key);
                pageByKey_.insert(key, page);
                break;
            }
        }
        key->installEventFilter(this);
    }
    v.texte.installEventFilter(this);
    v.ListBox1.installEventFilter(this);
    v.ListBox2.installEventFilter(this);

    // The shortcut works from anywhere in the window, which owns it as its parent.
    auto *toKeys = new QShortcut(QKeySequence(Qt::Key_F6), &v.window);
    toKeys->setContext(Qt::WindowShortcut);
    connect(toKeys, &QShortcut::activated, this, &KeyboardNavigation::enterPage);
}

int KeyboardNavigation::pageOf(const QPushButton *key) const
{
    // -1 stands for a key on no page; focusKey tests for it, while moveFrom uses the result as an
    // index unchecked.
    return pageByKey_.value(key, -1);
}

void KeyboardNavigation::focusKey(QPushButton *key)
{
    const int page = pageOf(key);
    if (page < 0)
        return;
    // Recorded per page, so each page keeps its own place while another is shown.
    lastFocused_[page] = key;
    if (v.ScrollBox1.isAncestorOf(key))
        v.ScrollBox1.ensureWidgetVisible(key, 0, 0);
    key->setFocus(Qt::OtherFocusReason);
}

void KeyboardNavigation::enterPage()
{
    const int page = v.tables.currentIndex();
    if (page < 0 || page >= keysByPage_.size() || keysByPage_[page].isEmpty())
        return;
    // Until a key of this page has been recorded, the first one in the order of characterKeys
    // takes the focus.
    focusKey(lastFocused_[page] ? lastFocused_[page].data() : keysByPage_[page].first());
}

void KeyboardNavigation::switchPage(int step)
{
    const int count = v.tables.count();
    // Adding count keeps the sum from going negative before the remainder: from page 0 of 3, step
    // -1 gives (0 - 1 + 3) % 3 = 2, the last page.
    v.tables.setCurrentIndex((v.tables.currentIndex() + step + count) % count);
    enterPage();
}

// The key must be on a page, as eventFilter ensures before it calls keyPressOnKey.
void KeyboardNavigation::moveFrom(QPushButton *key, int direction)
{
    const QList<QPushButton *> &keys = keysByPage_[pageOf(key)];
    QList<QRect> places;
    // The rectangles keep the order of keys, so the index that step returns is also the index of
    // the key to focus. A negative one leaves the focus where it is.
    places.reserve(keys.size());
    for (const QPushButton *k : keys)
        places.append(k->geometry());
    const int next = walks_[pageOf(key)].step(places, int(keys.indexOf(key)), static_cast<keygrid::Direction>(direction));
    if (next >= 0)
        focusKey(keys[next]);
}

void KeyboardNavigation::focusNeighbour(QWidget *from, bool forward)
{
    // The focus chain is a ring, so the walk ends at the latest when it is back at the starting
    // widget, which is itself tested last.
    QWidget *next = from;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        // Hidden widgets, such as the keys of the tab pages not shown, and widgets that hand their
        // focus to a proxy are passed over.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(&v.window) && next->isEnabled()
            && next->window() == &v.window && !next->focusProxy()) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (next != from);
}

bool KeyboardNavigation::keyPressOnKey(QPushButton *key, QKeyEvent *event)
{
    // Without the keypad flag, the keypad's Enter and arrows count as unmodified keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int pressed = event->key();
    if (modifiers == Qt::ControlModifier && (pressed == Qt::Key_PageUp || pressed == Qt::Key_PageDown)) {
        switchPage(pressed == Qt::Key_PageUp ? -1 : 1);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (pressed) {
    case Qt::Key_Left:
        moveFrom(key, int(keygrid::Direction::Left));
        return true;
    case Qt::Key_Right:
        moveFrom(key, int(keygrid::Direction::Right));
        return true;
    case Qt::Key_Up:
        moveFrom(key, int(keygrid::Direction::Up));
        return true;
    case Qt::Key_Down:
        moveFrom(key, int(keygrid::Direction::Down));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A click's insertion, the focus staying on the key: the next
        // character is picked from here.
        input.tchAClick(key, CharacterInput::FocusAfter::Key);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // On the big keys, as the stepper's arrows.
        if (v.UpDown1.parentWidget() != key->parentWidget())
            return false;
        pages.UpDown1Click(pressed == Qt::Key_PageUp ? UpDown::Direction::Next : UpDown::Direction::Previous);
        return true;
    case Qt::Key_Escape:
        return true; // back to the text area on release (eventFilter)
    default:
        return false;
    }
}

bool KeyboardNavigation::keyPressInTextArea(QKeyEvent *event)
{
    // Tab types a tab in the text; Ctrl+Tab leaves it.
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Shift+Tab can arrive as Backtab or as Tab with Shift held, and both go backward.
        const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        focusNeighbour(&v.texte, forward);
        return true;
    }
    return false;
}

bool KeyboardNavigation::keyPressInList(QObject *list, QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // As a double-click on the selected item.
    if (list == &v.ListBox1)
        input.ListBox1DblClick();
    else
        input.ListBox2DblClick();
    // Taken here, so the list does not also act on Enter itself.
    return true;
}

bool KeyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (watched == &v.texte)
            return keyPressInTextArea(keyEvent);
        if (watched == &v.ListBox1 || watched == &v.ListBox2)
            return keyPressInList(watched, keyEvent);
        if (auto *key = qobject_cast<QPushButton *>(watched); key && pageByKey_.contains(key))
            return keyPressOnKey(key, keyEvent);
    } else if (event->type() == QEvent::KeyRelease) {
        auto *key = qobject_cast<QPushButton *>(watched);
        // The text and the lists are no push buttons, so their releases pass through here
        // untouched.
        if (!key || !pageByKey_.contains(key))
            return false;
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        // Escape leaves the keys once released, so its release does not
        // reach the text area, where it would move the caret in
        // right-to-left mode.
        if (keyEvent->key() == Qt::Key_Escape && !keyEvent->isAutoRepeat()
            && keyEvent->modifiers() == Qt::NoModifier) {
            v.texte.setFocus(Qt::OtherFocusReason);
            return true;
        }
        // The button's own Space handling would click the key once more.
        return keyEvent->key() == Qt::Key_Space;
    }
    return QObject::eventFilter(watched, event);
}
