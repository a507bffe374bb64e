// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeystrokeRules.h"

#include <QChar>

namespace keystrokerules {

// Turns text into key symbols and manages the key codes that carry them. codePoints() yields the
// characters keysymFor() takes, and unusedKeycodes() yields codes of the kind SpareKeys lends out.
// SpareKeys only keeps the books: its caller changes the keyboard map, guided by the loans from
// lend() and the lists from due() and lent().
std::optional<quint32> keysymFor(char32_t codePoint)
{
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0))
        return std::nullopt;
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    // The mask matches the last two code points of every plane, such as U+FFFE and U+1FFFF.
    if ((codePoint & 0xFFFE) == 0xFFFE || (codePoint >= 0xFDD0 && codePoint <= 0xFDEF))
        return std::nullopt;
    if (codePoint <= 0xFF)
        return quint32(codePoint);
    // The euro sign, U+20AC, becomes 0x010020AC.
    return 0x01000000u | quint32(codePoint);
}

std::optional<QList<char32_t>> codePoints(const QString &text)
{
    QList<char32_t> result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else if (c.isSurrogate()) {
            return std::nullopt;
        } else {
            result.append(c.unicode());
        }
    }
    return result;
}

QList<int> unusedKeycodes(int firstKeycode, const QList<quint32> &symbols, int symbolsPerKeycode)
{
    QList<int> result;
    if (symbolsPerKeycode <= 0)
        return result;
    // Symbols left over after the last full group are ignored. With first code 8, two symbols per
    // key and 0, 0, 0x61, 0, 0, 0, the result is 8 and 10.
    const qsizetype keys = symbols.size() / symbolsPerKeycode;
    for (qsizetype key = 0; key < keys; ++key) {
        bool empty = true;
        for (int column = 0; column < symbolsPerKeycode && empty; ++column)
            empty = symbols.at(key * symbolsPerKeycode + column) == 0;
        // Key codes above 255 cannot be sent.
        if (empty && firstKeycode + key <= 255)
            result.append(firstKeycode + int(key));
    }
    return result;
}

bool changedByCapsLock(char32_t codePoint)
{
    return QChar::toUpper(codePoint) != codePoint;
}

SpareKeys::SpareKeys(QList<int> keycodes, qint64 holdMs)
    : holdMs_(holdMs)
{
    for (int keycode : keycodes)
        slots_.append(Slot{keycode});
}

std::optional<SpareKeys::Loan> SpareKeys::lend(quint32 keysym, qint64 now)
{
    // All slots are searched for the symbol before any is chosen, so no symbol occupies two codes;
    // a repeat also renews the hold.
    for (Slot &slot : slots_) {
        if (slot.keysym == keysym) {
            slot.lastUsed = now;
            return Loan{slot.keycode, false};
        }
    }
    Slot *chosen = nullptr;
    for (Slot &slot : slots_) {
        // A free code ends the search, even when an expired one was already picked.
        if (slot.keysym == 0) {
            chosen = &slot;
            break;
        }
        // The longest idle of the codes whose hold has run out.
        if (now - slot.lastUsed >= holdMs_ && (!chosen || slot.lastUsed < chosen->lastUsed))
            chosen = &slot;
    }
    if (!chosen)
        return std::nullopt;
    // Read before the slot is overwritten, so the caller learns which symbol the code carried.
    const quint32 previous = chosen->keysym;
    chosen->keysym = keysym;
    chosen->lastUsed = now;
    return Loan{chosen->keycode, true, previous};
}

QList<std::pair<int, quint32>> SpareKeys::due(qint64 now)
{
    QList<std::pair<int, quint32>> result;
    for (Slot &slot : slots_) {
        // With a hold of 500, a code last used at 1000 is due from 1500 on.
        if (slot.keysym != 0 && now - slot.lastUsed >= holdMs_) {
            result.append({slot.keycode, slot.keysym});
            // The slot is free from here on, so each expired loan is reported once.
            slot.keysym = 0;
        }
    }
    return result;
}

QList<std::pair<int, quint32>> SpareKeys::lent() const
{
    QList<std::pair<int, quint32>> result;
    for (const Slot &slot : slots_) {
        if (slot.keysym != 0)
            result.append({slot.keycode, slot.keysym});
    }
    return result;
}

void SpareKeys::returnAll()
{
    // This erases the symbols lent() reports, so that list has to be read first.
    for (Slot &slot : slots_)
        slot.keysym = 0;
}

} // namespace keystrokerules
