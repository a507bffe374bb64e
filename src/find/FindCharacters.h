// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class FavouriteCharacters;
class FindWindow;
class QThread;
class RecentCharacters;
class TForm1en;

namespace charactersearch {
class CharacterIndex;
}

// "Find character...": a window that finds any character by what the user
// calls it and inserts it as a key click would; it shows the favourites
// and the characters inserted last, and keeps them, with its own place and
// size, in the settings file's "Find" section.
//
// Nothing of it is made or read before the user first asks for it: the
// window on the first "Find character...", the names in the background
// from then on.
class FindCharacters
{
public:
    // `insert` is the insertion of a key click, for one character.
    FindCharacters(TForm1en &window, FavouriteCharacters &favourites, RecentCharacters &recent,
                   std::function<void(const QString &)> insert, const QString &mimeType);
    ~FindCharacters();

    // "Find character..." (Ctrl+F): shows the window, or brings it forward,
    // with its search field focused and its text selected.
    void FindCharacterClick();

    // The window, once it has been opened.
    FindWindow *findWindow() const;

    // Reads the favourites and the recent characters from the settings file.
    void readSettings();

    // The language whose names are searched besides English: the
    // interface's (QLocale's default), as an ISO 639-1 code.
    static QString interfaceLanguage();

    // How many results the window shows at most.
    static constexpr int kShownResults = 300;

private:
    void search();
    void choose(char32_t character);
    void togglePin(char32_t character);
    void windowClosed();
    void startIndex();
    void writeSection(bool geometry);

    TForm1en &w;
    FavouriteCharacters &favourites;
    RecentCharacters &recent;
    std::function<void(const QString &)> insert;
    QString mimeType;
    QPointer<FindWindow> window_;
    std::shared_ptr<const charactersearch::CharacterIndex> index_;
    QThread *indexing_ = nullptr;
    QTimer recentWrite_; // coalesces the writes of a burst of insertions
    QObject context_;    // what the connections live as long as
};
