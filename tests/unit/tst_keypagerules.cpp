// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyPageRules.h"

#include <QTest>

using keypages::Arrow;

// Checks the small rules behind the key pages by feeding tables of inputs to functions in
// `keypages`: rounding, stepping through a character list, reading key names, making captions,
// changing case and judging text direction. Qt Test runs each `_data` slot first and then calls
// the slot of the same name once per row, so the pairing rests on names, not on position in the
// class. A `QFETCH` must repeat the name and type its column was added with. The rows share no
// state, so they can be run singly or in any order.
class TestKeyPageRules : public QObject
{
    Q_OBJECT
private slots:
    void roundDown_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("increment");
        QTest::addColumn<int>("expected");
        QTest::newRow("multiple stays") << 70 << 5 << 70;
        QTest::newRow("zero stays") << 0 << 5 << 0;
        QTest::newRow("just above a multiple") << 71 << 5 << 70;
        QTest::newRow("just below a multiple") << 74 << 5 << 70;
        // C++ division truncates towards zero, so plain `n / increment * increment` would give 0
        // for -4. The negative rows demand the floor instead: -4 and -1 go to -5, and -6 to -10.
        QTest::newRow("negative goes further down") << -4 << 5 << -5;
        QTest::newRow("negative one") << -1 << 5 << -5;
        QTest::newRow("negative multiple stays") << -5 << 5 << -5;
        QTest::newRow("past a negative multiple") << -6 << 5 << -10;
        QTest::newRow("increment 10") << 87 << 10 << 80;
        QTest::newRow("increment 1 changes nothing") << 7 << 1 << 7;
        // An increment of 0 must return before any division or remainder, which would be
        // undefined.
        QTest::newRow("no increment changes nothing") << 7 << 0 << 7;
    }
    void roundDown()
    {
        QFETCH(int, n);
        QFETCH(int, increment);
        QFETCH(int, expected);
        QCOMPARE(keypages::roundDownToMultiple(n, increment), expected);
    }

    // An item is the code less 32. The arrow moves it by 5, the result is rounded down to a
    // multiple of 5 and then held within the list: "k" is 107 - 32 = 75, so the upper arrow gives
    // 70, code 102, "f".
    void stepperIndex_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<int>("expected");
        QTest::newRow("k, upper arrow: f") << 107 << true << 224 << 70;
        QTest::newRow("k, lower arrow: p") << 107 << false << 224 << 80;
        QTest::newRow("a, upper arrow: item 60") << 97 << true << 224 << 60;
        QTest::newRow("a, lower arrow: f") << 97 << false << 224 << 70;
        // From item 66 the two arrows are not symmetric: 66 - 5 = 61 rounds to 60, and 66 + 5 = 71
        // rounds to 70, so one press moves 6 up but only 4 down.
        QTest::newRow("b lands on a multiple going up") << 98 << true << 224 << 60;
        QTest::newRow("b lands on a multiple going down") << 98 << false << 224 << 70;
        QTest::newRow("apostrophe, upper arrow: item 0") << 39 << true << 224 << 0;
        QTest::newRow("space, upper arrow stays at item 0") << 32 << true << 224 << 0;
        // 4 - 5 = -1 rounds down to -5, which the lower bound brings back to 0.
        QTest::newRow("item 4, upper arrow stops at item 0") << 36 << true << 224 << 0;
        QTest::newRow("item 219, lower arrow: 220") << 251 << false << 224 << 220;
        // This row fixes the order of the steps: 220 + 5 = 225 is already a multiple and is then
        // limited to 223. Limiting first would round 223 down to 220, and the last item could not
        // be reached.
        QTest::newRow("item 220, lower arrow stops at the last item") << 252 << false << 224 << 223;
        QTest::newRow("last item, lower arrow stays") << 255 << false << 224 << 223;
        QTest::newRow("last item, upper arrow") << 255 << true << 224 << 215;
        // Code 9 is item -23, still negative after the step, so the result is the first item
        // rather than -1.
        QTest::newRow("control character below the list") << 9 << false << 224 << 0;
        // With no items there is no valid index to limit to, hence -1.
        QTest::newRow("empty list") << 97 << false << 0 << -1;
    }
    void stepperIndex()
    {
        QFETCH(int, code);
        QFETCH(bool, upper);
        QFETCH(int, itemCount);
        QFETCH(int, expected);
        QCOMPARE(keypages::stepperIndex(code, upper ? Arrow::Upper : Arrow::Lower, 5, 32, itemCount), expected);
    }

    // A name counts only when it is "t" followed by three digits whose number is at most 255.
    // Length alone is not enough, as "tchA" and "xt0a" have four characters too.
    void allCharactersCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code"); // -1: not an all-characters key
        QTest::newRow("t032") << "t032" << 32;
        QTest::newRow("t038") << "t038" << 38;
        QTest::newRow("t127") << "t127" << 127;
        QTest::newRow("t255") << "t255" << 255;
        QTest::newRow("letter key") << "tchA" << -1;
        QTest::newRow("big key") << "bG1" << -1;
        QTest::newRow("layout key") << "Button10" << -1;
        QTest::newRow("three characters") << "t32" << -1;
        QTest::newRow("five characters") << "t0320" << -1;
        QTest::newRow("pair inside, no number after") << "xt0a" << -1;
        QTest::newRow("beyond the code page") << "t256" << -1;
    }
    void allCharactersCode()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        const std::optional<int> found = keypages::allCharactersCode(name);
        // The empty optional becomes -1, so one int column can express both outcomes.
        QCOMPARE(found.value_or(-1), code);
    }

    void captionFor_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<QString>("caption");
        // Qt button texts take a single "&" as the mark of a shortcut letter; "&&" shows one
        // ampersand.
        QTest::newRow("ampersand doubled") << QChar(u'&') << "&&";
        QTest::newRow("space") << QChar(u' ') << " ";
        QTest::newRow("letter") << QChar(u'a') << "a";
        QTest::newRow("control character") << QChar(0x7F) << QString(QChar(0x7F));
    }
    void captionFor()
    {
        QFETCH(QChar, character);
        QFETCH(QString, caption);
        QCOMPARE(keypages::captionFor(character), caption);
    }

    // Each text is converted both ways. Among Windows-1252 characters only A-Z and a-z change,
    // even where Unicode has a pair, as for "é" and "É".
    void letterCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("capital") << "Q" << "q" << "Q";
        QTest::newRow("small") << "q" << "q" << "Q";
        QTest::newRow("whole alphabet") << "AZaz" << "azaz" << "AZAZ";
        QTest::newRow("accented capital kept") << "É" << "É" << "É";
        QTest::newRow("accented small kept") << "é" << "é" << "é";
        // Its capital, U+0178, is in Windows-1252 as well, yet the letter stays.
        QTest::newRow("y diaeresis kept") << "ÿ" << "ÿ" << "ÿ";
        QTest::newRow("sharp s kept") << "ß" << "ß" << "ß";
        QTest::newRow("ligature kept") << "Œ" << "Œ" << "Œ";
        QTest::newRow("digit kept") << "1" << "1" << "1";
        QTest::newRow("signs around letters") << "[a]@" << "[a]@" << "[A]@";
        QTest::newRow("ampersand caption") << "&&" << "&&" << "&&";
        QTest::newRow("mixed") << "aB1é" << "ab1é" << "AB1é";
        // Beyond Windows-1252, Unicode's simple case mapping.
        QTest::newRow("Polish l with stroke") << "Łł" << "łł" << "ŁŁ";
        QTest::newRow("Cyrillic") << "Жж" << "жж" << "ЖЖ";
        // The final sigma is already small and stays, while both small forms share one capital.
        // Upper and then lower case therefore does not restore "ς".
        QTest::newRow("Greek sigmas") << "Σσς" << "σσς" << "ΣΣΣ";
        // Only a one-to-one mapping is applied, so a text keeps its number of characters.
        QTest::newRow("iota with dialytika and tonos kept: its capital is three") << "ΐ" << "ΐ" << "ΐ";
        QTest::newRow("Turkish dotted capital I kept: its small letter is Windows-1252's i") << "İ" << "İ" << "İ";
        QTest::newRow("Turkish dotless i kept: its capital is Windows-1252's I") << "ı" << "ı" << "ı";
        QTest::newRow("capital sharp s kept: its small letter is Windows-1252's ß") << "ẞ" << "ẞ" << "ẞ";
        QTest::newRow("Hebrew has no case") << "א" << "א" << "א";
        // U+10400 takes two UTF-16 units, so the conversion has to work on whole code points;
        // either half alone has no case.
        QTest::newRow("Deseret, beyond 16 bits")
            << QString::fromUcs4(U"\U00010400") << QString::fromUcs4(U"\U00010428")
            << QString::fromUcs4(U"\U00010400");
        // Half a pair must come through unchanged, not as a replacement character.
        QTest::newRow("lone surrogate kept") << QString(QChar(0xD801)) << QString(QChar(0xD801))
                                             << QString(QChar(0xD801));
        // The choice is made for each character, not for the whole text: "é" stays while "ł" and
        // "Q" beside it change.
        QTest::newRow("Windows-1252 and beyond side by side") << "éłQ" << "éłq" << "éŁQ";
    }
    // Right-to-left mode keeps the caret after a character that the
    // display already draws from right to left.
    void rightToLeftRun_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("joins");
        QTest::newRow("Latin letter") << "" << "a" << false;
        // A letter with its own direction decides alone, whatever stands before it; the Arabic row
        // shows the same the other way round.
        QTest::newRow("Windows-1252 letter after Hebrew") << "ש" << "é" << false;
        QTest::newRow("space at the start") << "" << " " << false;
        QTest::newRow("space after Latin") << "ab" << " " << false;
        QTest::newRow("Hebrew letter") << "" << "ש" << true;
        QTest::newRow("Arabic letter") << "ab " << "ب" << true;
        QTest::newRow("space after Hebrew") << "של" << " " << true;
        // Spaces and digits do not settle the direction, so the search goes back past the space to
        // the Hebrew letter.
        QTest::newRow("digit after Hebrew and a space") << "שלום " << "1" << true;
        QTest::newRow("Hebrew point after Hebrew") << "ש" << "\u05B8" << true;
        // The nearest letter decides: "a" ends the Hebrew run, and the sign follows it.
        QTest::newRow("sign after Latin after Hebrew") << "שa" << "!" << false;
        QTest::newRow("after a letter beyond 16 bits")
            << QString::fromUcs4(U"\U0001E900") << " " << true; // Adlam, written right to left
    }
    void rightToLeftRun()
    {
        QFETCH(QString, before);
        QFETCH(QString, character);
        QFETCH(bool, joins);
        // The character is passed as a code point, so one beyond 16 bits would arrive whole;
        // `value(0)` yields 0 if the text is empty.
        QCOMPARE(keypages::joinsRightToLeftRun(before, character.toUcs4().value(0)), joins);
    }

    void letterCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QCOMPARE(keypages::toLowerCase(text), lower);
        QCOMPARE(keypages::toUpperCase(text), upper);
    }
};

// Starts a `QCoreApplication` only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestKeyPageRules)
#include "tst_keypagerules.moc"
