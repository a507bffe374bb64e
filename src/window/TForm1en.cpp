// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1en.h"

#include "platform/DroppedFile.h"
#include "window/KeyTables.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"
#include "window/WindowColours.h"
#include "window/WindowIcons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gives a control its font the first time it is shown.
class FontOnFirstShow : public QObject
{
public:
    FontOnFirstShow(QWidget *control, const QFont &font)
        : QObject(control)
        , font_(font)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget *>(watched)->setFont(font_);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QFont font_;
};

void applyFontWhenFirstShown(QWidget *control, const QFont &font)
{
    if (control->isVisible())
        control->setFont(font);
    else
        new FontOnFirstShow(control, font);
}

constexpr QSize kClientSize(577, 368);
constexpr int kBottomRegionHeight = 194;
constexpr QSize kLabelBox(110, 18);

QFont arial(int points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    return font;
}

// The "System" font of the window: the desktop's default face at 10 points.
QFont systemFont(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    return font;
}

// A caption beside a control. Its box reaches well past its text and starts
// at the text's top-left corner, so no text needs measuring while the window
// is built; every label is made before the controls it sits beside, which
// therefore lie above its spare width and keep their clicks.
QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, QPoint at, const QFont &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(at.x(), at.y(), kLabelBox.width(), kLabelBox.height());
    return label;
}

// Fits `text`, shown by `control` in its font, into `room` pixels. The
// design leaves room for the English captions, which fit as they are; a
// translation can be wider, and is then condensed (down to 70 % of its
// width), then made smaller, until it fits.
void fitCaption(QWidget *control, const QString &text, int room)
{
    QFont font = control->font();
    const auto width = [&font, &text] { return QFontMetrics(font).horizontalAdvance(text); };
    if (room <= 0 || width() <= room)
        return;
    for (int stretch = 95; stretch >= 70 && width() > room; stretch -= 5)
        font.setStretch(stretch);
    while (width() > room && font.pointSizeF() > 6.5)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    control->setFont(font);
}

// A tool-row button with its picture above the caption; a click leaves the
// focus in the text area, only Tab gives it the focus.
QToolButton *addSpeedButton(QWidget *parent, const char *name, const QString &caption, const QString &tip,
                            const QIcon &icon, const QRect &geometry)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(tip);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

TForm1en::TForm1en(const PlatformServices &services, const AppEnvironment &environment, QWidget *parent)
    : QMainWindow(parent)
    , services_(services)
    , environment_(environment)
{
    setObjectName(QStringLiteral("Form1en"));
    // Files from the file manager open as documents.
    setAcceptDrops(true);
    setPalette(windowcolours::windowScheme());
    setFont(systemFont(10));

    recup = new UndoCopy(this);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTextRegion(central);
    buildBottomRegion(central);
    layout->addWidget(Panel_saisie, 1);
    layout->addWidget(Panel1, 0);
    setCentralWidget(central);

    buildMenu();
    describeControls();
    fitCaptions();
    // Menus open as windows of their own and take no colours from this one.
    for (QMenu *menu : {Fichier1, Edition1})
        menu->setPalette(palette());
    // The swatches show the text area's colours as they are.
    Couleurfond->setFillColor(texte->backgroundColour());
    Couleurtexte->setFillColor(texte->textColour());
    resize(designSize());

    connect(&document, &DocumentState::currentDocumentChanged, this,
            [this] { setCaptionSuffix(document.captionSuffix()); });
    connect(&document, &DocumentState::encodingChanged, this, &TForm1en::showDocumentEncoding);
}

TForm1en::~TForm1en() = default;

QSize TForm1en::designSize() const
{
    return {kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height()};
}

void TForm1en::buildTextRegion(QWidget *central)
{
    Panel_saisie = new QWidget(central);
    Panel_saisie->setObjectName(QStringLiteral("Panel_saisie"));
    auto *outer = new QVBoxLayout(Panel_saisie);
    outer->setContentsMargins(1, 1, 1, 1);

    Panel3 = new QWidget(Panel_saisie);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    outer->addWidget(Panel3);
    auto *inner = new QVBoxLayout(Panel3);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);

    Panel2 = new QWidget(Panel3);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(18);
    inner->addWidget(Panel2);

    // The text area lays out its (empty) text as it is made: give it its
    // font through its parent first, so that happens once, in that font.
    // Its face is replaced at start-up (the chosen font's family, the stored
    // size), so it starts in the keys' font, which the first frame loads
    // anyway, rather than in one more that nothing ever shows.
    Panel3->setFont(arial(12));
    texte = new TextArea(Panel3);
    texte->setObjectName(QStringLiteral("texte"));
    texte->setFont(arial(12));
    inner->addWidget(texte, 1);

    LBCoulFond = addLabel(Panel2, "LBCoulFond", tr("Backgrd colour"), {2, 1}, arial(8));
    Couleurfond = new ColourSwatch(windowcolours::kSwatchPen, Qt::white, Panel2);
    Couleurfond->setObjectName(QStringLiteral("Couleurfond"));
    Couleurfond->setGeometry(77, 2, 47, 13);
    LBCoulCarac = addLabel(Panel2, "LBCoulCarac", tr("Text colour"), {127, 2}, arial(8));
    Couleurtexte = new ColourSwatch(windowcolours::kSwatchPen, Qt::black, Panel2);
    Couleurtexte->setObjectName(QStringLiteral("Couleurtexte"));
    Couleurtexte->setGeometry(186, 1, 47, 13);
    LBAscenseurs = addLabel(Panel2, "LBAscenseurs", tr("Scrollbars"), {237, 2}, arial(8));
    Ascenceurs = new QComboBox(Panel2);
    Ascenceurs->setObjectName(QStringLiteral("Ascenceurs"));
    Ascenceurs->setEditable(true);
    Ascenceurs->setInsertPolicy(QComboBox::NoInsert);
    Ascenceurs->setMaxVisibleItems(4);
    Ascenceurs->setFont(arial(8));
    Ascenceurs->addItems({tr("Both"), tr("Horizontal"), tr("Vertical"), tr("None")});
    Ascenceurs->setCurrentIndex(0);
    // The strip is 18 pixels high; the combo box sits in it, its top edge
    // just above the strip as designed.
    Ascenceurs->setGeometry(291, -3, 100, 22);
}

QPushButton *TForm1en::addPushButton(QWidget *parent, const QString &name, const QString &caption,
                                     const QRect &geometry)
{
    return placePushButton(new QPushButton(caption, parent), name, geometry);
}

// The character keys of the three pages draw their glyph themselves.
QPushButton *TForm1en::addKeyButton(QWidget *parent, const QString &name, const QString &caption,
                                    const QRect &geometry)
{
    QPushButton *key = placePushButton(new KeyButton(caption, parent), name, geometry);
    characterKeys_.append(key);
    return key;
}

QPushButton *TForm1en::placePushButton(QPushButton *button, const QString &name, const QRect &geometry)
{
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    pushButtons_.append(button);
    buttonsByName_.insert(name, button);
    return button;
}

void TForm1en::buildBottomRegion(QWidget *central)
{
    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kBottomRegionHeight);

    LBPolice = addLabel(Panel1, "LBPolice", tr("Font"), {96, 4}, arial(10));

    Quitte = addSpeedButton(Panel1, "Quitte", tr("QUIT"), tr("Quitter"), windowicons::quitIcon(), {488, 1, 79, 43});

    LBListe = addLabel(Panel1, "LBListe", tr("List"), {13, 43}, arial(10));

    copie = addSpeedButton(Panel1, "copie", tr("COPY"), tr("Copier le texte dans le presse-papier..."),
                           windowicons::copyIcon(), {404, 1, 79, 43});

    Initialiser = addPushButton(Panel1, QStringLiteral("Initialiser"), tr("Initialize"), {320, 1, 80, 21});
    Initialiser->setFont(arial(9));
    supprimer = addPushButton(Panel1, QStringLiteral("supprimer"), tr("Undo"), {320, 23, 80, 21});
    supprimer->setFont(arial(9));

    tables = new QTabWidget(Panel1);
    tables->setObjectName(QStringLiteral("tables"));
    tables->setGeometry(52, 44, 522, 149);
    tables->setFont(arial(12));
    tables->tabBar()->setFont(arial(9));
    const QPalette palette = this->palette();
    QPalette keysPalette = tables->palette();
    keysPalette.setColor(QPalette::ButtonText, Qt::black);
    keysPalette.setColor(QPalette::WindowText, Qt::black);
    tables->setPalette(keysPalette);
    const QStringList pageCaptions = {tr("Keyboard"), tr("All characters"), tr("BIG SIZE")};
    const char *pageNames[] = {"Keyboard", "AllCharacters", "BigSize"};
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(pageNames[i]));
        // The pages show the window's colour, like every panel.
        page->setAutoFillBackground(true);
        page->setPalette(palette);
        tables->addTab(page, pageCaptions[i]);
    }
    buildKeyboardPage(tables->widget(0));
    buildAllCharactersPage(tables->widget(1));
    buildBigSizePage(tables->widget(2));

    ListBox1 = new CharacterList(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(3, 58, 48, 131);
    ListBox1->setFont(systemFont(12));
    ListBox1->setItemDelegate(new CharacterItemDelegate(16, ListBox1));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Alignement = new RadioGroup(tr(" Direction "), {tr(">> to right"), tr("<< to left")}, Panel1);
    Alignement->setObjectName(QStringLiteral("Alignement"));
    Alignement->setFont(arial(8));
    Alignement->setGeometry(3, -3, 79, 47);
    Alignement->setItemIndex(0);

    Taillst = new SpinEdit(6, 72, Panel1);
    Taillst->setObjectName(QStringLiteral("Taillst"));
    Taillst->setFont(arial(9));
    Taillst->setGeometry(270, 1, 46, 24);
    Taillst->setText(QStringLiteral("10"));

    polices = new FontList(Panel1);
    polices->setObjectName(QStringLiteral("polices"));
    polices->setNamesInOwnFont(false);
    polices->setFont(arial(10));
    polices->setGeometry(125, 0, 144, 23);

    entree = addPushButton(Panel1, QStringLiteral("entree"), tr("< Enter >"), {254, 25, 61, 21});
    entree->setFont(arial(8, true));
    btespace = addPushButton(Panel1, QStringLiteral("btespace"), tr("<SPACE>"), {130, 25, 124, 21});
    btespace->setFont(arial(8, true));
    sup = addPushButton(Panel1, QStringLiteral("sup"), tr("<DEL>"), {89, 25, 41, 21});
    sup->setFont(arial(8, true));

    CheckBox1 = new QCheckBox(Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(82, 5, 15, 17);
    CheckBox1->setToolTip(tr("Show each font name in its own font"));
}

void TForm1en::buildKeyboardPage(QWidget *page)
{
    Bevel1 = new QFrame(page);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Panel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(11, 91, 228, 25);
    LBClavier = addLabel(page, "LBClavier", tr("Keyboard", "frame of the layout buttons"), {17, 96}, arial(9, true));

    auto addKey = [&](const keytables::KeySpec &entry) {
        QPushButton *key = addKeyButton(page, QLatin1String(entry.name), QString::fromUtf16(entry.caption),
                                        {entry.left, entry.top, entry.width, entry.height});
        if (entry.bold) {
            QFont font = key->font();
            font.setBold(true);
            key->setFont(font);
        }
        key->setFocusPolicy(Qt::NoFocus);
        // Characters dragged from the side list land on these keys only.
        key->setAcceptDrops(true);
        layoutKeys_.append(key);
    };

    for (int i = 0; i < keytables::kLetterKeyCount; ++i)
        addKey(keytables::kLayoutKeys[i]);

    maju = new QRadioButton(tr("UPPER"), page);
    maju->setObjectName(QStringLiteral("maju"));
    maju->setFont(arial(10, true));
    maju->setLayoutDirection(Qt::RightToLeft); // caption left of the button
    maju->setChecked(true);
    Mini = new QRadioButton(tr("lower"), page);
    Mini->setObjectName(QStringLiteral("Mini"));
    Mini->setFont(arial(10, true));
    // The two buttons meet in the middle at their designed places; each
    // grows outwards as far as its caption needs, so no letter is cut off
    // whatever the font and the scale.
    const QSize upperNeeds = maju->sizeHint();
    const QSize lowerNeeds = Mini->sizeHint();
    const int upperWidth = std::max(63, upperNeeds.width());
    maju->setGeometry(68 + 63 - upperWidth, 1, upperWidth, std::max(17, upperNeeds.height()));
    Mini->setGeometry(136, 1, std::max(59, lowerNeeds.width()), std::max(17, lowerNeeds.height()));

    for (std::size_t i = keytables::kLetterKeyCount; i < keytables::kLayoutKeys.size(); ++i)
        addKey(keytables::kLayoutKeys[i]);

    ChargeClavier = addPushButton(page, QStringLiteral("ChargeClavier"), tr("Load..."), {80, 93, 74, 20});
    ChargeClavier->setFont(arial(8, true));
    SauveClavier = addPushButton(page, QStringLiteral("SauveClavier"), tr("Save..."), {158, 93, 74, 20});
    SauveClavier->setFont(arial(8, true));
}

void TForm1en::buildAllCharactersPage(QWidget *page)
{
    ScrollBox1 = new QScrollArea(page);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(ScrollBox1);

    auto *grid = new QWidget;
    grid->setObjectName(QStringLiteral("ScrollBox1Contents"));
    int bottom = 0;
    for (int code = keytables::kFirstCode; code <= keytables::kLastCode; ++code) {
        const keytables::Rect r = keytables::allCharactersKeyRect(code);
        QPushButton *key = addKeyButton(grid, QStringLiteral("t%1").arg(code, 3, 10, QLatin1Char('0')),
                                        QString(), {r.left, r.top, r.width, r.height});
        key->setFocusPolicy(Qt::NoFocus);
        bottom = std::max(bottom, r.top + r.height);
    }
    grid->setFixedSize(keytables::kColumnLefts.back() + keytables::kAllCharactersKeyWidth + 18, bottom + 12);
    grid->setAutoFillBackground(false);
    ScrollBox1->setWidget(grid);
    ScrollBox1->viewport()->setAutoFillBackground(false);
}

void TForm1en::buildBigSizePage(QWidget *page)
{
    const QFont bigFont = arial(40);
    auto addBigKey = [&](const keytables::BigKeySpec &entry) {
        QPushButton *key = addKeyButton(page, QLatin1String(entry.name), QString(QChar(entry.caption)),
                                        {entry.left, entry.top, keytables::kBigKeyWidth, keytables::kBigKeyHeight});
        key->setFont(bigFont);
        key->setFocusPolicy(Qt::NoFocus);
    };
    for (int i = 0; i < 8; ++i)
        addBigKey(keytables::kBigKeys[i]);

    ListBox2 = new QListWidget(page);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(99, 0, 77, 118);
    ListBox2->setFont(arial(30, true));
    ListBox2->setItemDelegate(new CharacterItemDelegate(46, ListBox2));
    ListBox2->setUniformItemSizes(true);
    ListBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The note lays out its lines as soon as it holds them, in the font it
    // has then: the page's, which the keys use too. Its own (a face and
    // size nothing else on the first page uses, costly to load) comes when
    // its page is first shown.
    Memo2 = new QPlainTextEdit(page);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    applyFontWhenFirstShown(Memo2, arial(11, true));
    Memo2->setGeometry(-2, 1, 100, 118);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setReadOnly(true);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setFocusPolicy(Qt::NoFocus);
    // The note sits on the page: no background of its own.
    Memo2->viewport()->setAutoFillBackground(false);
    // The note's six lines fit its width only without the document's
    // default margin; with it, "1 click: adjust" wraps and "character"
    // falls below the bottom edge.
    Memo2->document()->setDocumentMargin(0);
    QTextOption centred = Memo2->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo2->document()->setDefaultTextOption(centred);
    Memo2->setPlainText(QStringList{tr("LIST >>"), tr("1 click: adjust"), tr("keybord"), QString(),
                                    tr("2 clicks: use"), tr("character")}
                            .join(QLatin1Char('\n')));

    addBigKey(keytables::kBigKeys[8]);
    addBigKey(keytables::kBigKeys[9]);

    UpDown1 = new UpDown(page);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(483, 24, 28, 74);
    UpDown1->setRange(-32767, 32767);
    UpDown1->setIncrement(5);
    UpDown1->setPosition(1);
}

void TForm1en::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // The first shortcut is the one the menu shows; the others are those a
    // Linux user tries first for the same command.
    auto named = [](QAction *action, const char *name, const QKeySequence &shortcut, bool enabled,
                    const QList<QKeySequence> &alsoKnownAs = {}) {
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(QList<QKeySequence>{shortcut} + alsoKnownAs);
        action->setEnabled(enabled);
        return action;
    };

    quit = named(bar->addAction(tr("[ Quit ]")), "quit", QKeySequence(Qt::Key_F4), true,
                 {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    Fichier1 = bar->addMenu(tr("[ File ]"));
    Fichier1->setObjectName(QStringLiteral("Fichier1"));
    Charger1 = named(Fichier1->addAction(tr("Load...")), "Charger1", QKeySequence(Qt::CTRL | Qt::Key_L), true,
                     {QKeySequence(Qt::CTRL | Qt::Key_O)});
    SauverSous1 = named(Fichier1->addAction(tr("Save as...")), "SauverSous1", QKeySequence(Qt::CTRL | Qt::Key_A), false,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    Sauver2 = named(Fichier1->addAction(tr("Save")), "Sauver2", QKeySequence(Qt::CTRL | Qt::Key_S), false);
    // Beyond the specified menu: a ready keyboard layout chosen by its
    // language. Ctrl+K alone is the text area's "delete to the end of the
    // line" on Linux, which the menu would take away.
    Fichier1->addSeparator();
    keyboardForALanguage = named(Fichier1->addAction(tr("Keyboard for a language...")), "keyboardForALanguage",
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), true);

    Edition1 = bar->addMenu(tr("[ Edit ]"));
    Edition1->setObjectName(QStringLiteral("Edition1"));
    CopierTout1 = named(Edition1->addAction(tr("Copy all")), "CopierTout1",
                        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), true);
    Coller1 = named(Edition1->addAction(tr("Paste")), "Coller1", QKeySequence(Qt::CTRL | Qt::Key_V), true);
    // Beyond the specified menu: the palette that types into other programs.
    typeIntoOtherWindows = named(Edition1->addAction(tr("Type into other windows...")), "typeIntoOtherWindows",
                                 QKeySequence(Qt::CTRL | Qt::Key_T), true);
    // Beyond the keyboards: any character, found by name.
    findCharacter = named(Edition1->addAction(tr("Find character...")), "findCharacter",
                          QKeySequence(Qt::CTRL | Qt::Key_F), true);

    Donationdesoutien1 = named(bar->addAction(tr("[ Donation ]")), "Donationdesoutien1", QKeySequence(Qt::Key_F2), true);
    Aide1 = named(bar->addAction(tr("[ Help ]")), "Aide1", QKeySequence(Qt::Key_F1), true);

    auto *corner = new QWidget(bar);
    auto *cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, 0, 0);
    cornerLayout->setSpacing(0);
    recoveryIndicator = new QLabel(corner);
    recoveryIndicator->setObjectName(QStringLiteral("recoveryIndicator"));
    recoveryIndicator->setContentsMargins(0, 0, 6, 0);
    recoveryIndicator->hide();
    cornerLayout->addWidget(recoveryIndicator);
    encodingIndicator = new QLabel(corner);
    encodingIndicator->setObjectName(QStringLiteral("encodingIndicator"));
    encodingIndicator->setContentsMargins(0, 0, 6, 0);
    encodingIndicator->setToolTip(tr("The encoding the document is saved in"));
    encodingIndicator->hide();
    cornerLayout->addWidget(encodingIndicator);
    bar->setCornerWidget(corner, Qt::TopRightCorner);

    // Shortcuts act wherever the focus is in the window.
    menuActions_ = {quit, Charger1, SauverSous1, Sauver2, keyboardForALanguage, CopierTout1, Coller1, findCharacter,
                    typeIntoOtherWindows, Donationdesoutien1, Aide1};
    for (QAction *action : menuActions_)
        action->setShortcutContext(Qt::WindowShortcut);
}

void TForm1en::fitCaptions()
{
    // A label's room ends where the control it names begins.
    const std::pair<QLabel *, QWidget *> labels[] = {
        {LBCoulFond, Couleurfond}, {LBCoulCarac, Couleurtexte}, {LBAscenseurs, Ascenceurs},
        {LBPolice, polices},       {LBClavier, ChargeClavier}, {LBListe, tables},
    };
    for (const auto &[label, next] : labels)
        fitCaption(label, label->text(), next->x() - label->x() - 1);
    // A button's text may reach into its margins, not over its frame.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Initialiser);
    for (QPushButton *button : {Initialiser, supprimer, entree, btespace, sup, ChargeClavier, SauveClavier})
        fitCaption(button, button->text(), button->width() - frame - 2);
    // The direction buttons share the group's width with their indicator.
    for (int i = 0; i < Alignement->count(); ++i) {
        QRadioButton *button = Alignement->button(i);
        const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                              + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        fitCaption(button, button->text(), Alignement->contentsRect().width() - indicator - 8);
    }
}

void TForm1en::setCaptionSuffix(const QString &suffix)
{
    setWindowTitle(startup.baseTitle + suffix);
}

void TForm1en::showDocumentEncoding(textencoding::FileEncoding encoding)
{
    // Windows-1252 stays unmentioned: every document was in it before.
    const QString name = encoding == textencoding::kWindows1252 ? QString() : textencoding::displayName(encoding);
    encodingIndicator->setText(name);
    encodingIndicator->setAccessibleName(tr("Encoding: %1").arg(name));
    encodingIndicator->setVisible(!name.isEmpty());
}

void TForm1en::showEvent(QShowEvent *event)
{
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        emit firstShown();
    }
    QMainWindow::showEvent(event);
}

void TForm1en::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!drawn_) {
        drawn_ = true;
        // Queued: the frame this paint belongs to is flushed to the screen
        // first.
        QMetaObject::invokeMethod(this, &TForm1en::firstFrameDrawn, Qt::QueuedConnection);
    }
}

void TForm1en::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    emit resized();
}

void TForm1en::closeEvent(QCloseEvent *event)
{
    emit closing(event);
}

void TForm1en::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedfile::localFile(event->mimeData()).isEmpty())
        return QMainWindow::dragEnterEvent(event);
    event->acceptProposedAction();
}

void TForm1en::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedfile::localFile(event->mimeData()).isEmpty())
        return QMainWindow::dragMoveEvent(event);
    event->acceptProposedAction();
}

void TForm1en::dropEvent(QDropEvent *event)
{
    const QString path = droppedfile::localFile(event->mimeData());
    if (path.isEmpty())
        return QMainWindow::dropEvent(event);
    event->acceptProposedAction();
    QMetaObject::invokeMethod(this, [this, path] { emit fileDropped(path); }, Qt::QueuedConnection);
}
