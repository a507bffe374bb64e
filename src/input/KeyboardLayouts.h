#pragma once

#include <QString>

class TForm1en;

// Placeholder until the keyboard layouts work is merged: layouts can be
// neither changed, saved nor loaded yet, so Quit never has one to save and
// start-up none to reload. Replaced as a whole by that work.
class KeyboardLayouts
{
public:
    explicit KeyboardLayouts(TForm1en &) {}
    bool SauveClavierClick() { return false; }
    bool LoadKeyboardFile(const QString &) { return false; }
};
