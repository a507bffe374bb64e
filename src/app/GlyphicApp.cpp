// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlyphicApp.h"

#include "window/AssistiveCall.h"

#include "app/MenuShortcutGuard.h"
#include "core/CharacterShelf.h"
#include "core/StateStore.h"
#include "find/FindCharacters.h"
#include "document/DocumentFiles.h"
#include "document/SaveRules.h"
#include "document/TextAppearance.h"
#include "document/TextAreaCommands.h"
#include "input/CharacterInput.h"
#include "input/KeyboardLayouts.h"
#include "input/KeyboardNavigation.h"
#include "input/KeyboardPages.h"
#include "input/LanguageChooser.h"
#include "palette/PaletteCommand.h"
#include "platform/HelpViewer.h"
#include "platform/MapRequestRetry.h"
#include "session/RecoveryKeeper.h"
#include "session/SettingsAndQuit.h"
#include "session/SettingsFile.h"
#include "session/Startup.h"
#include "session/StartupMessages.h"
#include "support/TDonationEN.h"
#include "window/KeyTables.h"
#include "window/TForm1en.h"
#include "window/TextArea.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSessionManager>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The ten big keys in reading order.
QList<QPushButton *> bigKeysOf(const TForm1en &w)
{
    QList<QPushButton *> keys;
    for (const char *name : keytables::kBigKeysInReadingOrder)
        keys.append(w.findButton(QLatin1String(name)));
    return keys;
}

} // namespace

GlyphicApp::GlyphicApp(const PlatformServices &services, const AppEnvironment &environment)
    : messages_(std::make_unique<StartupMessages>(services.messages))
    , window_(std::make_unique<TForm1en>(
          PlatformServices{*messages_, services.files, services.colours, services.help, services.shell}, environment))
    , settingsFile_(std::make_unique<SettingsFile>(environment.settingsPath))
    , state_(std::make_unique<StateStore>(environment.stateDir))
{
    TForm1en &w = *window_;
    const PlatformServices &s = w.services();
    // A box that finds no active window of the program opens over this one.
    services.messages.setMainWindow(&w);
    // The main window is the donation window's parent, so a desktop that
    // places windows itself (a Wayland compositor) centres it on the window.
    donation_ = std::make_unique<TDonationEN>(s.messages, s.shell, TDonationEN::Addresses::configured(), &w);
    // The order in which the behaviour classes build on each other.
    // Every change of the text is an edit, and its modified flag is the
    // document state's; the save commands follow that state.
    w.document.follow(*w.texte);
    saveRules_ = std::make_unique<SaveRules>(SaveCommandsView{*w.SauverSous1, *w.Sauver2}, w.document);
    appearance_ = std::make_unique<TextAppearance>(
        AppearanceView{*w.texte, *w.polices, *w.CheckBox1, *w.Taillst, *w.Alignement, *w.Ascenceurs, *w.Couleurfond,
                       *w.Couleurtexte, *w.ListBox1, *w.ListBox2, w.characterKeys(), s.colours, w.ColorDialog1},
        w.document);
    textArea_ = std::make_unique<TextAreaCommands>(WholeTextView{*w.texte, *w.recup, s.messages}, w.document);
    input_ = std::make_unique<CharacterInput>(
        InsertionView{*w.texte, *w.recup, *w.Alignement, *w.ListBox1, *w.ListBox2}, w.document, state_->recent());
    documents_ = std::make_unique<DocumentFiles>(
        DocumentView{w, *w.texte, *w.recup, *w.polices, *w.Taillst, *w.Alignement, s.messages, s.files, w.environment().arguments},
        w.document, *appearance_);
    pages_ = std::make_unique<KeyboardPages>(
        PagesView{w.characterKeys(), bigKeysOf(w), *w.ListBox2, *w.UpDown1, *w.Mini});
    layouts_ = std::make_unique<KeyboardLayouts>(
        LayoutsView{*w.ListBox1, *w.polices, *w.Taillst, w.layoutKeys(), w.buttonsByName(), s.messages, s.files,
                    w.environment()},
        w.keyboard, w.document, *appearance_);
    settings_ = std::make_unique<SettingsAndQuit>(
        SettingsView{w, *w.texte, *w.polices, *w.Taillst, *w.Couleurfond, *w.Couleurtexte, *w.Ascenceurs, *w.tables,
                     s.messages, w.environment()},
        *settingsFile_, w.startup, w.keyboard, w.document, *documents_, *layouts_);
    navigation_ = std::make_unique<KeyboardNavigation>(
        NavigationView{w, *w.tables, w.characterKeys(), *w.texte, *w.ListBox1, *w.ListBox2, *w.ScrollBox1, *w.UpDown1},
        *input_, *pages_);
    palette_ = std::make_unique<PaletteCommand>(w, w.layoutKeys());
    palette_->setState(state_.get());
    languages_ = std::make_unique<LanguageChooser>(w, *layouts_, w.environment().sampleLayoutsDir);
    find_ = std::make_unique<FindCharacters>(
        FindView{w, *w.texte, *state_},
        [input = input_.get()](const QString &character) { input->insertCharacter(character); },
        KeyboardLayouts::kMimeType);
    // The palette shows the favourites of the Find window, in their order.
    const auto showFavourites = [palette = palette_.get(), favourites = &state_->favourites()] {
        QStringList characters;
        for (const char32_t c : favourites->characters())
            characters.append(QString::fromUcs4(&c, 1));
        palette->setFavourites(characters);
    };
    QObject::connect(&state_->favourites(), &FavouriteCharacters::changed, &w, showFavourites);
    showFavourites();
    startup_ = std::make_unique<Startup>(
        StartupView{w, *w.texte, *w.ListBox1, *w.ListBox2, *w.tables, w.environment(),
                    [&w] { w.setCaptionSuffix(w.document.captionSuffix()); }},
        QString::fromLatin1(kTitle), w.startup, w.keyboard, *messages_, *settingsFile_, *settings_, *state_, *appearance_, *layouts_,
        *pages_, *documents_);
    recovery_ = std::make_unique<RecoveryKeeper>(
        RecoveryView{*w.texte, *w.recoveryIndicator, s.messages, w.environment().stateDir, s.shell,
                     w.environment().restoredRecord}, w.document, w.keyboard,
        *documents_, *layouts_);
    connectControls();
}

GlyphicApp::~GlyphicApp() = default;

FavouriteCharacters &GlyphicApp::favourites()
{
    return state_->favourites();
}

RecentCharacters &GlyphicApp::recent()
{
    return state_->recent();
}

void GlyphicApp::connectControls()
{
    TForm1en &w = *window_;
    // The start-up sequence: up to the document before the window is first
    // mapped, the rest once it is on screen.
    Startup *startup = startup_.get();
    QObject::connect(&w, &TForm1en::firstShown, &w, [startup] { startup->FormShow(); });
    QObject::connect(&w, &TForm1en::firstFrameDrawn, &w, [startup] { startup->windowOnScreen(); });
    // The recovery journal starts once the window is on screen, and then
    // offers what an earlier run left behind, over the window.
    RecoveryKeeper *recovery = recovery_.get();
    QObject::connect(&w, &TForm1en::firstFrameDrawn, &w, [recovery] {
        recovery->start();
        recovery->offerLeftBehind();
    });
    QObject::connect(&w, &TForm1en::resized, &w, [this] { FormResize(); });
    QObject::connect(w.Aide1, &QAction::triggered, &w, [this] { AidClick(); });
    QObject::connect(w.Donationdesoutien1, &QAction::triggered, &w,
                     [this] { afterAssistiveCall([this] { Donationdesoutien1Click(); }); });

    // Settings and the ways of closing the window.
    SettingsAndQuit *settings = settings_.get();
    QObject::connect(w.Quitte, &QToolButton::clicked, &w,
                     [this, settings] { afterAssistiveCall([settings] { settings->QuitterClick(); }); });
    QObject::connect(w.quit, &QAction::triggered, &w,
                     [this, settings] { afterAssistiveCall([settings] { settings->QuitterClick(); }); });
    QObject::connect(&w, &TForm1en::closing, &w, [settings](QCloseEvent *event) { settings->FormClose(event); });
    // A close that went through the questions leaves nothing to recover.
    QObject::connect(&w, &TForm1en::closing, &w, [recovery](QCloseEvent *event) {
        if (event->isAccepted())
            recovery->closedWithAnswers();
    });
    // When the desktop session ends, the same questions come, if the
    // session lets the program ask; Cancel stops the session's end.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(application, &QGuiApplication::commitDataRequest, &w, [settings, recovery](QSessionManager &manager) {
            const bool mayAsk = manager.allowsInteraction();
            // A session that ends without letting the program ask: the
            // unsaved work waits in the journal for the next start.
            if (!mayAsk)
                recovery->keepForNextStart();
            const bool goOn = settings->sessionEnding(mayAsk);
            if (mayAsk)
                manager.release();
            if (!goOn)
                manager.cancel();
        });

    // Every key of the three pages inserts its character.
    for (QPushButton *key : w.characterKeys())
        QObject::connect(key, &QPushButton::clicked, &w, [this, key] { input_->tchAClick(key); });
    QObject::connect(w.btespace, &QPushButton::clicked, &w, [this] { input_->btespaceClick(); });
    QObject::connect(w.entree, &QPushButton::clicked, &w, [this] { input_->entreeClick(); });
    QObject::connect(w.sup, &QPushButton::clicked, &w, [this] { input_->supClick(); });
    QObject::connect(w.ListBox1, &QListWidget::itemDoubleClicked, &w, [this] { input_->ListBox1DblClick(); });
    QObject::connect(w.ListBox2, &QListWidget::itemDoubleClicked, &w, [this] { input_->ListBox2DblClick(); });
    QObject::connect(w.texte, &TextArea::keyReleased, &w,
                     [this](quint16 virtualKey) { input_->texteKeyUp(virtualKey); });

    // The text area's appearance. A control set by the user, or by a test
    // standing in for one, runs its handler; the program itself calls the
    // appliers (TextAppearance::showSize, showDirection) instead.
    TextAppearance *look = appearance_.get();
    QObject::connect(w.polices, &QComboBox::activated, &w, [look] { look->policesChange(); });
    QObject::connect(w.CheckBox1, &QCheckBox::clicked, &w, [look] { look->CheckBox1Click(); });
    QObject::connect(w.Taillst, &SpinEdit::textChanged, &w, [look] { look->taillstChange(); });
    QObject::connect(w.Alignement, &RadioGroup::clicked, &w, [look] { look->AlignementClick(); });
    QObject::connect(w.Ascenceurs, &QComboBox::activated, &w, [look] { look->AscenceursChange(); });
    QObject::connect(w.Ascenceurs->lineEdit(), &QLineEdit::textEdited, &w, [look] { look->AscenceursChange(); });
    QObject::connect(w.Couleurfond, &ColourSwatch::mouseReleased, &w, [look] { look->CouleurfondMouseUp(); });
    QObject::connect(w.Couleurtexte, &ColourSwatch::mouseReleased, &w, [look] { look->CouleurtexteMouseUp(); });
    // A swatch that Tab reached chooses its colour with Space or Enter, as a click does.
    QObject::connect(w.Couleurfond, &ColourSwatch::activated, &w, [look] { look->CouleurfondMouseUp(); });
    QObject::connect(w.Couleurtexte, &ColourSwatch::activated, &w, [look] { look->CouleurtexteMouseUp(); });

    // The whole-text commands.
    TextAreaCommands *text = textArea_.get();
    QObject::connect(w.Initialiser, &QPushButton::clicked, &w,
                     [this, text] { afterAssistiveCall([text] { text->InitialiserClick(); }); });
    QObject::connect(w.supprimer, &QPushButton::clicked, &w, [text] { text->supprimerClick(); });
    QObject::connect(w.copie, &QToolButton::clicked, &w,
                     [this, text] { afterAssistiveCall([text] { text->copieClick(); }); });
    QObject::connect(w.CopierTout1, &QAction::triggered, &w,
                     [this, text] { afterAssistiveCall([text] { text->copieClick(); }); });
    QObject::connect(w.Coller1, &QAction::triggered, &w, [text] { text->Coller1Click(); });
    PaletteCommand *palette = palette_.get();
    QObject::connect(w.typeIntoOtherWindows, &QAction::triggered, &w, [palette] { palette->open(); });
    QObject::connect(w.findCharacter, &QAction::triggered, &w, [this] { find_->FindCharacterClick(); });
    QObject::connect(w.keyboardForALanguage, &QAction::triggered, &w, [this] { languages_->open(); });

    // Document files.
    DocumentFiles *documents = documents_.get();
    QObject::connect(w.Charger1, &QAction::triggered, &w,
                     [this, documents] { afterAssistiveCall([documents] { documents->Charger1Click(); }); });
    QObject::connect(w.Sauver2, &QAction::triggered, &w,
                     [this, documents] { afterAssistiveCall([documents] { documents->Sauver2Click(); }); });
    QObject::connect(w.SauverSous1, &QAction::triggered, &w,
                     [this, documents] { afterAssistiveCall([documents] { documents->SauverSous1Click(); }); });
    QObject::connect(&w, &TForm1en::fileDropped, &w, [documents](const QString &path) {
        documents->Charger1Click(path);
    });

    new MenuShortcutGuard(&w, w.menuActions());

    // Keyboard pages. The big keys follow every move of the list's selection,
    // by mouse or keyboard, and a click on the selected item refreshes them.
    QObject::connect(w.ListBox2, &QListWidget::currentRowChanged, &w, [this] { pages_->ListBox2Click(); });
    QObject::connect(w.ListBox2, &QListWidget::itemClicked, &w, [this] { pages_->ListBox2Click(); });
    QObject::connect(w.UpDown1, &UpDown::clicked, &w,
                     [this](UpDown::Direction direction) { pages_->UpDown1Click(direction); });
    // Runs once per change of the UPPER/lower choice; choosing the checked
    // one again changes nothing.
    for (QRadioButton *radio : {w.maju, w.Mini})
        QObject::connect(radio, &QRadioButton::toggled, &w, [this](bool checked) {
            if (checked)
                pages_->MiniClick();
        });

    // Keyboard layouts: characters dragged from the side list onto the
    // layout keys, and the layout files.
    KeyboardLayouts *layouts = layouts_.get();
    QObject::connect(w.ListBox1, &CharacterList::dragStarted, &w, [layouts] { layouts->ListBox1StartDrag(); });
    for (QPushButton *key : w.layoutKeys()) {
        auto *layoutKey = qobject_cast<KeyButton *>(key);
        QObject::connect(layoutKey, &KeyButton::dragOver, &w,
                         [layouts](const QMimeData *data, bool *accept) { *accept = layouts->tchADragOver(data); });
        QObject::connect(layoutKey, &KeyButton::dropped, &w,
                         [layouts, key, recovery](const QMimeData *data) {
                             layouts->tchADragDrop(key, data);
                             recovery->noteLayoutChange();
                         });
    }
    QObject::connect(w.ChargeClavier, &QPushButton::clicked, &w,
                     [this, layouts] { afterAssistiveCall([layouts] { layouts->ChargeClavierClick(); }); });
    QObject::connect(w.SauveClavier, &QPushButton::clicked, &w,
                     [this, layouts] { afterAssistiveCall([layouts] { layouts->SauveClavierClick(); }); });
}

void GlyphicApp::afterAssistiveCall(const std::function<void()> &command)
{
    runAfterAssistiveCall(window_.get(), command);
}

void GlyphicApp::show()
{
    // The window's icon is the 64-pixel picture: window lists show it no
    // larger, and decoding the 256-pixel one cost as much as a third of the
    // window's making. Decoding even this one waits until the window has
    // drawn its first frame; the desktop shows the icon a moment later.
    QObject::connect(window_.get(), &TForm1en::firstFrameDrawn, window_.get(), [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/glyphic-64.png")));
    });
    window_->show();
    // A window manager starting at this moment may lose the request to map
    // the window; it is asked again until the window is on screen.
    new MapRequestRetry(window_->windowHandle());
}

void GlyphicApp::FormResize()
{
    TForm1en &w = *window_;
    if (w.height() < w.startup.minimumHeight)
        w.resize(w.width(), w.startup.minimumHeight);
    if (w.width() < w.startup.minimumWidth)
        w.resize(w.startup.minimumWidth, w.height());
}

void GlyphicApp::AidClick()
{
    TForm1en &w = *window_;
    w.services().help.showTopic(w.startup.helpFile, 1);
}

void GlyphicApp::Donationdesoutien1Click()
{
    donation_->exec();
}
