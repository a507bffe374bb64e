// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PortalTyping.h"

#include "core/PortalRules.h"
#include "platform/VirtualKeyboardTyping.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QSaveFile>

namespace {

// Types text as key symbols through the desktop portal's RemoteDesktop interface on the session
// bus. The constructor checks what the portal offers and sends the first request; each answer
// reaches onResponse() later, which sends the next one, in the order CreateSession, SelectDevices,
// Start. step_ records which answer is awaited, and type() sends presses only at Step::Ready. A
// refusal on the way goes through fail(), after which this object types nothing more.
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRemoteDesktop = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kTokenFile = QStringLiteral("portal-token");

constexpr uint kPressed = 1;
constexpr uint kReleased = 0;

// Reads one property with a blocking call of at most five seconds. Get wraps its value in a D-Bus
// variant, hence the unwrapping; an error reply gives an invalid QVariant, which the constructor
// takes as the portal lacking the interface.
QVariant remoteDesktopProperty(QDBusConnection &bus, const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(kPortal, kPortalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kRemoteDesktop << name;
    const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

} // namespace

PortalTyping::PortalTyping(const QStringList &compositorGlobals, const QString &tokenFolder, QObject *parent)
    : TypingWay(parent)
    , bus_(QDBusConnection::sessionBus())
    , tokenFolder_(tokenFolder)
{
    // The bus starts the portal on the first call where it is not running
    // yet but can be started.
    if (!bus_.isConnected() || !bus_.interface()
        || (!bus_.interface()->isServiceRegistered(kPortal).value()
            && !bus_.interface()->activatableServiceNames().value().contains(kPortal))) {
        unavailable_ = tr("the desktop portal is not running");
        return;
    }
    const QVariant version = remoteDesktopProperty(bus_, QStringLiteral("version"));
    const QVariant devices = remoteDesktopProperty(bus_, QStringLiteral("AvailableDeviceTypes"));
    // AvailableDeviceTypes is a bit mask. An unreadable one converts to 0, so it fails the
    // keyboard test as well.
    if (!version.isValid() || !(devices.toUInt() & portalrules::kKeyboard)) {
        unavailable_ = tr("the desktop portal offers no remote keyboard");
        return;
    }
    if (!portalrules::keysymsArriveWhole(compositorGlobals, version.toUInt())) {
        unavailable_ = tr("this desktop's portal types only the characters of the current layout");
        return;
    }
    // Set before ask(), which may call fail() before it returns: in the other order this line
    // would overwrite Step::Refused.
    step_ = Step::CreatingSession;
    ask(QStringLiteral("CreateSession"), {},
        {{QStringLiteral("session_handle_token"), QStringLiteral("glyphic")}});
}

QString PortalTyping::tokenPath() const
{
    return QDir(tokenFolder_).filePath(kTokenFile);
}

bool PortalTyping::worksHere(QString *why) const
{
    if (why)
        *why = unavailable_;
    // Also true while the permission is still being asked for; type() then returns false with a
    // message of its own.
    return step_ != Step::Unavailable && step_ != Step::Refused;
}

// Ends the exchange for good: onResponse() ignores successful answers that come in after this. The
// signal makes listeners look again at whether this way works.
void PortalTyping::fail(const QString &why)
{
    step_ = Step::Refused;
    unavailable_ = why;
    emit focusChanged();
}

// Sends one portal request and returns without the user's answer. The five seconds cover only the
// reply to the call itself; a permission dialog may stay open longer, as its outcome comes through
// onResponse().
void PortalTyping::ask(const QString &method, const QVariantList &arguments, QVariantMap options)
{
    // The answer comes as a signal on a request object whose path is known
    // beforehand: listen first, then ask.
    const QString token = QStringLiteral("glyphic%1").arg(++requests_);
    // Only one request is pending at a time, so the finished one is no longer listened to.
    if (!pendingPath_.isEmpty())
        bus_.disconnect(QString(), pendingPath_, kRequest, QStringLiteral("Response"), this,
                        SLOT(onResponse(uint,QVariantMap)));
    pendingPath_ = portalrules::requestPath(bus_.baseService(), token);
    bus_.connect(QString(), pendingPath_, kRequest, QStringLiteral("Response"), this,
                 SLOT(onResponse(uint,QVariantMap)));
    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kRemoteDesktop, method);
    QVariantList all = arguments;
    all.append(options);
    call.setArguments(all);
    const QDBusMessage reply = bus_.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        fail(tr("the desktop portal refused: %1").arg(reply.errorMessage()));
}

// ask() connects this slot by its text signature, so a change of name or parameters must be made
// there too. A response of 0 means success; any other value is a refusal or a cancelled dialog.
void PortalTyping::onResponse(uint response, const QVariantMap &results)
{
    if (response != 0) {
        fail(tr("typing through the desktop portal was not allowed"));
        return;
    }
    switch (step_) {
    case Step::CreatingSession: {
        session_ = results.value(QStringLiteral("session_handle")).toString();
        step_ = Step::SelectingDevices;
        QVariantMap options{{QStringLiteral("types"), portalrules::kKeyboard},
                            {QStringLiteral("persist_mode"), portalrules::kPersistUntilRevoked}};
        // The token of an earlier permission spares the user the question.
        QFile saved(tokenPath());
        // Without a saved token the option is left out and the portal asks the user.
        if (saved.open(QIODevice::ReadOnly)) {
            const QString token = QString::fromUtf8(saved.readAll()).trimmed();
            if (!token.isEmpty())
                options.insert(QStringLiteral("restore_token"), token);
        }
        ask(QStringLiteral("SelectDevices"), {QVariant::fromValue(QDBusObjectPath(session_))}, options);
        break;
    }
    case Step::SelectingDevices:
        step_ = Step::Starting;
        ask(QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(session_)), QString()}, {});
        break;
    case Step::Starting: {
        // The user may have confirmed the dialog without granting the keyboard, so the devices
        // actually given are checked.
        if (!(results.value(QStringLiteral("devices")).toUInt() & portalrules::kKeyboard)) {
            fail(tr("typing through the desktop portal was not allowed"));
            return;
        }
        // A token is good for one session: the next one needs the new one.
        const QString token = results.value(QStringLiteral("restore_token")).toString();
        if (!token.isEmpty() && QDir().mkpath(tokenFolder_)) {
            QFile::setPermissions(tokenFolder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // QSaveFile replaces the old token only on commit(), so a failed write leaves the
            // earlier file whole. Typing becomes ready even when nothing could be saved.
            QSaveFile file(tokenPath());
            if (file.open(QIODevice::WriteOnly)) {
                // Narrowed to the owner before the token is written into the file.
                file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                file.write(token.toUtf8());
                file.commit();
            }
        }
        step_ = Step::Ready;
        emit focusChanged();
        break;
    }
    default:
        break;
    }
}

bool PortalTyping::type(const QString &text, QString *error)
{
    if (step_ != Step::Ready) {
        *error = worksHere() ? tr("the desktop has not yet allowed typing through its portal") : unavailable_;
        return false;
    }
    const std::optional<QList<quint32>> keysyms = VirtualKeyboardTyping::keysymsOf(text, error);
    if (!keysyms)
        return false;
    // Every symbol is checked before the first press, so that the text
    // arrives whole or not at all. Once the portal has taken a press, the
    // character is on its way: a later refusal (the session ending) must
    // not make the next way type it again.
    bool pressed = false;
    for (quint32 keysym : *keysyms) {
        for (uint state : {kPressed, kReleased}) {
            QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kRemoteDesktop,
                                                               QStringLiteral("NotifyKeyboardKeysym"));
            call << QVariant::fromValue(QDBusObjectPath(session_)) << QVariantMap() << int(keysym) << state;
            const QDBusMessage reply = bus_.call(call, QDBus::Block, 5000);
            if (reply.type() != QDBusMessage::ReplyMessage) {
                const QString why = tr("the desktop portal refused: %1").arg(reply.errorMessage());
                fail(why);
                *error = why;
                // If the very first press is refused this is false and another way may type the
                // text. If "ab" fails at the press of "b", it is true although the error is set,
                // since "a" has already gone out.
                return pressed;
            }
            pressed = true;
        }
    }
    return true;
}
