// SPDX-License-Identifier: GPL-3.0-or-later
// "Keyboard for a language...": the window that finds a ready layout by
// its language's name or code and loads it as "Load..." does, alone or with
// the letters of other languages on the same keyboard.
#include "WindowFixture.h"
#include "core/LanguageLayouts.h"
#include "core/LayoutFile.h"
#include "input/LanguageChooser.h"
#include "input/KeyboardLayouts.h"
#include "window/Controls.h"
#include "window/KeyButton.h"
#include "window/TextArea.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kModified = u"Current keyboard was modified.\rDo you want it to be saved ?"_s;

// The layouts as the program finds them installed: the hand-written ones,
// the language layouts and their index in one folder.
QString layoutsFolder()
{
    static QTemporaryDir folder;
    static const bool filled = [] {
        for (const QString &source :
             {QStringLiteral(GLYPHIC_SAMPLE_LAYOUTS), QStringLiteral(GLYPHIC_LANGUAGE_LAYOUTS)}) {
            const QDir dir(source);
            for (const QString &name : dir.entryList({u"*.kbgtx"_s, u"languages.txt"_s}, QDir::Files))
                QFile::copy(dir.filePath(name), folder.filePath(name));
        }
        return true;
    }();
    Q_UNUSED(filled);
    return folder.path();
}

struct Fixture {
    Fixture() : f([](AppEnvironment &environment) { environment.sampleLayoutsDir = layoutsFolder(); }) {}
    WindowFixture f;

    LanguageChooserDialog *open()
    {
        QAction *command = f.w().keyboardForALanguage;
        if (!command || !command->isEnabled())
            return nullptr;
        command->trigger();
        return f.app->languages().dialog();
    }
    static QLineEdit *search(LanguageChooserDialog *d) { return d->findChild<QLineEdit *>(u"languageSearch"_s); }
    static QListWidget *list(LanguageChooserDialog *d) { return d->findChild<QListWidget *>(u"languageList"_s); }
    static QLabel *message(LanguageChooserDialog *d) { return d->findChild<QLabel *>(u"languageMessage"_s); }
    static QPushButton *load(LanguageChooserDialog *d) { return d->findChild<QPushButton *>(u"loadLanguage"_s); }

    // Ticks the language of `code` from the keyboard: selected in the list,
    // then Space.
    static bool tick(LanguageChooserDialog *d, const QString &code)
    {
        QListWidget *languages = list(d);
        search(d)->setText(code);
        for (int row = 0; row < languages->count(); ++row) {
            QListWidgetItem *item = languages->item(row);
            if (item->data(Qt::UserRole).toString() == code) {
                languages->setCurrentItem(item);
                languages->setFocus();
                QTest::keyClick(languages, Qt::Key_Space);
                return item->checkState() == Qt::Checked;
            }
        }
        return false;
    }

    // The captions of the 81 layout keys, by name.
    QHash<QString, QString> keys()
    {
        QHash<QString, QString> captions;
        for (QPushButton *key : f.w().layoutKeys())
            captions.insert(key->objectName(), key->text());
        return captions;
    }
};

// Types `text` into `field` key by key, letters beyond ASCII included, as a
// keyboard or an input method sends them.
void type(QWidget *field, const QString &text)
{
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

layoutfile::Layout layoutAt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return layoutfile::read(layoutfile::readLines(file.readAll()).lines);
}

QString fileOf(const QString &code)
{
    QFile index(layoutsFolder() + u'/' + languagelayouts::kIndexFileName);
    if (!index.open(QIODevice::ReadOnly))
        return {};
    for (const languagelayouts::Language &language : languagelayouts::parseIndex(index.readAll())) {
        if (language.code == code)
            return layoutsFolder() + u'/' + language.fileName;
    }
    return {};
}

// What a layout offers: its captions, both cases on the letter keys.
QSet<char32_t> offered(const QHash<QString, QString> &keys)
{
    QSet<char32_t> characters;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        for (const char32_t c : KeyButton::shownText(it.value()).toUcs4()) {
            characters << c;
            if (it.key().startsWith(u"tch"_s))
                characters << QChar::toLower(c) << QChar::toUpper(c);
        }
    }
    return characters;
}

} // namespace

class TestLanguageChooser : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The command sits in "[ File ]" with a shortcut of its own, which
    // opens the window from the text area; the search field has the focus.
    void commandAndShortcut()
    {
        Fixture x;
        QVERIFY(x.f.show());
        QAction *command = x.f.w().keyboardForALanguage;
        QVERIFY(command);
        QCOMPARE(command->text(), u"Keyboard for a language..."_s);
        QVERIFY(x.f.w().Fichier1->actions().contains(command));
        const QKeySequence shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
        QCOMPARE(command->shortcut(), shortcut);
        for (QAction *other : x.f.w().menuActions()) {
            if (other != command)
                QVERIFY2(!other->shortcuts().contains(shortcut), qPrintable(other->objectName()));
        }
        QVERIFY(!x.f.app->languages().dialog());

        x.f.texte().setFocus();
        QTest::keyClick(&x.f.texte(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        LanguageChooserDialog *d = x.f.app->languages().dialog();
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), u"Keyboard for a language"_s);
        QTRY_COMPARE(QApplication::focusWidget(), Fixture::search(d));
        // The key typed nothing into the text.
        QVERIFY(x.f.texte().toPlainText().isEmpty());
        // Every ready layout is listed.
        QVERIFY(d->shownCodes().size() >= 150);
    }

    // Typing narrows the list to the languages a name or code finds,
    // accents and case aside; the best match comes first.
    void typingNarrows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("code") << u"yo"_s << u"yo"_s;
        QTest::newRow("English name") << u"Yoruba"_s << u"yo"_s;
        QTest::newRow("own name with its accents") << u"Yorùbá"_s << u"yo"_s;
        QTest::newRow("own name in capitals") << u"YORUBA"_s << u"yo"_s;
        QTest::newRow("code of a variant, with a hyphen") << u"sr-latn"_s << u"sr_Latn"_s;
        QTest::newRow("own name in another script") << u"Ελληνικά"_s << u"el"_s;
        QTest::newRow("a language served by a hand-written layout") << u"Swedish"_s << u"sv"_s;
        QTest::newRow("own name without its letters") << u"Cestina"_s << u"cs"_s;
        QTest::newRow("phonetic alphabet") << u"phonetic"_s << u"ipa"_s;
    }
    void typingNarrows()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        Fixture x;
        QVERIFY(x.f.show());
        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        const int all = int(d->shownCodes().size());
        type(Fixture::search(d), typed);
        const QStringList shown = d->shownCodes();
        QVERIFY2(!shown.isEmpty(), qPrintable(typed));
        QCOMPARE(shown.front(), first);
        QVERIFY(shown.size() < all);
        QCOMPARE(Fixture::list(d)->currentItem()->data(Qt::UserRole).toString(), first);
        // The keys shown are those of the language found.
        const layoutfile::Layout layout = layoutAt(fileOf(first));
        QCOMPARE(d->chosenLayout().layout.captions, layout.captions);
    }

    void nothingFound()
    {
        Fixture x;
        QVERIFY(x.f.show());
        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        type(Fixture::search(d), u"xyzzy"_s);
        QVERIFY(d->shownCodes().isEmpty());
        QCOMPARE(Fixture::message(d)->text(), u"No language is called so."_s);
        QVERIFY(!Fixture::load(d)->isEnabled());
        const QHash<QString, QString> before = x.keys();
        QTest::keyClick(Fixture::search(d), Qt::Key_Return);
        QVERIFY(d->isVisible());
        QCOMPARE(x.keys(), before);
    }

    // Without the layouts' folder the window says where it looked, and
    // loads nothing.
    void noReadyLayouts()
    {
        QTemporaryDir empty;
        WindowFixture f([&empty](AppEnvironment &environment) { environment.sampleLayoutsDir = empty.path(); });
        QVERIFY(f.show());
        f.w().keyboardForALanguage->trigger();
        LanguageChooserDialog *d = f.app->languages().dialog();
        QVERIFY(d);
        QVERIFY(d->shownCodes().isEmpty());
        QCOMPARE(Fixture::message(d)->text(),
                 u"No ready layouts were found in %1."_s.arg(QDir::toNativeSeparators(empty.path())));
        QVERIFY(!Fixture::load(d)->isEnabled());
    }

    // Under a French interface the list gives the French names, and finds
    // a language by them as well as by its English name.
    void namesInTheInterfaceLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(LanguageChooser::interfaceLanguage(), u"fr"_s);
        Fixture x;
        QVERIFY(x.f.show());
        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        type(Fixture::search(d), u"allemand"_s);
        QCOMPARE(d->shownCodes().value(0), u"de"_s);
        QCOMPARE(Fixture::list(d)->currentItem()->text(), u"Deutsch — Allemand"_s);
        Fixture::search(d)->clear();
        type(Fixture::search(d), u"German"_s);
        QCOMPARE(d->shownCodes().value(0), u"de"_s);
    }

    // The arrows move in the list while the search field keeps the focus;
    // Enter loads the language selected, as "Load..." loads its file.
    void arrowsAndEnterLoad()
    {
        Fixture x;
        QVERIFY(x.f.show());
        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTRY_COMPARE(QApplication::focusWidget(), Fixture::search(d));
        type(Fixture::search(d), u"sr"_s);
        const QStringList shown = d->shownCodes();
        QVERIFY(shown.size() >= 2);
        QCOMPARE(shown.front(), u"sr"_s);
        QTest::keyClick(Fixture::search(d), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Fixture::search(d));
        const QString second = shown.at(1);
        QCOMPARE(Fixture::list(d)->currentItem()->data(Qt::UserRole).toString(), second);

        QTest::keyClick(Fixture::search(d), Qt::Key_Return);
        QTRY_VERIFY(!d->isVisible());
        const QString path = fileOf(second);
        const layoutfile::Layout layout = layoutAt(path);
        for (const layoutfile::KeyCaption &key : layout.captions)
            QCOMPARE(x.f.key(key.name)->text(), key.caption);
        QCOMPARE(x.f.w().polices->fontName(), *layout.fontName);
        QCOMPARE(x.f.w().keyboard.currentKeyboardPath(), path);
        QVERIFY(!x.f.w().keyboard.keyboardModified());
        QVERIFY(x.f.fakes.messages.shown.isEmpty());
    }

    void escapeCloses()
    {
        Fixture x;
        QVERIFY(x.f.show());
        const QHash<QString, QString> before = x.keys();
        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        type(Fixture::search(d), u"pl"_s);
        QTest::keyClick(Fixture::search(d), Qt::Key_Escape);
        QTRY_VERIFY(!x.f.app->languages().dialog() || !x.f.app->languages().dialog()->isVisible());
        QCOMPARE(x.keys(), before);
        QVERIFY(x.f.w().keyboard.currentKeyboardPath().isEmpty());
        QVERIFY(x.f.fakes.messages.shown.isEmpty());
    }

    // A changed layout is offered for saving before another replaces it:
    // No loads at once, Yes saves first, a save cancelled keeps the layout
    // and the window.
    void changedLayoutQuestionFirst_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("saveCancelled");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("No: loaded") << false << false << true;
        QTest::newRow("Yes: saved, then loaded") << true << false << true;
        QTest::newRow("Yes, save cancelled: kept") << true << true << false;
    }
    void changedLayoutQuestionFirst()
    {
        QFETCH(bool, save);
        QFETCH(bool, saveCancelled);
        QFETCH(bool, loaded);
        Fixture x;
        QVERIFY(x.f.show());
        auto *data = new QMimeData;
        data->setData(KeyboardLayouts::kMimeType, QByteArrayLiteral("x"));
        x.f.app->layouts().tchADragDrop(x.f.key(u"tchA"_s), data);
        delete data;
        QVERIFY(x.f.w().keyboard.keyboardModified());
        const QString savedPath = x.f.path(u"mine.kbgtx"_s);

        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        type(Fixture::search(d), u"yo"_s);
        x.f.fakes.messages.answers.enqueue(save ? MessageAnswer::Yes : MessageAnswer::No);
        if (save)
            x.f.fakes.files.answers.enqueue(saveCancelled ? std::optional<QString>() : std::optional<QString>(savedPath));
        QTest::keyClick(Fixture::search(d), Qt::Key_Return);

        QCOMPARE(x.f.fakes.messages.shown.size(), 1);
        QCOMPARE(x.f.fakes.messages.shown.front().text, kModified);
        QVERIFY2(x.f.fakes.allAnswered(), qPrintable(x.f.fakes.unanswered()));
        QCOMPARE(QFile::exists(savedPath), save && !saveCancelled);
        if (save && !saveCancelled)
            QCOMPARE(layoutAt(savedPath).captions.front().caption, u"x"_s);
        const QString yoruba = fileOf(u"yo"_s);
        QCOMPARE(x.f.w().keyboard.currentKeyboardPath() == yoruba, loaded);
        QCOMPARE(x.f.key(u"tchA"_s)->text(), loaded ? layoutAt(yoruba).captions.front().caption : u"x"_s);
        QCOMPARE(d->isVisible(), !loaded);
    }

    // Two languages ticked share one keyboard: the first layout keeps its
    // letters, the second's letters it lacks replace its signs, in order,
    // nothing twice; the keyboard is a file of its own, loaded.
    void tickedLanguagesShareOneKeyboard()
    {
        Fixture x;
        QVERIFY(x.f.show());
        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        QVERIFY(Fixture::tick(d, u"pl"_s));
        QVERIFY(Fixture::tick(d, u"sv"_s));
        QCOMPARE(d->tickedCodes(), (QStringList{u"pl"_s, u"sv"_s}));
        QCOMPARE(Fixture::message(d)->text(), u"One keyboard for Polish + Swedish."_s);
        QVERIFY(Fixture::load(d)->isEnabled());
        Fixture::search(d)->setFocus();
        QTest::keyClick(Fixture::search(d), Qt::Key_Return);
        QTRY_VERIFY(!d->isVisible());

        const QString path = x.f.app->layouts().layoutFolder() + u"/Polski + Svenska.kbgtx"_s;
        QCOMPARE(x.f.w().keyboard.currentKeyboardPath(), path);
        QVERIFY(x.f.fakes.messages.shown.isEmpty());
        const QHash<QString, QString> keys = x.keys();
        const QSet<char32_t> characters = offered(keys);
        for (const char32_t c : U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻåäöÅÄÖ")
            QVERIFY2(c == 0 || characters.contains(c), qPrintable(QString::fromUcs4(&c, 1)));
        // Nothing twice, and Polish's letters where Polish has them.
        QSet<QString> seen;
        for (const QString &caption : keys) {
            QVERIFY2(!seen.contains(caption), qPrintable(caption));
            seen.insert(caption);
        }
        for (const layoutfile::KeyCaption &key : layoutAt(fileOf(u"pl"_s)).captions) {
            if (QChar::isLetter(key.caption.toUcs4().value(0)))
                QCOMPARE(keys.value(key.name), key.caption);
        }
        // The file is one the program could have written, loaded as such.
        QCOMPARE(layoutAt(path).captions.size(), 81);
    }

    // Letters that do not fit are named, and nothing is loaded.
    void lettersThatDoNotFit()
    {
        Fixture x;
        QVERIFY(x.f.show());
        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        QVERIFY(Fixture::tick(d, u"ru"_s));
        QVERIFY(Fixture::tick(d, u"hi"_s));
        const languagelayouts::Merged merged = d->chosenLayout();
        QVERIFY(!merged.fits());
        const QString letters = QString::fromUcs4(merged.notFitting.constData(), merged.notFitting.size());
        QVERIFY(letters.contains(u'ह'));
        QCOMPARE(Fixture::message(d)->text(),
                 u"These letters do not fit on one keyboard with Russian + Hindi: "_s + letters);
        QVERIFY(!Fixture::load(d)->isEnabled());
        const QHash<QString, QString> before = x.keys();
        Fixture::search(d)->setFocus();
        QTest::keyClick(Fixture::search(d), Qt::Key_Return);
        QVERIFY(d->isVisible());
        QCOMPARE(x.keys(), before);
    }

    // Screen readers read each entry by both names and the code; the
    // controls have names of their own.
    void accessibleNames()
    {
        Fixture x;
        QVERIFY(x.f.show());
        LanguageChooserDialog *d = x.open();
        QVERIFY(d);
        type(Fixture::search(d), u"yo"_s);
        QCOMPARE(Fixture::list(d)->currentItem()->data(Qt::AccessibleTextRole).toString(),
                 u"Èdè Yorùbá — Yoruba, yo"_s);
        QVERIFY(!Fixture::search(d)->accessibleName().isEmpty());
        QVERIFY(!Fixture::list(d)->accessibleName().isEmpty());
        QVERIFY(!d->findChild<QWidget *>(u"layoutPreview"_s)->accessibleName().isEmpty());
    }
};

QTEST_MAIN(TestLanguageChooser)
#include "tst_languagechooser.moc"
