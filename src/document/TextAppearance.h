// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>

#include <optional>

class ColorDialogService;
class DocumentState;
class ColourSwatch;
class FontList;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QString;
class RadioGroup;
class SpinEdit;
class TextArea;

// What the text area's appearance commands touch.
struct AppearanceView {
    TextArea &texte;
    FontList &polices;
    const QCheckBox &CheckBox1;
    SpinEdit &Taillst;
    RadioGroup &Alignement;
    const QComboBox &Ascenceurs;
    ColourSwatch &Couleurfond;
    ColourSwatch &Couleurtexte;
    // The lists and keys show their characters in the text's font family.
    QListWidget &ListBox1;
    QListWidget &ListBox2;
    const QList<QPushButton *> &characterKeys;
    ColorDialogService &colours;
    QColor &ColorDialog1; // the colour last chosen
};

// The text area's appearance: its font (shared with the lists and keys),
// size, colours, writing direction and scroll bars. The handlers of those
// controls live here, and so do the appliers the program calls when it
// sets them itself (a document's header, a keyboard layout, the start-up):
// the program never relies on a control's change signal to run a handler.
class TextAppearance
{
public:
    // Tells the document state of every change of the text's format.
    TextAppearance(const AppearanceView &view, DocumentState &document);

    void policesChange();
    void CheckBox1Click();
    void taillstChange();
    void AlignementClick();
    void AscenceursChange();
    void CouleurfondMouseUp();
    void CouleurtexteMouseUp();

    // What takes a missing font's place.
    enum class MissingFont {
        Arial,       // Arial, as selectArial() finds it
        FirstListed, // the first family of the font list
    };
    // Selects the font a name names (through the one font resolver) and
    // gives it to the text, the lists and the keys, as choosing it in the
    // font list does. False when no installed family matches the name; the
    // fallback is then selected instead.
    bool selectFontByName(const QString &name, MissingFont fallback);
    // Selects "Arial" in the font list; where no such family is installed,
    // the family the font system puts in its place, and failing that the
    // desktop's default font. Applies nothing by itself.
    void selectArial();

    // Shows `text` in the size field and, when that changes it, applies it
    // as the field's handler does.
    void showSize(const QString &text);
    // The text's point size, whatever the size field shows.
    void applyPointSize(int points);
    // Selects direction entry `entry` (-1: none, which leaves the
    // alignment as it is) and, when the selection moves, applies it as the
    // direction handler does.
    void showDirection(int entry);

private:
    void applyFontFamily();
    std::optional<QColor> chooseColour();

    AppearanceView v;
    DocumentState &document;
};
