// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardLayouts.h"

#include "core/TextEncoding.h"
#include "core/Cp1252.h"
#include "core/DocumentFormat.h"
#include "core/FileAccess.h"
#include "core/LayoutFile.h"
#include "core/ProgramFolder.h"
#include "core/TextLines.h"
#include "document/TextAppearance.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "window/Controls.h"
#include "window/SharedState.h"

#include <QCoreApplication>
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

QString notModified()
{
    return KeyboardLayouts::tr("This keyboard was not modified.\rDo you really want to save it?");
}

// The character a drag carries, when a key can take it: exactly one
// character (one code point, which may take two UTF-16 units), and no
// control character. Anything else is no character of ours, whatever its
// type says; a line break on a key would split its line of a layout file in
// two.
QString carriedCharacter(const QMimeData *data)
{
    if (!data || !data->hasFormat(KeyboardLayouts::kMimeType))
        return {};
    const QString text = QString::fromUtf8(data->data(KeyboardLayouts::kMimeType));
    const QList<uint> characters = text.toUcs4();
    // A lone surrogate reads back as U+FFFD: it is no character.
    if (characters.size() != 1 || QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), 1) != text)
        return {};
    switch (QChar::category(characters.front())) {
    case QChar::Other_Control: {
        // Of the control characters, only those the side list offers (DEL
        // and the undefined bytes of Windows-1252) go on keys.
        const std::optional<unsigned char> code = cp1252::fromUnicode(text.front());
        return code && *code >= 32 ? text : QString();
    }
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return {};
    default:
        return text;
    }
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

KeyboardLayouts::KeyboardLayouts(const LayoutsView &view, KeyboardState &keyboardState,
                                 DocumentState &documentState, TextAppearance &textAppearance)
    : v(view)
    , keyboard(keyboardState)
    , document(documentState)
    , appearance(textAppearance)
{
    // A document's header sets the font and size a layout file records:
    // the keyboard then counts as unchanged.
    KeyboardState *state = &keyboard;
    QObject::connect(&document, &DocumentState::headerApplied, state, [state] { state->setKeyboardModified(false); });
}

QMimeData *KeyboardLayouts::characterDragData()
{
    const QListWidgetItem *item = v.ListBox1.currentItem();
    draggedCharacter_ = item ? item->text() : QString();
    auto *data = new QMimeData;
    data->setData(kMimeType, draggedCharacter_.toUtf8());
    return data;
}

void KeyboardLayouts::ListBox1StartDrag()
{
    QMimeData *data = characterDragData();
    if (draggedCharacter_.isEmpty()) {
        delete data;
        return;
    }
    auto *drag = new QDrag(&v.ListBox1);
    drag->setMimeData(data);
    const QPixmap image =
        dragImage(draggedCharacter_, v.ListBox1.font(), v.ListBox1.palette(), v.ListBox1.devicePixelRatioF());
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
    draggedCharacter_ = carriedCharacter(data);
    if (draggedCharacter_.isEmpty())
        return;
    if (draggedCharacter_ == u"&"_s)
        draggedCharacter_ = u"&&"_s;
    key->setText(draggedCharacter_);
    keyboard.setKeyboardModified(true);
    draggedCharacter_.clear();
}

QList<layoutfile::KeyCaption> KeyboardLayouts::keyCaptions() const
{
    QList<layoutfile::KeyCaption> captions;
    captions.reserve(v.layoutKeys.size());
    for (const QPushButton *key : v.layoutKeys)
        captions.append({key->objectName(), key->text()});
    return captions;
}

void KeyboardLayouts::restoreKeyCaptions(const QList<layoutfile::KeyCaption> &captions, const QString &path)
{
    for (const layoutfile::KeyCaption &caption : captions) {
        // Only the layout keys: a record names no other button.
        QPushButton *key = v.buttonsByName.value(caption.name);
        if (key && v.layoutKeys.contains(key))
            key->setText(caption.caption);
    }
    keyboard.setCurrentKeyboardPath(path);
    keyboard.setKeyboardModified(true);
}

QString KeyboardLayouts::layoutFolder() const
{
    if (programfolder::takesLayouts(v.environment.programDir))
        return v.environment.programDir;
    // An installed program's folder takes no user's files, even where it
    // can be written (by root): the user's own data folder stands in for it.
    const QString data = v.environment.dataDir;
    QDir().mkpath(data);
    return data;
}

bool KeyboardLayouts::LoadKeyboardFile(const QString &path)
{
    const Result<void> applied = applyKeyboardFile(path);
    if (!applied)
        v.messages.notify(applied.error().message);
    return applied.ok();
}

Result<void> KeyboardLayouts::applyKeyboardFile(const QString &path)
{
    const auto forget = [this](FailureKind kind, const QString &message) {
        keyboard.setCurrentKeyboardPath(QString());
        keyboard.setKeyboardModified(false);
        return Result<void>::failure(kind, message);
    };
    const fileaccess::ReadResult read = fileaccess::readAll(path, layoutfile::kMaxFileBytes);
    if (!read && read.error().kind == FailureKind::TooLarge)
        return forget(FailureKind::TooLarge, QCoreApplication::translate("KeyboardLayouts",
                                                  "The file \"%1\" is larger than 1 MB: it is no keyboard file.\rNo "
                                                  "font, size or key was changed.")
                          .arg(path));
    if (!read)
        return forget(FailureKind::InputOutput, cannotRead());
    // Windows-1252, or UTF-8 after the byte order mark; a file that is
    // neither is refused as a whole rather than shown changed.
    textencoding::ReadLines lines = layoutfile::readLines(read.value().bytes);
    if (!lines.ok()) {
        return forget(FailureKind::Encoding,
                      QCoreApplication::translate("KeyboardLayouts",
                                                  "The keyboard file \"%1\" starts as a UTF-8 file, but line %2 "
                                                  "holds bytes that are not UTF-8.\rNo font, size or key was changed.")
                          .arg(path)
                          .arg(lines.invalidLine));
    }
    keyboard.setEncoding(lines.encoding);
    // The file's lines, in order: the keyboard's temporary line buffer.
    const QStringList Claviertemp = std::move(lines.lines);
    // With no first line there is no font, size or key to take.
    if (Claviertemp.isEmpty())
        return forget(FailureKind::Invalid, tr("The keyboard file \"%1\" is empty.\rNo font, size or key was changed.").arg(path));
    const layoutfile::Layout layout = layoutfile::read(Claviertemp);

    // A font that is not installed gives way to Arial, without a message.
    appearance.selectFontByName(*layout.fontName, TextAppearance::MissingFont::Arial);

    // The size field shows the file's size as written, even beyond its own
    // bounds; the text takes it when it is a size a font can have.
    const layoutfile::AppliedSize size = layoutfile::appliedSize(layout.sizeText);
    if (layout.sizeText)
        appearance.showSize(*layout.sizeText);
    if (v.Taillst.text() != size.text)
        appearance.showSize(size.text);
    appearance.applyPointSize(size.points);

    for (const layoutfile::KeyCaption &key : layout.captions) {
        if (QPushButton *button = v.buttonsByName.value(key.name))
            button->setText(key.caption);
    }
    keyboard.setCurrentKeyboardPath(path);
    keyboard.setKeyboardModified(false);
    return {};
}

void KeyboardLayouts::ChargeClavierClick()
{
    FileDialogState open = document.OpenDialog1();
    open.initialDir = layoutFolder();
    open.filter = filter();
    open.fileName.clear();
    open.options = FileDialogState::FileMustExist;
    // The layouts shipped with the program are a click away.
    open.sidebarFolders = QStringList{open.initialDir};
    if (!v.environment.sampleLayoutsDir.isEmpty())
        open.sidebarFolders << v.environment.sampleLayoutsDir;
    const bool chosen = v.files.runOpen(open);
    open.sidebarFolders.clear();
    // The name chosen stays in the dialog, for the documents' "Load..." too.
    document.setOpenDialog1(open);
    if (!chosen || open.fileName.isEmpty())
        return;
    LoadKeyboardFile(open.fileName);
}

bool KeyboardLayouts::SauveClavierClick()
{
    if (!keyboard.keyboardModified()
        && v.messages.ask(MessageKind::Question, notModified(), MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;

    FileDialogState save = document.SaveDialog1();
    save.initialDir = layoutFolder();
    save.filter = filter();
    save.extraFilter.clear();
    save.selectedFilter.clear();
    save.fileName = !keyboard.currentKeyboardPath().isEmpty()
                        ? keyboard.currentKeyboardPath()
                        : layoutfile::proposedFileName(v.polices.fontName(), v.Taillst.text());
    // No overwrite prompt: "Save..." asks about an existing file itself.
    save.options = {};
    if (!v.files.runSave(save) || save.fileName.isEmpty()) {
        document.setSaveDialog1(save);
        return false;
    }
    save.fileName = layoutfile::repairedFileName(save.fileName);
    document.setSaveDialog1(save);
    const QString path = save.fileName;

    if (QFileInfo::exists(path)
        && v.messages.ask(MessageKind::Warning,
                      tr("This file already exists:\r%1\rDo you want to replace it ?").arg(path),
                                     MessageButtons::YesNo)
               != MessageAnswer::Yes)
        return false;

    QList<layoutfile::KeyCaption> keys;
    keys.reserve(v.layoutKeys.size());
    for (const QPushButton *key : v.layoutKeys)
        keys.append({key->objectName(), key->text()});
    const auto cannotSave = [&path](const QString &reason) {
        return tr("Cannot save keyboard file \"%1\".\r%2").arg(path, reason);
    };
    const QString fontName = v.polices.fontName();
    const QString sizeText = v.Taillst.text();
    const auto where = [&keys](int line) {
        return line == 1 ? tr("The font name") : line == 2 ? tr("The size") : tr("The key %1").arg(keys.at(line - 3).name);
    };

    // Windows-1252 whenever every caption fits and the layout did not come
    // as UTF-8; UTF-8 with the byte order mark only when the user agrees.
    QStringList fileLines{fontName, sizeText};
    for (const layoutfile::KeyCaption &key : keys)
        fileLines << key.name + u'=' + key.caption;
    QStringList unheld;
    for (qsizetype i = 0; i < fileLines.size(); ++i) {
        for (const cp1252::EncodeFailure &found : cp1252::unencodable(fileLines[i])) {
            if (unheld.size() < 12)
                unheld << QCoreApplication::translate("KeyboardLayouts", "%1 holds %2")
                              .arg(where(int(i) + 1), documentformat::describeCharacter(found.codePoint));
            else if (unheld.size() == 12)
                unheld << QCoreApplication::translate("KeyboardLayouts", "and more.");
        }
    }
    const textencoding::SaveDecision decision = textencoding::decideSave(unheld.isEmpty(), keyboard.encoding(), true);
    if (decision.askFirst) {
        const QString question =
            QCoreApplication::translate("KeyboardLayouts",
                                        "A keyboard file in Windows-1252 cannot store these characters:\r%1\r"
                                        "Save \"%2\" in UTF-8, which holds every character?")
                .arg(unheld.join(u'\r'), path);
        if (v.messages.ask(MessageKind::Question, question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return false;
    }
    const auto bytes = layoutfile::write(fontName, sizeText, keys, decision.encoding);
    if (!bytes) {
        // Past the decision only a lone surrogate, which is no character,
        // stops the writing.
        const layoutfile::UnencodableLine &failure = bytes.error();
        v.messages.notify(
            cannotSave(QCoreApplication::translate("KeyboardLayouts",
                                                   "%1 holds the character %2, which a keyboard file (%3) cannot "
                                                   "store. Nothing was written.")
                           .arg(where(failure.line), documentformat::describeCharacter(failure.codePoint),
                                textencoding::displayName(decision.encoding))));
        return false;
    }
    const fileaccess::WriteResult written = fileaccess::replaceAtomically(path, bytes.value());
    if (!written) {
        v.messages.notify(cannotSave(written.error().message));
        return false;
    }
    keyboard.setCurrentKeyboardPath(path);
    keyboard.setEncoding(decision.encoding);
    return true;
}

bool KeyboardLayouts::offerToSaveChanges()
{
    // No drops the changes; Yes runs "Save...", and a save that did not
    // happen (cancelled, failed) keeps the layout.
    return !keyboard.keyboardModified()
           || v.messages.ask(MessageKind::Question, tr("Current keyboard was modified.\rDo you want it to be saved ?"),
                             MessageButtons::YesNo)
                  != MessageAnswer::Yes
           || SauveClavierClick();
}

bool KeyboardLayouts::loadReadyLayout(const QString &path)
{
    if (!offerToSaveChanges())
        return false;
    return bool(LoadKeyboardFile(path));
}

bool KeyboardLayouts::loadMadeLayout(const QString &baseName, const layoutfile::Layout &layout)
{
    if (!offerToSaveChanges())
        return false;
    QString all;
    for (const layoutfile::KeyCaption &key : layout.captions)
        all += key.caption;
    // Windows-1252 when it holds every character, else UTF-8 with the mark,
    // as a new layout is saved.
    const textencoding::SaveDecision decision =
        textencoding::decideSave(textencoding::fitsWindows1252(all), textencoding::kWindows1252, true);
    const auto bytes =
        layoutfile::write(layout.fontName.value_or(QString()), layout.sizeText.value_or(u"12"_s), layout.captions,
                          decision.encoding);
    if (!bytes)
        return false;
    // A file of that name the user changed is kept: the new one takes the
    // next free name ("Polski + Svenska (2)").
    const QDir folder(layoutFolder());
    QString path = folder.filePath(baseName + layoutfile::kExtension);
    for (int n = 2; QFileInfo::exists(path); ++n) {
        const fileaccess::ReadResult existing = fileaccess::readAll(path, layoutfile::kMaxFileBytes);
        if (existing && existing.value().bytes == bytes.value())
            return bool(LoadKeyboardFile(path));
        path = folder.filePath(u"%1 (%2)"_s.arg(baseName).arg(n) + layoutfile::kExtension);
    }
    if (const fileaccess::WriteResult written = fileaccess::replaceAtomically(path, bytes.value()); !written) {
        v.messages.notify(tr("Cannot save keyboard file \"%1\".\r%2").arg(path, written.error().message));
        return false;
    }
    return bool(LoadKeyboardFile(path));
}
