// SPDX-License-Identifier: GPL-3.0-or-later
// The language the window speaks: chosen from the user's locale, English
// (the program's own texts, untouched) under an English or C locale.
#include "core/Translations.h"
#include "WindowFixture.h"

#include <QAction>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Checks the choice of a language on its own, then what installing it does to a running
// application: each row of the locale table installs translators, builds a window while they are
// in place and compares its texts with the expected words. Qt Test runs a slot once per row of the
// _data slot that shares its name, so the column names and types there must match the QFETCH
// lines. The application object is shared between rows, so each row has to take its own
// translators out again before the next one starts.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    // The order of preference decides. English counts as a match that needs no translation, so
    // en-GB before fr-FR gives the empty string although French is available, while nl-NL before
    // de-DE is passed over and gives "de".
    void chooseLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("C") << QStringList{u"C"_s} << "";
        QTest::newRow("POSIX") << QStringList{u"POSIX"_s} << "";
        QTest::newRow("American English") << QStringList{u"en-US"_s, u"en"_s} << "";
        QTest::newRow("English before French") << QStringList{u"en-GB"_s, u"fr-FR"_s} << "";
        QTest::newRow("French") << QStringList{u"fr-FR"_s, u"fr"_s} << "fr";
        QTest::newRow("Canadian French") << QStringList{u"fr-CA"_s} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s} << "pt";
        QTest::newRow("a language without translation, then German") << QStringList{u"nl-NL"_s, u"de-DE"_s} << "de";
        QTest::newRow("a language without translation alone") << QStringList{u"nl-NL"_s, u"nl"_s} << "";
        // An underscore and an encoding suffix must not hide the language.
        QTest::newRow("environment spelling") << QStringList{u"pl_PL.UTF-8"_s} << "pl";
    }
    void chooseLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        // The available languages are passed in by hand, so these rows do not depend on which
        // translations the build contains.
        QCOMPARE(translations::chooseLanguage(uiLanguages, {u"de"_s, u"es"_s, u"fr"_s, u"it"_s, u"pl"_s, u"pt"_s}),
                 language);
    }

    // The translations are built into the program.
    void everyLanguageIsBuiltIn()
    {
        QCOMPARE(translations::available(),
                 (QStringList{u"de"_s, u"es"_s, u"fr"_s, u"it"_s, u"pl"_s, u"pt"_s}));
    }

    // An empty language means the program's own texts stay as written, and an empty toolkit means
    // no translation file of Qt's is expected. The two are independent, as the Dutch row shows.
    void installsForTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<QString>("load");   // the menu command "Load..."
        QTest::addColumn<QString>("yes");    // the toolkit's Yes button
        // What the file dialog's Type column says of a folder.
        QTest::addColumn<QString>("folder");
        QTest::newRow("C") << "C" << "" << "" << "Load..." << "&Yes" << "Folder";
        QTest::newRow("American English") << "en_US" << "" << "" << "Load..." << "&Yes" << "Folder";
        QTest::newRow("British English") << "en_GB" << "" << "" << "Load..." << "&Yes" << "Folder";
        QTest::newRow("French") << "fr_FR" << "fr" << "qtbase_fr.qm" << "Charger..." << "&Oui" << "Dossier";
        // The toolkit's own word for it comes first where it has one.
        QTest::newRow("German") << "de_DE" << "de" << "qtbase_de.qm" << "Laden..." << "&Ja" << "Verzeichnis";
        QTest::newRow("Spanish") << "es_ES" << "es" << "qtbase_es.qm" << "Abrir..." << "&S\u00ed" << "Carpeta";
        QTest::newRow("Italian") << "it_IT" << "it" << "qtbase_it.qm" << "Carica..." << "&S\u00ec" << "Cartella";
        QTest::newRow("Polish") << "pl_PL" << "pl" << "qtbase_pl.qm" << "Wczytaj..." << "&Tak" << "Katalog";
        // The two names can differ: the program's language is "pt", but the toolkit file expected
        // for it is the Brazilian one.
        QTest::newRow("European Portuguese") << "pt_PT" << "pt" << "qtbase_pt_BR.qm" << "Abrir..." << "&Sim" << "Pasta";
        // The window's texts stay English; the toolkit's buttons speak Dutch.
        QTest::newRow("Dutch") << "nl_NL" << "" << "qtbase_nl.qm" << "Load..." << "&Ja" << "Folder";
    }
    void installsForTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, toolkit);
        QFETCH(QString, load);
        QFETCH(QString, yes);
        QFETCH(QString, folder);
        const translations::Installed installed = translations::install(*QCoreApplication::instance(), QLocale(locale));
        // A failing QCOMPARE or QVERIFY returns from the slot at once, so the clean-up hangs on
        // scope exit. The guard is declared before the window fixture and therefore runs after the
        // fixture is destroyed, so the window lives its whole life under the same translators.
        const auto removed = qScopeGuard([&] {
            for (QTranslator *translator : installed.translators) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        });
        QCOMPARE(installed.language, language);
        QCOMPARE(installed.toolkit, toolkit);
        // One translator for each part that was found: French gives 1 + 1 = 2, Dutch 0 + 1 = 1,
        // and the C locale 0.
        QCOMPARE(installed.translators.size(), int(!language.isEmpty()) + int(!toolkit.isEmpty()));
        // With no translator that knows the text, translate() hands back the source text, which is
        // why the English rows expect "&Yes" itself.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(QFileIconProvider().type(QFileInfo(dir.path())), folder);

        // The window built under that language shows it.
        WindowFixture f;
        // The lookup goes by a name that stays the same in every row, so it works whatever
        // language the caption is in.
        auto *action = f.find<QAction>(u"Charger1"_s);
        QVERIFY(action);
        QCOMPARE(action->text(), load);
        // One word for one command: the keyboard page saves with the word
        // the menu's Save uses.
        TForm1en &w = f.w();
        QCOMPARE(w.SauveClavier->text(), w.Sauver2->text() + u"..."_s);

        // Every caption fits the room the design gives it; the English
        // ones as they are, untouched.
        const std::pair<QLabel *, QWidget *> labels[] = {
            {w.LBCoulFond, w.Couleurfond}, {w.LBCoulCarac, w.Couleurtexte}, {w.LBAscenseurs, w.Ascenceurs},
            {w.LBPolice, w.polices},       {w.LBClavier, w.ChargeClavier}, {w.LBListe, w.tables},
        };
        // The width of the text is measured in the label's own font, not taken from the label's
        // size. The comparison is strict: a label at x = 10 with a text 50 pixels wide needs its
        // neighbour at 61 or further.
        for (const auto &[label, next] : labels) {
            QVERIFY2(label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text()) < next->x(),
                     qPrintable(label->text()));
        }
        QList<QWidget *> captioned{w.LBCoulFond, w.LBCoulCarac, w.LBAscenseurs, w.LBPolice, w.LBClavier, w.LBListe};
        for (QPushButton *button : {w.Initialiser, w.supprimer, w.entree, w.btespace, w.sup, w.ChargeClavier,
                                    w.SauveClavier}) {
            // Four pixels of the width are kept free of text, so a button 80 pixels wide can hold
            // a caption of at most 76.
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) <= button->width() - 4,
                     qPrintable(button->text()));
            captioned << button;
        }
        // This covers the Dutch row as well as the English ones, since there too the window keeps
        // its own texts. AnyStretch means that no stretch was set on the font.
        if (language.isEmpty()) {
            for (QWidget *control : std::as_const(captioned))
                QCOMPARE(control->font().stretch(), int(QFont::AnyStretch));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
