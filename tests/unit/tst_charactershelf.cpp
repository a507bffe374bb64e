// SPDX-License-Identifier: GPL-3.0-or-later
// Favourites, recent characters, and the Compose sequences shown beside them.

#include "core/CharacterShelf.h"
#include "core/ComposeTable.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Checks two ordered character lists, their text form, and the parser that turns X11 Compose
// tables into key sequences a person can read. Where signals are counted, a spy is attached before
// the first change, so the exact number is checked along with the contents. The Compose tests look
// characters up by code point, first in tables given as bytes, then in tables loaded from a
// directory. The loading tests share the process environment through XCOMPOSEFILE, which has to be
// set before the load and cleared after it.
class tst_CharacterShelf : public QObject
{
    Q_OBJECT

private slots:
    void textForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<char32_t>>("characters");
        QTest::newRow("several") << "E4 142 1F600" << QList<char32_t>{0xE4, 0x142, 0x1F600};
        // Codes are hexadecimal without padding, so a line feed is a plain A. Blanks separate the
        // codes, so a blank in the list is itself written as a number, 20.
        QTest::newRow("line break and blank are characters too") << "A 20" << QList<char32_t>{0x0A, 0x20};
        QTest::newRow("empty") << "" << QList<char32_t>{};
    }

    void textForm()
    {
        QFETCH(QString, text);
        QFETCH(QList<char32_t>, characters);
        QCOMPARE(charactershelf::toText(characters), text);
        QCOMPARE(charactershelf::fromText(text), characters);
    }

    void readingSkipsWhatIsNoCharacter()
    {
        // Unassigned, a surrogate, beyond Unicode, not hex, a repeat.
        QCOMPARE(charactershelf::fromText(u"  E4 378 D800 110000 zz E4  142"), (QList<char32_t>{0xE4, 0x142}));
    }

    void favouritesNeverReorderThemselves()
    {
        FavouriteCharacters favourites;
        QSignalSpy changed(&favourites, &FavouriteCharacters::changed);
        QVERIFY(favourites.pin(0xE4));
        QVERIFY(favourites.pin(0x142));
        QVERIFY(favourites.pin(0x20AC));
        QVERIFY(!favourites.pin(0xE4)); // pinned already: stays where it is
        QCOMPARE(favourites.characters(), (QList<char32_t>{0xE4, 0x142, 0x20AC}));
        favourites.unpin(0x142);
        QCOMPARE(favourites.characters(), (QList<char32_t>{0xE4, 0x20AC}));
        favourites.toggle(0x142); // back at the end
        QCOMPARE(favourites.characters(), (QList<char32_t>{0xE4, 0x20AC, 0x142}));
        // Three pins, one unpin and one toggle make five; the refused second pin of E4 sent no
        // signal.
        QCOMPARE(changed.count(), 5);
        favourites.unpin(0x1F600); // not pinned: no change
        QCOMPARE(changed.count(), 5);
    }

    void favouritesHaveARoof()
    {
        FavouriteCharacters favourites;
        for (int i = 0; i < FavouriteCharacters::kMaximum; ++i)
            QVERIFY(favourites.pin(char32_t(0x41 + i)));
        QVERIFY(!favourites.pin(0x20AC));
        QCOMPARE(favourites.characters().size(), FavouriteCharacters::kMaximum);
    }

    void recentPutsTheLastFirst()
    {
        RecentCharacters recent;
        QSignalSpy changed(&recent, &RecentCharacters::changed);
        recent.note(u'a');
        recent.note(u'b');
        recent.note(u'a');
        // The second a moves to the front instead of being listed twice: a, then b a, then a b.
        QCOMPARE(recent.characters(), (QList<char32_t>{u'a', u'b'}));
        recent.note(u'a'); // already first: nothing changes
        QCOMPARE(changed.count(), 3);
        // Five more than fit, so older entries have to drop out, a and b among them.
        for (int i = 0; i < RecentCharacters::kMaximum + 5; ++i)
            recent.note(char32_t(0x100 + i));
        QCOMPARE(recent.characters().size(), RecentCharacters::kMaximum);
        // The last pass has i = kMaximum + 4, so its character must stand first.
        QCOMPARE(recent.characters().front(), char32_t(0x100 + RecentCharacters::kMaximum + 4));
    }

    // A list read from a file: whole, once signalled, and within the roof.
    void wholeListsAtOnce()
    {
        FavouriteCharacters favourites;
        RecentCharacters recent;
        QSignalSpy favouritesChanged(&favourites, &FavouriteCharacters::changed);
        QSignalSpy recentChanged(&recent, &RecentCharacters::changed);
        favourites.setCharacters({0x1F600, 0xE4});
        favourites.setCharacters({0x1F600, 0xE4}); // the same: no change
        recent.setCharacters({0x142});
        QCOMPARE(favourites.characters(), (QList<char32_t>{0x1F600, 0xE4}));
        QCOMPARE(recent.characters(), QList<char32_t>{0x142});
        QCOMPARE(favouritesChanged.count(), 1);
        QCOMPARE(recentChanged.count(), 1);
        QList<char32_t> many;
        // Longer than either limit and without repeats, so only the limits can shorten it.
        for (int i = 0; i < RecentCharacters::kMaximum + FavouriteCharacters::kMaximum; ++i)
            many << char32_t(0x100 + i);
        favourites.setCharacters(many);
        recent.setCharacters(many);
        QCOMPARE(favourites.characters(), many.mid(0, FavouriteCharacters::kMaximum));
        // The front is the most recent entry, so cutting at the end drops the oldest ones.
        QCOMPARE(recent.characters(), many.mid(0, RecentCharacters::kMaximum));
    }

    void composeSequences_data()
    {
        QTest::addColumn<QByteArray>("table");
        // QTest checks each streamed value against its column's type at run time, hence the u
        // suffix on the code points below.
        QTest::addColumn<uint>("character");
        QTest::addColumn<QString>("sequence");

        QTest::newRow("punctuation key names") << QByteArray("<Multi_key> <apostrophe> <e> : \"\xC3\xA9\" eacute\n")
                                               << 0xE9u << "Compose ' e";
        // The longer sequence comes first in the table, so a parser that simply kept the first
        // match would answer Compose a a e and fail.
        QTest::newRow("shortest wins") << QByteArray("<Multi_key> <a> <a> <e> : \"\xC3\xA6\"\n"
                                                     "<Multi_key> <a> <e> : \"\xC3\xA6\" ae\n")
                                       << 0xE6u << "Compose a e";
        // This line has no Multi_key, so the lookup must answer with an empty string although the
        // table does yield the character.
        QTest::newRow("dead keys are no Compose sequence")
            << QByteArray("<dead_acute> <e> : \"\xC3\xA9\" eacute\n") << 0xE9u << "";
        QTest::newRow("keys not on the keyboard are skipped")
            << QByteArray("<Multi_key> <eacute> <e> : \"\xC3\xA9\"\n") << 0xE9u << "";
        // In the table's text the result is a backslash and a quote between two quotes; unescaped
        // it is the single character 0x22.
        QTest::newRow("comments and escaped quotes") << QByteArray("# a comment\n"
                                                                   "<Multi_key> <quotedbl> <quotedbl> : \"\\\"\"\n")
                                                     << 0x22u << "Compose \" \"";
        // Looked up by f, the first of the two letters, to show that a sequence yielding ff is not
        // taken for one yielding f.
        QTest::newRow("more than one character is no key's") << QByteArray("<Multi_key> <f> <f> : \"ff\"\n")
                                                              << 0x66u << "";
        QTest::newRow("space key") << QByteArray("<Multi_key> <space> <space> : \"\xC2\xA0\" nobreakspace\n")
                                   << 0xA0u << "Compose Space Space";
    }

    void composeSequences()
    {
        QFETCH(QByteArray, table);
        QFETCH(uint, character);
        QFETCH(QString, sequence);
        QCOMPARE(compose::ComposeTable::parse(table).sequenceFor(character), sequence);
    }

    void composeIncludesTheLocaleTable()
    {
        QTemporaryDir dir;
        // QFile creates no directories, so the locale's must exist before its table is written.
        QDir(dir.path()).mkpath(QStringLiteral("de_DE.UTF-8"));
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // The index leads from a locale name to its table file. The load below asks for de_DE.utf8
        // while the index spells it de_DE.UTF-8, so the lookup has to treat both spellings as one
        // locale.
        write(QStringLiteral("compose.dir"), "en_US.UTF-8/Compose:\t\ten_US.UTF-8\n"
                                             "de_DE.UTF-8/Compose:\t\tde_DE.UTF-8\n");
        write(QStringLiteral("de_DE.UTF-8/Compose"), "<Multi_key> <quotedbl> <a> : \"\xC3\xA4\"\n");
        // The user's own table starts from the locale's.
        write(QStringLiteral("user"), "include \"%L\"\n<Multi_key> <o> <e> : \"\xC5\x93\"\n");
        qputenv("XCOMPOSEFILE", dir.filePath(QStringLiteral("user")).toLocal8Bit());
        const compose::ComposeTable table = compose::loadFor(QStringLiteral("de_DE.utf8"), dir.path());
        // Cleared before the comparisons, since a failing QCOMPARE leaves the function at once and
        // the variable would stay set for later tests.
        qunsetenv("XCOMPOSEFILE");
        // Found only through the include, as the user's table itself defines just the sequence for
        // 0x153.
        QCOMPARE(table.sequenceFor(0xE4), QStringLiteral("Compose \" a"));
        QCOMPARE(table.sequenceFor(0x153), QStringLiteral("Compose o e"));
    }

    void realLocaleTable()
    {
        // libX11's own table, as the session reads it.
        if (!QFile::exists(QStringLiteral("/usr/share/X11/locale/en_US.UTF-8/Compose")))
            QSKIP("libx11-data is not installed");
        // Points away from any table of the user who runs the test, so the result depends on the
        // locale's table alone.
        qputenv("XCOMPOSEFILE", "/nonexistent");
        const compose::ComposeTable table = compose::loadFor(QStringLiteral("en_US.UTF-8"));
        qunsetenv("XCOMPOSEFILE");
        QVERIFY(table.size() > 500);
        QVERIFY(!table.sequenceFor(0xE9).isEmpty()); // é
        QVERIFY(table.sequenceFor(0xE9).startsWith(QStringLiteral("Compose ")));
    }
};

QTEST_GUILESS_MAIN(tst_CharacterShelf)
#include "tst_charactershelf.moc"
