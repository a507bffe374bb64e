// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace translations {

namespace {

// "fr-FR", "fr_FR.UTF-8", "fr@euro" → "fr".
QString languageOf(const QString &code)
{
    QString language = code;
    for (const QChar separator : {u'-', u'_', u'.', u'@'}) {
        const qsizetype at = language.indexOf(separator);
        if (at >= 0)
            language.truncate(at);
    }
    return language.toLower();
}

// Texts of the toolkit's file dialog that its own catalogues lack in most of
// our languages: Qt 6.4 calls every folder "Folder" in the dialog's Type
// column, in French, Spanish, Portuguese, Italian and Polish alike. Our
// catalogues carry them under the toolkit's own context, where the
// toolkit's lookup finds them in any installed translator; this list is
// what keeps them there when the catalogues are refreshed from the code.
struct ToolkitText {
    const char *source;
    const char *comment;
};
[[maybe_unused]] constexpr ToolkitText kToolkitTexts[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
};

} // namespace

QString ownFolder()
{
    return QStringLiteral(":/i18n");
}

QStringList available(const QString &folder)
{
    QStringList languages;
    const QStringList files = QDir(folder).entryList({QStringLiteral("glyphic_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(int(qstrlen("glyphic_")), file.size() - int(qstrlen("glyphic_.qm")));
    return languages;
}

bool isEnglish(const QString &language)
{
    const QString code = languageOf(language);
    return code.isEmpty() || code == u"c" || code == u"posix" || code == u"en";
}

QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &wanted : uiLanguages) {
        if (isEnglish(wanted))
            return {};
        const QString language = languageOf(wanted);
        if (available.contains(language))
            return language;
    }
    return {};
}

Installed install(QCoreApplication &app, const QLocale &locale, const QString &folder, const QString &toolkitFolder)
{
    Installed installed;
    const QStringList wanted = locale.uiLanguages();
    if (wanted.isEmpty() || isEnglish(wanted.constFirst()) || locale.language() == QLocale::C)
        return installed;

    installed.language = chooseLanguage(wanted, available(folder));
    if (!installed.language.isEmpty()) {
        auto *own = new QTranslator(&app);
        if (own->load(QDir(folder).filePath(QStringLiteral("glyphic_") + installed.language))) {
            QCoreApplication::installTranslator(own);
            installed.translators << own;
        } else {
            delete own;
            installed.language.clear();
        }
    }

    // The toolkit speaks the language the program speaks, or failing that
    // the user's first.
    const QLocale toolkitLocale = installed.language.isEmpty() ? locale : QLocale(installed.language);
    const QString qtFolder =
        toolkitFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : toolkitFolder;
    auto *toolkit = new QTranslator(&app);
    bool loaded = toolkit->load(toolkitLocale, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder);
    // The toolkit is translated into Brazilian Portuguese alone, which any
    // Portuguese reader reads.
    if (!loaded && toolkitLocale.language() == QLocale::Portuguese)
        loaded = toolkit->load(QStringLiteral("qtbase_pt_BR"), qtFolder);
    if (loaded) {
        QCoreApplication::installTranslator(toolkit);
        installed.translators << toolkit;
        installed.toolkit = QFileInfo(toolkit->filePath()).fileName();
    } else {
        delete toolkit;
    }
    return installed;
}

} // namespace translations
