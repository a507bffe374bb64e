// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The window's keys as data: a loop builds the buttons from these tables.
namespace keytables {

struct KeySpec {
    const char *name;
    const char16_t *caption; // "&&" shows and inserts one "&"
    int left, top, width, height;
    bool bold;
};

// The 81 layout keys of the "Keyboard" page, in the window's order (which
// is also the order of the key lines in a keyboard layout file). The letter
// keys are named after one keyboard arrangement and show another.
inline constexpr std::array<KeySpec, 81> kLayoutKeys = {{
    {"tchA", u"Q", 8, 19, 24, 24, false},
    {"tchZ", u"W", 31, 19, 24, 24, false},
    {"tchE", u"E", 54, 19, 24, 24, false},
    {"tchR", u"R", 77, 19, 24, 24, false},
    {"tchT", u"T", 100, 19, 24, 24, false},
    {"tchY", u"Y", 123, 19, 24, 24, false},
    {"tchU", u"U", 146, 19, 24, 24, false},
    {"tchI", u"I", 169, 19, 24, 24, false},
    {"tchO", u"O", 192, 19, 24, 24, false},
    {"tchP", u"P", 215, 19, 24, 24, false},
    {"tchQ", u"A", 23, 42, 24, 24, false},
    {"tchS", u"S", 46, 42, 24, 24, false},
    {"tchD", u"D", 69, 42, 24, 24, false},
    {"tchF", u"F", 92, 42, 24, 24, false},
    {"tchG", u"G", 115, 42, 24, 24, false},
    {"tchH", u"H", 138, 42, 24, 24, false},
    {"tchJ", u"J", 161, 42, 24, 24, false},
    {"tchK", u"K", 184, 42, 24, 24, false},
    {"tchL", u"L", 207, 42, 24, 24, false},
    {"tchM", u"M", 185, 66, 24, 23, false},
    {"tchW", u"Z", 47, 66, 24, 23, false},
    {"tchX", u"X", 70, 66, 24, 23, false},
    {"tchC", u"C", 93, 66, 24, 23, false},
    {"tchV", u"V", 116, 66, 24, 23, false},
    {"tchB", u"B", 139, 66, 24, 23, false},
    {"tchN", u"N", 162, 66, 24, 23, false},
    {"Button27", u"1", 248, 3, 24, 23, false},
    {"Button28", u"2", 272, 3, 24, 23, false},
    {"Button29", u"3", 296, 3, 24, 23, false},
    {"Button33", u"6", 296, 26, 24, 23, false},
    {"Button32", u"5", 272, 26, 24, 23, false},
    {"Button31", u"4", 248, 26, 24, 23, false},
    {"Button34", u"7", 248, 49, 24, 23, false},
    {"Button35", u"8", 272, 49, 24, 23, false},
    {"Button36", u"9", 296, 49, 24, 23, false},
    {"Button39", u"%", 296, 72, 24, 23, false},
    {"Button38", u"+", 272, 72, 24, 23, false},
    {"Button37", u"0", 248, 72, 24, 23, false},
    {"Button25", u"\u20AC", 248, 95, 24, 23, false},
    {"Button26", u"\u00A3", 272, 95, 24, 23, false},
    {"Button41", u"$", 296, 95, 24, 23, false},
    {"Button42", u".", 393, 95, 22, 23, true},
    {"Button43", u",", 415, 72, 22, 23, true},
    {"Button44", u";", 393, 72, 22, 23, true},
    {"Button12", u"#", 415, 95, 22, 23, false},
    {"Button10", u"&&", 415, 49, 22, 23, false},
    {"Button9", u"@", 393, 3, 22, 23, false},
    {"Button6", u"\u00E6", 415, 26, 22, 23, false},
    {"Button7", u"\u0153", 415, 3, 22, 23, false},
    {"Button8", u"\u00F2", 328, 72, 22, 23, false},
    {"Button5", u"\u00F9", 328, 95, 22, 23, false},
    {"Button4", u"\u00E2", 349, 3, 22, 23, false},
    {"Button3", u"\u00E0", 328, 3, 22, 23, false},
    {"Button11", u"\u00E9", 393, 26, 22, 23, false},
    {"Button1", u"\u00E8", 328, 26, 22, 23, false},
    {"Button2", u"\u00EA", 349, 26, 22, 23, false},
    {"Button14", u">", 464, 2, 22, 23, false},
    {"Button13", u"<", 442, 2, 22, 23, false},
    {"Button15", u"!", 486, 2, 22, 23, false},
    {"Button18", u"?", 486, 25, 22, 23, false},
    {"Button17", u"]", 464, 25, 22, 23, false},
    {"Button16", u"[", 442, 25, 22, 23, false},
    {"Button19", u"{", 442, 48, 22, 23, false},
    {"Button20", u"}", 464, 48, 22, 23, false},
    {"Button21", u"=", 486, 48, 22, 23, false},
    {"Button24", u"*", 486, 71, 22, 23, true},
    {"Button23", u")", 464, 71, 22, 23, false},
    {"Button22", u"(", 442, 71, 22, 23, false},
    {"Button45", u"/", 442, 94, 22, 23, false},
    {"Button46", u"\\", 464, 94, 22, 23, false},
    {"Button47", u":", 486, 94, 22, 23, true},
    {"Button30", u"\u00EB", 371, 26, 22, 23, false},
    {"Button40", u"\u00FB", 349, 95, 22, 23, false},
    {"Button48", u"\u00F4", 349, 72, 22, 23, false},
    {"Button49", u"\u00EE", 349, 49, 22, 23, false},
    {"Button50", u"\u00FC", 371, 95, 22, 23, false},
    {"Button51", u"\u00EC", 328, 49, 22, 23, false},
    {"Button53", u"\u00EF", 371, 49, 22, 23, false},
    {"Button54", u"\u00F6", 371, 72, 22, 23, false},
    {"Button55", u"\u00E7", 393, 49, 22, 23, false},
    {"Button52", u"\u00E4", 371, 3, 22, 23, false},
}};

// The first 26 layout keys are the letter keys; "UPPER"/"lower" sit
// between them and the 55 other keys in the window's order.
inline constexpr int kLetterKeyCount = 26;

// The "All characters" page: one key per code 32..255 in a grid of 20
// columns, placed inside the scroll box.
inline constexpr int kFirstCode = 32;
inline constexpr int kLastCode = 255;
inline constexpr int kAllCharactersColumns = 20;
inline constexpr std::array<int, 20> kColumnLefts = {
    18, 41, 65, 88, 112, 135, 159, 182, 205, 228, 252, 276, 299, 322, 346, 369, 393, 416, 440, 464};
inline constexpr std::array<int, 12> kRowTops = {12, 37, 60, 85, 108, 133, 156, 181, 205, 230, 254, 278};
// The last row holds only 252..255, at edges of its own.
inline constexpr std::array<int, 4> kLastRowLefts = {206, 230, 254, 277};
inline constexpr int kAllCharactersKeyWidth = 24;

struct Rect {
    int left, top, width, height;
};

constexpr Rect allCharactersKeyRect(int code)
{
    const int index = code - kFirstCode;
    const int row = index / kAllCharactersColumns;
    const int column = index % kAllCharactersColumns;
    const int left = row == 11 ? kLastRowLefts[column] : kColumnLefts[column];
    return {left, kRowTops[row], kAllCharactersKeyWidth, row % 2 == 0 ? 24 : 23};
}

// The ten big keys, in the window's order (bG0 and bG9 come last).
struct BigKeySpec {
    const char *name;
    int left, top;
    char16_t caption; // shown until start-up fills the big keys
};
inline constexpr std::array<BigKeySpec, 10> kBigKeys = {{
    {"bG1", 179, 0, u'A'}, {"bG2", 239, 0, u'B'}, {"bG3", 299, 0, u'C'}, {"bG4", 359, 0, u'D'},
    {"bG5", 418, 0, u'E'}, {"bG6", 179, 61, u'F'}, {"bG7", 239, 61, u'G'}, {"bG8", 299, 61, u'H'},
    {"bG0", 419, 61, u'J'}, {"bG9", 359, 61, u'I'},
}};
inline constexpr int kBigKeyWidth = 60;
inline constexpr int kBigKeyHeight = 59;
// The big keys in reading order: the order in which they show consecutive
// characters of the big-size list.
inline constexpr std::array<const char *, 10> kBigKeysInReadingOrder = {
    "bG1", "bG2", "bG3", "bG4", "bG5", "bG6", "bG7", "bG8", "bG9", "bG0"};

} // namespace keytables
