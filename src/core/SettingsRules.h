// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

class ProfileFile;

// What the settings file glyphic.ini holds and the rules for applying it,
// apart from any window: section "params" with eleven keys.
namespace settingsrules {

inline constexpr QStringView kSection = u"params";

inline constexpr QStringView kFontKey = u"Police";
inline constexpr QStringView kSizeKey = u"Taille";
// Read as "Clavier" and written as "clavier": names match without regard to
// case, so the two are one key.
inline constexpr QStringView kKeyboardReadKey = u"Clavier";
inline constexpr QStringView kKeyboardWriteKey = u"clavier";
inline constexpr QStringView kTopKey = u"formTop";
inline constexpr QStringView kLeftKey = u"formLeft";
inline constexpr QStringView kWidthKey = u"formwidth";
inline constexpr QStringView kHeightKey = u"formheight";
inline constexpr QStringView kBackgroundKey = u"fond";
inline constexpr QStringView kTextColourKey = u"texte";
inline constexpr QStringView kScrollbarsKey = u"Ascenceurs";
inline constexpr QStringView kPageKey = u"PageIndex";

inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0;

// The eleven values, with the defaults a missing key gives.
struct StoredSettings {
    QString fontName = QStringLiteral("Arial");
    int fontSize = 12; // as stored: reading bounds it later
    QString keyboardPath;
    int top = -1;
    int left = -1;
    int width = -1; // outer size, frame included
    int height = -1;
    int background = kWhite; // 0x00BBGGRR
    int textColour = kBlack;
    int scrollbars = 0; // index of "Both", "Horizontal", "Vertical", "None"
    int page = 0;       // "Keyboard", "All characters", "BIG SIZE"
    bool operator==(const StoredSettings &) const = default;
};

// The eleven keys in their reading order; a missing key or a value that is
// no whole number gives the default.
StoredSettings readSettings(const ProfileFile &profile);

// Sets the eleven keys in their writing order. False when the keyboard path
// holds a line break, which one line of the file cannot hold: that key then
// keeps its old value and the others are set.
bool writeSettings(ProfileFile &profile, const StoredSettings &settings);

// The font size the program starts with: the stored one within 6 .. 72.
inline constexpr int kMinFontSize = 6;
inline constexpr int kMaxFontSize = 72;
constexpr int boundedFontSize(int stored)
{
    return stored < kMinFontSize ? kMinFontSize : stored > kMaxFontSize ? kMaxFontSize : stored;
}

// The stored position and size apply only all together, and only when the
// top-left corner lies on the screen and neither size is negative.
constexpr bool geometryApplies(const StoredSettings &s, QSize screen)
{
    return s.top >= 0 && s.top < screen.height() && s.left >= 0 && s.left < screen.width() && s.width >= 0
           && s.height >= 0;
}

// Where a window of outer size `frame` stands centred on `screen`, never
// above or left of its top-left corner.
constexpr QPoint centredPosition(QSize screen, QSize frame)
{
    const int left = (screen.width() - frame.width()) / 2;
    const int top = (screen.height() - frame.height()) / 2;
    return {left < 0 ? 0 : left, top < 0 ? 0 : top};
}

// The window's bounds to store at close, given its outer bounds as the
// platform reports them. Where the program places its windows, they are
// stored as they are. Where it cannot (under Wayland the compositor places
// every window and tells the program nothing), the reported position is
// only the one the program asked for, never applied, and storing it would
// drift by the frame at every run: the position read at start (`read`) is
// stored again unchanged. The size, frame included, is the window's own in
// both cases.
constexpr void storeWindowBounds(StoredSettings &s, QRect outer, bool programPlacesWindows,
                                 const StoredSettings &read)
{
    s.top = programPlacesWindows ? outer.top() : read.top;
    s.left = programPlacesWindows ? outer.left() : read.left;
    s.width = outer.width();
    s.height = outer.height();
}

// The scroll-bar entry a stored index selects; -1 (no entry) outside 0 .. 3.
constexpr int scrollbarEntry(int stored)
{
    return stored >= 0 && stored <= 3 ? stored : -1;
}

// A stored page outside 0 .. 2 leaves the page in effect.
constexpr bool pageApplies(int stored)
{
    return stored >= 0 && stored <= 2;
}

// Colours are stored as 0x00BBGGRR. A hand-edited number beyond 24 bits
// keeps its low 24 bits.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &) const = default;
};
constexpr Rgb rgbFromColourNumber(int number)
{
    const auto bits = static_cast<unsigned>(number);
    return {int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF)};
}
constexpr int colourNumber(Rgb rgb)
{
    return (rgb.red & 0xFF) | (rgb.green & 0xFF) << 8 | (rgb.blue & 0xFF) << 16;
}

} // namespace settingsrules
