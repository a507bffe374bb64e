// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "core/Cp1252.h"
#include "core/HelpFile.h"
#include "core/SettingsRules.h"
#include "core/StateStore.h"
#include "document/DocumentFiles.h"
#include "document/TextAppearance.h"
#include "input/KeyboardLayouts.h"
#include "input/KeyboardPages.h"
#include "platform/Services.h"
#include "session/SettingsAndQuit.h"
#include "session/SettingsFile.h"
#include "session/StartupMessages.h"
#include "window/CharacterLists.h"
#include "window/SharedState.h"
#include "window/TextArea.h"

#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>

#include <utility>

Startup::Startup(const StartupView &view, QString baseTitle, StartupState &startupState,
                 const KeyboardState &keyboardState, StartupMessages &startupMessages, const SettingsFile &profileHolder,
                 SettingsAndQuit &settingsAndQuit, StateStore &stateStore, TextAppearance &textAppearance, KeyboardLayouts &keyboardLayouts,
                 KeyboardPages &keyboardPages, DocumentFiles &documentFiles)
    : v(view)
    , title(std::move(baseTitle))
    , startup(startupState)
    , keyboard(keyboardState)
    , messages(startupMessages)
    , settingsFile(profileHolder)
    , settings(settingsAndQuit)
    , state(stateStore)
    , appearance(textAppearance)
    , layouts(keyboardLayouts)
    , pages(keyboardPages)
    , documents(documentFiles)
{
}

void Startup::FormShow()
{
    if (shown_)
        return;
    shown_ = true;
    messages.hold();
    // The stored size, the layout's font and its size reach the text area
    // one after the other; its text is laid out once, in the last of them.
    v.texte.holdFontChanges();
    settings.ReadSettings();
    // The favourites, recent characters and the Find window's place; the
    // first time, from the Find section older versions kept in the settings
    // file. The search data waits for the first "Find character...".
    state.load(settingsFile.profile());
    startup.baseTitle = title;
    // An installed program keeps its help with its other data files.
    startup.helpFile = helpfile::chosen(v.environment.programDir, v.environment.installedHelpFile);
    startup.minimumHeight = v.window.height();
    startup.minimumWidth = v.window.width();
    v.window.setMinimumSize(startup.minimumWidth, startup.minimumHeight);

    // The start-up size, kept within what the size spinner offers.
    startup.startupFontSize = settingsrules::boundedFontSize(startup.startupFontSize);
    appearance.showSize(QString::number(startup.startupFontSize));
    appearance.applyPointSize(startup.startupFontSize);

    v.texte.setFocus();
    v.showCaption();
    fillCharacterLists();

    // The last keyboard layout brings its own font and size; a stored path
    // whose file is gone is passed over and kept for the next run. A layout
    // that cannot be read leaves Arial; without a layout the stored font
    // applies, or Arial where it is not installed.
    const QString layoutPath = keyboard.currentKeyboardPath();
    if (!layoutPath.isEmpty() && QFileInfo::exists(layoutPath)) {
        if (!layouts.LoadKeyboardFile(layoutPath))
            appearance.selectFontByName(QStringLiteral("Arial"), TextAppearance::MissingFont::Arial);
    } else {
        appearance.selectFontByName(startup.startupFontName, TextAppearance::MissingFont::Arial);
    }
    pages.FillAllCharactersPage();

    settings.applyStoredGeometry();
    v.tables.update();
    pages.selectBigSizeItem(65); // "a"
    pages.ListBox2Click();
    v.texte.releaseFontChanges();
    appearance.AscenceursChange();
}

void Startup::windowOnScreen()
{
    if (!shown_ || finished_)
        return;
    messages.release();
    // The document named on the command line loads last, so its font, size
    // and direction win over the settings and the keyboard layout.
    const QStringList &arguments = v.environment.arguments;
    if (!arguments.isEmpty() && !arguments.first().isEmpty())
        documents.Charger1Click();
    finished_ = true;
}

void Startup::fillCharacterLists()
{
    QStringList characters;
    characters.reserve(224);
    for (int code = 32; code <= 255; ++code)
        characters << QString(cp1252::toUnicode(static_cast<unsigned char>(code)));
    for (QListWidget *list : std::initializer_list<QListWidget *>{&v.ListBox1, &v.ListBox2}) {
        list->clear();
        // Items that name their character to assistive tools when asked.
        for (const QString &character : std::as_const(characters))
            list->addItem(new CharacterListItem(character));
    }
}
