// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindCharacters.h"

#include "FindWindow.h"
#include "core/CharacterSearch.h"
#include "core/CharacterShelf.h"
#include "core/ProfileFile.h"
#include "window/TForm1en.h"
#include "window/TextArea.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QThread>

using charactershelf::kSection;

namespace {

constexpr char16_t kLeft[] = u"left";
constexpr char16_t kTop[] = u"top";
constexpr char16_t kWidth[] = u"width";
constexpr char16_t kHeight[] = u"height";

} // namespace

FindCharacters::FindCharacters(TForm1en &window, FavouriteCharacters &favouriteCharacters,
                               RecentCharacters &recentCharacters, std::function<void(const QString &)> insertCharacter,
                               const QString &characterMimeType)
    : w(window)
    , favourites(favouriteCharacters)
    , recent(recentCharacters)
    , insert(std::move(insertCharacter))
    , mimeType(characterMimeType)
{
    recentWrite_.setSingleShot(true);
    recentWrite_.setInterval(1000);
    QObject::connect(&recentWrite_, &QTimer::timeout, &context_, [this] { writeSection(false); });
    QObject::connect(&recent, &RecentCharacters::changed, &context_, [this] {
        recentWrite_.start();
        if (window_)
            window_->showRecent(recent.characters());
    });
    QObject::connect(&favourites, &FavouriteCharacters::changed, &context_, [this] {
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
    // Insertions not yet written, and the window's place.
    if (recentWrite_.isActive() || window_)
        writeSection(window_ && window_->isVisible());
}

FindWindow *FindCharacters::findWindow() const
{
    return window_;
}

QString FindCharacters::interfaceLanguage()
{
    return QLocale::languageToCode(QLocale().language(), QLocale::ISO639Part1);
}

void FindCharacters::readSettings()
{
    const ProfileFile profile = ProfileFile::load(w.environment().settingsPath);
    favourites.read(profile);
    recent.read(profile);
}

void FindCharacters::writeSection(bool geometry)
{
    recentWrite_.stop();
    const QString path = w.environment().settingsPath;
    ProfileFile profile = ProfileFile::load(path);
    if (!profile.loadError().isEmpty())
        return; // never replace a file we could not read
    favourites.write(profile);
    recent.write(profile);
    if (geometry && window_) {
        const QRect frame = window_->geometry();
        profile.writeInteger(kSection, kLeft, frame.left());
        profile.writeInteger(kSection, kTop, frame.top());
        profile.writeInteger(kSection, kWidth, frame.width());
        profile.writeInteger(kSection, kHeight, frame.height());
    }
    // A settings file that cannot be written is reported when the main
    // window closes; these lists are written again then.
    profile.save(path);
}

void FindCharacters::FindCharacterClick()
{
    if (!window_) {
        window_ = new FindWindow(mimeType, &w);
        FindWindow *find = window_;
        QObject::connect(find, &FindWindow::queryChanged, find, [this] { search(); });
        QObject::connect(find, &FindWindow::chosen, find, [this](char32_t character) { choose(character); });
        QObject::connect(find, &FindWindow::pinToggled, find, [this](char32_t character) { togglePin(character); });
        QObject::connect(find, &FindWindow::closed, find, [this] { windowClosed(); });
        find->showFavourites(favourites.characters());
        find->showRecent(recent.characters());
        find->setPinned(favourites.characters());

        // The place and size it had, when they still fit on a screen.
        const ProfileFile profile = ProfileFile::load(w.environment().settingsPath);
        const QRect stored(profile.readInteger(kSection, kLeft, -1), profile.readInteger(kSection, kTop, -1),
                           profile.readInteger(kSection, kWidth, 0), profile.readInteger(kSection, kHeight, 0));
        const QScreen *screen = QGuiApplication::screenAt(stored.topLeft());
        if (stored.width() >= 200 && stored.height() >= 150 && screen && screen->geometry().contains(stored.topLeft()))
            find->setGeometry(stored);
        else // the first time: over the middle of the main window
            find->move(w.geometry().center() - find->rect().center());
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
        QString foundAs = hit.matched;
        // A CLDR name in the interface language says what the character is
        // called there, whatever found it.
        if (hit.kind == charactersearch::NameKind::UnicodeName || hit.kind == charactersearch::NameKind::Pasted
            || hit.kind == charactersearch::NameKind::CodePoint) {
            const QString shortName = index_->shortName(hit.character);
            foundAs = shortName.isEmpty() || hit.kind == charactersearch::NameKind::UnicodeName ? QString() : shortName;
        }
        items.append(CharacterKeysModel::Item{hit.character, foundAs});
    }
    window_->showResults(std::move(items), results.total);
}

void FindCharacters::choose(char32_t character)
{
    insert(QString::fromUcs4(&character, 1));
}

void FindCharacters::togglePin(char32_t character)
{
    favourites.toggle(character);
    writeSection(false);
}

void FindCharacters::windowClosed()
{
    writeSection(true);
    // Back to the text, where the user was before.
    w.activateWindow();
    w.texte->setFocus(Qt::OtherFocusReason);
}
