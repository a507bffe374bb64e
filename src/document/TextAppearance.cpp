// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextAppearance.h"

#include "platform/FileDialogs.h"
#include "window/Controls.h"
#include "window/FontNames.h"
#include "window/SharedState.h"
#include "window/TextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

// Copies only the view's references, so the controls, the shared colour and the document state
// must outlive this object. No signal is connected here: handlers run when they are called.
TextAppearance::TextAppearance(const AppearanceView &view, DocumentState &documentState)
    : v(view)
    , document(documentState)
{
}

void TextAppearance::selectArial()
{
    // Arial itself, or its metric twin where the font system has one.
    v.polices.setFontName(fontnames::resolveFamily(QStringLiteral("Arial")));
    // An empty name after setFontName means that the list selected nothing, which moves the search
    // on to the next candidate.
    if (!v.polices.fontName().isEmpty())
        return;
    v.polices.setFontName(QFontInfo(QApplication::font()).family());
    if (v.polices.fontName().isEmpty() && v.polices.count() > 0)
        v.polices.setCurrentIndex(0);
}

bool TextAppearance::selectFontByName(const QString &name, MissingFont fallback)
{
    v.polices.setFontName(fontnames::resolveFamily(name));
    // Read before the fallback is selected, so the result tells whether the requested name was
    // found, not whether some font ended up selected.
    const bool found = !v.polices.fontName().isEmpty();
    if (!found && fallback == MissingFont::FirstListed && v.polices.count() > 0)
        v.polices.setCurrentIndex(0);
    // With nothing selected yet, the handler takes Arial.
    policesChange();
    return found;
}

void TextAppearance::policesChange()
{
    // selectArial only moves the selection, so the family is applied below in either case. If even
    // that selects nothing, applyFontFamily returns without touching a widget.
    if (v.polices.fontName().isEmpty())
        selectArial();
    applyFontFamily();
    document.noteFormatEdited(DocumentState::FormatEdit::FontOrSize);
}

void TextAppearance::applyFontFamily()
{
    const QString name = v.polices.fontName();
    if (name.isEmpty())
        return;
    // Changes the family on a copy of the widget's own font, which is what keeps its size and
    // style.
    auto giveFamily = [&name](QWidget *widget) {
        QFont font = widget->font();
        font.setFamily(name);
        widget->setFont(font);
    };
    giveFamily(&v.texte);
    giveFamily(&v.ListBox1);
    giveFamily(&v.ListBox2);
    // Every key of the three pages takes the font's name, keeping its own
    // size and style; the tool-row buttons keep theirs.
    for (QPushButton *key : v.characterKeys)
        giveFamily(key);
}

void TextAppearance::CheckBox1Click()
{
    v.polices.setNamesInOwnFont(v.CheckBox1.isChecked());
}

void TextAppearance::taillstChange()
{
    bool ok = false;
    const int size = v.Taillst.text().toInt(&ok, 10);
    // Text that is no number, or a number outside the field's limits, leaves the text's size and
    // the focus alone, but the format edit is still noted below.
    if (ok && size >= v.Taillst.minimum() && size <= v.Taillst.maximum()) {
        v.texte.setPointSize(size);
        v.texte.setFocus();
    }
    document.noteFormatEdited(DocumentState::FormatEdit::FontOrSize);
}

void TextAppearance::showSize(const QString &text)
{
    if (v.Taillst.text() == text)
        return;
    {
        // The field's signals are held back so that the handler runs once, through the direct call
        // below, whether or not a signal is connected to it.
        const QSignalBlocker quiet(&v.Taillst);
        v.Taillst.setText(text);
    }
    taillstChange();
}

void TextAppearance::applyPointSize(int points)
{
    // Neither changes the size field nor notes a format edit, unlike taillstChange.
    v.texte.setPointSize(points);
}

void TextAppearance::AlignementClick()
{
    // Entry 0 is left and any other value is right, even -1 for no selection, so showDirection
    // calls this only for an entry of 0 or more.
    v.texte.setAlignment(v.Alignement.itemIndex() == 0 ? Qt::AlignLeft : Qt::AlignRight);
    document.noteFormatEdited(DocumentState::FormatEdit::Direction);
    v.texte.setFocus();
}

void TextAppearance::showDirection(int entry)
{
    const int before = v.Alignement.itemIndex();
    {
        const QSignalBlocker quiet(&v.Alignement);
        v.Alignement.setItemIndex(entry);
    }
    // The index is read back rather than taken from the argument. Going from 0 to 1 applies the
    // direction, 0 to 0 does nothing, and 0 to -1 clears the selection but keeps the alignment.
    const int now = v.Alignement.itemIndex();
    if (now >= 0 && now != before)
        AlignementClick();
}

void TextAppearance::AscenceursChange()
{
    // The entry the box shows; text typed into it counts when it names one.
    const int index = v.Ascenceurs.findText(v.Ascenceurs.currentText(), Qt::MatchFixedString);
    // Entry 0 and text that matches no entry, for which findText gives -1, both end in the default
    // and show both bars.
    switch (index) {
    case 1:
        v.texte.setScrollBars(TextArea::ScrollBars::Horizontal);
        break;
    case 2:
        v.texte.setScrollBars(TextArea::ScrollBars::Vertical);
        break;
    case 3:
        v.texte.setScrollBars(TextArea::ScrollBars::None);
        break;
    default:
        v.texte.setScrollBars(TextArea::ScrollBars::Both);
        break;
    }
}

std::optional<QColor> TextAppearance::chooseColour()
{
    // One dialog for both swatches: it opens on the colour chosen last.
    const std::optional<QColor> chosen = v.colours.choose(v.ColorDialog1);
    if (chosen)
        v.ColorDialog1 = *chosen;
    return chosen;
}

void TextAppearance::CouleurfondMouseUp()
{
    if (const auto chosen = chooseColour()) {
        v.texte.setBackgroundColour(*chosen);
        // The swatch takes the colour back from the text area, so it shows what the text really
        // uses.
        v.Couleurfond.setFillColor(v.texte.backgroundColour());
    }
}

void TextAppearance::CouleurtexteMouseUp()
{
    if (const auto chosen = chooseColour()) {
        v.texte.setTextColour(*chosen);
        v.Couleurtexte.setFillColor(v.texte.textColour());
    }
}
