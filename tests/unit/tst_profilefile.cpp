// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file: value forms, names without regard to case, every line
// we do not write kept byte for byte, and files that are missing, foreign or
// unwritable.
#include "FileHelpers.h"
#include "core/ProfileFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace filehelpers;

// Most tests stay in memory, going from fromBytes through reads and writes to bytes(). Those that
// need a disk use load and save in a temporary folder of their own, so no test depends on
// another's files.
class TestProfileFile : public QObject
{
    Q_OBJECT
private slots:
    void integerForms_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("expected");
        // This must equal the default that integerForms passes to readInteger, or the rows
        // expecting a fallback would fail.
        const int fallback = 12;
        QTest::newRow("decimal") << QByteArray("n=14") << 14;
        QTest::newRow("hex 0x") << QByteArray("n=0x10") << 16;
        QTest::newRow("hex 0X, capital digits") << QByteArray("n=0XfF") << 255;
        QTest::newRow("hex $") << QByteArray("n=$2") << 2;
        // Blanks and tabs before the number are skipped, but nothing may follow it: "7 " and "7x"
        // further down both give the fallback.
        QTest::newRow("leading blanks") << QByteArray("n= 7") << 7;
        QTest::newRow("leading tab") << QByteArray("n=\t7") << 7;
        QTest::newRow("negative") << QByteArray("n=-8") << -8;
        QTest::newRow("plus sign") << QByteArray("n=+9") << 9;
        QTest::newRow("colour white") << QByteArray("n=16777215") << 16777215;
        // Hexadecimal is taken as a 32-bit pattern, so FFFFFFFF is -1. Decimal has to fit a signed
        // int, so 2147483648 is refused, and so is hexadecimal that needs a 33rd bit.
        QTest::newRow("32-bit hex wraps") << QByteArray("n=0xFFFFFFFF") << -1;
        // The digits alone, 2147483648, exceed the largest int. The sign must be taken into
        // account before the range is checked.
        QTest::newRow("smallest int") << QByteArray("n=-2147483648") << std::numeric_limits<int>::min();
        QTest::newRow("letters") << QByteArray("n=abc") << fallback;
        QTest::newRow("empty") << QByteArray("n=") << fallback;
        QTest::newRow("missing") << QByteArray("other=5") << fallback;
        QTest::newRow("trailing letters") << QByteArray("n=7x") << fallback;
        QTest::newRow("trailing blank") << QByteArray("n=7 ") << fallback;
        // A sign or a prefix without digits is no number. It must give the fallback and not 0.
        QTest::newRow("sign alone") << QByteArray("n=-") << fallback;
        QTest::newRow("prefix alone") << QByteArray("n=0x") << fallback;
        QTest::newRow("bad hex digit") << QByteArray("n=$1G") << fallback;
        QTest::newRow("decimal beyond 32 bits") << QByteArray("n=2147483648") << fallback;
        QTest::newRow("hex beyond 32 bits") << QByteArray("n=0x100000000") << fallback;
        QTest::newRow("fraction") << QByteArray("n=1.5") << fallback;
    }
    void integerForms()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, expected);
        const ProfileFile profile = ProfileFile::fromBytes("[params]\n" + line + "\n");
        QCOMPARE(profile.readInteger(u"params", u"n", 12), expected);
    }

    void textsAreReadAsWritten()
    {
        const ProfileFile profile = ProfileFile::fromBytes("[params]\r\n"
                                                           "Police=\r\n"
                                                           "Clavier=/home/ann/été=a.kbgtx\r\n"
                                                           "Quoted=\"x\"  \r\n"
                                                           "Marked=\xEF\xBB\xBFx\r\n");
        // A key that is present with nothing after "=" gives an empty text. The default is only
        // for a missing key, as the last check shows.
        QCOMPARE(profile.readString(u"params", u"Police", QStringLiteral("Arial")), QString());
        // The value runs from the first "=" to the line end, so a later "=" belongs to the path.
        // The bytes are decoded as UTF-8.
        QCOMPARE(profile.readString(u"params", u"Clavier", QString()), QStringLiteral("/home/ann/été=a.kbgtx"));
        // Quotes are not stripped and the two trailing blanks stay.
        QCOMPARE(profile.readString(u"params", u"Quoted", QString()), QStringLiteral("\"x\"  "));
        // Only the file's own mark is taken off; one opening a value is its text.
        QCOMPARE(profile.readString(u"params", u"Marked", QString()), QStringLiteral("\uFEFFx"));
        QCOMPARE(profile.readString(u"params", u"Missing", QStringLiteral("d")), QStringLiteral("d"));
    }

    void namesMatchWithoutRegardToCase()
    {
        // The mark in front of the first header has to be skipped, or "[PARAMS]" would not be
        // recognised as a section.
        const ProfileFile profile = ProfileFile::fromBytes("\xEF\xBB\xBF[PARAMS]\n"
                                                           "  clavier = /a.kbgtx\n"
                                                           "[other]\n"
                                                           "Taille=40\n"
                                                           "[Params]\n"
                                                           "Taille=30\n");
        // Blanks around the name are ignored, but the one after "=" belongs to the value, so a
        // caller of value() gets " /a.kbgtx".
        QCOMPARE(profile.value(u"params", u"Clavier"), std::optional<QString>(QStringLiteral(" /a.kbgtx")));
        // Only the first section of a name counts, and keys belong to
        // their own section.
        QCOMPARE(profile.value(u"params", u"Taille"), std::nullopt);
        QCOMPARE(profile.readInteger(u"OTHER", u"TAILLE", 0), 40);
    }

    void commentsAndStrayLinesAreNoKeys()
    {
        // Each line here comes close to setting the key: two comments, a name without "=", and a
        // value without a name. The default of 0 would come back if "[broken" had ended the
        // section.
        const ProfileFile profile = ProfileFile::fromBytes("[params]\n"
                                                           ";Taille=40\n"
                                                           "# Taille=41\n"
                                                           "Taille\n"
                                                           "=42\n"
                                                           "[broken\n"
                                                           "Taille=43\n");
        // "[broken" is no section header, so its next line is still in
        // "params".
        QCOMPARE(profile.readInteger(u"params", u"Taille", 0), 43);
    }

    void writingKeepsEveryOtherLineByteForByte_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // With no line to copy an ending from, a plain line feed is used.
        QTest::newRow("empty file") << QByteArray() << QByteArray("[params]\nclavier=/k.kbgtx\n");
        // The unfinished last line is completed first, or the new header would be joined to "a=1".
        // The added lines take over the file's CR LF.
        QTest::newRow("other section only, no final line end")
            << QByteArray("[x]\r\n; note\r\na=1") << QByteArray("[x]\r\n; note\r\na=1\r\n[params]\r\nclavier=/k.kbgtx\r\n");
        // The key's line is replaced whole, so its indent, spelling and blanks give way to the
        // name passed in, while the header stays "[Params]". The bytes FF 01 are not valid UTF-8
        // and must survive, so untouched lines cannot be decoded and encoded again.
        QTest::newRow("key replaced under the name written")
            << QByteArray("; top\n[Params]\n  Clavier = /old\nTaille=9\n\n[z]\nb=\xff\x01\n")
            << QByteArray("; top\n[Params]\nclavier=/k.kbgtx\nTaille=9\n\n[z]\nb=\xff\x01\n");
        // The new line goes after the last line that is not blank, a comment included, so the
        // blank lines still separate the sections. The key of the same name in "[z]" must not be
        // mistaken for this one.
        QTest::newRow("key added after the section's last line")
            << QByteArray("[params]\r\nTaille=9\r\n; end\r\n\r\n\r\n[z]\r\nclavier=other\r\n")
            << QByteArray("[params]\r\nTaille=9\r\n; end\r\nclavier=/k.kbgtx\r\n\r\n\r\n[z]\r\nclavier=other\r\n");
        QTest::newRow("key added to a last section without final line end")
            << QByteArray("[params]\nTaille=9") << QByteArray("[params]\nTaille=9\nclavier=/k.kbgtx\n");
        // The lone CR already ends the line. It is completed to CR LF, which avoids leaving an
        // empty line before the new key.
        QTest::newRow("key added after a last line ending in a lone CR")
            << QByteArray("[params]\r\nTaille=9\r") << QByteArray("[params]\r\nTaille=9\r\nclavier=/k.kbgtx\r\n");
        QTest::newRow("key added to an empty section before another")
            << QByteArray("[params]\n[z]\n") << QByteArray("[params]\nclavier=/k.kbgtx\n[z]\n");
        QTest::newRow("UTF-8 mark kept on a replaced first line")
            << QByteArray("\xEF\xBB\xBF[params]\nclavier=x\n")
            << QByteArray("\xEF\xBB\xBF[params]\nclavier=/k.kbgtx\n");
    }
    void writingKeepsEveryOtherLineByteForByte()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        ProfileFile profile = ProfileFile::fromBytes(before);
        QVERIFY(profile.writeString(u"params", u"clavier", QStringLiteral("/k.kbgtx")));
        QCOMPARE(profile.bytes(), after);
        // Reading with other capitals shows that the line just written is found by the same rule
        // as lines that were loaded.
        QCOMPARE(profile.readString(u"PARAMS", u"Clavier", QString()), QStringLiteral("/k.kbgtx"));
    }

    void otherLineEndsAndEncodingsAreRead_data()
    {
        // Written by other editors: the values are read, a key written goes
        // into the one section, the file's line ends stay, and the file is
        // written back in UTF-8.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // Builds the file by hand: the byte order mark, then two bytes for each UTF-16 unit.
        // U+00E9 becomes E9 00 in little-endian order and 00 E9 in big-endian.
        const auto utf16 = [](const QString &text, bool littleEndian) {
            QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (QChar c : text) {
                const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
                bytes.append(littleEndian ? low : high);
                bytes.append(littleEndian ? high : low);
            }
            return bytes;
        };
        const QString text = QStringLiteral("[params]\r\nPolice=Noto Sans\r\nClavier=/k/été.kbgtx\r\nTaille=20\r\n");
        // The expected result is UTF-8 without a mark for both byte orders, with the new key as
        // the last line.
        const QByteArray written("[params]\r\nPolice=Noto Sans\r\nClavier=/k/été.kbgtx\r\nTaille=20\r\nformTop=5\r\n");
        QTest::newRow("CR line ends") << QByteArray("[params]\rPolice=Noto Sans\rClavier=/k/été.kbgtx\rTaille=20\r")
                                      << QByteArray("[params]\rPolice=Noto Sans\rClavier=/k/été.kbgtx\rTaille=20\rformTop=5\r");
        QTest::newRow("CR line ends, none after the last") << QByteArray("[params]\rPolice=Noto Sans\rClavier=/k/été.kbgtx\rTaille=20")
                                      << QByteArray("[params]\rPolice=Noto Sans\rClavier=/k/été.kbgtx\rTaille=20\rformTop=5\r");
        QTest::newRow("UTF-16, little-endian, with its mark") << utf16(text, true) << written;
        QTest::newRow("UTF-16, big-endian, with its mark") << utf16(text, false) << written;
    }
    void otherLineEndsAndEncodingsAreRead()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        ProfileFile profile = ProfileFile::fromBytes(before);
        QCOMPARE(profile.readString(u"params", u"Police", QString()), QStringLiteral("Noto Sans"));
        QCOMPARE(profile.readString(u"params", u"Clavier", QString()), QStringLiteral("/k/été.kbgtx"));
        QCOMPARE(profile.readInteger(u"params", u"Taille", 12), 20);
        profile.writeInteger(u"params", u"formTop", 5);
        QCOMPARE(profile.bytes(), after);
        // If the header were not recognised under these line ends or encodings, the write would
        // add a second "[params]".
        QCOMPARE(profile.bytes().count("[params]"), 1);
    }

    // A value is stored on one line, so a break inside it would turn the rest into a line of its
    // own: here "Taille=99" would become a setting. The refusal is reported as false and leaves
    // the old value in place.
    void valuesWithLineBreaksAreRefused()
    {
        ProfileFile profile = ProfileFile::fromBytes("[params]\nclavier=/old\n");
        QVERIFY(!profile.writeString(u"params", u"clavier", QStringLiteral("/a\nTaille=99")));
        QVERIFY(!profile.writeString(u"params", u"clavier", QStringLiteral("/a\r")));
        QCOMPARE(profile.bytes(), QByteArray("[params]\nclavier=/old\n"));
    }

    void integersAreWrittenInDecimal()
    {
        // An empty profile needs no loading first. The first write creates the section and the
        // second adds its key below, so keys stand in the order of writing.
        ProfileFile profile;
        profile.writeInteger(u"params", u"formTop", -8);
        profile.writeInteger(u"params", u"fond", 16777215);
        QCOMPARE(profile.bytes(), QByteArray("[params]\nformTop=-8\nfond=16777215\n"));
    }

    void missingFileReadsEmptyAndIsCreatedWithItsFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config/glyphic.ini"));
        ProfileFile profile = ProfileFile::load(path);
        // A missing file is an ordinary first start and not a load error. This matters because a
        // profile with a load error refuses to save.
        QVERIFY(profile.loadError().isEmpty());
        QCOMPARE(profile.readInteger(u"params", u"Taille", 12), 12);
        profile.writeString(u"params", u"Police", QStringLiteral("Ubuntu"));
        const fileaccess::WriteResult saved = profile.save(path);
        // The macro evaluates its message even on success, so error() is asked for only if the
        // save failed.
        QVERIFY2(saved.ok(), qPrintable(saved.ok() ? QString() : saved.error().message));
        QCOMPARE(bytesOf(path), QByteArray("[params]\nPolice=Ubuntu\n"));
        QCOMPARE(ProfileFile::load(path).readString(u"params", u"police", QString()), QStringLiteral("Ubuntu"));
    }

    void unwritableFileFailsAndKeepsTheOldOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the path is a folder") << "folder";
        QTest::newRow("its folder cannot be made") << "parent is a file";
        QTest::newRow("disk full") << "full";
        QTest::newRow("read-only folder") << "read-only";
    }
    void unwritableFileFailsAndKeepsTheOldOne()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("glyphic.ini"));
        const QByteArray old("[params]\nTaille=9\n[x]\ny=1\n");
        // Every row starts with this file in place. Two rows then point the path elsewhere, but
        // the last check always looks at this one.
        QVERIFY(put(path, old));
        if (kind == QLatin1String("folder")) {
            path = dir.filePath(QStringLiteral("folder.ini"));
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
        } else if (kind == QLatin1String("parent is a file")) {
            path = dir.filePath(QStringLiteral("glyphic.ini/glyphic.ini"));
        }
        ProfileFile profile = ProfileFile::load(path);
        // The long value makes the content far larger than the 100 bytes allowed in the "full"
        // row, so that save is bound to fail partway.
        profile.writeString(u"params", u"Police", QString(5000, u'x'));

        // Some users, such as root, may write despite the permission bits, and the save would then
        // succeed. The probe comes before the folder is made read-only.
        if (kind == QLatin1String("read-only") && !permissionsEnforced(dir.path()))
            QSKIP("File permissions do not apply to this user; the other rows cover the failure");
        // The lambda is called at once, so each row can set up its own obstacle around the save
        // and still give one constant result.
        const fileaccess::WriteResult saved = [&] {
            if (kind == QLatin1String("full")) {
                FileSizeLimit limit(100);
                return profile.save(path);
            }
            if (kind == QLatin1String("read-only")) {
                QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                fileaccess::WriteResult result = profile.save(path);
                // Write permission is given back before anything is checked, since a failing check
                // leaves the test early and the temporary folder could then not be emptied.
                QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                return result;
            }
            return profile.save(path);
        }();
        QVERIFY(!saved.ok());
        QVERIFY(!saved.error().message.isEmpty());
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("glyphic.ini"))), old);
    }

    void unreadableFileIsNeverReplaced()
    {
        // Settings we could not read must not be overwritten by ours alone.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("glyphic.ini"));
        // 17 << 20 is 17825792 bytes, which load refuses with an error instead of reading.
        QVERIFY(put(path, QByteArray(17 << 20, 'x'))); // far beyond any settings file
        ProfileFile profile = ProfileFile::load(path);
        QVERIFY(!profile.loadError().isEmpty());
        QCOMPARE(profile.readInteger(u"params", u"Taille", 12), 12);
        // Reading and writing still work in memory, with defaults for the missing values. Only
        // save refuses, and it returns the message kept from loading.
        profile.writeInteger(u"params", u"Taille", 20);
        const fileaccess::WriteResult saved = profile.save(path);
        QVERIFY(!saved.ok());
        QCOMPARE(saved.error().message, profile.loadError());
        // The unchanged size shows that the refused save neither replaced nor truncated the file.
        QCOMPARE(QFileInfo(path).size(), qint64(17 << 20));
    }
};

QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
