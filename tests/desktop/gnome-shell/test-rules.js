// SPDX-License-Identifier: GPL-3.0-or-later
// gjs test-rules.js EXTENSION_FOLDER: what Glyphic's GNOME Shell extension
// accepts from the bus (its rules.js), without a shell. Prints one line per
// failed case and exits 1 when any failed.
'use strict';

imports.searchPath.unshift(ARGV[0]);
const Rules = imports.rules;

let failures = 0;
function check(name, actual, expected) {
    if (actual !== expected) {
        print(`FAIL ${name}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
        failures++;
    }
}

// Texts: what a palette key types passes; what would act as a key, break
// Unicode or flood the text field does not.
const texts = [
    ['a letter', 'é', null],
    ['beyond 16 bits', '\u{1D11E}', null],
    ['right to left', '\u05D0', null],
    ['a letter and its combining mark', 'e\u0301', null],
    ['the longest allowed, counted in characters', '\u{1D11E}'.repeat(Rules.MAX_TEXT_LENGTH), null],
    ['empty', '', 'the text is empty'],
    ['not a string', 42, 'the text is empty'],
    ['one character too many', 'a'.repeat(Rules.MAX_TEXT_LENGTH + 1), `the text is longer than ${Rules.MAX_TEXT_LENGTH} characters`],
    ['a NUL', 'a\u0000', 'the text holds a control character'],
    ['an escape', '\u001B[2J', 'the text holds a control character'],
    ['a line feed', 'a\nb', 'the text holds a control character'],
    ['a delete', '\u007F', 'the text holds a control character'],
    ['a C1 control', '\u009B', 'the text holds a control character'],
    ['a lone high surrogate', 'a\uD834', 'the text is not valid Unicode'],
    ['a lone low surrogate', '\uDD1Eb', 'the text is not valid Unicode'],
    ['surrogates the wrong way round', '\uDD1E\uD834', 'the text is not valid Unicode'],
];
for (const [name, text, expected] of texts)
    check(`checkText: ${name}`, Rules.checkText(text), expected);

check('checkTitle: the palette\'s', Rules.checkTitle('Type into other windows'), null);
check('checkTitle: empty', Rules.checkTitle(''), 'the title is empty');
check('checkTitle: too long', Rules.checkTitle('x'.repeat(Rules.MAX_TITLE_LENGTH + 1)),
    `the title is longer than ${Rules.MAX_TITLE_LENGTH} characters`);
check('checkTitle: a control character', Rules.checkTitle('a\u0007'), 'the text holds a control character');

// Callers: only this user's programs, as the bus daemon tells.
check('checkCaller: this user', Rules.checkCaller({ UnixUserID: 1000, ProcessID: 42 }, 1000), null);
check('checkCaller: another user', Rules.checkCaller({ UnixUserID: 0, ProcessID: 42 }, 1000),
    'the caller belongs to another user');
check('checkCaller: no user', Rules.checkCaller({ ProcessID: 42 }, 1000), 'the caller is unknown');
check('checkCaller: no answer', Rules.checkCaller(null, 1000), 'the caller is unknown');
check('checkCaller: no process', Rules.checkCaller({ UnixUserID: 1000 }, 1000), 'the caller has no process');

// Palettes: the process and the title both, the toolkit's suffix allowed.
const palettes = [{ pid: 42, title: 'Type into other windows' }];
check('isPalette: its window', Rules.isPalette(42, 'Type into other windows', palettes), true);
check('isPalette: with the program\'s name', Rules.isPalette(42, 'Type into other windows \u2014 Glyphic', palettes), true);
check('isPalette: another process, same title', Rules.isPalette(43, 'Type into other windows', palettes), false);
check('isPalette: same process, another window', Rules.isPalette(42, 'Glyphic', palettes), false);
check('isPalette: a title that only begins alike', Rules.isPalette(42, 'Type into other windows now', palettes), false);
check('isPalette: no process', Rules.isPalette(-1, 'Type into other windows', [{ pid: -1, title: 'Type into other windows' }]), false);
check('isPalette: no title', Rules.isPalette(42, null, palettes), false);
check('isPalette: none asked', Rules.isPalette(42, 'Type into other windows', []), false);

if (failures > 0) {
    print(`${failures} failed`);
    imports.system.exit(1);
}
print('all passed');
