#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# entry-target.py GTK_VERSION FILE: a GTK window holding one text entry,
# with the focus, that writes the entry's whole text to FILE whenever it
# changes: the typing tests read what arrived from there.
import os
import sys

import gi

version, path = sys.argv[1], sys.argv[2]
gi.require_version("Gtk", version)
from gi.repository import GLib, Gtk  # noqa: E402


def save(entry):
    with open(path + ".new", "w", encoding="utf-8") as out:
        out.write(entry.get_text())
    # Whole or not at all: the reader never sees half a write.
    os.replace(path + ".new", path)


entry = Gtk.Entry()
entry.connect("changed", save)
if version == "4.0":
    window = Gtk.Window(title="entry-target")
    window.set_child(entry)
    loop = GLib.MainLoop()
    window.connect("close-request", lambda *_: loop.quit())
    window.present()
    entry.grab_focus()
    loop.run()
else:
    window = Gtk.Window(title="entry-target")
    window.add(entry)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    entry.grab_focus()
    Gtk.main()
