#include "KeyboardLayouts.h"

#include "core/DocumentFormat.h"
#include "document/TextAreaCommands.h"
#include "core/LayoutFile.h"
#include "core/Cp1252.h"
#include "core/FileAccess.h"
#include "platform/Messages.h"
#include "core/ProgramFolder.h"
#include "core/TextLines.h"
#include "window/TForm1en.h"
#include "window/FontNames.h"
#include "window/TextArea.h"

#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

const QString KeyboardLayouts::kMimeType = u"application/x-glyphic-character"_s;
QString KeyboardLayouts::filter()
{
    return tr("GLYPHIC keyboards") + u"|*.kbgtx"_s;
}

namespace {

QString cannotRead()
{
    return KeyboardLayouts::tr("Can't find keyboard file.");
}

QString fontMissing()
{
    return KeyboardLayouts::tr("The font used in this file\risn't available...");
}

QString notModified()
{
    return KeyboardLayouts::tr("This keyboard was not modified.\rDo you really want to save it?");
}

// The character a drag carries, when it is one the keyboards offer:
// exactly one character of the code page, from code 32 on. Anything else is
// no character of ours, whatever its type says; a line break on a key would
// split its line of a layout file in two.
QString carriedCharacter(const QMimeData *data)
{
    if (!data || !data->hasFormat(KeyboardLayouts::kMimeType))
        return {};
    const QString text = QString::fromUtf8(data->data(KeyboardLayouts::kMimeType));
    const std::optional<unsigned char> code = text.size() == 1 ? cp1252::fromUnicode(text.front()) : std::nullopt;
    if (!code || *code < 32)
        return {};
    return text;
}

// What the drag shows: the character on a key-like tile.
QPixmap dragImage(const QString &character, QFont font, const QPalette &palette, qreal ratio)
{
    constexpr int kTile = 30;
    QPixmap pixmap(QSize(kTile, kTile) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(palette.color(QPalette::Button));
    QPainter painter(&pixmap);
    const QRectF tile(0, 0, kTile, kTile);
    painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
    painter.drawRect(tile.adjusted(1, 1, -1, -1));
    font.setPointSize(16);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(tile, Qt::AlignCenter, character);
    return pixmap;
}

} // namespace

KeyboardLayouts::KeyboardLayouts(TForm1en &window, KeyboardState &keyboardState, DocumentState &documentState,
                                 TextAreaCommands &textAreaCommands)
    : w(window)
    , keyboard(keyboardState)
    , document(documentState)
    , textArea(textAreaCommands)
{
}

QMimeData *KeyboardLayouts::characterDragData()
{
    const QListWidgetItem *item = w.ListBox1->currentItem();
    keyboard.draggedCharacter = item ? item->text() : QString();
    auto *data = new QMimeData;
    data->setData(kMimeType, keyboard.draggedCharacter.toUtf8());
    return data;
}

void KeyboardLayouts::ListBox1StartDrag()
{
    QMimeData *data = characterDragData();
    if (keyboard.draggedCharacter.isEmpty()) {
        delete data;
        return;
    }
    auto *drag = new QDrag(w.ListBox1);
    drag->setMimeData(data);
    const QPixmap image = dragImage(keyboard.draggedCharacter, w.ListBox1->font(), w.palette(), w.devicePixelRatioF());
    drag->setPixmap(image);
    // Below and right of the pointer, so the key under it and that key's
    // highlight stay in sight.
    drag->setHotSpot(QPoint(-10, -10));
    drag->exec(Qt::CopyAction);
}

bool KeyboardLayouts::tchADragOver(const QMimeData *data) const
{
    return !carriedCharacter(data).isEmpty();
}

void KeyboardLayouts::tchADragDrop(QPushButton *key, const QMimeData *data)
{
    // The drop carries its character itself, so a drop is complete even
    // when the drag did not start in this window's list.
    keyboard.draggedCharacter = carriedCharacter(data);
    if (keyboard.draggedCharacter.isEmpty())
        return;
    if (keyboard.draggedCharacter == u"&"_s)
        keyboard.draggedCharacter = u"&&"_s;
    key->setText(keyboard.draggedCharacter);
    keyboard.keyboardModified = true;
    keyboard.draggedCharacter.clear();
}

QString KeyboardLayouts::layoutFolder() const
{
    if (programfolder::takesLayouts(w.environment().programDir))
        return w.environment().programDir;
    // An installed program's folder takes no user's files, even where it
    // can be written (by root): the user's own data folder stands in for it.
    const QString data = w.environment().dataDir;
    QDir().mkpath(data);
    return data;
}

bool KeyboardLayouts::LoadKeyboardFile(const QString &path)
{
    const auto forget = [this](const QString &message) {
        w.services().messages.notify(message);
        keyboard.currentKeyboardPath.clear();
        keyboard.keyboardModified = false;
        return false;
    };
    fileaccess::ReadResult read = fileaccess::readAll(path);
    if (!read.ok)
        return forget(cannotRead());
    // The file's lines go to the hidden line list, and are read from there.
    w.Claviertemp->setLines(textlines::splitLines(read.bytes));
    read.bytes = QByteArray();
    // With no first line there is no font, size or key to take.
    if (w.Claviertemp->count() == 0)
        return forget(tr("The keyboard file \"%1\" is empty.\rNo font, size or key was changed.").arg(path));
    const layoutfile::Layout layout = layoutfile::read(w.Claviertemp->lines());

    // A font that is not installed gives way to Arial without a word.
    w.polices->setFontName(fontnames::resolveFamily(*layout.fontName));
    textArea.policesChange();
    if (w.polices->fontName().isEmpty()) {
        w.services().messages.notify(fontMissing());
        if (w.polices->count() > 0)
            w.polices->setCurrentIndex(0);
    }

    // The size field shows the file's size as written, even beyond its own
    // bounds; the text takes it when it is a size a font can have.
    const layoutfile::AppliedSize size = layoutfile::appliedSize(layout.sizeText);
    if (layout.sizeText)
        w.Taillst->setText(*layout.sizeText);
    if (w.Taillst->text() != size.text)
        w.Taillst->setText(size.text);
    w.texte->setPointSize(size.points);

    for (const layoutfile::KeyCaption &key : layout.captions) {
        if (QPushButton *button = w.findButton(key.name))
            button->setText(key.caption);
    }
    keyboard.currentKeyboardPath = path;
    keyboard.keyboardModified = false;
    return true;
}

void KeyboardLayouts::ChargeClavierClick()
{
    FileDialogState &open = document.OpenDialog1;
    open.initialDir = layoutFolder();
    open.filter = filter();
    open.fileName.clear();
    open.options = FileDialogState::FileMustExist | FileDialogState::NoChangeDir;
    // The layouts shipped with the program are a click away.
    open.sidebarFolders = QStringList{open.initialDir};
    if (!w.environment().sampleLayoutsDir.isEmpty())
        open.sidebarFolders << w.environment().sampleLayoutsDir;
    const bool chosen = w.services().files.runOpen(open);
    open.sidebarFolders.clear();
    if (!chosen || open.fileName.isEmpty())
        return;
    LoadKeyboardFile(open.fileName);
}

bool KeyboardLayouts::SauveClavierClick()
{
    if (!keyboard.keyboardModified
        && w.services().messages.ask(MessageKind::Question, notModified(), MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;

    FileDialogState &save = document.SaveDialog1;
    save.initialDir = layoutFolder();
    save.filter = filter();
    save.fileName = !keyboard.currentKeyboardPath.isEmpty()
                        ? keyboard.currentKeyboardPath
                        : layoutfile::proposedFileName(w.polices->fontName(), w.Taillst->text());
    save.options = FileDialogState::NoChangeDir;
    if (!w.services().files.runSave(save) || save.fileName.isEmpty())
        return false;
    save.fileName = layoutfile::repairedFileName(save.fileName);
    const QString path = save.fileName;

    if (QFileInfo::exists(path)
        && w.services().messages.ask(MessageKind::Warning,
                                     tr("This file already exists:\r%1\rDo you want to replace it ?").arg(path),
                                     MessageButtons::YesNo)
               != MessageAnswer::Yes)
        return false;

    QList<layoutfile::KeyCaption> keys;
    keys.reserve(w.layoutKeys().size());
    for (const QPushButton *key : w.layoutKeys())
        keys.append({key->objectName(), key->text()});
    const auto cannotSave = [&path](const QString &reason) {
        return tr("Cannot save keyboard file \"%1\".\r%2").arg(path, reason);
    };
    layoutfile::EncodeFailure failure;
    const std::optional<QByteArray> bytes =
        layoutfile::write(w.polices->fontName(), w.Taillst->text(), keys, &failure);
    if (!bytes) {
        const QString where = failure.line == 1   ? tr("The font name")
                              : failure.line == 2 ? tr("The size")
                                                  : tr("The key %1").arg(keys.at(failure.line - 3).name);
        w.services().messages.notify(
            cannotSave(tr("%1 holds the character %2, which a keyboard file (Windows-1252) cannot store. "
                          "Nothing was written.")
                           .arg(where, documentformat::describeCharacter(failure.codePoint))));
        return false;
    }
    const fileaccess::WriteResult written = fileaccess::replaceAtomically(path, *bytes);
    if (!written.ok) {
        w.services().messages.notify(cannotSave(written.error));
        return false;
    }
    keyboard.currentKeyboardPath = path;
    return true;
}
