// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When the "[ File ]" menu's "Save as..." and "Save" are enabled: a rule of
// values, so that every way of reaching it (an insertion, typing, a load,
// a change of font) gives the same answer.
namespace savecommands {

// Which of the two commands are enabled.
struct Enabled {
    bool saveAs = false;
    bool save = false;
    friend bool operator==(const Enabled &, const Enabled &) = default;
};

// What happened to the text or its document.
enum class Event {
    // The text changed, or a command edited it and left it as it was
    // (<DEL> with nothing selected, "Undo" giving back the same text), or a
    // formatted document's header went in and out again for a save.
    TextEdited,
    // The font or the size changed.
    FormatEdited,
    // The writing direction changed.
    DirectionChanged,
    // "Save" wrote the text to the current document.
    Saved,
    // "Save as..." wrote the text under a name.
    SavedAs,
    // "Initialize" started a new, empty text.
    NewText,
};

// What the rules read besides the event.
struct Context {
    // A document is open: its path is known.
    bool documentOpen = false;
    // The open dialog's file name (not the current document's) is a
    // formatted document's: the name last chosen there decides.
    bool openDialogNamesFormatted = false;
};

// The commands' states after `event`, from those before it. Edits only
// enable; only "Initialize" (both) and "Save" ("Save" alone) disable;
// "Save as..." leaves both as they were.
Enabled after(Enabled before, Event event, Context context);

} // namespace savecommands
