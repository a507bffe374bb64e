#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# fake-shell.py STATE [ERROR]: a stand-in for GNOME Shell's extensions
# interface on the session bus, for the extension way's offer test. It
# reports Glyphic's extension in STATE (the shell's ExtensionState number;
# "none": not found) with ERROR as its error, and takes the extension's own
# bus name only when STATE is 1 (enabled); it then answers the extension's
# calls as the extension does: Commit refuses a text with "x" in it as
# having no text field, Focus names "Editor" of process 4242.
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

state = sys.argv[1]
error = sys.argv[2] if len(sys.argv) > 2 else ""
UUID = "typing@glyphic.org"


class Shell(dbus.service.Object):
    @dbus.service.method("org.gnome.Shell.Extensions", in_signature="s", out_signature="a{sv}")
    def GetExtensionInfo(self, uuid):
        if state == "none" or uuid != UUID:
            return dbus.Dictionary({}, signature="sv")
        return dbus.Dictionary({"uuid": UUID, "state": dbus.Double(float(state)), "error": error}, signature="sv")


class Typing(dbus.service.Object):
    @dbus.service.method("org.glyphic.ShellTyping", in_signature="s", out_signature="")
    def Commit(self, text):
        if "x" in text:
            raise dbus.exceptions.DBusException("the focused window has no text field that takes typed text",
                                                name="org.glyphic.ShellTyping.Error.NoTextField")

    @dbus.service.method("org.glyphic.ShellTyping", in_signature="s", out_signature="")
    def KeepFocusAway(self, title):
        pass

    @dbus.service.method("org.glyphic.ShellTyping", in_signature="", out_signature="su")
    def Focus(self):
        return "Editor", 4242


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
shell_name = dbus.service.BusName("org.gnome.Shell", bus)
shell = Shell(bus, "/org/gnome/Shell")
if state == "1":
    typing_name = dbus.service.BusName("org.glyphic.ShellTyping", bus)
    typing = Typing(bus, "/org/glyphic/ShellTyping")
GLib.MainLoop().run()
