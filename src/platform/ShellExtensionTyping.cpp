// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShellExtensionTyping.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>

namespace {

const QString kPath = QStringLiteral("/org/glyphic/ShellTyping");
const QString kInterface = QStringLiteral("org.glyphic.ShellTyping");
// The one error that type() explains in words of its own; others are passed on with the
// extension's message.
const QString kNoTextField = QStringLiteral("org.glyphic.ShellTyping.Error.NoTextField");

const QString kShell = QStringLiteral("org.gnome.Shell");
const QString kShellPath = QStringLiteral("/org/gnome/Shell");
const QString kShellExtensions = QStringLiteral("org.gnome.Shell.Extensions");

// The shell's states of an extension (its ExtensionState).
constexpr int kEnabled = 1;
constexpr int kError = 3;
constexpr int kOutOfDate = 4;

// The extension waits up to half a second for the text field after the
// focus came back from the palette; well past that, it is gone.
constexpr int kCallMs = 3000;

} // namespace

// Finds out whether the extension is on the bus and follows its coming and going: arrive() and
// leave() switch between the two states, and `present_` tells which holds.
ShellExtensionTyping::ShellExtensionTyping(QObject *parent)
    : TypingWay(parent)
    , bus_(QDBusConnection::sessionBus())
{
    // Without a bus no watcher is made and `present_` stays false, so the way remains unavailable
    // with this reason.
    if (!bus_.isConnected() || !bus_.interface()) {
        unavailable_ = tr("there is no session bus");
        return;
    }
    const QString name = QString::fromLatin1(kBusName);
    // Watching begins before the check at the end, so an extension that takes its name in between
    // is not missed.
    watcher_ = new QDBusServiceWatcher(name, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    // Both say what changed (focusChanged) themselves.
    connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this, &ShellExtensionTyping::arrive);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &ShellExtensionTyping::leave);
    // The signal only prompts: readFocus() asks for the current values itself.
    bus_.connect(name, kPath, kInterface, QStringLiteral("FocusChanged"), this, SLOT(readFocus()));
    // The user turning the extension on or off in the shell.
    bus_.connect(kShell, kShellPath, kShellExtensions, QStringLiteral("ExtensionStateChanged"), this,
                 SLOT(shellExtensionChanged(QString)));
    if (bus_.interface()->isServiceRegistered(name).value())
        arrive();
    else
        leave();
}

bool ShellExtensionTyping::worksHere(QString *why) const
{
    if (why)
        *why = present_ ? QString() : unavailable_;
    return present_;
}

// Blocks for at most kCallMs. A refusal or timeout comes back as an error message, so callers must
// check for the type ReplyMessage before they use the arguments.
QDBusMessage ShellExtensionTyping::call(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(kBusName), kPath, kInterface, method);
    message.setArguments(arguments);
    return bus_.call(message, QDBus::Block, kCallMs);
}

// `present_` is set first because keepFocusAwayFrom() and readFocus() call nothing while it is
// false. A newly arrived extension is told the palette's title again, so `keptAway_` starts from
// false.
void ShellExtensionTyping::arrive()
{
    present_ = true;
    unavailable_.clear();
    offer_.clear();
    keptAway_ = false;
    if (!paletteTitle_.isEmpty())
        keepFocusAwayFrom(paletteTitle_);
    readFocus();
}

// `present_` must be false before readShellState(), which otherwise returns at once. The palette's
// title is kept for the next arrive().
void ShellExtensionTyping::leave()
{
    present_ = false;
    keptAway_ = false;
    application_.clear();
    focusedProcess_ = 0;
    readShellState();
}

void ShellExtensionTyping::shellExtensionChanged(const QString &uuid)
{
    if (uuid == QLatin1String(kUuid))
        readShellState();
}

void ShellExtensionTyping::readFocus()
{
    if (!present_)
        return;
    const QDBusMessage reply = call(QStringLiteral("Focus"), {});
    // Any reply but the expected two values, a timeout included, counts as no focus, so
    // reachesFocus() turns false rather than keep an old answer.
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2) {
        application_ = reply.arguments().at(0).toString();
        focusedProcess_ = reply.arguments().at(1).toUInt();
    } else {
        application_.clear();
        focusedProcess_ = 0;
    }
    emit focusChanged();
}

// Works out why the extension is absent. `offer_` is filled only where the user can turn the
// extension on; in the other cases it stays empty and only the reason is told.
void ShellExtensionTyping::readShellState()
{
    if (present_)
        return;
    const QString uuid = QString::fromLatin1(kUuid);
    offer_.clear();
    if (!bus_.interface()->isServiceRegistered(kShell).value()) {
        unavailable_ = tr("GNOME Shell is not running");
        emit focusChanged();
        return;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(kShell, kShellPath, kShellExtensions,
                                                      QStringLiteral("GetExtensionInfo"));
    ask << uuid;
    const QDBusMessage reply = bus_.call(ask, QDBus::Block, kCallMs);
    QVariantMap info;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        info = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
    // A failed call leaves `info` empty and is treated as not found. A reply without a state gives
    // -1, which ends in the last branch, as off.
    const int state = info.value(QStringLiteral("state"), -1).toInt();
    if (info.isEmpty()) {
        // Installed after the shell started, or not at all: the shell looks
        // for extensions when it starts, and on Wayland it starts with the
        // session.
        unavailable_ = tr("GNOME Shell has not found Glyphic's extension");
        offer_ = tr("Glyphic's GNOME Shell extension would type any character where you write and leave the focus there: "
                    "log out and back in so that GNOME Shell finds it, then turn it on with “gnome-extensions enable %1”.")
                     .arg(uuid);
    } else if (state == kError) {
        unavailable_ = tr("Glyphic's GNOME Shell extension failed: %1").arg(info.value(QStringLiteral("error")).toString());
    } else if (state == kOutOfDate) {
        unavailable_ = tr("Glyphic's GNOME Shell extension does not support this version of GNOME Shell");
    } else if (state == kEnabled) {
        // Turned on in the shell, yet its name is not on the bus, or `present_` would be true.
        unavailable_ = tr("Glyphic's GNOME Shell extension does not answer");
    } else {
        unavailable_ = tr("Glyphic's GNOME Shell extension is off");
        offer_ = tr("Glyphic's GNOME Shell extension would type any character where you write and leave the focus there: "
                    "turn it on with “gnome-extensions enable %1”.")
                     .arg(uuid);
    }
    emit focusChanged();
}

// The title is remembered even while the extension is absent, for arrive() to send later. The
// signal goes out only when the outcome changes: a second success in a row is silent.
void ShellExtensionTyping::keepFocusAwayFrom(const QString &windowTitle)
{
    paletteTitle_ = windowTitle;
    if (!present_)
        return;
    const bool kept = call(QStringLiteral("KeepFocusAway"), {windowTitle}).type() == QDBusMessage::ReplyMessage;
    if (kept != keptAway_) {
        keptAway_ = kept;
        emit focusChanged();
    }
}

// `error` must not be null: it is written on each failure, and left alone on success.
bool ShellExtensionTyping::type(const QString &text, QString *error)
{
    if (!present_) {
        *error = unavailable_;
        return false;
    }
    // One commit: the text arrives whole or not at all.
    const QDBusMessage reply = call(QStringLiteral("Commit"), {text});
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    *error = reply.errorName() == kNoTextField
        ? tr("the focused window has no text field that takes typed text")
        : tr("the GNOME Shell extension refused: %1").arg(reply.errorMessage());
    return false;
}
