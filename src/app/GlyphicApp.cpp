#include "GlyphicApp.h"

#include "app/MenuShortcutGuard.h"
#include "app/SettingsAndQuit.h"
#include "core/SettingsRules.h"
#include "window/TForm1en.h"
#include "window/FontNames.h"
#include "document/DocumentFiles.h"
#include "window/TextArea.h"
#include "document/TextAreaCommands.h"
#include "input/CharacterInput.h"
#include "input/KeyboardLayouts.h"
#include "input/KeyboardNavigation.h"
#include "input/KeyboardPages.h"
#include "core/Cp1252.h"
#include "platform/HelpViewer.h"
#include "support/TDonationEN.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSessionManager>
#include <QTabWidget>

GlyphicApp::GlyphicApp(const PlatformServices &services, const AppEnvironment &environment)
    : window_(std::make_unique<TForm1en>(services, environment))
    , donation_(std::make_unique<TDonationEN>(services.messages, services.shell))
    , textArea_(std::make_unique<TextAreaCommands>(*window_, window_->document))
    , input_(std::make_unique<CharacterInput>(*window_, *textArea_))
    , documents_(std::make_unique<DocumentFiles>(*window_, window_->document, window_->keyboard, *textArea_))
    , pages_(std::make_unique<KeyboardPages>(*window_))
    , layouts_(std::make_unique<KeyboardLayouts>(*window_, window_->keyboard, window_->document, *textArea_))
    , settings_(std::make_unique<SettingsAndQuit>(*window_, window_->startup, window_->keyboard,
                                                   window_->document, *documents_, *layouts_))
    , navigation_(std::make_unique<KeyboardNavigation>(*window_, *input_, *pages_))
{
    connectControls();
}

GlyphicApp::~GlyphicApp() = default;

void GlyphicApp::connectControls()
{
    TForm1en &w = *window_;
    QObject::connect(&w, &TForm1en::firstShown, &w, [this] { FormShow(); });
    QObject::connect(&w, &TForm1en::resized, &w, [this] { FormResize(); });
    QObject::connect(w.Aide1, &QAction::triggered, &w, [this] { AidClick(); });
    QObject::connect(w.Donationdesoutien1, &QAction::triggered, &w, [this] { Donationdesoutien1Click(); });

    // Settings and the ways of closing the window.
    SettingsAndQuit *settings = settings_.get();
    QObject::connect(w.Quitte, &QToolButton::clicked, &w, [settings] { settings->QuitterClick(); });
    QObject::connect(w.quit, &QAction::triggered, &w, [settings] { settings->QuitterClick(); });
    QObject::connect(&w, &TForm1en::closing, &w, [settings](QCloseEvent *event) { settings->FormClose(event); });
    // When the desktop session ends, the same questions come, if the
    // session lets the program ask; Cancel stops the session's end.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(application, &QGuiApplication::commitDataRequest, &w, [settings](QSessionManager &manager) {
            const bool mayAsk = manager.allowsInteraction();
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
    QObject::connect(w.texte, &TextArea::textChanged, &w, [this] { textArea_->texteChange(); });

    // The text area's appearance and the whole-text commands.
    TextAreaCommands *text = textArea_.get();
    QObject::connect(w.polices, &QComboBox::activated, &w, [text] { text->policesChange(); });
    QObject::connect(w.CheckBox1, &QCheckBox::clicked, &w, [text] { text->CheckBox1Click(); });
    QObject::connect(w.Taillst, &SpinEdit::textChanged, &w, [text] { text->taillstChange(); });
    QObject::connect(w.Alignement, &RadioGroup::clicked, &w, [text] { text->AlignementClick(); });
    QObject::connect(w.Ascenceurs, &QComboBox::activated, &w, [text] { text->AscenceursChange(); });
    QObject::connect(w.Ascenceurs->lineEdit(), &QLineEdit::textEdited, &w, [text] { text->AscenceursChange(); });
    QObject::connect(w.Couleurfond, &ColourSwatch::mouseReleased, &w, [text] { text->CouleurfondMouseUp(); });
    QObject::connect(w.Couleurtexte, &ColourSwatch::mouseReleased, &w, [text] { text->CouleurtexteMouseUp(); });
    // A swatch that Tab reached chooses its colour with Space or Enter, as a click does.
    QObject::connect(w.Couleurfond, &ColourSwatch::activated, &w, [text] { text->CouleurfondMouseUp(); });
    QObject::connect(w.Couleurtexte, &ColourSwatch::activated, &w, [text] { text->CouleurtexteMouseUp(); });
    QObject::connect(w.Initialiser, &QPushButton::clicked, &w, [text] { text->InitialiserClick(); });
    QObject::connect(w.supprimer, &QPushButton::clicked, &w, [text] { text->supprimerClick(); });
    QObject::connect(w.copie, &QToolButton::clicked, &w, [text] { text->copieClick(); });
    QObject::connect(w.CopierTout1, &QAction::triggered, &w, [text] { text->copieClick(); });
    QObject::connect(w.Coller1, &QAction::triggered, &w, [text] { text->Coller1Click(); });

    // Document files.
    DocumentFiles *documents = documents_.get();
    QObject::connect(w.Charger1, &QAction::triggered, &w, [documents] { documents->Charger1Click(); });
    QObject::connect(w.Sauver2, &QAction::triggered, &w, [documents] { documents->Sauver2Click(); });
    QObject::connect(w.SauverSous1, &QAction::triggered, &w, [documents] { documents->SauverSous1Click(); });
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
                         [layouts, key](const QMimeData *data) { layouts->tchADragDrop(key, data); });
    }
    QObject::connect(w.ChargeClavier, &QPushButton::clicked, &w, [layouts] { layouts->ChargeClavierClick(); });
    QObject::connect(w.SauveClavier, &QPushButton::clicked, &w, [layouts] { layouts->SauveClavierClick(); });
}

void GlyphicApp::fillCharacterLists()
{
    TForm1en &w = *window_;
    QStringList characters;
    characters.reserve(224);
    for (int code = 32; code <= 255; ++code)
        characters << QString(cp1252::toUnicode(static_cast<unsigned char>(code)));
    for (QListWidget *list : std::initializer_list<QListWidget *>{w.ListBox1, w.ListBox2}) {
        list->clear();
        // Items that name their character to assistive tools when asked.
        for (const QString &character : std::as_const(characters))
            list->addItem(new CharacterListItem(character));
    }
}

void GlyphicApp::FormShow()
{
    TForm1en &w = *window_;
    settings_->ReadSettings();
    w.startup.baseTitle = QString::fromLatin1(kTitle);
    w.startup.helpFile = QDir(w.environment().programDir).filePath(QStringLiteral("glyphic.hlp"));
    // An installed program keeps its help with its other data files.
    if (!QFileInfo::exists(w.startup.helpFile) && !w.environment().installedHelpFile.isEmpty())
        w.startup.helpFile = w.environment().installedHelpFile;
    w.startup.minimumHeight = w.height();
    w.startup.minimumWidth = w.width();
    w.setMinimumSize(w.startup.minimumWidth, w.startup.minimumHeight);

    // The start-up size, kept within what the size spinner offers.
    w.startup.startupFontSize = settingsrules::boundedFontSize(w.startup.startupFontSize);
    w.Taillst->setText(QString::number(w.startup.startupFontSize));
    w.texte->setPointSize(w.startup.startupFontSize);

    w.texte->setFocus();
    w.setCaptionSuffix(tr(" -- No File"));
    fillCharacterLists();

    // The last keyboard layout brings its own font and size; a stored path
    // whose file is gone is passed over and kept for the next run.
    bool fontChosen = false;
    if (!w.keyboard.currentKeyboardPath.isEmpty() && QFileInfo::exists(w.keyboard.currentKeyboardPath)) {
        fontChosen = layouts_->LoadKeyboardFile(w.keyboard.currentKeyboardPath);
    } else {
        w.polices->setFontName(fontnames::resolveFamily(w.startup.startupFontName));
        fontChosen = !w.polices->fontName().isEmpty();
    }
    // No font yet (none stored, or a layout that could not be read): Arial.
    if (!fontChosen)
        textArea_->selectArial();
    textArea_->policesChange();
    pages_->FillAllCharactersPage();

    settings_->applyStoredGeometry();
    w.tables->update();
    pages_->selectBigSizeItem(65); // "a"
    pages_->ListBox2Click();
    textArea_->AscenceursChange();
    w.keyboard.keyboardModified = false;

    // The document named on the command line loads last, so its font, size
    // and direction win over the settings and the keyboard layout.
    const QStringList &arguments = w.environment().arguments;
    if (!arguments.isEmpty() && !arguments.first().isEmpty())
        documents_->Charger1Click();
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
