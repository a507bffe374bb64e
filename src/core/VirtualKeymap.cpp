// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VirtualKeymap.h"

namespace virtualkeymap {

// Pairs key symbols with key codes by position: the symbol at index i of placed_ is typed with the
// code at index i of one fixed, ascending list. place() adds symbols and returns their codes, and
// text() writes the same pairs as XKB text, so both must take the codes in the same order.
QList<int> usableKeycodes()
{
    QList<int> keycodes;
    for (int keycode = 10; keycode <= 255; ++keycode) {
        // 245 codes remain; past the gap the index shifts: index 11 is code 21, index 12 is code
        // 23.
        if (keycode != 22)
            keycodes.append(keycode);
    }
    return keycodes;
}

std::optional<QList<int>> Keymap::place(const QList<quint32> &keysyms, bool *changed)
{
    static const QList<int> keycodes = usableKeycodes();
    *changed = false;
    QList<quint32> wanted;
    for (quint32 keysym : keysyms) {
        if (!wanted.contains(keysym))
            wanted.append(keysym);
    }
    // Refused before placed_ is touched, so the codes already given out stay valid.
    if (wanted.size() > keycodes.size())
        return std::nullopt;
    qsizetype missing = 0;
    for (quint32 keysym : std::as_const(wanted))
        missing += placed_.contains(keysym) ? 0 : 1;
    // With 240 symbols placed and 6 new ones, 246 exceeds 245: the codes are dealt out again from
    // 10.
    if (placed_.size() + missing > keycodes.size())
        placed_.clear(); // full: start again with this text alone
    for (quint32 keysym : std::as_const(wanted)) {
        if (!placed_.contains(keysym)) {
            placed_.append(keysym);
            *changed = true;
        }
    }
    QList<int> result;
    for (quint32 keysym : keysyms)
        result.append(keycodes.at(placed_.indexOf(keysym)));
    return result;
}

QByteArray Keymap::text() const
{
    static const QList<int> keycodes = usableKeycodes();
    // One level per key, no modifiers of its own: the character is the same
    // whatever Shift or Caps Lock state the application believes in.
    QByteArray names = "xkb_keycodes \"glyphic\" {\n    minimum = 8;\n    maximum = 255;\n";
    QByteArray symbols = "xkb_symbols \"glyphic\" {\n";
    for (qsizetype i = 0; i < placed_.size(); ++i) {
        const QByteArray key = "<G" + QByteArray::number(keycodes.at(i)) + '>';
        names += "    " + key + " = " + QByteArray::number(keycodes.at(i)) + ";\n";
        symbols += "    key " + key + " { [ 0x" + QByteArray::number(placed_.at(i), 16) + " ] };\n";
    }
    names += "};\n";
    symbols += "};\n";
    QByteArray map = "xkb_keymap {\n" + names
        + "xkb_types \"glyphic\" { include \"complete\" };\n"
          "xkb_compatibility \"glyphic\" { include \"complete\" };\n"
        + symbols + "};\n";
    // QByteArray does not count its own terminator in size(), so the zero is added as data.
    map.append('\0');
    return map;
}

} // namespace virtualkeymap
