// SPDX-License-Identifier: GPL-3.0-or-later
/* exported init */
'use strict';

// For the tests only: what a test must know of the shell and no program
// can ask (the shell answers no Eval): where a window is, which process has
// the focus. It also leaves the overview the shell starts in, as a user
// does before writing.

const { Gio, GLib } = imports.gi;
const Main = imports.ui.main;

const INTERFACE = `<node>
  <interface name="org.glyphic.TestProbe">
    <method name="LeaveOverview"/>
    <method name="Describe">
      <arg type="s" name="state" direction="out"/>
    </method>
    <method name="FocusedProcess">
      <arg type="u" name="pid" direction="out"/>
    </method>
    <method name="WindowOf">
      <arg type="u" name="pid" direction="in"/>
      <arg type="i" name="x" direction="out"/>
      <arg type="i" name="y" direction="out"/>
      <arg type="i" name="width" direction="out"/>
      <arg type="i" name="height" direction="out"/>
      <arg type="b" name="above" direction="out"/>
    </method>
  </interface>
</node>`;

class Probe {
    enable() {
        this._dbus = Gio.DBusExportedObject.wrapJSObject(INTERFACE, this);
        this._dbus.export(Gio.DBus.session, '/org/glyphic/TestProbe');
        this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, 'org.glyphic.TestProbe',
            Gio.BusNameOwnerFlags.NONE, null, null);
    }

    disable() {
        Gio.bus_unown_name(this._name);
        this._dbus.unexport();
    }

    // Answers once the shell has started and the overview is gone.
    LeaveOverviewAsync(_parameters, invocation) {
        const leave = () => {
            if (!Main.overview.visible) {
                invocation.return_value(null);
                return;
            }
            const id = Main.overview.connect('hidden', () => {
                Main.overview.disconnect(id);
                invocation.return_value(null);
            });
            Main.overview.hide();
        };
        if (Main.layoutManager._startingUp) {
            const id = Main.layoutManager.connect('startup-complete', () => {
                Main.layoutManager.disconnect(id);
                leave();
            });
        } else {
            leave();
        }
    }

    // The windows and the focus, for a failing test to show.
    Describe() {
        const focus = global.display.focus_window;
        return JSON.stringify({
            overview: Main.overview.visible,
            modal: Main.modalCount,
            focus: focus ? `${focus.get_pid()} ${focus.get_title()}` : null,
            pointer: global.get_pointer().slice(0, 2),
            windows: global.get_window_actors().map(actor => {
                const window = actor.get_meta_window();
                const rect = window.get_buffer_rect();
                return `${window.get_pid()} ${window.get_title()} ${rect.x},${rect.y} ${rect.width}x${rect.height}`;
            }),
        });
    }

    FocusedProcess() {
        const window = global.display.focus_window;
        return window ? Math.max(window.get_pid(), 0) : 0;
    }

    // The client area of the process's window, on the stage; -1s when it has none.
    WindowOf(pid) {
        for (const actor of global.get_window_actors()) {
            const window = actor.get_meta_window();
            if (window.get_pid() !== pid)
                continue;
            const rect = window.get_buffer_rect();
            return [rect.x, rect.y, rect.width, rect.height, window.is_above()];
        }
        return [-1, -1, -1, -1, false];
    }
}

function init() {
    return new Probe();
}
