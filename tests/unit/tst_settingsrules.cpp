// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's eleven keys and the rules that decide which stored
// values apply.
#include "core/SettingsRules.h"
#include "core/ProfileFile.h"

#include <QTest>

using namespace settingsrules;

Q_DECLARE_METATYPE(settingsrules::StoredSettings)

class TestSettingsRules : public QObject
{
    Q_OBJECT
private slots:
    // The same key under another section must not count: Taille=30 sits in [other], so the size
    // stays at the default 12.
    void missingKeysGiveTheDefaults()
    {
        const StoredSettings read = readSettings(ProfileFile::fromBytes("[other]\nTaille=30\n"));
        QCOMPARE(read.fontName, QStringLiteral("Arial"));
        QCOMPARE(read.fontSize, 12);
        QCOMPARE(read.keyboardPath, QString());
        // Four times -1 stands for no stored geometry, and geometryApplies refuses it, as the
        // "first run" row below checks.
        QCOMPARE(read.top, -1);
        QCOMPARE(read.left, -1);
        QCOMPARE(read.width, -1);
        QCOMPARE(read.height, -1);
        QCOMPARE(read.background, 16777215);
        QCOMPARE(read.textColour, 0);
        QCOMPARE(read.scrollbars, 0);
        QCOMPARE(read.page, 0);
    }

    void writtenKeysReadBackInTheirOrder()
    {
        StoredSettings s;
        s.fontName = QStringLiteral("DejaVu Sans");
        // Reading does not bound the size either: the comparison of the whole struct at the end
        // gets 200 back. Only boundedFontSize limits it.
        s.fontSize = 200; // written unbounded
        s.keyboardPath = QStringLiteral("/home/ann/clavier été.kbgtx");
        s.top = -8;
        s.left = 40;
        s.width = 700;
        s.height = 500;
        // In decimal this is 255 * 65536 + 238 * 256 + 221 = 16772829, the number expected under
        // fond.
        s.background = 0x00FFEEDD;
        s.textColour = 0x000000FF;
        s.scrollbars = -1;
        s.page = 2;
        ProfileFile profile = ProfileFile::fromBytes("; mine\n[Params]\nClavier=/old.kbgtx\n");
        QVERIFY(writeSettings(profile, s));
        // Section and key names match whatever their case: [Params] is reused as spelled, and the
        // old Clavier line gives way to clavier instead of staying as a second entry. The comment
        // line above the section survives.
        QCOMPARE(profile.bytes(), QStringLiteral("; mine\n[Params]\n"
                                                 "clavier=/home/ann/clavier été.kbgtx\n"
                                                 "Police=DejaVu Sans\n"
                                                 "Taille=200\n"
                                                 "formTop=-8\n"
                                                 "formLeft=40\n"
                                                 "formwidth=700\n"
                                                 "formheight=500\n"
                                                 "fond=16772829\n"
                                                 "texte=255\n"
                                                 "Ascenceurs=-1\n"
                                                 "PageIndex=2\n")
                                      .toUtf8());
        QCOMPARE(readSettings(profile), s);
    }

    void aKeyboardPathWithALineBreakKeepsTheOldValue()
    {
        StoredSettings s;
        // Files of this kind are read line by line, so a path written as is would leave
        // PageIndex=2 as an entry of its own. The page is set to 1 to tell the two apart.
        s.keyboardPath = QStringLiteral("/a\nPageIndex=2");
        s.page = 1;
        ProfileFile profile = ProfileFile::fromBytes("[params]\nclavier=/old.kbgtx\n");
        // The failure is reported, yet the other keys are still written: the page reads back as 1,
        // although the file held none and the default is 0.
        QVERIFY(!writeSettings(profile, s));
        const StoredSettings read = readSettings(profile);
        QCOMPARE(read.keyboardPath, QStringLiteral("/old.kbgtx"));
        QCOMPARE(read.page, 1);
    }

    // Both ends of the range 6 to 72 are allowed, and a size outside it moves to the nearer end.
    void fontSizeIsBounded_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("200") << 200 << 72;
        QTest::newRow("73") << 73 << 72;
        QTest::newRow("72") << 72 << 72;
        QTest::newRow("6") << 6 << 6;
        QTest::newRow("3") << 3 << 6;
        QTest::newRow("-5") << -5 << 6;
    }
    void fontSizeIsBounded()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        QCOMPARE(boundedFontSize(stored), expected);
    }

    void geometryAppliesOnlyAsAWhole_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("applies");
        // On a 1280 x 1024 screen.
        QTest::newRow("plausible") << 100 << 200 << 700 << 500 << true;
        QTest::newRow("top-left corner") << 0 << 0 << 585 << 414 << true;
        // Only negative sizes are refused; zero passes.
        QTest::newRow("zero size") << 10 << 10 << 0 << 0 << true;
        // Only the top-left corner has to lie on the screen: this window applies although nearly
        // all of it falls outside.
        QTest::newRow("last pixel") << 1023 << 1279 << 585 << 414 << true;
        // One bad value is enough to drop the other three.
        QTest::newRow("top -8") << -8 << 200 << 700 << 500 << false;
        QTest::newRow("top equal to screen height") << 1024 << 200 << 700 << 500 << false;
        QTest::newRow("left -1") << 100 << -1 << 700 << 500 << false;
        QTest::newRow("left equal to screen width") << 100 << 1280 << 700 << 500 << false;
        QTest::newRow("width -1") << 100 << 200 << -1 << 500 << false;
        QTest::newRow("height -1") << 100 << 200 << 700 << -1 << false;
        QTest::newRow("first run") << -1 << -1 << -1 << -1 << false;
    }
    void geometryAppliesOnlyAsAWhole()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, applies);
        StoredSettings s;
        s.top = top;
        s.left = left;
        s.width = width;
        s.height = height;
        // The rows give top before left, while QSize takes width before height: top is checked
        // against 1024 and left against 1280.
        QCOMPARE(geometryApplies(s, QSize(1280, 1024)), applies);
    }

    void centredPositionStaysOnScreen()
    {
        // Half the free space on each side, rounded down: (1280 - 585) / 2 = 347 and (1024 - 414)
        // / 2 = 305.
        QCOMPARE(centredPosition(QSize(1280, 1024), QSize(585, 414)), QPoint(347, 305));
        // A window larger than the screen would get (-100, -50); both coordinates stop at 0, which
        // keeps its top-left corner reachable.
        QCOMPARE(centredPosition(QSize(800, 600), QSize(1000, 700)), QPoint(0, 0));
    }

    void storedIndexes()
    {
        QCOMPARE(scrollbarEntry(0), 0);
        QCOMPARE(scrollbarEntry(3), 3);
        // An index outside the list becomes -1, so a stored -1 and a stored 7 end up the same.
        QCOMPARE(scrollbarEntry(7), -1);
        QCOMPARE(scrollbarEntry(-1), -1);
        QVERIFY(pageApplies(0));
        QVERIFY(pageApplies(2));
        QVERIFY(!pageApplies(3));
        QVERIFY(!pageApplies(-1));
    }

    void coloursAreBlueGreenRed()
    {
        // The parentheses around Rgb{...} are needed: braces do not shield commas from the
        // preprocessor, and QCOMPARE would see too many arguments.
        QCOMPARE(rgbFromColourNumber(16777215), (Rgb{255, 255, 255}));
        // Red is the lowest byte: 0x00FFEEDD splits into blue FF, green EE and red DD.
        QCOMPARE(rgbFromColourNumber(0x00FFEEDD), (Rgb{0xDD, 0xEE, 0xFF}));
        QCOMPARE(rgbFromColourNumber(0x7F0000FF), (Rgb{255, 0, 0})); // the top byte is ignored
        QCOMPARE(colourNumber(Rgb{0xDD, 0xEE, 0xFF}), 0x00FFEEDD);
        QCOMPARE(colourNumber(Rgb{0, 0, 0}), 0);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSettingsRules)
#include "tst_settingsrules.moc"
