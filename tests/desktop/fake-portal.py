#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# fake-portal.py LOG MODE [VERSION]: a stand-in for the desktop portal's
# remote desktop on the session bus, for the portal typing test. It answers
# every request at once, allowing (MODE "allow") or refusing ("deny") the
# session, hands out restore tokens of its own ("token-PID-1", ...), and writes
# each call it gets, with its options, as one JSON line to LOG.
import json
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

log_path, mode = sys.argv[1], sys.argv[2]
version = int(sys.argv[3]) if len(sys.argv) > 3 else 2
PORTAL = "org.freedesktop.portal.RemoteDesktop"
REQUEST = "org.freedesktop.portal.Request"
tokens = 0


def plain(value):
    if isinstance(value, dict):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.String, dbus.ObjectPath)):
        return str(value)
    if isinstance(value, (dbus.Boolean,)):
        return bool(value)
    if isinstance(value, (int, dbus.Int32, dbus.UInt32, dbus.Int64, dbus.UInt64)):
        return int(value)
    return value


def record(call, **fields):
    with open(log_path, "a", encoding="utf-8") as out:
        out.write(json.dumps({"call": call, **plain(fields)}) + "\n")


def sender_part(sender):
    return sender[1:].replace(".", "_")


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass


class Portal(dbus.service.Object):
    def answer(self, sender, options, response, results):
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender_part(sender), options["handle_token"])
        request = Request(self.connection, path)

        def respond():
            request.Response(dbus.UInt32(response), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False

        GLib.idle_add(respond)
        return dbus.ObjectPath(path)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == PORTAL and name == "version":
            return dbus.UInt32(version)
        if interface == PORTAL and name == "AvailableDeviceTypes":
            return dbus.UInt32(7)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(PORTAL, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        record("CreateSession", options=options)
        session = "/org/freedesktop/portal/desktop/session/%s/%s" % (
            sender_part(sender), options["session_handle_token"])
        return self.answer(sender, options, 0, {"session_handle": dbus.String(session)})

    @dbus.service.method(PORTAL, in_signature="oa{sv}", out_signature="o", sender_keyword="sender")
    def SelectDevices(self, session, options, sender=None):
        record("SelectDevices", session=session, options=options)
        return self.answer(sender, options, 0, {})

    @dbus.service.method(PORTAL, in_signature="osa{sv}", out_signature="o", sender_keyword="sender")
    def Start(self, session, parent, options, sender=None):
        global tokens
        if mode != "allow":
            record("Start", session=session, parent=parent)
            return self.answer(sender, options, 1, {})
        tokens += 1
        token = "token-%d-%d" % (os.getpid(), tokens)
        record("Start", session=session, parent=parent, restore_token=token)
        return self.answer(sender, options, 0, {"devices": dbus.UInt32(1), "restore_token": dbus.String(token)})

    @dbus.service.method(PORTAL, in_signature="oa{sv}iu", out_signature="")
    def NotifyKeyboardKeysym(self, session, options, keysym, state):
        record("NotifyKeyboardKeysym", session=session, keysym=keysym, state=state)


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
portal = Portal(bus, "/org/freedesktop/portal/desktop")
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
GLib.MainLoop().run()
