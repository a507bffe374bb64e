// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LanguageLayouts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

class KeyboardLayouts;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class LayoutPreview;

// "Keyboard for a language...": a window that lists every ready layout by
// its language's own name and its name in the interface language, narrows
// the list as the user types a name or a language code (accents and case
// aside), shows the keys of the layout selected, and loads the one chosen
// as "Load..." loads a file, after offering a changed layout for saving.
// Several languages can be ticked: their letters then share one keyboard
// when they fit on its 81 keys, and the window says which letters do not
// when they don't. Everything works from the keyboard: the arrows move in
// the list while the search field has the focus, Space ticks, Enter loads,
// Escape closes.
class LanguageChooserDialog : public QDialog
{
    Q_OBJECT

public:
    // `folder` holds the index and the layouts it names; `language` is the
    // interface language ("fr"; empty for English).
    LanguageChooserDialog(const QString &folder, const QString &language, KeyboardLayouts &layouts,
                          QWidget *parent);

    // The languages shown, in the list's order, by code.
    QStringList shownCodes() const;
    // The languages ticked, in the order they were ticked.
    QStringList tickedCodes() const { return ticked_; }
    // What would be loaded now: the ticked languages' shared keyboard, or
    // the selected language's layout.
    languagelayouts::Merged chosenLayout() const;

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &text);
    void itemChanged(QListWidgetItem *item);
    void showChoice();
    std::optional<layoutfile::Layout> layoutOf(const QString &code) const;
    const languagelayouts::Language *languageOf(const QString &code) const;
    QString displayName(const languagelayouts::Language &language) const;

    QString folder_;
    QString language_;
    KeyboardLayouts &layouts_;
    QList<languagelayouts::Language> languages_;
    QStringList ticked_;
    QLineEdit *search_ = nullptr;
    QListWidget *list_ = nullptr;
    LayoutPreview *preview_ = nullptr;
    QLabel *message_ = nullptr;
    QPushButton *load_ = nullptr;
};

// The command: opens the window over the main window, once at a time.
class LanguageChooser
{
    Q_DECLARE_TR_FUNCTIONS(LanguageChooser)

public:
    // `folder` holds the ready layouts and their index.
    LanguageChooser(QWidget &window, KeyboardLayouts &layouts, QString folder);

    void open();
    LanguageChooserDialog *dialog() const { return dialog_; }

    // The interface language whose names the list shows: that of the
    // program's translation in use, empty for English.
    static QString interfaceLanguage();

private:
    QWidget &window_;
    KeyboardLayouts &layouts_;
    QString folder_;
    QPointer<LanguageChooserDialog> dialog_;
};
