// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"
#include "window/Controls.h"
#include "window/SharedState.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMainWindow>

class QAction;
class QCloseEvent;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TextArea;
class UndoCopy;

// The main window: every control under its own name, and the state the
// commands share. It is the view; the behaviour lives in one class per
// subsystem, wired up by GlyphicApp.
class TForm1en : public QMainWindow
{
    Q_OBJECT
public:
    TForm1en(const PlatformServices &services, const AppEnvironment &environment,
             QWidget *parent = nullptr);
    ~TForm1en() override;

    // The push buttons in the window's fixed order: every walk over the keys
    // and every look-up by name goes through this list.
    const QList<QPushButton *> &pushButtons() const { return pushButtons_; }
    QPushButton *findButton(const QString &name) const { return buttonsByName_.value(name); }
    // The 81 layout keys, in layout-file order.
    const QList<QPushButton *> &layoutKeys() const { return layoutKeys_; }
    // Every character key of the three pages (the buttons built as keys),
    // in the window's order.
    const QList<QPushButton *> &characterKeys() const { return characterKeys_; }
    // Every push button by its name.
    const QHash<QString, QPushButton *> &buttonsByName() const { return buttonsByName_; }
    // The menu bar's commands, in menu order.
    const QList<QAction *> &menuActions() const { return menuActions_; }

    // The window's caption is always the base title plus a suffix; the
    // current document's suffix follows the document state by itself.
    void setCaptionSuffix(const QString &suffix);

    // The open document's encoding, shown at the right of the menu bar
    // only when it is not Windows-1252, the encoding of every document
    // before; it follows the document state by itself.
    QLabel *encodingIndicator = nullptr;
    // Beside it, shown only while the unsaved work cannot be kept for a
    // restart (the recovery journal cannot be written).
    QLabel *recoveryIndicator = nullptr;

    const PlatformServices &services() const { return services_; }
    const AppEnvironment &environment() const { return environment_; }

    // The size the window is designed at, menu bar included.
    QSize designSize() const;

    // -- Shared state, by owner -----------------------------------------------
    DocumentState document;
    KeyboardState keyboard;
    StartupState startup;

    QColor ColorDialog1 = Qt::black; // the colour last chosen

    // -- Controls ------------------------------------------------------------
    UndoCopy *recup = nullptr;
    QWidget *Panel_saisie = nullptr;
    QWidget *Panel3 = nullptr;
    TextArea *texte = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *LBCoulFond = nullptr;
    ColourSwatch *Couleurfond = nullptr;
    QLabel *LBCoulCarac = nullptr;
    ColourSwatch *Couleurtexte = nullptr;
    QLabel *LBAscenseurs = nullptr;
    QComboBox *Ascenceurs = nullptr;

    QWidget *Panel1 = nullptr;
    QLabel *LBPolice = nullptr;
    QToolButton *Quitte = nullptr;
    QLabel *LBListe = nullptr;
    QToolButton *copie = nullptr;
    QPushButton *Initialiser = nullptr;
    QPushButton *supprimer = nullptr;
    QTabWidget *tables = nullptr;
    CharacterList *ListBox1 = nullptr;
    RadioGroup *Alignement = nullptr;
    SpinEdit *Taillst = nullptr;
    FontList *polices = nullptr;
    QPushButton *entree = nullptr;
    QPushButton *btespace = nullptr;
    QPushButton *sup = nullptr;
    QCheckBox *CheckBox1 = nullptr;

    // "Keyboard" page
    QFrame *Bevel1 = nullptr;
    QLabel *LBClavier = nullptr;
    QRadioButton *maju = nullptr;
    QRadioButton *Mini = nullptr;
    QPushButton *ChargeClavier = nullptr;
    QPushButton *SauveClavier = nullptr;

    // "All characters" page
    QScrollArea *ScrollBox1 = nullptr;

    // "BIG SIZE" page
    QListWidget *ListBox2 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    UpDown *UpDown1 = nullptr;

    // Menu bar
    QAction *quit = nullptr;
    QMenu *Fichier1 = nullptr;
    QAction *Charger1 = nullptr;
    QAction *SauverSous1 = nullptr;
    QAction *Sauver2 = nullptr;
    QAction *keyboardForALanguage = nullptr; // "Keyboard for a language..." (Ctrl+Shift+K)
    QMenu *Edition1 = nullptr;
    QAction *CopierTout1 = nullptr;
    QAction *Coller1 = nullptr;
    QAction *typeIntoOtherWindows = nullptr; // "Type into other windows..." (Ctrl+T)
    QAction *findCharacter = nullptr; // "Find character..." (Ctrl+F)
    QAction *Donationdesoutien1 = nullptr;
    QAction *Aide1 = nullptr;

signals:
    // Emitted once, when the window is first shown and before it is mapped.
    void firstShown();
    // Emitted once, right after the window's first frame is drawn: work the
    // first frame does not need waits for it, so the window appears sooner.
    void firstFrameDrawn();
    void resized();
    // Every request to close the window; a handler may ignore the event to
    // keep the window open.
    void closing(QCloseEvent *event);
    // A file was dropped on the window from the file manager. Emitted once
    // the drop is over, so that what the file's loading asks does not hold
    // up the program the file came from.
    void fileDropped(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showDocumentEncoding(textencoding::FileEncoding encoding);
    void buildTextRegion(QWidget *central);
    void buildBottomRegion(QWidget *central);
    void buildKeyboardPage(QWidget *page);
    void buildAllCharactersPage(QWidget *page);
    void buildBigSizePage(QWidget *page);
    void buildMenu();
    void describeControls(); // WindowAccessibility.cpp
    void fitCaptions();
    QPushButton *addPushButton(QWidget *parent, const QString &name, const QString &caption,
                               const QRect &geometry);
    QPushButton *addKeyButton(QWidget *parent, const QString &name, const QString &caption,
                              const QRect &geometry);
    QPushButton *placePushButton(QPushButton *button, const QString &name, const QRect &geometry);

    const PlatformServices services_;
    const AppEnvironment environment_;
    QList<QPushButton *> pushButtons_;
    QList<QPushButton *> layoutKeys_;
    QList<QPushButton *> characterKeys_;
    QList<QAction *> menuActions_;
    QHash<QString, QPushButton *> buttonsByName_;
    bool shown_ = false;
    bool drawn_ = false;
};
