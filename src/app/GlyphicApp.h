#pragma once

#include "platform/Services.h"

#include <QCoreApplication>

#include <memory>

class CharacterInput;
class DocumentFiles;
class KeyboardLayouts;
class KeyboardNavigation;
class KeyboardPages;
class TDonationEN;
class SettingsAndQuit;
class TForm1en;
class TextAreaCommands;

// Makes the main window and the behaviour of each subsystem, connects the
// controls to their handlers, and runs the start-up sequence when the
// window is first shown.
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
    TextAreaCommands &textArea() { return *textArea_; }
    DocumentFiles &documents() { return *documents_; }
    KeyboardPages &pages() { return *pages_; }
    KeyboardLayouts &layouts() { return *layouts_; }
    SettingsAndQuit &settings() { return *settings_; }

    // The start-up sequence, run once, before the window is first mapped.
    void FormShow();
    // Keeps the window at least at the size it was first shown with.
    void FormResize();
    // "[ Help ]": topic 1 of the help file.
    void AidClick();
    // "[ Donation ]": the donation window, modally.
    void Donationdesoutien1Click();

private:
    void connectControls();
    void fillCharacterLists();

    std::unique_ptr<TForm1en> window_;
    std::unique_ptr<TDonationEN> donation_;
    std::unique_ptr<TextAreaCommands> textArea_;
    std::unique_ptr<CharacterInput> input_;
    std::unique_ptr<DocumentFiles> documents_;
    std::unique_ptr<KeyboardPages> pages_;
    std::unique_ptr<KeyboardLayouts> layouts_;
    std::unique_ptr<SettingsAndQuit> settings_;
    std::unique_ptr<KeyboardNavigation> navigation_;
};
