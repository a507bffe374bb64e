// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageChooser.h"

#include "core/FileAccess.h"
#include "core/Translations.h"
#include "input/KeyboardLayouts.h"
#include "window/KeyTables.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Lists the languages found in an index file, filters and ranks them as the user types, and loads
// the chosen keyboard layout. Search text, ticks and the current row all lead to showChoice(),
// which asks chosenLayout() for the merged layout, paints it in the preview and sets the message
// and the Load button. accept() asks chosenLayout() again and passes the result on to
// KeyboardLayouts. The ticks in ticked_ take precedence over the current row. LanguageChooser
// holds the one open dialog and makes a new one after it has closed.
constexpr int kCodeRole = Qt::UserRole;
// The rank is stored in the item so that operator< can sort by it; filter() rewrites it, and 0
// means the search does not find the language.
constexpr int kRankRole = Qt::UserRole + 1;

// Items sort by how well the search finds them, then by name.
class LanguageItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;
    // sortItems() puts the lesser item first, so the higher rank has to count as less: rank 3
    // comes before rank 1, and equal ranks fall back to the name.
    bool operator<(const QListWidgetItem &other) const override
    {
        const int rank = data(kRankRole).toInt();
        const int otherRank = other.data(kRankRole).toInt();
        if (rank != otherRank)
            return rank > otherRank;
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }
};

QString shown(const QString &caption)
{
    // A doubled ampersand is how a button caption writes a plain one; drawText() here would paint
    // both, so it is reduced to one.
    QString text = caption == u"&&"_s ? u"&"_s : caption;
    // A lone combining mark sits on a dotted circle, as on the keys.
    const QChar::Category category = QChar::category(text.toUcs4().value(0));
    // The test looks at the first whole code point, so a mark outside the 16-bit range is
    // recognised too. An empty caption gives code point 0, which is no mark, and stays empty.
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing)
        text.prepend(QChar(0x25CC));
    return text;
}

// The layout keys row by row across the page, as a reader takes them in.
QStringList readingOrder()
{
    QList<const keytables::KeySpec *> keys;
    for (const keytables::KeySpec &key : keytables::kLayoutKeys)
        keys << &key;
    // Sorts by top edge, then by left edge: keys at (top 10, left 50), (10, 90) and (40, 5) keep
    // that order. The table itself is untouched, as only pointers into it move.
    std::stable_sort(keys.begin(), keys.end(), [](const keytables::KeySpec *a, const keytables::KeySpec *b) {
        return std::pair(a->top, a->left) < std::pair(b->top, b->left);
    });
    QStringList names;
    for (const keytables::KeySpec *key : keys)
        names << QLatin1String(key->name);
    return names;
}

} // namespace

// The 81 layout keys as the Keyboard page places them, smaller.
class LayoutPreview : public QWidget
{
public:
    explicit LayoutPreview(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"layoutPreview"_s);
        // Finds the rectangle around all the keys. With keys from left 20 to right 620 the width
        // is 600, and left_ is later subtracted so that painting starts at the preview's own edge.
        int right = 0, bottom = 0;
        for (const keytables::KeySpec &key : keytables::kLayoutKeys) {
            left_ = std::min(left_, key.left);
            top_ = std::min(top_, key.top);
            right = std::max(right, key.left + key.width);
            bottom = std::max(bottom, key.top + key.height);
        }
        size_ = QSize(right - left_, bottom - top_);
        setMinimumSize(size_);
        // The height is fixed at that of the keys, so extra height in the window goes to the list;
        // extra width may still widen the preview.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Takes a keyboard layout, not a QLayout, and hides the QWidget method of the same name. The
    // old captions go first, so a key the new layout does not mention is painted blank.
    void setLayout(const layoutfile::Layout &layout)
    {
        captions_.clear();
        for (const layoutfile::KeyCaption &key : layout.captions)
            captions_.insert(key.name, key.caption);
        // A layout that names no font must not keep the font of the one shown before it.
        font_ = QFont(layout.fontName.value_or(QString()));
        update();
    }
    void clear()
    {
        captions_.clear();
        update();
    }
    QSize sizeHint() const override { return size_; }
    QString captionOf(const QString &key) const { return captions_.value(key); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // One scale for both directions keeps the keys in proportion. Keys of 600 by 200 in a
        // widget of 900 by 200 give 1.5 and 1, so the scale is 1 and x0 is 150, which centres
        // them.
        const qreal scale = std::min(width() / qreal(size_.width()), height() / qreal(size_.height()));
        const qreal x0 = (width() - size_.width() * scale) / 2;
        QFont font = font_;
        // The text shrinks with the keys but stays at 8 pixels or more: a scale of 0.5 gives 6,
        // which is raised to 8.
        font.setPixelSize(std::max(8, int(13 * scale)));
        painter.setFont(font);
        for (const keytables::KeySpec &key : keytables::kLayoutKeys) {
            // The pixel taken off the width and height leaves a gap between keys that touch in the
            // table.
            const QRectF box(x0 + (key.left - left_) * scale, (key.top - top_) * scale, key.width * scale - 1,
                             key.height * scale - 1);
            painter.setPen(palette().color(QPalette::Mid));
            painter.setBrush(palette().color(QPalette::Button));
            painter.drawRoundedRect(box, 2, 2);
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(box, Qt::AlignCenter, shown(captions_.value(QLatin1String(key.name))));
        }
    }

private:
    // Both start above any key position, so that the first key replaces them in the constructor; a
    // start at 0 would keep a margin that no key fills.
    int left_ = 100000;
    int top_ = 100000;
    QSize size_;
    QHash<QString, QString> captions_;
    QFont font_;
};

LanguageChooserDialog::LanguageChooserDialog(const QString &folder, const QString &language, KeyboardLayouts &layouts,
                                             QWidget *parent)
    : QDialog(parent)
    , folder_(folder)
    , language_(language)
    , layouts_(layouts)
{
    setObjectName(u"languageChooser"_s);
    setWindowTitle(tr("Keyboard for a language"));
    const fileaccess::ReadResult index =
        fileaccess::readAll(QDir(folder).filePath(languagelayouts::kIndexFileName), layoutfile::kMaxFileBytes);
    // If the index cannot be read, languages_ stays empty and showChoice() says that no layouts
    // were found. After this the list is not changed, so pointers from languageOf() stay valid as
    // long as the dialog.
    if (index)
        languages_ = languagelayouts::parseIndex(index.value().bytes);

    auto *label = new QLabel(tr("&Language (name or code):"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(u"languageSearch"_s);
    search_->setPlaceholderText(tr("Yoruba, Yorùbá, yo ..."));
    search_->setClearButtonEnabled(true);
    label->setBuddy(search_);
    search_->setAccessibleName(tr("Language (name or code)"));
    search_->installEventFilter(this);

    list_ = new QListWidget(this);
    list_->setObjectName(u"languageList"_s);
    list_->setAccessibleName(tr("Languages"));
    list_->setAccessibleDescription(tr("Space ticks a language; the letters of the languages ticked share one "
                                       "keyboard."));
    for (const languagelayouts::Language &entry : languages_) {
        // Giving list_ as the parent both adds the item and hands its ownership to the list.
        auto *item = new LanguageItem(displayName(entry), list_);
        item->setData(kCodeRole, entry.code);
        // The same rank for all makes the first sort go by name alone.
        item->setData(kRankRole, 1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // What a screen reader reads: both names and the code.
        item->setData(Qt::AccessibleTextRole, QString(displayName(entry) + u", "_s + entry.code));
    }
    list_->sortItems();

    preview_ = new LayoutPreview(this);
    preview_->setAccessibleName(tr("Keys of the layout"));
    message_ = new QLabel(this);
    message_->setObjectName(u"languageMessage"_s);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(this);
    load_ = buttons->addButton(tr("Load"), QDialogButtonBox::AcceptRole);
    load_->setObjectName(u"loadLanguage"_s);
    load_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(u"cancelLanguage"_s);
    // accept is virtual, so this connection runs the override below, which may refuse to close the
    // window.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(search_);
    column->addWidget(list_, 1);
    column->addWidget(preview_);
    column->addWidget(message_);
    column->addWidget(buttons);
    resize(560, 620);

    // The connections come after the list is filled and sorted, so filling it runs none of these
    // handlers.
    connect(search_, &QLineEdit::textChanged, this, &LanguageChooserDialog::filter);
    connect(list_, &QListWidget::currentItemChanged, this, [this] { showChoice(); });
    connect(list_, &QListWidget::itemChanged, this, &LanguageChooserDialog::itemChanged);
    connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    // With an empty list no row becomes current and no signal comes, so the message and the Load
    // button are set from here.
    showChoice();
    search_->setFocus();
}

QString LanguageChooserDialog::displayName(const languagelayouts::Language &language) const
{
    const QString name = language.nameIn(language_);
    // A name that would only repeat itself is shown once. In a French window "Deutsch" with
    // "allemand" becomes "Deutsch — allemand", while "français" with "Français" is shown as
    // "Français".
    if (name.compare(language.ownName, Qt::CaseInsensitive) == 0 || language.ownName.isEmpty())
        return name;
    return language.ownName + u" — "_s + name;
}

const languagelayouts::Language *LanguageChooserDialog::languageOf(const QString &code) const
{
    for (const languagelayouts::Language &language : languages_) {
        if (language.code == code)
            return &language;
    }
    return nullptr;
}

// Reads the file anew at each call. An unknown code, an unreadable file and text that cannot be
// decoded all give nullopt, and chosenLayout() leaves such a language out.
std::optional<layoutfile::Layout> LanguageChooserDialog::layoutOf(const QString &code) const
{
    const languagelayouts::Language *language = languageOf(code);
    if (!language)
        return std::nullopt;
    const fileaccess::ReadResult read =
        fileaccess::readAll(QDir(folder_).filePath(language->fileName), layoutfile::kMaxFileBytes);
    if (!read)
        return std::nullopt;
    const textencoding::ReadLines lines = layoutfile::readLines(read.value().bytes);
    if (!lines.ok())
        return std::nullopt;
    return layoutfile::read(lines.lines);
}

QStringList LanguageChooserDialog::shownCodes() const
{
    QStringList codes;
    for (int row = 0; row < list_->count(); ++row) {
        if (!list_->item(row)->isHidden())
            codes << list_->item(row)->data(kCodeRole).toString();
    }
    return codes;
}

void LanguageChooserDialog::filter(const QString &text)
{
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem *item = list_->item(row);
        const languagelayouts::Language *language = languageOf(item->data(kCodeRole).toString());
        // Each of these writes makes the list emit itemChanged, which returns early because no
        // tick has changed. The list does not sort by itself, so rows stay in place during this
        // loop and are sorted once after it.
        item->setData(kRankRole, language ? languagelayouts::matchRank(*language, text) : 0);
    }
    list_->sortItems();
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem *item = list_->item(row);
        // A ticked language stays in sight while the user looks for the next.
        const bool hidden = item->data(kRankRole).toInt() == 0 && item->checkState() != Qt::Checked;
        item->setHidden(hidden);
        // The list is sorted by falling rank, so the first match is the best one. A row visible
        // only because it is ticked has rank 0 and is passed over.
        if (!hidden && !first && item->data(kRankRole).toInt() > 0)
            first = item;
    }
    // Without a match this clears the current item, so a row chosen for an earlier search cannot
    // be loaded.
    list_->setCurrentItem(first);
    if (first)
        list_->scrollToItem(first);
    // Needed when the current item did not change and no signal came, as between two searches that
    // both find nothing: the message depends on the search text too.
    showChoice();
}

void LanguageChooserDialog::itemChanged(QListWidgetItem *item)
{
    // The list says every change of an item, its rank at each keystroke
    // too; only a tick given or taken changes the choice, and the order of
    // the ticks stays the order they were given in.
    const QString code = item->data(kCodeRole).toString();
    const bool ticked = item->checkState() == Qt::Checked;
    if (ticked == ticked_.contains(code))
        return;
    // A language unticked and ticked again goes to the end of the order.
    if (ticked)
        ticked_.append(code);
    else
        ticked_.removeAll(code);
    showChoice();
}

languagelayouts::Merged LanguageChooserDialog::chosenLayout() const
{
    QStringList codes = ticked_;
    // The current row counts only while nothing is ticked, and only if it is visible.
    if (codes.isEmpty() && list_->currentItem() && !list_->currentItem()->isHidden())
        codes << list_->currentItem()->data(kCodeRole).toString();
    QList<layoutfile::Layout> layouts;
    for (const QString &code : codes) {
        if (const std::optional<layoutfile::Layout> layout = layoutOf(code))
            layouts << *layout;
    }
    // With no codes, or no readable files, there is nothing to merge; callers recognise this by
    // the empty captions.
    return languagelayouts::merge(layouts, readingOrder());
}

void LanguageChooserDialog::showChoice()
{
    const languagelayouts::Merged merged = chosenLayout();
    if (merged.layout.captions.isEmpty()) {
        preview_->clear();
        if (languages_.isEmpty())
            message_->setText(tr("No ready layouts were found in %1.").arg(QDir::toNativeSeparators(folder_)));
        else
            message_->setText(search_->text().isEmpty() ? QString() : tr("No language is called so."));
        // This also stops Enter in the search field, which works through the default button.
        load_->setEnabled(false);
        return;
    }
    preview_->setLayout(merged.layout);
    QStringList names;
    // The names come from the ticks alone, so a layout chosen by the current row leaves them empty
    // and shows no message when it fits.
    for (const QString &code : ticked_) {
        if (const languagelayouts::Language *language = languageOf(code))
            names << language->nameIn(language_);
    }
    if (!merged.fits()) {
        const QString letters = QString::fromUcs4(merged.notFitting.constData(), merged.notFitting.size());
        // Both values go into one arg() call: a percent sign among the names or letters is then
        // not taken for a placeholder.
        message_->setText(tr("These letters do not fit on one keyboard with %1: %2").arg(names.join(u" + "_s), letters));
    } else if (names.size() > 1) {
        message_->setText(tr("One keyboard for %1.").arg(names.join(u" + "_s)));
    } else {
        message_->clear();
    }
    load_->setEnabled(merged.fits());
}

bool LanguageChooserDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The arrows and page keys move in the list while the search field
    // keeps the focus, so the user types and picks without changing place.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The event is delivered straight to the list, which needs no focus for it, and
            // returning true keeps the search field from handling the same key. Other keys, Space
            // among them, stay with the field that has the focus.
            QCoreApplication::sendEvent(list_, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LanguageChooserDialog::accept()
{
    const languagelayouts::Merged merged = chosenLayout();
    // Activating a list item comes here without passing the Load button, so the conditions that
    // disable the button are tested again. Returning leaves the window open.
    if (merged.layout.captions.isEmpty() || !merged.fits())
        return;
    bool loaded = false;
    // A merged keyboard has no file of its own, so the layout itself is handed over, under a name
    // joined from the languages' own names; that name does not vary with the interface language.
    if (ticked_.size() > 1) {
        QStringList names;
        for (const QString &code : ticked_) {
            if (const languagelayouts::Language *language = languageOf(code))
                names << language->ownName;
        }
        // A file name, whatever the names hold.
        loaded = layouts_.loadMadeLayout(names.join(u" + "_s).replace(u'/', u'-'), merged.layout);
    } else {
        // The check above makes these dereferences valid: captions without a tick mean there is a
        // current item, and its layout was found through languageOf().
        const QString code = ticked_.isEmpty() ? list_->currentItem()->data(kCodeRole).toString() : ticked_.front();
        loaded = layouts_.loadReadyLayout(QDir(folder_).filePath(languageOf(code)->fileName));
    }
    // When loading does not succeed the window stays open and the choice is kept.
    if (loaded)
        QDialog::accept();
}

LanguageChooser::LanguageChooser(QWidget &window, KeyboardLayouts &layouts, QString folder)
    : window_(window)
    , layouts_(layouts)
    , folder_(std::move(folder))
{
}

QString LanguageChooser::interfaceLanguage()
{
    return translations::chooseLanguage(QLocale().uiLanguages(), translations::available());
}

void LanguageChooser::open()
{
    // dialog_ is a QPointer and becomes null when the dialog is deleted on closing. A second call
    // while it is open only brings it forward; a call after closing builds a new one, which reads
    // the index again.
    if (!dialog_) {
        dialog_ = new LanguageChooserDialog(folder_, interfaceLanguage(), layouts_, &window_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // QDialog::open() returns at once, so nothing here waits for a result; the loading is done in
    // the dialog's accept().
    dialog_->open();
    dialog_->raise();
    dialog_->activateWindow();
}
