// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The language the window speaks. English is the program's own language:
// under an English or C locale nothing is loaded and every text stays as
// the program writes it. Otherwise the first of the user's languages that
// the program is translated into is chosen, and the toolkit's own
// translation (its dialogs and buttons) comes with it.
namespace translations {

// Where the program's own translations lie: built into the program.
QString ownFolder();

// The language codes the program is translated into, as its translation
// files in `folder` name them ("de", "fr" ...).
QStringList available(const QString &folder = ownFolder());

// Whether `language` (a code such as "en-GB", "C", "fr_FR") asks for the
// program's own English texts.
bool isEnglish(const QString &language);

// For the user's languages in order of preference (QLocale::uiLanguages):
// the program's translation to load, empty for English (the first language
// that is English, or none the program knows, comes first), else the
// code from `available`.
QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available);

struct Installed {
    QString language;   // the program's translation loaded, empty for none
    QString toolkit;    // the file of the toolkit's translation loaded, empty for none
    QList<QTranslator *> translators; // installed, owned by the application
};

// Loads and installs in `app` the translations for `locale`: the program's
// own from `folder`, the toolkit's from `toolkitFolder` (its translations
// folder by default). Nothing at all for an English or C locale.
Installed install(QCoreApplication &app, const QLocale &locale, const QString &folder = ownFolder(),
                  const QString &toolkitFolder = QString());

} // namespace translations
