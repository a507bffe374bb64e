// SPDX-License-Identifier: GPL-3.0-or-later
/* exported MAX_TEXT_LENGTH, MAX_TITLE_LENGTH, checkText, checkTitle, isPalette, checkCaller */
'use strict';

// What the extension accepts from the bus, kept apart from the shell so
// that it can be tested without one. Every caller is another program: it
// gets nothing it has not been checked for.

// A palette key types one character, a few with combining marks; nothing
// needs more, and a flood of text is refused.
var MAX_TEXT_LENGTH = 64;
// A window title the palette sets is short; a longer one is not ours.
var MAX_TITLE_LENGTH = 200;

// The reason `text` may not be typed, or null when it may. Strings come
// from the bus as UTF-8, which the bus has validated; a string that holds
// half a surrogate pair, a NUL or another control character (which would
// act as a key, not as a character) is refused all the same.
function checkText(text) {
    if (typeof text !== 'string' || text.length === 0)
        return 'the text is empty';
    if ([...text].length > MAX_TEXT_LENGTH)
        return `the text is longer than ${MAX_TEXT_LENGTH} characters`;
    for (let i = 0; i < text.length; i++) {
        const unit = text.charCodeAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
            if (next < 0xDC00 || next > 0xDFFF)
                return 'the text is not valid Unicode';
            i++;
            continue;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return 'the text is not valid Unicode';
        if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0))
            return 'the text holds a control character';
    }
    return null;
}

// The reason a window title may not be kept from the focus, or null.
function checkTitle(title) {
    if (typeof title !== 'string' || title.length === 0)
        return 'the title is empty';
    if (title.length > MAX_TITLE_LENGTH)
        return `the title is longer than ${MAX_TITLE_LENGTH} characters`;
    return checkText(title.slice(0, MAX_TEXT_LENGTH));
}

// The reason a caller with these credentials (from the bus daemon, not
// from the caller) may not be served, or null: only programs of the user
// whose shell this is.
function checkCaller(credentials, ownUid) {
    if (!credentials || typeof credentials.UnixUserID !== 'number')
        return 'the caller is unknown';
    if (credentials.UnixUserID !== ownUid)
        return 'the caller belongs to another user';
    if (typeof credentials.ProcessID !== 'number' || credentials.ProcessID <= 0)
        return 'the caller has no process';
    return null;
}

// Whether a window (its process and title) is one a palette asked to keep
// from the focus: `palettes` holds {pid, title} for each caller, the pid as
// the bus daemon told it. Both must match, so a palette can only name
// windows of its own process. A toolkit may add the program's name to the
// title after a dash.
function isPalette(pid, title, palettes) {
    if (typeof title !== 'string' || pid <= 0)
        return false;
    for (const palette of palettes) {
        if (palette.pid === pid && (title === palette.title || title.startsWith(`${palette.title} \u2014 `)))
            return true;
    }
    return false;
}
