// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal's records: what a reading restores from a whole
// record, one cut short and one with a damaged byte; the replacement of a
// record stopped or failing at each of its steps; the appends; the modes.

#include "FileHelpers.h"
#include "core/FileAccess.h"
#include "core/RecoveryJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace recoveryjournal;

Q_DECLARE_METATYPE(recoveryjournal::Status)
Q_DECLARE_METATYPE(recoveryjournal::Step)

namespace {

using filehelpers::contentOf;
using filehelpers::modeOf;

Header sampleHeader()
{
    Header header;
    header.documentPath = u"/home/ann/notes.txt"_s;
    header.encoding = textencoding::kUtf8;
    header.stamp = {true, 2049, 77, 12, 1700000000123456789};
    header.layoutPath = u"/home/ann/greek.cla"_s;
    header.time = 1700000000000;
    return header;
}

State sampleState()
{
    State state;
    state.text = u"Hello\nw\u00f6rld \U0001F600"_s;
    state.textChanged = true;
    state.time = 1700000000000;
    return state;
}

// A record as a program writes it: the start, then three edits and a
// layout change. The state they lead to, after each entry.
struct Sample {
    QByteArray bytes;
    QList<qsizetype> entryEnds; // where each entry ends
    QList<State> states;        // after the snapshot, then after each entry
};

Sample sample()
{
    Sample s;
    State state = sampleState();
    s.bytes = encodeRecord(sampleHeader(), state);
    s.states.append(state);
    s.entryEnds.append(s.bytes.size());
    const auto add = [&s, &state](const QByteArray &entry) {
        s.bytes += entry;
        s.entryEnds.append(s.bytes.size());
        s.states.append(state);
    };
    state.text.replace(5, 0, u"!"_s);
    state.time = 1;
    add(encodeEdit(5, 0, u"!", 1));
    state.text.replace(0, 5, u"Bye"_s);
    state.time = 2;
    add(encodeEdit(0, 5, u"Bye", 2));
    state.layoutChanged = true;
    state.layoutKeys = {{u"tchA"_s, u"\u03b1"_s}, {u"tchB"_s, u"\u03b2"_s}};
    state.time = 3;
    add(encodeLayout(true, state.layoutKeys, 3));
    state.text.append(u"\nmore"_s);
    state.time = 4;
    add(encodeEdit(state.text.size() - 5, 0, u"\nmore", 4));
    return s;
}

} // namespace

class tst_RecoveryJournal : public QObject
{
    Q_OBJECT

private slots:
    void wholeRecordRestoresEveryEntry()
    {
        const Sample s = sample();
        const Reading reading = read(s.bytes);
        QCOMPARE(reading.status, Status::Whole);
        QCOMPARE(reading.header, sampleHeader());
        QCOMPARE(reading.state, s.states.last());
        QCOMPARE(reading.entries, 4);
        QCOMPARE(reading.wholeBytes, s.bytes.size());
    }

    // A power cut may end the file anywhere: every cut restores exactly the
    // entries before it, and never anything from a part of one.
    void everyCutRestoresTheWholeEntriesBeforeIt()
    {
        const Sample s = sample();
        for (qsizetype cut = 0; cut < s.bytes.size(); ++cut) {
            const Reading reading = read(QByteArrayView(s.bytes).first(cut));
            if (cut < s.entryEnds.first()) {
                QVERIFY2(!reading.usable(), qPrintable(u"cut at %1"_s.arg(cut)));
                continue;
            }
            qsizetype whole = 0;
            while (whole + 1 < s.entryEnds.size() && s.entryEnds[whole + 1] <= cut)
                ++whole;
            QCOMPARE(reading.entries, whole);
            QCOMPARE(reading.state, s.states[whole]);
            QCOMPARE(reading.status, cut == s.entryEnds[whole] ? Status::Whole : Status::DamagedTail);
        }
    }

    // A flipped bit anywhere: the reading stops before the damaged frame,
    // and never takes a damaged entry for a good one.
    void everyFlippedBitIsCaught()
    {
        const Sample s = sample();
        for (qsizetype at = 0; at < s.bytes.size(); ++at) {
            for (int bit : {0, 7}) {
                QByteArray damaged = s.bytes;
                damaged[at] = char(damaged[at] ^ (1 << bit));
                const Reading reading = read(damaged);
                const QString where = u"byte %1 bit %2"_s.arg(at).arg(bit);
                if (at < s.entryEnds.first()) {
                    QVERIFY2(!reading.usable(), qPrintable(where));
                    continue;
                }
                qsizetype whole = 0;
                while (s.entryEnds[whole + 1] <= at)
                    ++whole;
                QVERIFY2(reading.status == Status::DamagedTail, qPrintable(where));
                QVERIFY2(reading.entries == whole && reading.state == s.states[whole], qPrintable(where));
            }
        }
    }

    void damagedRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Status>("status");
        const QByteArray whole = sample().bytes;
        QByteArray version = whole;
        version[8] = 2;
        QByteArray hugeHeader = whole;
        // The header frame's length field, after its kind byte.
        hugeHeader[kStartSize + 1] = char(0xFF);
        hugeHeader[kStartSize + 4] = char(0x7F);
        QByteArray hugeEntry = whole;
        hugeEntry[sample().entryEnds.first() + 3] = char(0xFF);
        hugeEntry[sample().entryEnds.first() + 4] = char(0xFF);
        QTest::newRow("empty file") << QByteArray() << Status::Empty;
        QTest::newRow("another file") << QByteArray("notes\nabout things\n") << Status::NotJournal;
        QTest::newRow("start cut short") << QByteArray("GLYPH") << Status::DamagedStart;
        QTest::newRow("start alone") << whole.first(kStartSize) << Status::DamagedStart;
        QTest::newRow("wrong version") << version << Status::WrongVersion;
        QTest::newRow("huge header length") << hugeHeader << Status::DamagedStart;
        QTest::newRow("huge entry length") << hugeEntry << Status::DamagedTail;
        QTest::newRow("header without snapshot") << whole.first(sample().entryEnds.first() - 1)
                                                 << Status::DamagedStart;
    }

    void damagedRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Status, status);
        const Reading reading = read(bytes);
        QCOMPARE(reading.status, status);
        if (status == Status::DamagedTail)
            QCOMPARE(reading.state, sampleState());
    }

    // A formatted document's header (font, size, direction) is kept in the
    // snapshot, read back, and carried through the entries; a plain text's
    // record has no such field, byte for byte as before it existed.
    void formattedDocumentKeepsItsHeader()
    {
        Header header = sampleHeader();
        header.documentPath = u"/home/ann/notes.gtx"_s;
        header.formatted = true;
        State state = sampleState();
        state.documentHeader = u"[VANTIS]\nPolice=DejaVu Serif\nTaille=14\nDirection=2\n[TXT]\n"_s;
        const QByteArray bytes = encodeRecord(header, state) + encodeEdit(0, 0, u"x", 5);
        const Reading reading = read(bytes);
        QCOMPARE(reading.status, Status::Whole);
        QCOMPARE(reading.state.documentHeader, state.documentHeader);
        QCOMPARE(reading.state.text, u"x"_s + state.text);
        // Cut anywhere in the snapshot, nothing half-read is handed on.
        const qsizetype snapshotEnd = encodeRecord(header, state).size();
        for (qsizetype cut = kStartSize; cut < snapshotEnd; ++cut)
            QVERIFY(!read(QByteArrayView(bytes).first(cut)).usable());
        QCOMPARE(encodeRecord(header, sampleState()).size() + 4 + 2 * state.documentHeader.size(), snapshotEnd);
        // A file that held paragraph separators says so in the header, in
        // one byte more.
        header.paragraphSeparators = true;
        const QByteArray marked = encodeRecord(header, state);
        QCOMPARE(marked.size(), snapshotEnd + 1);
        QCOMPARE(read(marked).header, header);
        for (qsizetype cut = kStartSize; cut < marked.size(); ++cut)
            QVERIFY(!read(QByteArrayView(marked).first(cut)).usable());
    }

    // A record written before the document header was kept (a formatted
    // document's, with one edit) still reads whole, with no header.
    void earlierRecordStillReads()
    {
        const QByteArray bytes = QByteArray::fromHex(
            "474c5950484a524e01000000015a000000130000002f0068006f006d0065002f0061006e006e002f006e006f00740065"
            "0073002e006700740078000101000101080000000000004d000000000000000c0000000000000015cd853dfe9c971700"
            "0000000068e5cf8b010000f4dbf64302240000000068e5cf8b01000001000000000009000000630061006600e9000a00"
            "6c0069006e006500c7af71c8031e000000f469e5cf8b010000040000000000000000000000000000000100000021005f"
            "304046");
        const Reading reading = read(bytes);
        QCOMPARE(reading.status, Status::Whole);
        QCOMPARE(reading.entries, 1);
        QCOMPARE(reading.header.documentPath, u"/home/ann/notes.gtx"_s);
        QVERIFY(reading.header.formatted);
        QCOMPARE(reading.state.text, u"café!\nline"_s);
        QCOMPARE(reading.state.documentHeader, QString());
        // And this program writes such a record the same way.
        State state = reading.state;
        state.text = u"café\nline"_s;
        state.time = 1700000000000;
        Header header = reading.header;
        QCOMPARE(encodeRecord(header, state) + encodeEdit(4, 0, u"!", 1700000000500), bytes);
    }

    // An edit that points outside the text (a record of another text, or a
    // checksum that happens to match) ends the reading; it is not clamped.
    void editOutsideTheTextEndsTheReading()
    {
        const QByteArray bytes = encodeRecord(sampleHeader(), sampleState()) + encodeEdit(1, 1, u"x", 1)
                                 + encodeEdit(9999, 0, u"y", 2) + encodeEdit(0, 0, u"z", 3);
        const Reading reading = read(bytes);
        QCOMPARE(reading.status, Status::DamagedTail);
        QCOMPARE(reading.entries, 1);
        QVERIFY(reading.state.text.startsWith(u"Hxllo"));
    }

    void crcIsTheStandardOne()
    {
        QCOMPARE(crc32("123456789"), 0xCBF43926u);
        QCOMPARE(crc32(""), 0u);
    }

    // A replacement stopped at any step (the program killed) leaves the old
    // record or the new one, whole; failing at any step (a full disk, an
    // I/O error) the same, and says so.
    void replacementStoppedOrFailingAtEachStep_data()
    {
        QTest::addColumn<Step>("step");
        QTest::newRow("create") << Step::Create;
        QTest::newRow("write") << Step::Write;
        QTest::newRow("sync") << Step::Sync;
        QTest::newRow("rename") << Step::Rename;
        QTest::newRow("sync folder") << Step::SyncFolder;
    }

    void replacementStoppedOrFailingAtEachStep()
    {
        QFETCH(Step, step);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"1.journal"_s);
        const QByteArray before = encodeRecord(sampleHeader(), sampleState());
        const QByteArray after = sample().bytes;
        QVERIFY(replaceRecord(path, before).ok());

        // Stopped: a child process ends at once at the step.
        const pid_t child = ::fork();
        if (child == 0) {
            (void)replaceRecord(path, after, [step](Step s) {
                if (s == step)
                    ::_exit(0);
                return true;
            });
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const QByteArray stopped = contentOf(path);
        QVERIFY(stopped == before || stopped == after);
        QVERIFY(read(stopped).status == Status::Whole);

        // Failing: the old record stays whole, and the failure is reported.
        QVERIFY(replaceRecord(path, before).ok());
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        const Result<void> failed = replaceRecord(path, after, [step](Step s) { return s != step; });
        QVERIFY(!failed.ok());
        QVERIFY(!failed.error().message.isEmpty());
        const QByteArray left = contentOf(path);
        QCOMPARE(left, step == Step::SyncFolder ? after : before);
        // The failure leaves no temporary file of its own behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
    }

    void appendsReachTheRecord()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"2.journal"_s);
        const Sample s = sample();
        RecordFile record;
        QVERIFY(record.start(path, s.bytes.first(s.entryEnds[0])).ok());
        for (qsizetype i = 1; i < s.entryEnds.size(); ++i)
            QVERIFY(record.append(QByteArrayView(s.bytes).sliced(s.entryEnds[i - 1], s.entryEnds[i] - s.entryEnds[i - 1]))
                        .ok());
        QCOMPARE(record.size(), s.bytes.size());
        QCOMPARE(contentOf(path), s.bytes);
    }

    // The text is the user's: the folder and the record are the owner's
    // alone, whatever the umask.
    void modesUnderAnyUmask()
    {
        QTemporaryDir dir;
        const mode_t old = ::umask(0);
        const QString folder = dir.filePath(u"state/glyphic/recovery"_s);
        const bool made = fileaccess::makePrivateFolder(folder).ok();
        const bool replaced = replaceRecord(folder + u"/3.journal"_s, sample().bytes).ok();
        ::umask(old);
        QVERIFY(made && replaced);
        QCOMPARE(modeOf(dir.filePath(u"state"_s)), mode_t(0700));
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(folder + u"/3.journal"_s), mode_t(0600));
    }

    // A folder that cannot be written: the replacement fails with the
    // system's reason and the old record stays.
    void unwritableFolder()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into any folder");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"4.journal"_s);
        QVERIFY(replaceRecord(path, sample().bytes).ok());
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0500) == 0);
        const Result<void> failed = replaceRecord(path, QByteArray("x"));
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        QVERIFY(!failed.ok());
        QCOMPARE(contentOf(path), sample().bytes);
    }
};

QTEST_GUILESS_MAIN(tst_RecoveryJournal)
#include "tst_recoveryjournal.moc"
