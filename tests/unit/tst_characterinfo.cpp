// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CharacterInfo.h"
#include "core/Cp1252.h"

#include <QSet>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Checks what is reported about a character: its name, its details as shown and as spoken, the
// code point a caption inserts, and the sign used where a glyph would be blank. Tables pin chosen
// cases, and loops run through Windows-1252 bytes by way of cp1252::toUnicode, which holds the two
// modules to the same mapping. The tests share no state and need no display.
class TestCharacterInfo : public QObject
{
    Q_OBJECT
private slots:
    void describesCharacters_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("details");
        // A braced list can't be streamed into a row with <<, but it can be passed as a
        // QStringList parameter, which keeps the rows below short.
        const auto row = [](const char *label, uint codePoint, const char *name, QStringList details) {
            QTest::newRow(label) << codePoint << QString::fromLatin1(name) << details;
        };
        // The order of the lines is part of the expectation. Byte 0xE9 is 233, and the Alt code is
        // that decimal padded to four digits: 0233.
        row("letter", 0xE9, "LATIN SMALL LETTER E WITH ACUTE",
            {u"U+00E9"_s, u"Windows-1252 byte 233 (0xE9)"_s, u"GTK and IBus: Ctrl+Shift+U, E9, Space"_s, u"Windows: Alt+0233"_s});
        // U+ notation pads to four hex digits (0051), while the Ctrl+Shift+U sequence takes the
        // bare digits (51).
        row("capital letter", 0x51, "LATIN CAPITAL LETTER Q",
            {u"U+0051"_s, u"Windows-1252 byte 81 (0x51)"_s, u"GTK and IBus: Ctrl+Shift+U, 51, Space"_s, u"Windows: Alt+0081"_s});
        row("ampersand", 0x26, "AMPERSAND", {u"U+0026"_s, u"Windows-1252 byte 38 (0x26)"_s, u"GTK and IBus: Ctrl+Shift+U, 26, Space"_s, u"Windows: Alt+0038"_s});
        row("space", 0x20, "SPACE", {u"U+0020"_s, u"Windows-1252 byte 32 (0x20)"_s, u"GTK and IBus: Ctrl+Shift+U, 20, Space"_s, u"Windows: Alt+0032"_s});
        row("no-break space", 0xA0, "NO-BREAK SPACE",
            {u"U+00A0"_s, u"Windows-1252 byte 160 (0xA0)"_s, u"GTK and IBus: Ctrl+Shift+U, A0, Space"_s, u"Windows: Alt+0160"_s});
        row("soft hyphen", 0xAD, "SOFT HYPHEN", {u"U+00AD"_s, u"Windows-1252 byte 173 (0xAD)"_s, u"GTK and IBus: Ctrl+Shift+U, AD, Space"_s, u"Windows: Alt+0173"_s});
        // Code point and byte differ here: the Ctrl+Shift+U sequence uses 20AC, but the Alt code
        // uses the byte, 0x80 = 128, hence 0128.
        row("euro sign at byte 0x80", 0x20AC, "EURO SIGN",
            {u"U+20AC"_s, u"Windows-1252 byte 128 (0x80)"_s, u"GTK and IBus: Ctrl+Shift+U, 20AC, Space"_s, u"Windows: Alt+0128"_s});
        row("Y with diaeresis at byte 0x9F", 0x178, "LATIN CAPITAL LETTER Y WITH DIAERESIS",
            {u"U+0178"_s, u"Windows-1252 byte 159 (0x9F)"_s, u"GTK and IBus: Ctrl+Shift+U, 178, Space"_s, u"Windows: Alt+0159"_s});
        row("delete is a control character", 0x7F, "<control-007F>",
            {u"U+007F"_s, u"Windows-1252 byte 127 (0x7F)"_s, u"GTK and IBus: Ctrl+Shift+U, 7F, Space"_s, u"Windows: Alt+0127"_s});
        // An unassigned byte still has its byte line and Alt code; only the remark is added to the
        // byte line.
        row("unassigned byte 0x81", 0x81, "<control-0081>",
            {u"U+0081"_s, u"Windows-1252 byte 129 (0x81), assigned to no character"_s, u"GTK and IBus: Ctrl+Shift+U, 81, Space"_s, u"Windows: Alt+0129"_s});
        row("unassigned byte 0x9D", 0x9D, "<control-009D>",
            {u"U+009D"_s, u"Windows-1252 byte 157 (0x9D), assigned to no character"_s, u"GTK and IBus: Ctrl+Shift+U, 9D, Space"_s, u"Windows: Alt+0157"_s});
        // Byte 0x80 belongs to the euro sign, so U+0080 has no byte of its own and the Alt line is
        // left out.
        row("Latin-1 control that the code page replaces", 0x80, "<control-0080>",
            {u"U+0080"_s, u"Not in Windows-1252"_s, u"GTK and IBus: Ctrl+Shift+U, 80, Space"_s});
        row("outside the code page", 0x416, "CYRILLIC CAPITAL LETTER ZHE", {u"U+0416"_s, u"Not in Windows-1252"_s, u"GTK and IBus: Ctrl+Shift+U, 416, Space"_s});
        row("outside the basic plane", 0x1F600, "GRINNING FACE", {u"U+1F600"_s, u"Not in Windows-1252"_s, u"GTK and IBus: Ctrl+Shift+U, 1F600, Space"_s});
        // Unicode's own name for U+01A2 is LATIN CAPITAL LETTER OI, a known mistake that can't be
        // changed; GHA is its published correction.
        row("corrected name wins", 0x1A2, "LATIN CAPITAL LETTER GHA", {u"U+01A2"_s, u"Not in Windows-1252"_s, u"GTK and IBus: Ctrl+Shift+U, 1A2, Space"_s});
    }
    void describesCharacters()
    {
        QFETCH(uint, codePoint);
        QFETCH(QString, name);
        QFETCH(QStringList, details);
        const characterinfo::Description description = characterinfo::describe(codePoint);
        QCOMPARE(description.name, name);
        QCOMPARE(characterinfo::detailLines(description), details);
        // The spoken form is derived from the same lines, so what is read aloud can't drift from
        // what is shown.
        QCOMPARE(characterinfo::spokenDetails(description), details.join(u", "));
    }

    // Also a round trip: each byte goes to its character and must come back as the same byte, for
    // example 0x80 to U+20AC to 0x80. The loop ascends, so the collected bytes are already in the
    // order of the expected list.
    void exactlyFiveBytesAreUnassigned()
    {
        QList<int> unassigned;
        for (int b = 0; b < 256; ++b) {
            const QChar ch = cp1252::toUnicode(static_cast<unsigned char>(b));
            const characterinfo::Description description = characterinfo::describe(ch.unicode());
            // Comparing optionals makes a missing byte fail the test instead of reading a value
            // that isn't there.
            QCOMPARE(description.byte, std::optional<unsigned char>(static_cast<unsigned char>(b)));
            if (description.unassignedByte)
                unassigned << b;
        }
        QCOMPARE(unassigned, (QList<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
    }

    // No key of the keyboards may be nameless or share its name with
    // another: a screen reader would read it as nothing, or as a space.
    void everyKeyboardCharacterHasItsOwnName()
    {
        QSet<QString> names;
        // Starts at 32 because the bytes below are control characters. The unassigned bytes are
        // included, and stay distinct because their names contain the code, as in <control-0081>.
        for (int b = 32; b < 256; ++b) {
            const QString name = characterinfo::unicodeName(cp1252::toUnicode(static_cast<unsigned char>(b)).unicode());
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(b)));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
    }

    void notACodePointHasNoName()
    {
        // The last code point is 0x10FFFF, so this is the first value past the end.
        QCOMPARE(characterinfo::unicodeName(0x110000), QString());
    }

    void insertedBy_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("expected"); // -1: nothing
        QTest::newRow("single letter") << u"é"_s << 0xE9;
        // In a Qt caption a single ampersand marks the shortcut letter, and a doubled one stands
        // for the character itself.
        QTest::newRow("doubled ampersand") << u"&&"_s << 0x26;
        QTest::newRow("several characters: the first") << u"abc"_s << 0x61;
        QTest::newRow("space") << u" "_s << 0x20;
        QTest::newRow("empty caption") << QString() << -1;
        // The caption is three UTF-16 units: two surrogates and the x. The first two must be
        // joined into 0x1F600, and the x ignored.
        QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600x") << 0x1F600;
        // With no partner to join, the surrogate's own value is returned rather than nothing.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << 0xD800;
    }
    void insertedBy()
    {
        QFETCH(QString, caption);
        QFETCH(int, expected);
        const std::optional<char32_t> inserted = characterinfo::insertedBy(caption);
        if (expected < 0)
            QVERIFY(!inserted);
        else
            QCOMPARE(int(inserted.value()), expected);
    }

    // Characters that draw blank space or nothing are shown by an
    // abbreviation; the others by their glyph.
    void blankSign_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<QString>("sign");
        // The u suffix matters: QTest checks each streamed value against its column's type, and a
        // plain int wouldn't match uint.
        QTest::newRow("space") << 0x20u << u"SP"_s;
        QTest::newRow("no-break space") << 0xA0u << u"NBSP"_s;
        QTest::newRow("narrow no-break space") << 0x202Fu << u"NNBSP"_s;
        QTest::newRow("soft hyphen") << 0xADu << u"SHY"_s;
        QTest::newRow("zero width joiner") << 0x200Du << u"ZWJ"_s;
        QTest::newRow("byte order mark") << 0xFEFFu << u"BOM"_s;
        QTest::newRow("tab, a control") << 0x09u << u"HT"_s;
        QTest::newRow("C1 control") << 0x85u << u"NEL"_s;
        QTest::newRow("em space, from the charts") << 0x2003u << u"EMSP"_s;
        QTest::newRow("three-per-em space") << 0x2004u << u"3/MSP"_s;
        QTest::newRow("ideographic space") << 0x3000u << u"IDSP"_s;
        QTest::newRow("paragraph separator") << 0x2029u << u"PSEP"_s;
        QTest::newRow("variation selector 16") << 0xFE0Fu << u"VS16"_s;
        // The numbering runs on across two blocks: U+FE0F ends the first sixteen selectors, and
        // U+E0100 begins again at 17.
        QTest::newRow("variation selector 17") << 0xE0100u << u"VS17"_s;
        // U+2061 is named FUNCTION APPLICATION, whose initials give FA.
        QTest::newRow("format character without one: initials") << 0x2061u << u"FA"_s;
        QTest::newRow("letter") << 0xE9u << QString();
        QTest::newRow("combining mark") << 0x301u << QString();
        // Unicode classes this as a space, yet it has a visible glyph, so the category alone can't
        // decide who gets a sign.
        QTest::newRow("Ogham space mark draws a line") << 0x1680u << QString();
        QTest::newRow("emoji") << 0x1F600u << QString();
        QTest::newRow("not a code point") << 0x110000u << QString();
    }
    void blankSign()
    {
        QFETCH(uint, codePoint);
        QFETCH(QString, sign);
        QCOMPARE(characterinfo::blankSign(codePoint), sign);
    }

    // Every character of the kinds that draw nothing has a sign.
    void everyBlankCharacterHasASign()
    {
        // Mostly the ends of ranges, such as 0x00 and 0x1F or 0x2000 and 0x200A, where an
        // off-by-one limit would show. Any sign will do here; the table above checks exact ones.
        for (char32_t c : {0x00u, 0x1Fu, 0x7Fu, 0x9Fu, 0x2000u, 0x200Au, 0x2028u, 0x205Fu, 0x2060u, 0x2066u, 0xE0001u})
            QVERIFY2(!characterinfo::blankSign(c).isEmpty(), qPrintable(QString::number(c, 16)));
    }
};

QTEST_GUILESS_MAIN(TestCharacterInfo)
#include "tst_characterinfo.moc"
