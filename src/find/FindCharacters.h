// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class FindWindow;
class QThread;
class QWidget;
class StateStore;
class TextArea;

namespace charactersearch {
class CharacterIndex;
}

// What the Find window stands on: the main window (its parent, and where
// the user goes back to), the text, and the state that keeps the favourites,
// the recent characters and the window's place.
struct FindView {
    QWidget &window;
    TextArea &texte;
    StateStore &state;
};

// "Find character...": a window that finds any character by what the user
// calls it and inserts it as a key click would; it shows the favourites
// and the characters inserted last, and keeps them, with its own place and
// size, in the program's state (never in the settings file).
//
// Nothing of it is made or read before the user first asks for it: the
// window on the first "Find character...", the names in the background
// from then on.
class FindCharacters
{
public:
    // `insert` is the insertion of a key click, for one character.
    FindCharacters(const FindView &view, std::function<void(const QString &)> insert, const QString &mimeType);
    ~FindCharacters();

    // "Find character..." (Ctrl+F): shows the window, or brings it forward,
    // with its search field focused and its text selected.
    void FindCharacterClick();

    // The window, once it has been opened.
    FindWindow *findWindow() const;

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
    void keepGeometry();

    FindView v;
    std::function<void(const QString &)> insert;
    QString mimeType;
    QPointer<FindWindow> window_;
    std::shared_ptr<const charactersearch::CharacterIndex> index_;
    QThread *indexing_ = nullptr;
    QObject context_;    // what the connections live as long as
};
