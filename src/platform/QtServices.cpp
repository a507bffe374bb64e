// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtServices.h"

#include "platform/StartInstance.h"

#include "core/HelpFile.h"
#include "HelpWindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace {

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

// Runs in three steps: icon and title follow from the kind, the buttons with their Escape answer
// from `buttons`, and the pressed button is then turned into a MessageAnswer. It blocks until the
// box is closed.
MessageAnswer QtMessageService::ask(MessageKind kind, const QString &text, MessageButtons buttons)
{
    QMessageBox box(parentWindow());
    // Replaced one for one: "A\rB" is shown as two lines.
    box.setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (kind) {
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QApplication::translate("Messages", "Warning"));
        break;
    case MessageKind::Question:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QApplication::translate("Messages", "Confirm"));
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QApplication::translate("Messages", "Information"));
        break;
    case MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(applicationTitle_);
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Escape or closing the box counts as No, so dismissing a question never consents to it.
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Unlike plain YesNo, Enter pressed at once answers No here.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    // The arrow, also over a load or save that shows the busy cursor.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    // Override cursors form a stack: this takes off the arrow pushed above and brings back a busy
    // cursor below it. The two calls must stay paired.
    QApplication::restoreOverrideCursor();
    switch (pressed) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        break;
    }
    // Reached only when exec() named none of the four buttons: the box then gives the answer that
    // commits to least among those it offered.
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        break;
    }
    return MessageAnswer::Cancel;
}

namespace {

// Serves both opening and saving. `state` carries the wishes in and the choice out; it is written
// only after a file was accepted, so a cancelled dialog leaves it as it was.
bool runFileDialog(FileDialogState &state, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogParent());
    dialog.setAcceptMode(mode);
    dialog.setNameFilter(QString()); // reset
    // Descriptions and patterns alternate, separated by '|', with the extra pairs last:
    // "Text|*.txt" and "All|*" become "Text|*.txt|All|*".
    const QString pairs = state.extraFilter.isEmpty() ? state.filter : state.filter + QLatin1Char('|') + state.extraFilter;
    const QStringList filters = qtFilterFrom(pairs).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    // Each Qt filter is its description followed by " (patterns)".
    const QStringList descriptions = pairs.split(QLatin1Char('|'));
    // Filter i has its description at 2 * i, since each pair takes two places: in
    // "Text|*.txt|All|*", filter 1 is "All" at place 2. Where descriptions repeat, the last match
    // stays selected.
    for (qsizetype i = 0; !state.selectedFilter.isEmpty() && i < filters.size(); ++i) {
        if (descriptions.value(2 * i) == state.selectedFilter)
            dialog.selectNameFilter(filters[i]);
    }
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(state.options.testFlag(FileDialogState::FileMustExist)
                               ? QFileDialog::ExistingFile
                               : QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The option is the reverse of the flag: Qt asks before overwriting unless told not to.
        dialog.setOption(QFileDialog::DontConfirmOverwrite,
                         !state.options.testFlag(FileDialogState::OverwritePrompt));
    }
    // A given folder comes first; otherwise the folder of the file name serves, which for a bare
    // name is the current working directory.
    QString dir = state.initialDir;
    if (dir.isEmpty() && !state.fileName.isEmpty())
        dir = QFileInfo(state.fileName).absolutePath();
    if (!dir.isEmpty())
        dialog.setDirectory(dir);
    // A file name with a folder (the layout file last used, say) opens the
    // dialog in that folder, with the file selected.
    if (!state.fileName.isEmpty())
        dialog.selectFile(QFileInfo(state.fileName).isAbsolute() ? state.fileName
                                                                  : QFileInfo(state.fileName).fileName());
    if (!state.sidebarFolders.isEmpty()) {
        // The desktop's own dialogs have no side bar a program can add to,
        // so a dialog that offers folders is always Qt's.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Setting the side bar replaces its whole list, so the new folders are added to the places
        // already there. Folders that don't exist and those already listed are passed over.
        QList<QUrl> places = dialog.sidebarUrls();
        for (const QString &folder : state.sidebarFolders) {
            const QUrl place = QUrl::fromLocalFile(folder);
            if (QFileInfo(folder).isDir() && !places.contains(place))
                places.append(place);
        }
        dialog.setSidebarUrls(places);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    state.fileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    // The way back from Qt's filter to the caller's description: filter 1 gives place 2. A filter
    // that isn't in the list gives an empty description.
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    state.selectedFilter = chosen >= 0 ? descriptions.value(2 * chosen) : QString();
    return true;
}

} // namespace

bool QtFileDialogService::runOpen(FileDialogState &state)
{
    return runFileDialog(state, QFileDialog::AcceptOpen);
}

bool QtFileDialogService::runSave(FileDialogState &state)
{
    return runFileDialog(state, QFileDialog::AcceptSave);
}

// Cancelling gives an invalid colour, which callers get as nullopt, so it can't be mistaken for a
// choice.
std::optional<QColor> QtColorDialogService::choose(const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, dialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

QtHelpViewer::QtHelpViewer(QString language)
    : language_(std::move(language))
{
}

// The window has no parent, so it is deleted here. The QPointer is null if the window was never
// made or is already gone, and deleting null does nothing.
QtHelpViewer::~QtHelpViewer()
{
    delete window_;
}

void QtHelpViewer::showTopic(const QString &helpFile, int context)
{
    // Made at the first topic and used again for later ones; had the window been deleted
    // meanwhile, the QPointer would be null and a new one made.
    if (!window_)
        window_ = new HelpWindow;
    window_->showTopic(helpfile::translated(helpFile, language_), context);
}

bool QtShell::startProgram(const QString &program, const QString &argument)
{
    // Found by bare name on the search path, started without a shell, so the
    // address can never be read as a command.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    // The argument is one list item, so spaces in it don't split it. True means only that the
    // program started, not that it succeeded.
    return QProcess::startDetached(program, {argument});
}

bool QtShell::openAddress(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

// Uses the running executable's own path, so the new instance comes from the same file whatever
// the search path holds.
bool QtShell::startInstance(const QStringList &arguments, int keptDescriptor)
{
    return startinstance::startDetached(QCoreApplication::applicationFilePath(), arguments, keptDescriptor);
}
