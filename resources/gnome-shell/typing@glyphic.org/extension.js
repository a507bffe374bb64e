// SPDX-License-Identifier: GPL-3.0-or-later
/* exported init */
'use strict';

// Glyphic's palette is an ordinary window under GNOME Shell: the shell
// offers programs no virtual keyboard and no layer that stays out of the
// focus. This extension lends it both, on the session bus: it commits a
// character to the text field that has the focus, as the shell's own
// on-screen keyboard does (through the input method, so any character
// arrives, whatever the layout), and it gives the focus back to the
// application the user is writing in when a click on the palette takes it.

const { Gio, GLib, Meta, Shell } = imports.gi;
const Main = imports.ui.main;
const ExtensionUtils = imports.misc.extensionUtils;

const Rules = ExtensionUtils.getCurrentExtension().imports.rules;

const BUS_NAME = 'org.glyphic.ShellTyping';
const OBJECT_PATH = '/org/glyphic/ShellTyping';
const ERROR_PREFIX = 'org.glyphic.ShellTyping.Error.';
const VERSION = 1;

const INTERFACE = `<node>
  <interface name="org.glyphic.ShellTyping">
    <method name="Commit">
      <arg type="s" name="text" direction="in"/>
    </method>
    <method name="KeepFocusAway">
      <arg type="s" name="title" direction="in"/>
    </method>
    <method name="Focus">
      <arg type="s" name="application" direction="out"/>
      <arg type="u" name="pid" direction="out"/>
    </method>
    <signal name="FocusChanged"/>
    <property name="Version" type="u" access="read"/>
  </interface>
</node>`;

// After the focus came back from the palette, the application's text field
// takes typed text again once the application has answered; a character
// waits that long after the focus came back, no longer.
const TEXT_FIELD_WAIT_MS = 500;
const TEXT_FIELD_POLL_MS = 5;

class CallError extends Error {
    constructor(name, message) {
        super(message);
        this.dbusName = ERROR_PREFIX + name;
    }
}

class ShellTyping {
    constructor() {
        this._ownUid = new Gio.Credentials().get_unix_user();
        this._palettes = new Map(); // caller's unique bus name → {pid, title, watch}
        this._previous = null; // the last window with the focus that is no palette
        this._refocus = 0;
        this._refocusedAt = 0; // when the focus was last given back, in µs
        this._noTextField = null; // the window whose text field did not come back
    }

    enable() {
        this._dbus = Gio.DBusExportedObject.wrapJSObject(INTERFACE, this);
        this._dbus.export(Gio.DBus.session, OBJECT_PATH);
        this._nameId = Gio.bus_own_name_on_connection(Gio.DBus.session, BUS_NAME,
            Gio.BusNameOwnerFlags.NONE, null, null);
        global.display.connectObject(
            'notify::focus-window', () => this._onFocusChanged(),
            'window-created', (_display, window) => this._onWindowCreated(window),
            this);
        this._setPrevious(global.display.focus_window);
    }

    disable() {
        global.display.disconnectObject(this);
        for (const actor of global.get_window_actors())
            actor.get_meta_window().disconnectObject(this);
        if (this._refocus)
            GLib.source_remove(this._refocus);
        this._refocus = 0;
        for (const palette of this._palettes.values())
            Gio.bus_unwatch_name(palette.watch);
        this._palettes.clear();
        this._setPrevious(null);
        Gio.bus_unown_name(this._nameId);
        this._dbus.unexport();
        this._dbus = null;
    }

    get Version() {
        return VERSION;
    }

    // --- Bus methods -------------------------------------------------------

    CommitAsync([text], invocation) {
        this._serve(invocation, async () => {
            const why = Rules.checkText(text);
            if (why)
                throw new CallError('InvalidArgs', why);
            if (!await this._textField()) {
                // Its next characters take the palette's next way at once.
                this._noTextField = this._previous;
                throw new CallError('NoTextField', 'the focused window has no text field that takes typed text');
            }
            this._noTextField = null;
            // The text arrives whole, in one commit, as an input method's.
            Main.inputMethod.commit(text);
            return null;
        });
    }

    KeepFocusAwayAsync([title], invocation) {
        this._serve(invocation, caller => {
            const why = Rules.checkTitle(title);
            if (why)
                throw new CallError('InvalidArgs', why);
            const sender = invocation.get_sender();
            const known = this._palettes.get(sender);
            if (known)
                Gio.bus_unwatch_name(known.watch);
            // Forgotten when the palette's program leaves the bus.
            const watch = Gio.bus_watch_name_on_connection(Gio.DBus.session, sender,
                Gio.BusNameWatcherFlags.NONE, null, () => this._forget(sender));
            this._palettes.set(sender, { pid: caller.ProcessID, title, watch });
            for (const actor of global.get_window_actors())
                this._keepAbove(actor.get_meta_window());
            if (this._isPalette(global.display.focus_window))
                this._onFocusChanged();
            return null;
        });
    }

    FocusAsync(_parameters, invocation) {
        this._serve(invocation, () => {
            const window = this._isPalette(global.display.focus_window) ? this._previous : global.display.focus_window;
            if (!window)
                return new GLib.Variant('(su)', ['', 0]);
            const app = Shell.WindowTracker.get_default().get_window_app(window);
            const name = (app && app.get_name()) || window.get_wm_class() || window.get_title() || '';
            return new GLib.Variant('(su)', [name, Math.max(window.get_pid(), 0)]);
        });
    }

    // --- Inner workings ----------------------------------------------------

    // Answers a call once the caller is known to be a program of this user.
    async _serve(invocation, work) {
        try {
            const credentials = await this._credentials(invocation.get_sender());
            const why = Rules.checkCaller(credentials, this._ownUid);
            if (why)
                throw new CallError('AccessDenied', why);
            invocation.return_value(await work(credentials));
        } catch (e) {
            if (e instanceof CallError)
                invocation.return_dbus_error(e.dbusName, e.message);
            else
                invocation.return_dbus_error(`${ERROR_PREFIX}Failed`, String(e));
        }
    }

    // The bus daemon's word on who the caller is, not the caller's own.
    _credentials(sender) {
        return new Promise((resolve, reject) => {
            Gio.DBus.session.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                'GetConnectionCredentials', new GLib.Variant('(s)', [sender]),
                new GLib.VariantType('(a{sv})'), Gio.DBusCallFlags.NONE, -1, null,
                (connection, result) => {
                    try {
                        resolve(connection.call_finish(result).recursiveUnpack()[0]);
                    } catch (e) {
                        reject(e);
                    }
                });
        });
    }

    _isPalette(window) {
        return !!window && Rules.isPalette(window.get_pid(), window.get_title(), this._palettes.values());
    }

    _forget(sender) {
        const palette = this._palettes.get(sender);
        if (!palette)
            return;
        Gio.bus_unwatch_name(palette.watch);
        this._palettes.delete(sender);
    }

    _setPrevious(window) {
        if (this._previous)
            this._previous.disconnectObject(this);
        this._previous = window;
        if (window)
            window.connectObject('unmanaged', () => this._setPrevious(null), this);
    }

    // The palette stays over the windows it types into (a Wayland window
    // cannot ask for that itself).
    _keepAbove(window) {
        if (this._isPalette(window) && !window.is_above())
            window.make_above();
    }

    _onWindowCreated(window) {
        // The title may come after the window; it is known when it shows.
        this._keepAbove(window);
        window.connectObject('shown', () => this._keepAbove(window), this);
    }

    _onFocusChanged() {
        const window = global.display.focus_window;
        if (!this._isPalette(window)) {
            if (window !== this._previous) {
                this._noTextField = null;
                this._setPrevious(window);
                this._dbus.emit_signal('FocusChanged', null);
            }
            return;
        }
        // A click on the palette took the focus: give it back to the
        // application before the click's release is handled, without
        // raising it over the palette.
        this._keepAbove(window);
        if (this._refocus || !this._previous)
            return;
        this._refocus = GLib.idle_add(GLib.PRIORITY_HIGH, () => {
            this._refocus = 0;
            if (this._previous && this._isPalette(global.display.focus_window)) {
                this._previous.focus(global.display.get_current_time_roundtrip());
                this._refocusedAt = GLib.get_monotonic_time();
            }
            return GLib.SOURCE_REMOVE;
        });
    }

    // Whether a text field has the input method's focus, waiting a little
    // for it only just after the focus came back from the palette to a
    // Wayland program, and not again for a window whose text field did not
    // come back (an X11 program, or a toolkit without the text input
    // protocol, takes no text from the shell's input method: its
    // characters take the palette's next way at once).
    async _textField() {
        for (;;) {
            if (Main.inputMethod.currentFocus && !this._refocus && !this._isPalette(global.display.focus_window))
                return true;
            const window = this._previous;
            const wayland = window && window.get_client_type() === Meta.WindowClientType.WAYLAND;
            const sinceRefocus = (GLib.get_monotonic_time() - this._refocusedAt) / 1000;
            if (!wayland || window === this._noTextField || (!this._refocus && sinceRefocus >= TEXT_FIELD_WAIT_MS))
                return false;
            await new Promise(resolve => GLib.timeout_add(GLib.PRIORITY_DEFAULT, TEXT_FIELD_POLL_MS, () => {
                resolve();
                return GLib.SOURCE_REMOVE;
            }));
        }
    }
}

function init() {
    return new ShellTyping();
}
