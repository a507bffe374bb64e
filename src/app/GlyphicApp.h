// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class CharacterInput;
class DocumentFiles;
class FavouriteCharacters;
class FindCharacters;
class KeyboardLayouts;
class KeyboardNavigation;
class KeyboardPages;
class LanguageChooser;
class PaletteCommand;
class RecentCharacters;
class RecoveryKeeper;
class TDonationEN;
class SaveRules;
class SettingsAndQuit;
class SettingsFile;
class Startup;
class StartupMessages;
class StateStore;
class TForm1en;
class TextAppearance;
class TextAreaCommands;

// The composition: makes the main window and the behaviour of each
// subsystem, hands each behaviour a view of exactly the controls it uses,
// and connects the controls to their handlers, the window's first show to
// the start-up sequence among them. The one place that knows the whole
// window.
class GlyphicApp
{
    Q_DECLARE_TR_FUNCTIONS(GlyphicApp)

public:
    static constexpr const char *kTitle = "Glyphic v1.0";

    GlyphicApp(const PlatformServices &services, const AppEnvironment &environment);
    ~GlyphicApp();

    TForm1en &window() { return *window_; }
    TDonationEN &donation() { return *donation_; }
    CharacterInput &input() { return *input_; }
    SaveRules &saveRules() { return *saveRules_; }
    TextAppearance &appearance() { return *appearance_; }
    TextAreaCommands &textArea() { return *textArea_; }
    DocumentFiles &documents() { return *documents_; }
    KeyboardPages &pages() { return *pages_; }
    KeyboardLayouts &layouts() { return *layouts_; }
    SettingsAndQuit &settings() { return *settings_; }
    // The settings file glyphic.ini, held for the whole program.
    SettingsFile &settingsFile() { return *settingsFile_; }
    Startup &startup() { return *startup_; }
    // "Type into other windows...": the palette, made on first use.
    PaletteCommand &palette() { return *palette_; }
    FindCharacters &find() { return *find_; }
    // The recovery journal of the unsaved text and layout.
    RecoveryKeeper &recovery() { return *recovery_; }
    // "Keyboard for a language...": a ready layout chosen by its language.
    LanguageChooser &languages() { return *languages_; }
    // What the program remembers for itself, in the state file.
    StateStore &state() { return *state_; }
    // The characters the user pinned, in their order; changes are
    // signalled (for the palette too).
    FavouriteCharacters &favourites();
    RecentCharacters &recent();

    // Shows the main window, which runs the start-up sequence; the
    // program's icon follows the first frame.
    void show();
    // Keeps the window at least at the size it was first shown with.
    void FormResize();
    // "[ Help ]": topic 1 of the help file.
    void AidClick();
    // "[ Donation ]": the donation window, modally.
    void Donationdesoutien1Click();

private:
    void connectControls();
    // Runs `command` at once, or, while an assistive tool is active, once
    // the call that started it has returned.
    void afterAssistiveCall(const std::function<void()> &command);

    // Holds the start-up's notices until the window is on screen; every
    // behaviour's boxes go through it.
    std::unique_ptr<StartupMessages> messages_;
    std::unique_ptr<TForm1en> window_;
    std::unique_ptr<SettingsFile> settingsFile_;
    // Before the behaviours that feed it, so that it goes after them and
    // writes what they left.
    std::unique_ptr<StateStore> state_;
    std::unique_ptr<TDonationEN> donation_;
    std::unique_ptr<SaveRules> saveRules_;
    std::unique_ptr<TextAppearance> appearance_;
    std::unique_ptr<TextAreaCommands> textArea_;
    std::unique_ptr<CharacterInput> input_;
    std::unique_ptr<DocumentFiles> documents_;
    std::unique_ptr<KeyboardPages> pages_;
    std::unique_ptr<KeyboardLayouts> layouts_;
    std::unique_ptr<SettingsAndQuit> settings_;
    std::unique_ptr<KeyboardNavigation> navigation_;
    std::unique_ptr<PaletteCommand> palette_;
    std::unique_ptr<FindCharacters> find_;
    std::unique_ptr<LanguageChooser> languages_;
    std::unique_ptr<Startup> startup_;
    // Last, so that it goes first and writes what the others still hold.
    std::unique_ptr<RecoveryKeeper> recovery_;
};
