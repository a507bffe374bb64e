// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AccessibilityTyping.h"

#include "core/AccessibilityRules.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QQueue>

using namespace Qt::StringLiterals;

namespace {

// Types into the focused text of another application through the AT-SPI accessibility bus. The
// constructor connects and subscribes to focus events; these events, or a search by findFocus,
// lead to focusMoved, which records the object in target_. Before typing, type() compares target_
// with the process the desktop reports as focused and asks the object for its present state. It
// then replaces the selection or inserts at the caret. The calls block, so a slow application can
// hold up the caller by this timeout for each one.
constexpr int kCallTimeoutMs = 500;

// Bits of an accessible object's state set.
constexpr int kStateEditable = 7;
constexpr int kStateFocused = 12;
constexpr int kStateShowing = 25;

const QString kAccessible = u"org.a11y.atspi.Accessible"_s;
const QString kText = u"org.a11y.atspi.Text"_s;
const QString kEditableText = u"org.a11y.atspi.EditableText"_s;
const QString kProperties = u"org.freedesktop.DBus.Properties"_s;
const QString kRoot = u"/org/a11y/atspi/accessible/root"_s;

// The state set arrives as 32-bit words, lowest bits first: state 12 is bit 12 of word 0, and
// state 33 would be bit 1 of word 1. A failed call or a list too short for the bit counts as the
// state not being set.
bool hasState(const QDBusMessage &reply, int bit)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const auto words = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
    const int word = bit / 32;
    return word < words.size() && (words.at(word) & (1u << (bit % 32)));
}

// The bus name and the path are needed together, since paths repeat between applications: the root
// object has the same path in each.
struct ObjectRef {
    QString service;
    QString path;
};

// Reads an array of (bus name, object path) structures; the fields must be taken in that order. A
// failed call gives an empty list, so an application that does not answer looks like one without
// children.
QList<ObjectRef> objectList(const QDBusMessage &reply)
{
    QList<ObjectRef> result;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return result;
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        ObjectRef object;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> object.service >> path;
        argument.endStructure();
        object.path = path.path();
        result.append(object);
    }
    argument.endArray();
    return result;
}

// Properties.Get wraps its value in a variant and ordinary methods do not; unwrapping here lets
// callers treat both alike. A failed call gives an invalid QVariant, which converts to 0, false or
// an empty string, so callers that must tell failure from such a value check isValid().
QVariant firstValue(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QVariant value = reply.arguments().constFirst();
    if (value.canConvert<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

AccessibilityTyping::AccessibilityTyping(std::function<qint64()> focusedProcess, QObject *parent)
    : TypingWay(parent)
    , focusedProcess_(std::move(focusedProcess))
{
    // An address in the environment wins; otherwise the session bus is asked for it. Each early
    // return below leaves bus_ empty and the reason in unavailable_, which worksHere passes on.
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty()) {
        QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected()) {
            unavailable_ = tr("there is no session bus");
            return;
        }
        QDBusMessage request = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                              u"org.a11y.Bus"_s, u"GetAddress"_s);
        const QDBusReply<QString> reply = session.call(request, QDBus::Block, 2000);
        if (!reply.isValid() || reply.value().isEmpty()) {
            unavailable_ = tr("the accessibility bus is not running");
            return;
        }
        address = reply.value();
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address, u"glyphic-typing"_s);
    if (!bus.isConnected()) {
        unavailable_ = tr("the accessibility bus cannot be reached");
        return;
    }
    // The empty service and path match any sender. Slots are found by their text signature, so
    // renaming one or changing its parameter breaks the connection without a compile error. They
    // take the whole message because the sender and path identify the object.
    bus.connect(QString(), QString(), u"org.a11y.atspi.Event.Object"_s, u"StateChanged"_s, this,
                SLOT(onStateChanged(QDBusMessage)));
    bus.connect(QString(), QString(), u"org.a11y.atspi.Event.Focus"_s, u"Focus"_s, this,
                SLOT(onFocusEvent(QDBusMessage)));
    // Applications send only the events someone listens to.
    for (const QString &event : {u"object:state-changed:focused"_s, u"focus:"_s}) {
        QDBusMessage request = QDBusMessage::createMethodCall(u"org.a11y.atspi.Registry"_s,
            u"/org/a11y/atspi/registry"_s, u"org.a11y.atspi.Registry"_s, u"RegisterEvent"_s);
        request << event;
        bus.call(request, QDBus::Block, kCallTimeoutMs);
    }
    // Set only after every step that can give up, since a value in bus_ is what marks this way as
    // working. Bus signals are delivered through the event loop, so focusMoved cannot run before
    // the watcher below exists.
    bus_ = bus;
    // An application that ends sends no focus event: forget it then.
    watcher_ = new QDBusServiceWatcher(QString(), bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &service) {
        if (target_ && target_->service == service) {
            target_.reset();
            emit focusChanged();
        }
    });
}

// Callers must make sure that bus_ has a value. Failures and timeouts come back as an error
// message, which hasState, objectList and firstValue turn into empty results.
QDBusMessage AccessibilityTyping::call(const QString &service, const QString &path, const QString &interface,
                                       const QString &member, const QVariantList &arguments) const
{
    QDBusMessage request = QDBusMessage::createMethodCall(service, path, interface, member);
    request.setArguments(arguments);
    return bus_->call(request, QDBus::Block, kCallTimeoutMs);
}

bool AccessibilityTyping::worksHere(QString *why) const
{
    if (why)
        *why = unavailable_;
    return bus_.has_value();
}

void AccessibilityTyping::onStateChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    // The first argument names the state and the second is 1 when it was gained, 0 when it was
    // lost. Changes of other states are ignored.
    if (arguments.size() < 2 || arguments.at(0).toString() != u"focused")
        return;
    if (arguments.at(1).toInt() == 1) {
        focusMoved(message.service(), message.path());
    } else if (target_ && target_->service == message.service() && target_->path == message.path()) {
        // Only the present target's own loss clears it. If B reports the focus before A reports
        // losing it, A's late event must not wipe out B.
        target_.reset();
        emit focusChanged();
    }
}

void AccessibilityTyping::onFocusEvent(const QDBusMessage &message)
{
    focusMoved(message.service(), message.path());
}

void AccessibilityTyping::focusMoved(const QString &service, const QString &path)
{
    // A failed lookup gives process 0. Such a target is accepted in reachesFocus only where the
    // desktop does not name a focused process.
    const qint64 process = bus_->interface()->servicePid(service).value();
    if (process == QCoreApplication::applicationPid()) {
        // Our own window has the focus: it is typed into as any other X11
        // window, never by calling into ourselves.
        if (target_) {
            target_.reset();
            emit focusChanged();
        }
        return;
    }
    Target target;
    target.service = service;
    target.path = path;
    target.process = process;
    // Editability is judged once, here, and kept in the target, so that reachesFocus needs no call
    // to the application for it.
    target.editable = isEditableText(service, path, call(service, path, kAccessible, u"GetState"_s));
    // Name and toolkit are asked of the application's root object, not of the focused one: the
    // name is shown to the user, and the toolkit decides the length passed to InsertText.
    target.application = firstValue(call(service, kRoot, kProperties, u"Get"_s, {kAccessible, u"Name"_s})).toString();
    target.toolkit = firstValue(call(service, kRoot, kProperties, u"Get"_s,
                                     {u"org.a11y.atspi.Application"_s, u"ToolkitName"_s})).toString();
    // Stored only when complete, and before the signal, so that listeners who ask for the
    // application get the new one.
    target_ = target;
    // Replaces the earlier list, so only the present target's application is watched.
    watcher_->setWatchedServices({service});
    emit focusChanged();
}

// Events tell only of changes, so a focus that was set before the subscription has to be searched
// for. The search ends at the first focused editable text and otherwise falls back on the first
// focused object.
void AccessibilityTyping::findFocus()
{
    if (!bus_)
        return;
    const qint64 wanted = focusedProcess_ ? focusedProcess_() : 0;
    const QList<ObjectRef> applications = objectList(
        call(u"org.a11y.atspi.Registry"_s, kRoot, kAccessible, u"GetChildren"_s));
    std::optional<ObjectRef> firstFocused;
    for (const ObjectRef &application : applications) {
        const qint64 process = bus_->interface()->servicePid(application.service).value();
        // When the desktop names no process, wanted is 0 and every application but our own is
        // searched.
        if (process == QCoreApplication::applicationPid() || (wanted != 0 && process != wanted))
            continue;
        // Breadth first through what is shown, within a bound, so that a
        // huge tree cannot stall the palette.
        QQueue<std::pair<ObjectRef, int>> queue;
        queue.enqueue({application, 0});
        // The queue and the count start afresh for each application, so the bound of 2000 objects
        // holds for each one, not for the whole search.
        int visited = 0;
        while (!queue.isEmpty() && visited < 2000) {
            const auto [object, depth] = queue.dequeue();
            ++visited;
            const QDBusMessage state = call(object.service, object.path, kAccessible, u"GetState"_s);
            if (hasState(state, kStateFocused)) {
                // More than one object may say it has the focus: an
                // editable combo box and the line edit inside it, or a
                // window that another one's focus event never cleared.
                // The text typed into is the one to find.
                if (isEditableText(object.service, object.path, state)) {
                    focusMoved(object.service, object.path);
                    return;
                }
                if (!firstFocused)
                    firstFocused = object;
            }
            // What is not showing is skipped with everything below it. The application object, at
            // depth 0, is exempt and is always asked for its children.
            if (depth > 0 && !hasState(state, kStateShowing))
                continue;
            // Objects at depth 40 are still examined, but their children are not fetched.
            if (depth < 40) {
                for (const ObjectRef &child : objectList(call(object.service, object.path, kAccessible, u"GetChildren"_s)))
                    queue.enqueue({child, depth + 1});
            }
        }
    }
    // No editable text has the focus: the focus is still known, so that
    // the palette does not type into a text that lost it.
    if (firstFocused)
        focusMoved(firstFocused->service, firstFocused->path);
}

bool AccessibilityTyping::isEditableText(const QString &service, const QString &path, const QDBusMessage &state) const
{
    // The state is already at hand, so objects that are not editable cost no further call.
    if (!hasState(state, kStateEditable))
        return false;
    const QStringList interfaces = qdbus_cast<QStringList>(
        firstValue(call(service, path, kAccessible, u"GetInterfaces"_s)));
    // Both are needed: type() reads the caret and the selection through Text and changes the
    // content through EditableText.
    return interfaces.contains(kEditableText) && interfaces.contains(kText);
}

bool AccessibilityTyping::reachesFocus() const
{
    if (!bus_ || !target_ || !target_->editable)
        return false;
    // Where the desktop says which process has the focus, the last focus
    // event must come from it: an application without accessibility (a
    // terminal) sends none when it takes the focus.
    const qint64 focused = focusedProcess_ ? focusedProcess_() : 0;
    // With 0 the desktop does not tell, and the last focus event decides alone. With a target in
    // process 4100 and the focus in 5200, the answer is no.
    return focused == 0 || focused == target_->process;
}

QString AccessibilityTyping::focusedApplication() const
{
    return reachesFocus() ? target_->application : QString();
}

bool AccessibilityTyping::stillFocused() const
{
    // Asks the object itself, because an event about a lost focus may still be waiting in the
    // event loop. Needs target_ to be set, which type() ensures by calling reachesFocus first.
    const QDBusMessage state = call(target_->service, target_->path, kAccessible, u"GetState"_s);
    return hasState(state, kStateFocused) && hasState(state, kStateEditable);
}

bool AccessibilityTyping::type(const QString &text, QString *error)
{
    // The check that needs no call to the application comes first. `error` is written without a
    // test, so callers must pass a valid pointer.
    if (!reachesFocus()) {
        *error = tr("no editable text with accessibility has the focus");
        return false;
    }
    if (!stillFocused()) {
        *error = tr("the text that had the focus no longer has it");
        return false;
    }
    // These refer into target_, which must stay unchanged until the return. The blocking calls do
    // not run the event loop, so no focus event can reset it in between.
    const QString &service = target_->service;
    const QString &path = target_->path;
    const auto property = [&](const char *name) {
        return firstValue(call(service, path, kProperties, u"Get"_s, {kText, QString::fromLatin1(name)}));
    };
    // Taken before the selection is deleted; the growth worked out at the end depends on that.
    const QVariant before = property("CharacterCount");
    if (!before.isValid()) {
        *error = tr("the focused object does not tell its text");
        return false;
    }
    // As a key press does, the character replaces the selection.
    int position = -1;
    int removed = 0;
    if (firstValue(call(service, path, kText, u"GetNSelections"_s)).toInt() > 0) {
        // Only the first selection is replaced. Its end lies behind the last selected character: 3
        // to 7 removes four characters and puts the new one at 3.
        const QDBusMessage selection = call(service, path, kText, u"GetSelection"_s, {0});
        if (selection.type() == QDBusMessage::ReplyMessage && selection.arguments().size() >= 2) {
            const int start = selection.arguments().at(0).toInt();
            const int end = selection.arguments().at(1).toInt();
            if (end > start) {
                const QDBusMessage deleted = call(service, path, kEditableText, u"DeleteText"_s, {start, end});
                if (!firstValue(deleted).toBool()) {
                    *error = tr("the selection could not be replaced");
                    return false;
                }
                position = start;
                removed = end - start;
            }
        }
    }
    // Still -1 when nothing was selected or the selection was empty; then the caret gives the
    // place.
    if (position < 0) {
        const QVariant caret = property("CaretOffset");
        if (!caret.isValid()) {
            *error = tr("the focused text has no caret");
            return false;
        }
        position = caret.toInt();
    }
    const int length = accessibilityrules::insertLength(target_->toolkit, text);
    const QDBusMessage inserted = call(service, path, kEditableText, u"InsertText"_s, {position, text, length});
    // The application can fail in two ways: a bus error, whose own message is passed on, or a
    // reply of false, which carries no reason.
    if (inserted.type() != QDBusMessage::ReplyMessage || !firstValue(inserted).toBool()) {
        *error = inserted.type() == QDBusMessage::ErrorMessage ? inserted.errorMessage()
                                                                : tr("the application refused the text");
        return false;
    }
    // Some applications leave the caret in front of what was inserted;
    // then the next character would land before this one. Put it after.
    const int grown = property("CharacterCount").toInt() - before.toInt() + removed;
    if (grown > 0 && property("CaretOffset").toInt() == position)
        call(service, path, kText, u"SetCaretOffset"_s, {position + grown});
    // The text has arrived by now, so a caret that could not be moved does not count as a failure.
    return true;
}

QString AccessibilityTyping::focusedText() const
{
    if (!bus_ || !target_)
        return {};
    // The end offset -1 stands for the end of the text. A failed call gives an empty string, just
    // as an empty text does.
    return firstValue(call(target_->service, target_->path, kText, u"GetText"_s, {0, -1})).toString();
}
