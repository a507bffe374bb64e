// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/PaletteWindow.h"

#include "core/Typist.h"
#include "core/CharacterInfo.h"
#include "window/Controls.h"
#include "window/KeyTables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds a window of clickable keys and passes each clicked character to the typist. Layout keys
// and favourites share one path: typeKey turns the caption into a code point, types it, then
// reports the outcome in a label and a signal. Captions therefore decide what is typed, and
// refreshKeys copies them from the main window's keys, paired by position. showWayInEffect
// rebuilds the text about the ways of typing when the focus changes, the window is shown, the
// pointer enters or the click setting changes. The typist is held by reference and has to outlive
// the window.
constexpr int kFavouriteKeySize = 26;

// The keyboard page's keys span this area; the palette shows them at the
// same places.
QRect keyboardArea()
{
    // A null rectangle adds nothing to a union, so the first key sets the area instead of
    // stretching it to the origin. Keys at left 10 and 40, each 20 wide, give left 10 and right
    // 59.
    QRect area;
    for (const keytables::KeySpec &entry : keytables::kLayoutKeys)
        area |= QRect(entry.left, entry.top, entry.width, entry.height);
    return area;
}

} // namespace

PaletteWindow::PaletteWindow(Typist &typist, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , typist_(typist)
{
    setObjectName(QStringLiteral("Palette"));
    setWindowTitle(tr("Type into other windows"));
    // Clicking a key must leave the keyboard focus in the application the
    // user is writing in: the window is never activated, nothing in it
    // takes the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    const QRect area = keyboardArea();
    keyboard_ = new QWidget(this);
    keyboard_->setObjectName(QStringLiteral("PaletteKeys"));
    // QRect::right() is left + width - 1, hence the + 1. Adding the left and top offsets again
    // repeats that margin on the far side: left 10 and right 59 give a width of 70, with 10 free
    // on both sides.
    keyboard_->setFixedSize(area.right() + 1 + area.left(), area.bottom() + 1 + area.top());
    for (const keytables::KeySpec &entry : keytables::kLayoutKeys) {
        // The table's caption, and the bold font below, hold only until refreshKeys copies those
        // of a followed key.
        auto *key = new KeyButton(QString::fromUtf16(entry.caption), keyboard_);
        key->setObjectName(QLatin1String(entry.name));
        key->setGeometry(entry.left, entry.top, entry.width, entry.height);
        // A push button accepts the focus by default, so the window's own policy is not enough and
        // each key must refuse it too.
        key->setFocusPolicy(Qt::NoFocus);
        key->setAutoDefault(false);
        if (entry.bold) {
            QFont font = key->font();
            font.setBold(true);
            key->setFont(font);
        }
        // The caption is read at the click, not here, so a key types its new character once
        // refreshKeys has changed it.
        connect(key, &QPushButton::clicked, this, [this, key] { typeKey(key); });
        // The order counts: refreshKeys pairs the key at each index with the source at the same
        // index.
        keys_.append(key);
    }
    layout->addWidget(keyboard_);

    favouritesRow_ = new QWidget(this);
    favouritesRow_->setObjectName(QStringLiteral("PaletteFavourites"));
    auto *row = new QHBoxLayout(favouritesRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // The stretch stays last, because setFavourites inserts its keys in front of it; that keeps
    // them together on the left.
    row->addStretch();
    favouritesRow_->hide();
    layout->addWidget(favouritesRow_);

    wayLabel_ = new QLabel(this);
    wayLabel_->setObjectName(QStringLiteral("PaletteWay"));
    waysHereLabel_ = new QLabel(this);
    waysHereLabel_->setObjectName(QStringLiteral("PaletteWaysHere"));
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("PaletteMessage"));
    QFont small = waysHereLabel_->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    waysHereLabel_->setFont(small);
    for (QLabel *label : {wayLabel_, waysHereLabel_, messageLabel_}) {
        label->setWordWrap(true);
        label->setFocusPolicy(Qt::NoFocus);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        layout->addWidget(label);
    }
    layout->addStretch();

    // The signal reports only later changes, so the first text needs the direct call that follows.
    connect(&typist_, &Typist::focusChanged, this, &PaletteWindow::showWayInEffect);
    showWayInEffect();
}

void PaletteWindow::followKeys(const QList<QPushButton *> &keys)
{
    // Sources are kept as QPointers: a main window key that is destroyed turns null and is skipped
    // in refreshKeys instead of being read.
    sources_.clear();
    for (QPushButton *key : keys)
        sources_.append(key);
    refreshKeys();
}

void PaletteWindow::refreshKeys()
{
    // Stops at the shorter list, so palette keys without a source keep the caption they have.
    for (qsizetype i = 0; i < keys_.size() && i < sources_.size(); ++i) {
        const QPushButton *source = sources_.at(i);
        if (!source)
            continue;
        KeyButton *key = keys_.at(i);
        if (key->text() != source->text())
            key->setText(source->text());
        if (key->font() != source->font())
            key->setFont(source->font());
    }
}

void PaletteWindow::setFavourites(const QStringList &characters)
{
    // Deleting a button also takes it out of the layout. The list has to be emptied with it, since
    // its size gives the position and the number of the next key.
    qDeleteAll(favouriteKeys_);
    favouriteKeys_.clear();
    auto *row = static_cast<QHBoxLayout *>(favouritesRow_->layout());
    for (const QString &character : characters) {
        if (character.isEmpty())
            continue;
        // A caption shows "&" only doubled; the key still types one.
        const QString caption = character == u"&" ? QStringLiteral("&&") : character;
        auto *key = new KeyButton(caption, favouritesRow_);
        // Numbers count the keys made, not the entries given: "a", an empty entry and "b" give
        // PaletteFavourite1 and PaletteFavourite2.
        key->setObjectName(QStringLiteral("PaletteFavourite%1").arg(favouriteKeys_.size() + 1));
        key->setFixedSize(kFavouriteKeySize, kFavouriteKeySize);
        key->setFocusPolicy(Qt::NoFocus);
        key->setAutoDefault(false);
        if (!keys_.isEmpty())
            key->setFont(keys_.constFirst()->font());
        connect(key, &QPushButton::clicked, this, [this, key] { typeKey(key); });
        row->insertWidget(int(favouriteKeys_.size()), key);
        favouriteKeys_.append(key);
    }
    // The size is adjusted after the row is shown or hidden, so that the window makes room for it
    // or gives the room back.
    favouritesRow_->setVisible(!favouriteKeys_.isEmpty());
    adjustSize();
}

void PaletteWindow::setClickTakesFocus(bool takes)
{
    clickTakesFocus_ = takes;
    showWayInEffect();
}

void PaletteWindow::typeKey(const QPushButton *key)
{
    const std::optional<char32_t> codePoint = characterinfo::insertedBy(key->text());
    // Going through UCS-4 keeps characters beyond U+FFFF whole: U+1F600 becomes a string of two
    // UTF-16 units. A caption without a code point gives an empty string, which still goes to the
    // typist so that the message and the signal follow.
    const QString character = codePoint ? QString::fromUcs4(&*codePoint, 1) : QString();
    const Typist::Outcome outcome = typist_.type(character);
    messageLabel_->setText(outcome.message);
    emit keyTyped(character, outcome.arrived);
}

void PaletteWindow::showWayInEffect()
{
    const TypingWay *way = typist_.wayInEffect();
    const QString application = typist_.focusedApplication();
    QString text;
    if (!way) {
        text = tr("No way of typing works here.");
    } else if (way->method() == TypingMethod::Clipboard) {
        text = application.isEmpty()
            ? tr("Keys copy their character to the clipboard.")
            : tr("Keys copy their character to the clipboard: no other way reaches %1.").arg(application);
    } else if (way->method() == TypingMethod::Accessibility) {
        text = application.isEmpty() ? tr("Keys type through the accessibility bus.")
                                     : tr("Keys type into %1 through the accessibility bus.").arg(application);
    } else if (way->method() == TypingMethod::VirtualKeyboard) {
        text = application.isEmpty() ? tr("Keys type through the compositor's virtual keyboard.")
                                     : tr("Keys type into %1 through the compositor's virtual keyboard.").arg(application);
    } else if (way->method() == TypingMethod::Portal) {
        text = tr("Keys type through the desktop portal.");
    } else if (way->method() == TypingMethod::ShellExtension) {
        text = application.isEmpty() ? tr("Keys type through the GNOME Shell extension.")
                                     : tr("Keys type into %1 through the GNOME Shell extension.").arg(application);
    } else {
        // Takes in every method not named above, so a new TypingMethod gets this wording until it
        // has a branch of its own.
        text = application.isEmpty() ? tr("Keys type with simulated key presses.")
                                     : tr("Keys type into %1 with simulated key presses.").arg(application);
    }
    const QList<TypingWay *> &ways = typist_.ways();
    // One working way that keeps the focus away is enough to drop the warning, even if it is not
    // the way in effect.
    const bool focusKept = std::any_of(ways.begin(), ways.end(), [](const TypingWay *candidate) {
        return candidate->worksHere() && candidate->keepsFocusAway();
    });
    if (clickTakesFocus_ && !focusKept)
        text += u' ' + tr("A click on the palette takes the keyboard focus here: click back into your program before typing on.");
    wayLabel_->setText(text);

    QStringList working;
    QStringList notWorking;
    QStringList offers;
    for (const TypingWay *candidate : ways) {
        QString why;
        if (candidate->worksHere(&why))
            working.append(Typist::methodName(candidate->method()));
        else
            notWorking.append(tr("%1: %2").arg(Typist::methodName(candidate->method()), why));
        if (const QString offer = candidate->offer(); !offer.isEmpty())
            offers.append(offer);
    }
    // What would make a better way work here comes after the ways left.
    offers.prepend(tr("Ways that work here: %1").arg(working.join(tr(", "))));
    // The working ways come first, then one offer per line; the reasons why the others fail go
    // into the tooltip.
    waysHereLabel_->setText(offers.join(u'\n'));
    waysHereLabel_->setToolTip(notWorking.join(u'\n'));
}

void PaletteWindow::showEvent(QShowEvent *event)
{
    // Done before the window is painted, so that it does not appear with captions from an earlier
    // layout.
    refreshKeys();
    showWayInEffect();
    QWidget::showEvent(event);
}

void PaletteWindow::enterEvent(QEnterEvent *event)
{
    // The user is about to click: make sure the keys show the layout as
    // it stands now and the way is up to date.
    refreshKeys();
    showWayInEffect();
    QWidget::enterEvent(event);
}
