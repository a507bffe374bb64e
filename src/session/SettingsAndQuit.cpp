// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsAndQuit.h"

#include "core/ProfileFile.h"
#include "document/DocumentFiles.h"
#include "input/KeyboardLayouts.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "session/SettingsFile.h"
#include "window/Controls.h"
#include "window/SharedState.h"
#include "window/TextArea.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTextDocument>
#include <QWindow>

#include <functional>

using namespace settingsrules;

namespace {

QColor toColor(int colourNumber)
{
    const Rgb rgb = rgbFromColourNumber(colourNumber);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

int toColourNumber(const QColor &colour)
{
    return colourNumber(Rgb{colour.red(), colour.green(), colour.blue()});
}

// Gives a top-level window its outer bounds, frame included, once the
// frame is known. Before the window is first mapped the desktop has not
// framed it yet, so the toolkit takes the position and size set then for
// the inner ones; this sets the inner size that gives the wanted outer one,
// and the frame's position, when the window is first exposed, before the
// user can have moved or resized anything, and then goes away. `wanted`
// gives the outer bounds for the window's outer size at that moment (a
// stored size and position, or the screen's centre). Where windows have no
// frame it changes nothing; where the platform places windows itself, only
// the size.
class OuterBoundsOnMap : public QObject
{
public:
    OuterBoundsOnMap(QWidget *window, std::function<QRect(QSize)> wanted, bool placesWindows)
        : QObject(window)
        , window_(window)
        , wanted_(std::move(wanted))
        , placesWindows_(placesWindows)
    {
        // Exposure reaches the platform window, not the widget.
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *handle = window_->windowHandle();
        if (watched == handle && event->type() == QEvent::Expose) {
            const QMargins frame = handle->frameMargins();
            if (!frame.isNull()) {
                const QRect outer = wanted_(window_->size().grownBy(frame));
                // The size first: resizing a widget sets its whole
                // geometry, which would take back a frame position set
                // before it.
                if (handle->frameGeometry().size() != outer.size())
                    window_->resize(outer.size().shrunkBy(frame));
                if (placesWindows_ && handle->frameGeometry().topLeft() != outer.topLeft())
                    handle->setFramePosition(outer.topLeft());
            }
            handle->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<QRect(QSize)> wanted_;
    bool placesWindows_;
};

} // namespace

SettingsAndQuit::SettingsAndQuit(const SettingsView &view, SettingsFile &settingsFile, StartupState &startupState,
                                 KeyboardState &keyboardState, const DocumentState &documentState,
                                 DocumentFiles &documentFiles, KeyboardLayouts &keyboardLayouts)
    : v(view)
    , file(settingsFile)
    , startup(startupState)
    , keyboard(keyboardState)
    , document(documentState)
    , documents(documentFiles)
    , layouts(keyboardLayouts)
{
}

void SettingsAndQuit::ReadSettings()
{
    // Reading never fails: a missing or unreadable file, section or key
    // gives the defaults.
    file.load();
    stored_ = readSettings(file.profile());
    // Settings that could not be read are never written over by the
    // defaults this run starts with; the user hears of it once.
    if (!file.loadError().isEmpty()) {
        v.messages.notify(
            QCoreApplication::translate("SettingsAndQuit",
                                        "The settings could not be read from %1.\r%2\rGLYPHIC starts with its default "
                                        "settings and leaves the file as it is.")
                .arg(QDir::toNativeSeparators(file.path()), file.loadError()));
    }
    startup.startupFontName = stored_.fontName;
    startup.startupFontSize = stored_.fontSize;
    keyboard.setCurrentKeyboardPath(stored_.keyboardPath);

    v.texte.setBackgroundColour(toColor(stored_.background));
    v.texte.setTextColour(toColor(stored_.textColour));
    // Only the entry: the start-up applies it to the scroll bars later.
    v.Ascenceurs.setCurrentIndex(scrollbarEntry(stored_.scrollbars));
    v.Couleurtexte.setFillColor(v.texte.textColour());
    v.Couleurfond.setFillColor(v.texte.backgroundColour());
    if (pageApplies(stored_.page))
        v.tables.setCurrentIndex(stored_.page);
}

void SettingsAndQuit::applyStoredGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize();
    const bool placesWindows = v.environment.programPlacesWindows;
    const bool frameUnknown = v.window.frameGeometry().size() == v.window.size() && v.window.windowHandle();
    if (!geometryApplies(stored_, screenSize)) {
        // Centred as a whole, frame included: before the desktop frames the
        // window its frame is not known yet, and the window is centred again
        // once it is.
        v.window.move(centredPosition(screenSize, v.window.frameGeometry().size()));
        if (frameUnknown && placesWindows)
            new OuterBoundsOnMap(
                &v.window, [screenSize](QSize outer) { return QRect(centredPosition(screenSize, outer), outer); }, true);
        return;
    }
    // A window's position is its frame's; its size is stored with the frame
    // too. The minimum size raises a smaller one.
    const QRect outer(stored_.left, stored_.top, stored_.width, stored_.height);
    v.window.move(outer.topLeft());
    v.window.resize(outer.size() - (v.window.frameGeometry().size() - v.window.size()));
    if (frameUnknown) {
        // Asked for as the frame's position, the window manager itself puts
        // the frame there when it maps the window (the position's gravity
        // says so); a position taken for the inner window's would shift it
        // by the frame's size at every start.
        if (placesWindows)
            v.window.windowHandle()->setFramePosition(outer.topLeft());
        new OuterBoundsOnMap(&v.window, [outer](QSize) { return outer; }, placesWindows);
    }
}

StoredSettings SettingsAndQuit::currentSettings() const
{
    StoredSettings s;
    s.fontName = v.polices.fontName();
    s.keyboardPath = keyboard.currentKeyboardPath();
    storeWindowBounds(s, v.window.frameGeometry(), v.environment.programPlacesWindows, stored_);
    s.background = toColourNumber(v.Couleurfond.fillColor());
    s.textColour = toColourNumber(v.Couleurtexte.fillColor());
    s.scrollbars = v.Ascenceurs.currentIndex();
    s.page = v.tables.currentIndex();
    return s;
}

bool SettingsAndQuit::WriteSettings()
{
    if (!file.loadError().isEmpty())
        return true;
    const QString sizeText = v.Taillst.text();
    const std::optional<int> size = ProfileFile::parseInteger(sizeText);
    if (!size) {
        // The font name comes before the size and is kept; the user mends
        // the size and closes again.
        file.write([this](ProfileFile &profile) { profile.writeString(kSection, kFontKey, v.polices.fontName()); });
        v.messages.notify(
            tr("The size \"%1\" is not a whole number.\rEnter a size, then close again.").arg(sizeText));
        return false;
    }
    StoredSettings s = currentSettings();
    s.fontSize = *size; // as shown, without the bounds applied on reading
    bool pathStored = true;
    const fileaccess::WriteResult saved =
        file.write([&s, &pathStored](ProfileFile &profile) { pathStored = writeSettings(profile, s); });
    if (!saved)
        reportUnwritable(saved.error().message);
    else if (!pathStored)
        reportUnwritable(tr("The keyboard layout's path holds a line break, which the file cannot keep."));
    return true;
}

void SettingsAndQuit::reportUnwritable(const QString &reason)
{
    v.messages.notify(
        tr("The settings could not be saved to %1.\r%2").arg(QDir::toNativeSeparators(file.path()), reason));
}

bool SettingsAndQuit::askAboutUnsavedWork()
{
    MessageService &messages = v.messages;
    // A layout save the user asked for that did not happen (the dialog was
    // cancelled, the write failed) keeps the window, as a text's does:
    // closing would drop the only copy of the arrangement. No drops it.
    if (!layouts.offerToSaveChanges())
        return false;

    if (v.texte.document()->isEmpty() || !document.textModified())
        return true;
    // A save the user asked for that did not happen (the write failed, or
    // the save dialog was cancelled) keeps the window: closing would drop
    // the only copy of the text.
    if (!document.currentDocumentPath().isEmpty())
        return documents.Sauver2Click() != DocumentFiles::SaveOutcome::Failed;
    switch (messages.ask(MessageKind::Question, tr("Do you want to save these data ?"),
                         MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        documents.SauverSous1Click();
        return !document.textModified();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void SettingsAndQuit::QuitterClick()
{
    v.window.close();
}

void SettingsAndQuit::FormClose(QCloseEvent *event)
{
    // A close request that arrives while the questions are open waits for
    // their answers.
    if (asking_) {
        event->ignore();
        return;
    }
    const bool answeredBySession = sessionAnswered_ && sessionRevision_ == v.texte.document()->revision();
    if (!answeredBySession) {
        asking_ = true;
        const bool goOn = askAboutUnsavedWork();
        asking_ = false;
        if (!goOn) {
            event->ignore();
            return;
        }
    }
    if (!WriteSettings()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool SettingsAndQuit::sessionEnding(bool mayAsk)
{
    if (mayAsk) {
        asking_ = true;
        const bool goOn = askAboutUnsavedWork();
        asking_ = false;
        if (!goOn)
            return false;
    }
    WriteSettings();
    // The close that ends the session asks nothing more, unless the session
    // went on and the user changed the text since.
    sessionAnswered_ = true;
    sessionRevision_ = v.texte.document()->revision();
    return true;
}
