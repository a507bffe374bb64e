// SPDX-License-Identifier: GPL-3.0-or-later
// The Find window on the real main window: opening it, what Enter, a click,
// the arrows and Escape do, insertion under a key click's rules, dragging a
// result onto a layout key, and the favourites and recent characters kept
// across a restart and beside a second running program, in the state file
// and never in glyphic.ini.
#include "WindowFixture.h"
#include "core/CharacterInfo.h"
#include "core/CharacterShelf.h"
#include "find/FindCharacters.h"
#include "find/FindWindow.h"
#include "input/KeyboardLayouts.h"
#include "core/ProfileFile.h"
#include "core/StateStore.h"
#include "window/Controls.h"
#include "window/TextArea.h"
#include "window/UndoCopy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Opens the Find window as the user does, with Ctrl+F in the text.
FindWindow *openFind(WindowFixture &f)
{
    f.texte().setFocus();
    QTest::keyClick(&f.texte(), Qt::Key_F, Qt::ControlModifier);
    FindWindow *find = f.app->find().findWindow();
    if (!find || !QTest::qWaitForWindowActive(find))
        return nullptr;
    return find;
}

// Types `query` and waits until the results for it are shown (the names
// are read in the background on the first opening).
bool search(FindWindow *find, const QString &query)
{
    find->searchField->clear();
    // Key events can spell ASCII only; other text comes as typed text does.
    const bool ascii = std::all_of(query.begin(), query.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        QTest::keyClicks(find->searchField, query);
    else
        find->searchField->insert(query);
    return QTest::qWaitFor([find] {
        return find->resultsGrid->model()->rowCount() > 0 || find->statusLabel->text() == u"No character found"_s;
    }, 20000);
}

QString characterText(char32_t character)
{
    return QString::fromUcs4(&character, 1);
}

// The state file as the user finds it on disk.
QString stateFile(const WindowFixture &f)
{
    return QDir(f.environment.stateDir).filePath(u"state.ini"_s);
}

std::optional<QString> stateValue(const WindowFixture &f, QStringView key)
{
    return ProfileFile::load(stateFile(f)).value(u"Find", key);
}

QList<char32_t> shown(CharacterKeys *keys)
{
    QList<char32_t> characters;
    for (const CharacterKeysModel::Item &item : keys->keysModel()->items())
        characters << item.character;
    return characters;
}

} // namespace

class tst_FindWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir composeDir;

private slots:
    void initTestCase()
    {
        // The Compose table the tooltips read: a known one, not the
        // machine's.
        QVERIFY(composeDir.isValid());
        QFile table(composeDir.filePath(u"XCompose"_s));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write("<Multi_key> <quotedbl> <a> : \"\xC3\xA4\" adiaeresis\n");
        table.close();
        qputenv("XCOMPOSEFILE", table.fileName().toLocal8Bit());
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
    }

    void menuCommand()
    {
        WindowFixture f;
        QVERIFY(f.show());
        QAction *command = f.w().findCharacter;
        QVERIFY(command);
        QCOMPARE(command->text(), u"Find character..."_s);
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QVERIFY(f.w().Edition1->actions().contains(command));
        QVERIFY(command->isEnabled());
        // No command of the window had Ctrl+F before.
        for (QAction *other : f.w().menuActions())
            if (other != command)
                QVERIFY2(other->shortcut() != command->shortcut(), qPrintable(other->objectName()));
        // Nothing of it exists before it is asked for.
        QVERIFY(!f.app->find().findWindow());

        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(find->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), find->searchField);
        QCOMPARE(find->windowTitle(), u"Find character"_s);
    }

    // Enter in the search field inserts the first result.
    void enterInsertsFirstResult_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("full Unicode name") << "en" << "LATIN SMALL LETTER L WITH STROKE" << "ł";
        QTest::newRow("code point") << "en" << "U+00E9" << "é";
        QTest::newRow("bare code point") << "en" << "20ac" << "€";
        QTest::newRow("beyond the BMP") << "en" << "grinning face" << "😀";
        QTest::newRow("German accent name") << "de" << "a Umlaut" << "ä";
        QTest::newRow("French accent name") << "fr" << "c cédille" << "ç";
    }

    void enterInsertsFirstResult()
    {
        QFETCH(QString, language);
        QFETCH(QString, query);
        QFETCH(QString, inserted);
        QLocale::setDefault(QLocale(language));
        WindowFixture f;
        QVERIFY(f.show());
        f.texte().setPlainText(u"ab"_s);
        f.texte().setSelection(1, 0);
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, query));
        QTest::keyClick(find->searchField, Qt::Key_Return);
        QCOMPARE(f.texte().toPlainText(), u"a"_s + inserted + u"b"_s);
        // As a key click: the undo copy holds the text before, "Save as..."
        // is enabled, the caret follows the character.
        QCOMPARE(f.w().recup->text(), u"ab"_s);
        QVERIFY(f.w().SauverSous1->isEnabled());
        QCOMPARE(f.texte().selStart(), 1 + inserted.size());
        // The window stays, ready for the next search.
        QVERIFY(find->isVisible());
    }

    // The insertion is the key click's: in right-to-left mode the caret
    // stays in front of the new character, as it does for a key.
    void insertsAsAKeyClick()
    {
        WindowFixture f;
        QVERIFY(f.show());
        f.w().Alignement->setItemIndex(1);
        FindWindow *find = openFind(f);
        QVERIFY(find);
        for (const QString &name : {u"latin small letter a"_s, u"latin small letter b"_s}) {
            QVERIFY(search(find, name));
            QTest::keyClick(find->searchField, Qt::Key_Return);
        }
        QCOMPARE(f.texte().toPlainText(), u"ba"_s);
        QCOMPARE(f.texte().selStart(), 0);
        QCOMPARE(f.w().recup->text(), u"a"_s);
    }

    void escapeClosesAndGivesBackTheText()
    {
        WindowFixture f;
        QVERIFY(f.show());
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QTest::keyClick(find->searchField, Qt::Key_Escape);
        QTRY_VERIFY(!find->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.texte()));
        // Ctrl+F again finds it with the last search selected.
        QVERIFY(openFind(f) == find);
    }

    void keysOfTheResults()
    {
        WindowFixture f;
        QVERIFY(f.show());
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, u"latin small letter e with"_s));
        CharacterKeys *grid = find->resultsGrid;
        QVERIFY(grid->model()->rowCount() > 3);
        const QList<char32_t> results = shown(grid);

        // Down leaves the field for the keys, Right moves, Enter inserts.
        QTest::keyClick(find->searchField, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(f.texte().toPlainText(), characterText(results[1]));
        // Space inserts too, and Enter back in the field takes the current key.
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(f.texte().toPlainText(), characterText(results[1]).repeated(2));
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), find->searchField);

        // A click inserts the key clicked.
        const QModelIndex third = grid->model()->index(2, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(third).center());
        QCOMPARE(f.texte().toPlainText(), characterText(results[1]).repeated(2) + characterText(results[2]));
    }

    void dragOntoALayoutKey()
    {
        WindowFixture f;
        QVERIFY(f.show());
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, u"e acute"_s));
        CharacterKeysModel *model = find->resultsGrid->keysModel();
        QCOMPARE(model->items().first().character, char32_t(0xE9));
        // What a drag from the results carries, dropped as the side list's.
        QMimeData *data = model->mimeData({model->index(0, 0)});
        QVERIFY(data);
        QVERIFY(data->hasFormat(KeyboardLayouts::kMimeType));
        QPushButton *key = f.key(u"tchA"_s);
        const QPoint centre = key->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(key, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(key, &drop);
        delete data;
        QCOMPARE(key->text(), u"é"_s);
        QVERIFY(f.w().keyboard.keyboardModified());
    }

    void emptyFieldShowsFavouritesAndRecent()
    {
        WindowFixture f;
        QVERIFY(f.show());
        QPushButton *key = f.key(u"tchA"_s);
        const char32_t keyCharacter = key->text().front().unicode();
        QTest::mouseClick(key, Qt::LeftButton); // a key click is recent too
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(find->favouritesRow->isVisible());
        QVERIFY(find->recentRow->isVisible());
        QVERIFY(!find->resultsGrid->isVisible());
        QCOMPARE(shown(find->recentRow), QList<char32_t>{keyCharacter});
        QVERIFY(search(find, u"euro sign"_s));
        QVERIFY(!find->favouritesRow->isVisible());
        QVERIFY(find->resultsGrid->isVisible());
        // Ctrl+D pins the first result; the favourites show it.
        QTest::keyClick(find->searchField, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(shown(find->favouritesRow), QList<char32_t>{0x20AC});
        // Inserting from the Find window makes the character recent.
        QTest::keyClick(find->searchField, Qt::Key_Return);
        QCOMPARE(shown(find->recentRow), (QList<char32_t>{0x20AC, keyCharacter}));
        find->searchField->clear();
        QVERIFY(find->favouritesRow->isVisible());
        // A click on a favourite inserts it.
        CharacterKeys *row = find->favouritesRow;
        QTest::mouseClick(row->viewport(), Qt::LeftButton, {}, row->visualRect(row->model()->index(0, 0)).center());
        QCOMPARE(f.texte().toPlainText(), key->text() + u"€€"_s);
    }

    void favouritesAndRecentSurviveARestart()
    {
        WindowFixture f;
        QVERIFY(f.show());
        FindWindow *find = openFind(f);
        QVERIFY(find);
        for (const QString &query : {u"ł"_s, u"ß"_s, u"€"_s}) {
            QVERIFY(search(find, query));
            QTest::keyClick(find->searchField, Qt::Key_D, Qt::ControlModifier);
        }
        QTest::keyClick(find->searchField, Qt::Key_Return); // € recent
        QPushButton *key = f.key(u"tchA"_s);
        const char32_t keyCharacter = key->text().front().unicode();
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(f.app->favourites().characters(), (QList<char32_t>{0x142, 0xDF, 0x20AC}));
        // Unpinning the middle one leaves the others where they were.
        f.app->favourites().unpin(0xDF);
        QTest::keyClick(find->searchField, Qt::Key_Escape);
        QTRY_VERIFY(!find->isVisible());

        // Close and start again with the same settings file.
        f.texte().clear(); // no question about the text
        f.w().close();
        f.app.reset();
        QCOMPARE(stateValue(f, u"favourites"), u"142 20AC"_s);
        QCOMPARE(stateValue(f, u"recent"), u"%1 20AC"_s.arg(uint(keyCharacter), 0, 16).toUpper());
        QVERIFY(!ProfileFile::load(f.environment.settingsPath).bytes().contains("[Find]"));
        f.app = std::make_unique<GlyphicApp>(f.fakes.services(), f.environment);
        QVERIFY(f.show());
        QCOMPARE(f.app->favourites().characters(), (QList<char32_t>{0x142, 0x20AC}));
        find = openFind(f);
        QVERIFY(find);
        QCOMPARE(shown(find->favouritesRow), (QList<char32_t>{0x142, 0x20AC}));
        QCOMPARE(shown(find->recentRow), (QList<char32_t>{keyCharacter, 0x20AC}));
    }

    void tooltipsTeachTheComposeSequence()
    {
        WindowFixture f;
        QVERIFY(f.show());
        // On the keyboard's keys, and on the Find window's, which also say
        // what found the character and how to pin it.
        QVERIFY(characterToolTip(u"ä"_s, f.w().font()).contains(u"Without Glyphic: Compose &quot; a"_s));
        QVERIFY(!characterToolTip(u"ł"_s, f.w().font()).contains(u"Without Glyphic"_s));
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, u"a umlaut"_s));
        CharacterKeys *grid = find->resultsGrid;
        const QRect first = grid->visualRect(grid->model()->index(0, 0));
        QHelpEvent help(QEvent::ToolTip, first.center(), grid->viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(grid->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        const QString tip = QToolTip::text();
        QVERIFY2(tip.contains(u"LATIN SMALL LETTER A WITH DIAERESIS"_s), qPrintable(tip));
        QVERIFY2(tip.contains(u"Found as: a umlaut"_s), qPrintable(tip));
        QVERIFY2(tip.contains(u"Compose &quot; a"_s), qPrintable(tip));
        QVERIFY2(tip.contains(u"Ctrl+D"_s), qPrintable(tip));
        QToolTip::hideText();
        // Found by its Unicode name: the tooltip's heading says it once.
        QVERIFY(search(find, u"latin small letter a with diaeresis"_s));
        QHelpEvent again(QEvent::ToolTip, first.center(), grid->viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(grid->viewport(), &again);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().count(u"LATIN SMALL LETTER A WITH DIAERESIS"_s) == 1, qPrintable(QToolTip::text()));
        QVERIFY2(!QToolTip::text().contains(u"Found as"_s), qPrintable(QToolTip::text()));
        QToolTip::hideText();
    }

    // The line under the results tells look-alikes apart: the character,
    // its name in the interface language, its code point and what found it,
    // for the current key, for the one under the pointer, and for a screen
    // reader.
    void lineUnderTheResults_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("line");
        QTest::newRow("French name, everyday name found it")
            << "fr" << "espace insecable" << u"NBSP   espace insécable   U+00A0"_s;
        QTest::newRow("German name, HTML name found it")
            << "de" << "&mdash;" << u"—   Geviertstrich   U+2014   Found as: &mdash;"_s;
        QTest::newRow("no local name: the Unicode name")
            << "en" << "latin small letter e with circumflex and acute"
            << u"ế   LATIN SMALL LETTER E WITH CIRCUMFLEX AND ACUTE   U+1EBF"_s;
        QTest::newRow("a typo, and the name it stood for")
            << "en" << "apostrohpe" << u"\u2019   apostrophe   U+2019"_s;
    }

    void lineUnderTheResults()
    {
        QFETCH(QString, language);
        QFETCH(QString, query);
        QFETCH(QString, line);
        QLocale::setDefault(QLocale(language));
        WindowFixture f;
        QVERIFY(f.show());
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, query));
        QLabel *label = find->findChild<QLabel *>(u"foundLabel"_s);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), line);
        QVERIFY(!label->accessibleDescription().isEmpty());
    }

    // A space or an invisible character found is no blank key: it shows
    // its abbreviation in a dotted box, and the line under the results
    // names it so too.
    void blankCharactersShowTheirSign()
    {
        WindowFixture f;
        QVERIFY(f.show());
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, u"no-break space"_s));
        CharacterKeys *grid = find->resultsGrid;
        QCOMPARE(grid->keysModel()->items().first().character, char32_t(0xA0));
        QVERIFY2(find->foundLabel->text().startsWith(u"NBSP   "_s), qPrintable(find->foundLabel->text()));
        // Drawn blank, the keys of two spaces would be alike; each shows its
        // own sign.
        auto keyImage = [grid](char32_t character) {
            grid->keysModel()->setItems({CharacterKeysModel::Item{character, {}, {}}});
            grid->setCurrentIndex(grid->model()->index(0, 0));
            return grid->viewport()->grab(grid->visualRect(grid->model()->index(0, 0))).toImage();
        };
        const QImage noBreak = keyImage(0xA0);
        const QImage space = keyImage(0x20);
        const QImage thin = keyImage(0x2009);
        QVERIFY(!noBreak.isNull());
        QVERIFY(noBreak != space);
        QVERIFY(noBreak != thin);
        QVERIFY(space != thin);
        // A letter keeps its glyph: its key is drawn as before.
        QVERIFY(keyImage(u'a') != keyImage(u'b'));
    }

    void lineFollowsKeysAndPointer()
    {
        WindowFixture f;
        QVERIFY(f.show());
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, u"e acute"_s));
        QLabel *label = find->foundLabel;
        CharacterKeys *grid = find->resultsGrid;
        QVERIFY(grid->model()->rowCount() > 2);
        QVERIFY2(label->text().startsWith(u"é   "_s) && label->text().contains(u"U+00E9"_s), qPrintable(label->text()));
        // The arrow keys move the current key, and the line with it.
        QTest::keyClick(find->searchField, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        const CharacterKeysModel::Item second = grid->keysModel()->items()[1];
        QCOMPARE(label->text(), FindWindow::foundLine(second));
        QVERIFY(label->text().contains(characterinfo::codePointText(second.character)));
        // The pointer over a key shows that one; leaving gives back the current.
        const CharacterKeysModel::Item third = grid->keysModel()->items()[2];
        emit grid->entered(grid->model()->index(2, 0));
        QCOMPARE(label->text(), FindWindow::foundLine(third));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(grid->viewport(), &leave);
        QCOMPARE(label->text(), FindWindow::foundLine(second));
        // A screen reader hears what found it on the key itself.
        const QString description = grid->model()->index(1, 0).data(Qt::AccessibleDescriptionRole).toString();
        QVERIFY2(second.foundAs.isEmpty() || description.contains(second.foundAs), qPrintable(description));
        // Nothing found: an empty line.
        QVERIFY(search(find, u"zzqqzzqq"_s));
        QCOMPARE(label->text(), QString());
    }

    void settingsKeysStayAsTheyAre()
    {
        WindowFixture f;
        QVERIFY(f.show());
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, u"pilcrow"_s));
        QTest::keyClick(find->searchField, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(find->searchField, Qt::Key_Escape);
        QTRY_VERIFY(!find->isVisible());
        f.w().close();
        f.app.reset();
        // The params section holds its eleven keys in their order, and the
        // file nothing else; the state file remembers the window's place.
        const QByteArray bytes = ProfileFile::load(f.environment.settingsPath).bytes();
        QVERIFY(bytes.startsWith("[params]"));
        QCOMPARE(bytes.count('['), 1);
        QStringList names;
        for (const QByteArray &line : bytes.split('\n'))
            if (line.contains('='))
                names << QString::fromUtf8(line.left(line.indexOf('=')));
        QCOMPARE(names, (QStringList{u"Police"_s, u"Taille"_s, u"clavier"_s, u"formTop"_s, u"formLeft"_s,
                                     u"formwidth"_s, u"formheight"_s, u"fond"_s, u"texte"_s, u"Ascenceurs"_s,
                                     u"PageIndex"_s}));
        QCOMPARE(stateValue(f, u"favourites"), u"B6"_s);
        QVERIFY(stateValue(f, u"width").has_value());
    }

    // A new user clicks keys, opens Find and pins a favourite: a moment
    // later the state file holds both, and no settings file exists until a
    // command that writes it (the close) runs; a program killed now leaves
    // none.
    void freshUserGetsNoSettingsFile()
    {
        WindowFixture f;
        QVERIFY(f.show());
        QPushButton *key = f.key(u"tchA"_s);
        const char32_t keyCharacter = key->text().front().unicode();
        QTest::mouseClick(key, Qt::LeftButton);
        QTest::mouseClick(f.key(u"tchZ"_s), Qt::LeftButton);
        // Not at every click: the write waits for the burst to end.
        QVERIFY(f.app->state().hasUnsavedChanges());
        QVERIFY(!QFile::exists(stateFile(f)));
        f.app->state().setWriteDelay(std::chrono::milliseconds(50));
        FindWindow *find = openFind(f);
        QVERIFY(find);
        QVERIFY(search(find, u"pilcrow"_s));
        QTest::keyClick(find->searchField, Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(stateValue(f, u"favourites"), u"B6"_s);
        QTRY_VERIFY(!f.app->state().hasUnsavedChanges());
        QVERIFY(stateValue(f, u"recent").value_or(QString()).endsWith(QString::number(uint(keyCharacter), 16).toUpper()));
        QTest::keyClick(find->searchField, Qt::Key_Escape);
        QTRY_VERIFY(!find->isVisible());
        QTRY_VERIFY(stateValue(f, u"width").has_value());
        QVERIFY(!QFile::exists(f.environment.settingsPath));
        QVERIFY(!QDir(QFileInfo(f.environment.settingsPath).path()).exists());
    }

    // Two programs running at once: a favourite pinned in the first stays
    // when the second, which started before it was pinned, writes its own
    // recent characters; and the second shows it from then on.
    void secondProgramKeepsTheFirstsFavourite()
    {
        WindowFixture first;
        WindowFixture second([&first](AppEnvironment &environment) { environment = first.environment; });
        QVERIFY(first.show());
        QVERIFY(second.show());
        second.app->state().setWriteDelay(std::chrono::milliseconds(50));
        first.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first.w()));
        FindWindow *find = openFind(first);
        QVERIFY(find);
        QVERIFY(search(find, u"euro sign"_s));
        QTest::keyClick(find->searchField, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(first.app->state().flush());
        QCOMPARE(stateValue(first, u"favourites"), u"20AC"_s);
        // The first quits.
        first.texte().clear();
        first.w().close();
        first.app.reset();

        QPushButton *key = second.key(u"tchA"_s);
        const char32_t keyCharacter = key->text().front().unicode();
        QTest::mouseClick(key, Qt::LeftButton);
        QTRY_VERIFY(!second.app->state().hasUnsavedChanges());
        QCOMPARE(stateValue(second, u"favourites"), u"20AC"_s);
        QCOMPARE(stateValue(second, u"recent"), QString::number(uint(keyCharacter), 16).toUpper());
        QCOMPARE(second.app->favourites().characters(), QList<char32_t>{0x20AC});
        // And unpinning it in the second is not undone by what the first wrote.
        second.app->favourites().unpin(0x20AC);
        QTRY_VERIFY(!second.app->state().hasUnsavedChanges());
        QCOMPARE(stateValue(second, u"favourites"), QString());
    }

    // The Find section that older versions kept in glyphic.ini is where the
    // state starts, once; the settings file stays as it is.
    void olderFindSectionIsTheStart()
    {
        QByteArray settings = "[params]\r\nPolice=Arial\r\n[Find]\r\nfavourites=E9 142\r\nrecent=DF\r\n";
        WindowFixture f([&settings](AppEnvironment &environment) {
            QDir().mkpath(QFileInfo(environment.settingsPath).path());
            QFile file(environment.settingsPath);
            if (file.open(QIODevice::WriteOnly))
                file.write(settings);
        });
        QVERIFY(f.show());
        QCOMPARE(f.app->favourites().characters(), (QList<char32_t>{0xE9, 0x142}));
        QCOMPARE(f.app->recent().characters(), QList<char32_t>{0xDF});
        f.app->favourites().pin(0x20AC);
        QVERIFY(f.app->state().flush());
        QCOMPARE(stateValue(f, u"favourites"), u"E9 142 20AC"_s);
        QFile file(f.environment.settingsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settings);
        file.close();

        // Next time the state file counts, whatever the old section says.
        f.texte().clear();
        f.w().close();
        f.app.reset();
        ProfileFile changed = ProfileFile::load(f.environment.settingsPath);
        QVERIFY(changed.writeString(u"Find", u"favourites", u"41"_s));
        QVERIFY(changed.save(f.environment.settingsPath).ok());
        f.app = std::make_unique<GlyphicApp>(f.fakes.services(), f.environment);
        QVERIFY(f.show());
        QCOMPARE(f.app->favourites().characters(), (QList<char32_t>{0xE9, 0x142, 0x20AC}));
    }
};

QTEST_MAIN(tst_FindWindow)
#include "tst_findwindow.moc"
