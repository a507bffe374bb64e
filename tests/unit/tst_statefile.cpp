// SPDX-License-Identifier: GPL-3.0-or-later
// The state file: where it lives, what it holds, the merge of two running
// programs' favourites, the coalesced writes, a file that is no state file,
// its permissions, and the start from an older glyphic.ini.

#include "FileHelpers.h"
#include "core/ProfileFile.h"
#include "core/StateFile.h"
#include "core/StateStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Characters = QList<char32_t>;

namespace {

using filehelpers::contentOf;
using filehelpers::modeOf;

// The key as the state file on disk holds it.
std::optional<QString> onDisk(const StateStore &store, QStringView key)
{
    return ProfileFile::load(store.filePath()).value(u"Find", key);
}

// A store that has read the folder's state, as a program does at start-up.
std::unique_ptr<StateStore> started(const QString &folder, const ProfileFile &olderSettings = {})
{
    auto store = std::make_unique<StateStore>(folder);
    store->setWriteDelay(std::chrono::hours(1)); // only the writes a test asks for
    store->load(olderSettings);
    return store;
}

} // namespace

class tst_StateFile : public QObject
{
    Q_OBJECT

private slots:
    void folder_data()
    {
        QTest::addColumn<QString>("xdgStateHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("set") << "/srv/state" << "/srv/state/glyphic";
        QTest::newRow("unset") << "" << "/home/ann/.local/state/glyphic";
        QTest::newRow("relative is ignored") << "state" << "/home/ann/.local/state/glyphic";
        QTest::newRow("trailing slash") << "/srv/state/" << "/srv/state/glyphic";
    }

    void folder()
    {
        QFETCH(QString, xdgStateHome);
        QFETCH(QString, folder);
        QCOMPARE(statefile::folderFor(xdgStateHome, u"/home/ann"_s), folder);
    }

    // Two programs' favourites: `base` what this one last read or wrote,
    // `mine` what it holds now, `disk` what the other left in the file.
    void mergeFavourites_data()
    {
        QTest::addColumn<Characters>("base");
        QTest::addColumn<Characters>("mine");
        QTest::addColumn<Characters>("disk");
        QTest::addColumn<Characters>("merged");
        QTest::newRow("pin here, nothing there") << Characters{} << Characters{'a'} << Characters{} << Characters{'a'};
        QTest::newRow("pin there, nothing here") << Characters{} << Characters{} << Characters{'b'} << Characters{'b'};
        QTest::newRow("pin here, unpin there")
            << Characters{'a', 'b'} << Characters{'a', 'b', 'c'} << Characters{'b'} << Characters{'b', 'c'};
        QTest::newRow("both pin different characters")
            << Characters{'a'} << Characters{'a', 'b'} << Characters{'a', 'c'} << Characters{'a', 'c', 'b'};
        QTest::newRow("both pin the same") << Characters{} << Characters{'a'} << Characters{'a'} << Characters{'a'};
        QTest::newRow("unpin here, nothing there")
            << Characters{'a', 'b'} << Characters{'b'} << Characters{'a', 'b'} << Characters{'b'};
        QTest::newRow("unpin there is not undone here")
            << Characters{'a', 'b'} << Characters{'a', 'b'} << Characters{'b'} << Characters{'b'};
        QTest::newRow("both unpin the same")
            << Characters{'a', 'b'} << Characters{'b'} << Characters{'b'} << Characters{'b'};
        QTest::newRow("unpin here, pin there")
            << Characters{'a'} << Characters{} << Characters{'a', 'b'} << Characters{'b'};
        QTest::newRow("unpinned and pinned again here: no change of ours")
            << Characters{'a', 'b'} << Characters{'b', 'a'} << Characters{'b'} << Characters{'b'};
        QTest::newRow("the file's order stays")
            << Characters{'a', 'b'} << Characters{'a', 'b'} << Characters{'b', 'a'} << Characters{'b', 'a'};
        Characters full;
        for (int i = 0; i < FavouriteCharacters::kMaximum - 1; ++i)
            full << char32_t(0x100 + i);
        QTest::newRow("no more than the roof")
            << Characters{} << Characters{'x', 'y'} << full << (full + Characters{'x'});
    }

    void mergeFavourites()
    {
        QFETCH(Characters, base);
        QFETCH(Characters, mine);
        QFETCH(Characters, disk);
        QFETCH(Characters, merged);
        QCOMPARE(statefile::mergeFavourites(base, mine, disk), merged);
    }

    // The recent characters and the windows' places: the last program that
    // changed them wins; one that did not takes the file's.
    void mergeTheRest()
    {
        const statefile::Contents base{{}, {'a'}, QRect(10, 10, 300, 200), QPoint(8, 8)};
        const statefile::Contents disk{{}, {'b', 'a'}, QRect(20, 20, 300, 200), QPoint(100, 40)};
        QCOMPARE(statefile::merge(base, base, disk), disk);
        const statefile::Contents mine{{}, {'c', 'a'}, QRect(30, 30, 400, 300), QPoint(0, 500)};
        QCOMPARE(statefile::merge(base, mine, disk), mine);
        // The palette moved here only: that place, the file's others.
        const statefile::Contents moved{{}, {'a'}, QRect(10, 10, 300, 200), QPoint(0, 500)};
        const statefile::Contents merged{{}, {'b', 'a'}, QRect(20, 20, 300, 200), QPoint(0, 500)};
        QCOMPARE(statefile::merge(base, moved, disk), merged);
    }

    // The palette's place on a layer goes to its own section and comes
    // back; a place off the output's corner (negative) is none.
    void paletteOnLayerRoundTrip()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"glyphic"_s);
        {
            auto store = started(folder);
            QVERIFY(!store->paletteOnLayer());
            store->setPaletteOnLayer(QPoint(120, 64));
            QVERIFY(store->hasUnsavedChanges());
            QVERIFY(store->flush());
        }
        const QString path = QDir(folder).filePath(u"state.ini"_s);
        QVERIFY(contentOf(path).contains("[Palette]\nlayer_right=120\nlayer_top=64\n"));
        QCOMPARE(started(folder)->paletteOnLayer(), std::optional<QPoint>(QPoint(120, 64)));
        QVERIFY(filehelpers::put(path, "[Palette]\nlayer_right=-5\nlayer_top=64\n"));
        QVERIFY(!started(folder)->paletteOnLayer());
    }

    // Two programs on one state folder, writing in turns through the disk.
    void twoProgramsKeepEachOthersFavourites()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"glyphic"_s);
        auto first = started(folder);
        auto second = started(folder);

        first->favourites().pin('x');
        QVERIFY(first->flush());
        second->favourites().pin('y');
        second->recent().note('r');
        QVERIFY(second->flush());
        QCOMPARE(onDisk(*second, u"favourites"), u"78 79"_s);
        // The second now shows the first's pin too.
        QCOMPARE(second->favourites().characters(), (Characters{'x', 'y'}));

        // The first unpins its own; the second, writing its recent
        // characters after, does not bring it back.
        first->favourites().unpin('x');
        QVERIFY(first->flush());
        QCOMPARE(first->favourites().characters(), Characters{'y'});
        second->recent().note('s');
        QVERIFY(second->flush());
        QCOMPARE(onDisk(*second, u"favourites"), u"79"_s);
        QCOMPARE(second->favourites().characters(), Characters{'y'});

        // Recent characters: the last writer's list, taken by the other at
        // its next write when it changed none of its own. The first took
        // the second's "r" when it wrote its unpin; the second's "s", written
        // later, gives way to the first's newer list.
        QCOMPARE(first->recent().characters(), Characters{'r'});
        first->recent().note('t');
        QVERIFY(first->flush());
        QCOMPARE(onDisk(*first, u"recent"), u"74 72"_s);
        second->favourites().pin('z');
        QVERIFY(second->flush());
        QCOMPARE(onDisk(*second, u"recent"), u"74 72"_s);
        QCOMPARE(second->recent().characters(), (Characters{'t', 'r'}));
        // When both changed them, the later write's list stands whole.
        first->recent().note('u');
        second->recent().note('v');
        QVERIFY(first->flush());
        QVERIFY(second->flush());
        QCOMPARE(onDisk(*second, u"recent"), u"76 74 72"_s);
        QCOMPARE(onDisk(*second, u"favourites"), u"79 7A"_s);
    }

    // While another program writes, a write waits for it, and gives up
    // rather than write without the lock.
    void writesOneAfterTheOther()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"glyphic"_s);
        const statefile::StateFile file(folder);
        const statefile::Contents mine{{0xE9}, {}, {}, {}};
        QVERIFY(file.write({}, mine).ok()); // makes the folder and the lock
        const int other = ::open(QFile::encodeName(QDir(folder).filePath(u"state.lock"_s)).constData(), O_RDWR);
        QVERIFY(other >= 0);
        QVERIFY(::flock(other, LOCK_EX) == 0);
        const statefile::Contents more{{0xE9, 0xDF}, {}, {}, {}};
        QVERIFY(!file.write(mine, more, 50).ok());
        QCOMPARE(file.read().contents, mine);
        ::close(other); // the other program is done
        const Result<statefile::Contents> written = file.write(mine, more, 50);
        QVERIFY(written.ok());
        QCOMPARE(written.value(), more);
        QCOMPARE(file.read().contents, more);
    }

    // A burst of changes is one write, a moment after the first; nothing is
    // written before it, and the end writes what is left.
    void writesAreCoalesced()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"glyphic"_s);
        auto store = std::make_unique<StateStore>(folder);
        store->load({});
        QCOMPARE(store->hasUnsavedChanges(), false);
        QSignalSpy written(store.get(), &StateStore::written);
        store->setWriteDelay(std::chrono::milliseconds(300));
        for (char32_t c = 'a'; c <= 'e'; ++c)
            store->recent().note(c);
        store->favourites().pin(0xE9);
        QVERIFY(!QFile::exists(store->filePath()));
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(onDisk(*store, u"recent"), u"65 64 63 62 61"_s);
        QCOMPARE(onDisk(*store, u"favourites"), u"E9"_s);
        QTest::qWait(400);
        QCOMPARE(written.count(), 1); // nothing new: no write

        // The end of the program writes at once.
        store->setWriteDelay(std::chrono::hours(1));
        store->setFindWindowGeometry(QRect(5, 6, 300, 200));
        store.reset();
        const ProfileFile profile = ProfileFile::load(QDir(folder).filePath(u"state.ini"_s));
        QCOMPARE(profile.value(u"Find", u"width"), u"300"_s);
        QCOMPARE(profile.value(u"Find", u"top"), u"6"_s);
    }

    // A file that is no state file: the program starts empty, and the first
    // write keeps the old file aside as state.ini.bad.
    void garbage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NUL bytes") << QByteArray("[Find]\nfavourites=E9\0\0\0", 23);
        QTest::newRow("not UTF-8") << QByteArray("\x89PNG\r\n\x1a\n\xff\xfe\x80");
        QTest::newRow("a line of prose") << QByteArray("These are my favourite characters\n");
        QTest::newRow("far too large") << QByteArray((qsizetype(1) << 20) + 1, '=');
    }

    void garbage()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"glyphic"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(u"state.ini"_s);
        QVERIFY(filehelpers::put(path, bytes));
        // An older settings file's section is not taken for it either.
        auto store = started(folder, ProfileFile::fromBytes("[Find]\nfavourites=41\n"));
        QVERIFY(store->favourites().characters().isEmpty());
        QVERIFY(!store->hasUnsavedChanges());
        QCOMPARE(contentOf(path), bytes); // reading leaves it alone
        store->favourites().pin(0x142);
        QVERIFY(store->flush());
        QCOMPARE(onDisk(*store, u"favourites"), u"142"_s);
        QCOMPARE(contentOf(path + u".bad"_s), bytes);
    }

    // A state file that cannot be read is never replaced.
    void unreadableIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"glyphic"_s);
        const QString path = QDir(folder).filePath(u"state.ini"_s);
        QVERIFY(QDir().mkpath(path)); // a folder in its place: no read can open it
        auto store = started(folder);
        store->favourites().pin(0x142);
        QVERIFY(!store->flush());
        QVERIFY(store->hasUnsavedChanges());
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(!QFile::exists(path + u".bad"_s));
    }

    // Keys a later version adds survive a write by this one.
    void otherKeysStay()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"glyphic"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(u"state.ini"_s);
        QVERIFY(filehelpers::put(path, "# kept by Glyphic\n[Journal]\nlast=notes.gtx\n[Find]\nfavourites=E9\n"));
        auto store = started(folder);
        QCOMPARE(store->favourites().characters(), Characters{0xE9});
        store->favourites().pin(0xDF);
        QVERIFY(store->flush());
        QCOMPARE(contentOf(path), QByteArray("# kept by Glyphic\n[Journal]\nlast=notes.gtx\n[Find]\nfavourites=E9 DF\n"
                                             "recent=\n"));
    }

    // The folders made and the files written are the owner's alone,
    // whatever the umask.
    void permissions()
    {
        QTemporaryDir dir;
        const QString state = dir.filePath(u"home/.local/state"_s);
        const QString folder = state + u"/glyphic"_s;
        const mode_t umask = ::umask(0);
        auto store = started(folder);
        store->favourites().pin(0xE9);
        const bool flushed = store->flush();
        ::umask(umask);
        QVERIFY(flushed);
        for (const QString &made : {dir.filePath(u"home"_s), dir.filePath(u"home/.local"_s), state, folder})
            QCOMPARE(modeOf(made), mode_t(0700));
        QCOMPARE(modeOf(store->filePath()), mode_t(0600));
        QCOMPARE(modeOf(QDir(folder).filePath(u"state.lock"_s)), mode_t(0600));

        // A file another tool opened up is the owner's alone again.
        QVERIFY(::chmod(QFile::encodeName(store->filePath()).constData(), 0644) == 0);
        store->favourites().pin(0xDF);
        QVERIFY(store->flush());
        QCOMPARE(modeOf(store->filePath()), mode_t(0600));
    }

    // Without a state file, the Find section of an older glyphic.ini is the
    // start, written to the state file; glyphic.ini stays byte for byte, and
    // once the state file exists the old section counts no more.
    void startsOnceFromOlderSettings()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"state/glyphic"_s);
        const QString settingsPath = dir.filePath(u"glyphic.ini"_s);
        const QByteArray settings = "[params]\r\nPolice=Arial\r\n[Find]\r\nfavourites=1F600 E4\r\nrecent=142\r\n"
                                    "left=40\r\ntop=50\r\nwidth=420\r\nheight=360\r\n";
        QVERIFY(filehelpers::put(settingsPath, settings));

        auto store = started(folder, ProfileFile::load(settingsPath));
        QCOMPARE(store->favourites().characters(), (Characters{0x1F600, 0xE4}));
        QCOMPARE(store->recent().characters(), Characters{0x142});
        QCOMPARE(store->findWindowGeometry(), QRect(40, 50, 420, 360));
        QVERIFY(store->hasUnsavedChanges());
        QVERIFY(store->flush());
        QCOMPARE(onDisk(*store, u"favourites"), u"1F600 E4"_s);
        QCOMPARE(onDisk(*store, u"height"), u"360"_s);
        store.reset();
        QCOMPARE(contentOf(settingsPath), settings);

        const ProfileFile changed = ProfileFile::fromBytes("[Find]\nfavourites=41\nrecent=42\n");
        auto again = started(folder, changed);
        QCOMPARE(again->favourites().characters(), (Characters{0x1F600, 0xE4}));
        QCOMPARE(again->recent().characters(), Characters{0x142});
        QVERIFY(!again->hasUnsavedChanges());
    }

    // A user who never pinned nor clicked anything gets no state file.
    void nothingToRememberWritesNothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"glyphic"_s);
        started(folder, ProfileFile::fromBytes("[params]\nPolice=Arial\n")).reset();
        QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_GUILESS_MAIN(tst_StateFile)
#include "tst_statefile.moc"
