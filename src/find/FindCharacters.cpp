// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindCharacters.h"

#include "FindWindow.h"
#include "core/CharacterSearch.h"
#include "core/CharacterShelf.h"
#include "core/StateStore.h"
#include "window/TextArea.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QThread>

FindCharacters::FindCharacters(const FindView &view, std::function<void(const QString &)> insertCharacter,
                               const QString &characterMimeType)
    : v(view)
    , insert(std::move(insertCharacter))
    , mimeType(characterMimeType)
{
    const RecentCharacters &recent = v.state.recent();
    QObject::connect(&recent, &RecentCharacters::changed, &context_, [this, &recent] {
        if (window_)
            window_->showRecent(recent.characters());
    });
    const FavouriteCharacters &favourites = v.state.favourites();
    QObject::connect(&favourites, &FavouriteCharacters::changed, &context_, [this, &favourites] {
        if (window_) {
            window_->showFavourites(favourites.characters());
            window_->setPinned(favourites.characters());
        }
    });
}

FindCharacters::~FindCharacters()
{
    if (indexing_) {
        indexing_->wait();
        delete indexing_;
    }
    // The place of a window still open when the program ends.
    if (window_ && window_->isVisible())
        keepGeometry();
}

FindWindow *FindCharacters::findWindow() const
{
    return window_;
}

QString FindCharacters::interfaceLanguage()
{
    return QLocale::languageToCode(QLocale().language(), QLocale::ISO639Part1);
}

void FindCharacters::keepGeometry()
{
    v.state.setFindWindowGeometry(window_->geometry());
}

void FindCharacters::FindCharacterClick()
{
    if (!window_) {
        window_ = new FindWindow(mimeType, &v.window);
        FindWindow *find = window_;
        QObject::connect(find, &FindWindow::queryChanged, find, [this] { search(); });
        QObject::connect(find, &FindWindow::chosen, find, [this](char32_t character) { choose(character); });
        QObject::connect(find, &FindWindow::pinToggled, find, [this](char32_t character) { togglePin(character); });
        QObject::connect(find, &FindWindow::closed, find, [this] { windowClosed(); });
        const QList<char32_t> &favourites = v.state.favourites().characters();
        find->showFavourites(favourites);
        find->showRecent(v.state.recent().characters());
        find->setPinned(favourites);

        // The place and size it had, when they still fit on a screen.
        const QRect stored = v.state.findWindowGeometry();
        const QScreen *screen = QGuiApplication::screenAt(stored.topLeft());
        if (stored.width() >= 200 && stored.height() >= 150 && screen && screen->geometry().contains(stored.topLeft()))
            find->setGeometry(stored);
        else // the first time: over the middle of the main window
            find->move(v.window.geometry().center() - find->rect().center());
    }
    startIndex();
    window_->show();
    window_->raise();
    window_->activateWindow();
    window_->searchField->setFocus(Qt::ShortcutFocusReason);
    window_->searchField->selectAll();
}

void FindCharacters::startIndex()
{
    if (index_ || indexing_)
        return;
    // The names take a moment to read: in the background, so the window
    // answers at once; what is typed meanwhile is searched when they are in.
    auto built = std::make_shared<std::shared_ptr<const charactersearch::CharacterIndex>>();
    const QString language = interfaceLanguage();
    indexing_ = QThread::create([built, language] {
        *built = std::make_shared<const charactersearch::CharacterIndex>(language);
    });
    QObject::connect(indexing_, &QThread::finished, &context_, [this, built] {
        index_ = *built;
        indexing_->deleteLater();
        indexing_ = nullptr;
        search();
    });
    indexing_->start(QThread::LowPriority);
}

void FindCharacters::search()
{
    if (!window_)
        return;
    const QString query = window_->searchField->text();
    if (query.trimmed().isEmpty()) {
        window_->showResults({}, 0);
        return;
    }
    if (!index_) {
        window_->showReading();
        return;
    }
    const charactersearch::Results results = index_->find(query, kShownResults);
    QList<CharacterKeysModel::Item> items;
    items.reserve(results.hits.size());
    for (const charactersearch::Hit &hit : results.hits) {
        // The line under the results says what found the character; a code
        // point or a pasted character is named by its CLDR name in the
        // interface language, where one is known.
        QString foundAs = hit.matched;
        if (hit.kind == charactersearch::NameKind::Pasted || hit.kind == charactersearch::NameKind::CodePoint)
            foundAs = index_->shortName(hit.character);
        items.append(CharacterKeysModel::Item{hit.character, foundAs, index_->localName(hit.character)});
    }
    window_->showResults(std::move(items), results.total);
}

void FindCharacters::choose(char32_t character)
{
    insert(QString::fromUcs4(&character, 1));
}

void FindCharacters::togglePin(char32_t character)
{
    v.state.favourites().toggle(character);
}

void FindCharacters::windowClosed()
{
    keepGeometry();
    // Back to the text, where the user was before.
    v.window.activateWindow();
    v.texte.setFocus(Qt::OtherFocusReason);
}
