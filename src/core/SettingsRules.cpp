// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsRules.h"

#include "core/ProfileFile.h"

namespace settingsrules {

// Copies the stored settings between a StoredSettings value and the "params" section of a profile,
// both ways. The numbers pass through unbounded; boundedFontSize, geometryApplies and the other
// rules in the header are applied apart from this.
StoredSettings readSettings(const ProfileFile &profile)
{
    // A fresh value supplies the fallbacks, so the defaults stand only in the struct. A missing
    // "formTop" gives -1, for example, which makes geometryApplies refuse the whole stored
    // position and size.
    const StoredSettings defaults;
    StoredSettings s;
    s.fontName = profile.readString(kSection, kFontKey, defaults.fontName);
    s.fontSize = profile.readInteger(kSection, kSizeKey, defaults.fontSize);
    s.keyboardPath = profile.readString(kSection, kKeyboardReadKey, defaults.keyboardPath);
    s.top = profile.readInteger(kSection, kTopKey, defaults.top);
    s.left = profile.readInteger(kSection, kLeftKey, defaults.left);
    s.width = profile.readInteger(kSection, kWidthKey, defaults.width);
    s.height = profile.readInteger(kSection, kHeightKey, defaults.height);
    s.background = profile.readInteger(kSection, kBackgroundKey, defaults.background);
    s.textColour = profile.readInteger(kSection, kTextColourKey, defaults.textColour);
    s.scrollbars = profile.readInteger(kSection, kScrollbarsKey, defaults.scrollbars);
    s.page = profile.readInteger(kSection, kPageKey, defaults.page);
    return s;
}

bool writeSettings(ProfileFile &profile, const StoredSettings &s)
{
    profile.writeString(kSection, kFontKey, s.fontName);
    profile.writeInteger(kSection, kSizeKey, s.fontSize);
    // The result is kept until the end instead of being returned here, so a refused path does not
    // stop the keys after it from being set.
    const bool pathStored = profile.writeString(kSection, kKeyboardWriteKey, s.keyboardPath);
    profile.writeInteger(kSection, kTopKey, s.top);
    profile.writeInteger(kSection, kLeftKey, s.left);
    profile.writeInteger(kSection, kWidthKey, s.width);
    profile.writeInteger(kSection, kHeightKey, s.height);
    profile.writeInteger(kSection, kBackgroundKey, s.background);
    profile.writeInteger(kSection, kTextColourKey, s.textColour);
    profile.writeInteger(kSection, kScrollbarsKey, s.scrollbars);
    profile.writeInteger(kSection, kPageKey, s.page);
    return pathStored;
}

} // namespace settingsrules
