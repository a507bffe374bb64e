// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeystrokeTyping.h"

#include "core/ApplicationName.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QSocketNotifier>

#include <algorithm>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// How long a borrowed key code keeps its character after the last press.
// An application reads the changed map when it reaches the press in its
// queue; a busy one can take a while, and lending the code to another
// character sooner could make it type that one.
constexpr qint64 kHoldMs = 1500;

// The symbols key code `keycode` carries now, in every group and level.
QList<KeySym> symbolsOf(::Display *display, int keycode)
{
    int perKeycode = 0;
    KeySym *map = XGetKeyboardMapping(display, KeyCode(keycode), 1, &perKeycode);
    QList<KeySym> symbols;
    if (map) {
        symbols = QList<KeySym>(map, map + perKeycode);
        XFree(map);
    }
    return symbols;
}

// Whether a key code carries `keysym` as it was lent (the server keeps
// only the columns its keyboard extension has groups and levels for, so
// the first one is the one to compare), or carries nothing at all.
bool carriesOnly(const QList<KeySym> &symbols, KeySym keysym)
{
    if (symbols.isEmpty())
        return false;
    if (keysym == NoSymbol)
        return std::all_of(symbols.begin(), symbols.end(), [](KeySym s) { return s == NoSymbol; });
    return symbols.constFirst() == keysym;
}

} // namespace

struct KeystrokeTyping::Display {
    ::Display *display = nullptr;
    Atom activeWindow = 0;
    Atom wmPid = 0;
    ~Display()
    {
        if (display)
            XCloseDisplay(display);
    }
};

KeystrokeTyping::KeystrokeTyping(QObject *parent)
    : TypingWay(parent)
{
    clock_.start();
    restoreTimer_.setSingleShot(true);
    connect(&restoreTimer_, &QTimer::timeout, this, &KeystrokeTyping::returnDueKeys);
    if (QGuiApplication::platformName() != u"xcb") {
        unavailable_ = tr("simulated keys work only on an X11 desktop");
        return;
    }
    auto x = std::make_unique<Display>();
    x->display = XOpenDisplay(nullptr);
    if (!x->display) {
        unavailable_ = tr("the X11 display cannot be opened");
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x->display, &event, &error, &major, &minor)) {
        unavailable_ = tr("the X11 display does not offer simulated input (XTEST)");
        return;
    }
    int opcode = 0;
    int xkbMajor = XkbMajorVersion, xkbMinor = XkbMinorVersion;
    if (!XkbQueryExtension(x->display, &opcode, &event, &error, &xkbMajor, &xkbMinor)) {
        unavailable_ = tr("the X11 display has no keyboard extension (XKB)");
        return;
    }
    x_ = std::move(x);
    if (!findSpareKeys()) {
        x_.reset();
        unavailable_ = tr("the keyboard map has no free key code to lend to a character");
        return;
    }
    ::Display *display = x_->display;
    x_->activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    x_->wmPid = XInternAtom(display, "_NET_WM_PID", False);
    // Hear when the window manager gives another window the focus.
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XFlush(display);
    notifier_ = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &KeystrokeTyping::readEvents);
}

bool KeystrokeTyping::findSpareKeys()
{
    ::Display *display = x_->display;
    // Codes lent before the map changed are given back where they still
    // carry their character.
    for (const auto &[keycode, keysym] : spare_.lent())
        giveBack(keycode, keysym);
    int firstKeycode = 0, lastKeycode = 0;
    XDisplayKeycodes(display, &firstKeycode, &lastKeycode);
    const int count = lastKeycode - firstKeycode + 1;
    int perKeycode = 0;
    KeySym *map = XGetKeyboardMapping(display, KeyCode(firstKeycode), count, &perKeycode);
    QList<quint32> symbols;
    for (int i = 0; map && i < count * perKeycode; ++i)
        symbols.append(quint32(map[i]));
    if (map)
        XFree(map);
    const QList<int> spare = keystrokerules::unusedKeycodes(firstKeycode, symbols, perKeycode);
    // The highest codes first: the ones least likely to be a real key.
    const QList<int> ordered(spare.rbegin(), spare.rend());
    spare_ = keystrokerules::SpareKeys(ordered.mid(0, 8), kHoldMs);
    return !spare_.isEmpty();
}

KeystrokeTyping::~KeystrokeTyping()
{
    restoreKeyboardMap();
}

bool KeystrokeTyping::worksHere(QString *why) const
{
    if (why)
        *why = unavailable_;
    return x_ != nullptr;
}

void KeystrokeTyping::readEvents()
{
    bool changed = false;
    while (x_ && XPending(x_->display)) {
        XEvent event;
        XNextEvent(x_->display, &event);
        if (event.type == PropertyNotify && event.xproperty.atom == x_->activeWindow)
            changed = true;
    }
    if (changed)
        emit focusChanged();
}

unsigned long KeystrokeTyping::focusedWindow() const
{
    if (!x_)
        return 0;
    ::Display *display = x_->display;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    Window window = 0;
    if (XGetWindowProperty(display, DefaultRootWindow(display), x_->activeWindow, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &after, &data) == Success && data) {
        if (items == 1 && format == 32)
            window = *reinterpret_cast<Window *>(data);
        XFree(data);
    }
    if (window == 0) {
        // No window manager says which window is active: the one with the
        // input focus.
        int revert = 0;
        XGetInputFocus(display, &window, &revert);
        if (window == PointerRoot || window == None)
            window = 0;
    }
    return window;
}

qint64 KeystrokeTyping::focusedProcess() const
{
    const Window window = focusedWindow();
    if (!window)
        return 0;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    qint64 pid = 0;
    if (XGetWindowProperty(x_->display, window, x_->wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success && data) {
        if (items == 1 && format == 32)
            pid = qint64(*reinterpret_cast<unsigned long *>(data));
        XFree(data);
    }
    return pid;
}

bool KeystrokeTyping::reachesFocus() const
{
    return focusedWindow() != 0;
}

QString KeystrokeTyping::focusedApplication() const
{
    const Window window = focusedWindow();
    if (!window)
        return {};
    // Glyphic's own windows are called as its menu entry calls it, whether
    // or not that entry is installed.
    if (focusedProcess() == QCoreApplication::applicationPid())
        return QString::fromLatin1(applicationname::kGlyphic);
    XClassHint hint{nullptr, nullptr};
    QString instance;
    QString windowClass;
    if (XGetClassHint(x_->display, window, &hint)) {
        instance = QString::fromLocal8Bit(hint.res_name);
        windowClass = QString::fromLocal8Bit(hint.res_class);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    // The desktop's menu entries are read once per window class: the
    // palette asks at every change of focus.
    const QString key = instance + u'\n' + windowClass;
    auto known = shownNames_.constFind(key);
    if (known == shownNames_.cend()) {
        known = shownNames_.insert(
            key, applicationname::shownName(instance, windowClass,
                                            QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation),
                                            QLocale().uiLanguages()));
    }
    return *known;
}

bool KeystrokeTyping::type(const QString &text, QString *error)
{
    if (!x_) {
        *error = unavailable_;
        return false;
    }
    const auto codes = keystrokerules::codePoints(text);
    if (!codes) {
        *error = tr("the text holds half a character");
        return false;
    }
    QList<quint32> keysyms;
    for (char32_t codePoint : *codes) {
        const auto keysym = keystrokerules::keysymFor(codePoint);
        if (!keysym) {
            *error = tr("a key press cannot type a control character");
            return false;
        }
        keysyms.append(*keysym);
    }
    ::Display *display = x_->display;
    // A modifier held on the physical keyboard would turn the press into a
    // shortcut, and Caps Lock would change a letter's case: then type
    // nothing rather than something else.
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) {
        const unsigned held = state.mods & (ControlMask | Mod1Mask | Mod4Mask);
        if (held) {
            *error = tr("a modifier key (Ctrl, Alt or Super) is held down");
            return false;
        }
        if (state.locked_mods & LockMask) {
            for (char32_t codePoint : *codes) {
                if (keystrokerules::changedByCapsLock(codePoint)) {
                    *error = tr("Caps Lock is on and would change the letter");
                    return false;
                }
            }
        }
    }
    // Lend every character its key code before pressing any, so that a
    // text is typed whole or not at all. Another program may have changed
    // the keyboard map since (a new layout): a code that no longer holds
    // what the loan says is mapped afresh, and when the free codes are
    // free no more they are looked for again.
    const qint64 now = clock_.elapsed();
    QList<int> keycodes;
    for (int attempt = 0; attempt < 2 && keycodes.size() < keysyms.size(); ++attempt) {
        keycodes.clear();
        bool mapChanged = false;
        for (quint32 keysym : std::as_const(keysyms)) {
            const auto loan = spare_.lend(keysym, now);
            if (!loan) {
                *error = tr("every free key code is still busy with another character");
                return false;
            }
            const QList<KeySym> current = symbolsOf(display, loan->keycode);
            if (!loan->needsMapping && carriesOnly(current, keysym)) {
                keycodes.append(loan->keycode);
                continue;
            }
            if (!carriesOnly(current, NoSymbol) && !carriesOnly(current, keysym)
                && !(loan->previousKeysym && carriesOnly(current, loan->previousKeysym))) {
                mapChanged = true;
                break;
            }
            QList<KeySym> column(current.size(), KeySym(keysym));
            XChangeKeyboardMapping(display, loan->keycode, int(column.size()), column.data(), 1);
            keycodes.append(loan->keycode);
        }
        if (mapChanged && !findSpareKeys()) {
            *error = tr("the keyboard map has no free key code to lend to a character");
            return false;
        }
    }
    if (keycodes.size() < keysyms.size()) {
        *error = tr("the keyboard map keeps changing");
        return false;
    }
    // The server applies the map before the presses that follow it on
    // this connection, and tells every application of the change first.
    for (int keycode : std::as_const(keycodes)) {
        XTestFakeKeyEvent(display, unsigned(keycode), True, CurrentTime);
        XTestFakeKeyEvent(display, unsigned(keycode), False, CurrentTime);
    }
    XFlush(display);
    restoreTimer_.start(int(kHoldMs + 50));
    return true;
}

void KeystrokeTyping::returnDueKeys()
{
    if (!x_)
        return;
    const QList<std::pair<int, quint32>> due = spare_.due(clock_.elapsed());
    for (const auto &[keycode, keysym] : due)
        giveBack(keycode, keysym);
    XFlush(x_->display);
    if (!spare_.lent().isEmpty())
        restoreTimer_.start(int(kHoldMs + 50));
}

void KeystrokeTyping::restoreKeyboardMap()
{
    if (!x_)
        return;
    for (const auto &[keycode, keysym] : spare_.lent())
        giveBack(keycode, keysym);
    spare_.returnAll();
    XSync(x_->display, False);
}

void KeystrokeTyping::giveBack(int keycode, quint32 keysym)
{
    // A code that another program has mapped since (a new layout) is its
    // business now: only what still carries our character is emptied.
    const QList<KeySym> current = symbolsOf(x_->display, keycode);
    if (!carriesOnly(current, KeySym(keysym)))
        return;
    QList<KeySym> empty(current.size(), NoSymbol);
    XChangeKeyboardMapping(x_->display, keycode, int(empty.size()), empty.data(), 1);
}
