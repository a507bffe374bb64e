// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeystrokeRules.h"

#include <QTest>

#include <optional>

using namespace keystrokerules;
using namespace Qt::StringLiterals;

class TestKeystrokeRules : public QObject
{
    Q_OBJECT
private slots:
    void keysymForCharacters_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<qlonglong>("keysym"); // -1: no key symbol
        QTest::newRow("ASCII letter") << 0x61u << 0x61LL;
        QTest::newRow("space") << 0x20u << 0x20LL;
        QTest::newRow("Latin-1 letter keeps its number") << 0xE9u << 0xE9LL;
        QTest::newRow("no-break space") << 0xA0u << 0xA0LL;
        QTest::newRow("euro sign is a Unicode symbol") << 0x20ACu << 0x010020ACLL;
        QTest::newRow("l with stroke") << 0x142u << 0x01000142LL;
        QTest::newRow("Hebrew alef") << 0x5D0u << 0x010005D0LL;
        QTest::newRow("beyond 16 bits") << 0x1D11Eu << 0x0101D11ELL;
        QTest::newRow("last code point") << 0x10FFFDu << 0x0110FFFDLL;
        QTest::newRow("C0 control") << 0x09u << -1LL;
        QTest::newRow("delete") << 0x7Fu << -1LL;
        QTest::newRow("C1 control") << 0x85u << -1LL;
        QTest::newRow("surrogate") << 0xD800u << -1LL;
        QTest::newRow("non-character") << 0xFFFEu << -1LL;
        QTest::newRow("non-character in an astral plane") << 0x1FFFFu << -1LL;
        QTest::newRow("beyond Unicode") << 0x110000u << -1LL;
    }
    void keysymForCharacters()
    {
        QFETCH(uint, codePoint);
        QFETCH(qlonglong, keysym);
        const std::optional<quint32> result = keysymFor(char32_t(codePoint));
        QCOMPARE(result.has_value(), keysym >= 0);
        if (result)
            QCOMPARE(qlonglong(*result), keysym);
    }

    void splitsIntoCodePoints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<uint>>("codePoints"); // empty with valid=false: refused
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << u"é€"_s << QList<uint>{0xE9, 0x20AC} << true;
        QTest::newRow("surrogate pair is one") << u"a\U0001F600b"_s << QList<uint>{0x61, 0x1F600, 0x62} << true;
        QTest::newRow("lone high half") << QString(QChar(0xD83D)) << QList<uint>{} << false;
        QTest::newRow("lone low half after a letter")
            << (u"a"_s + QChar(0xDE00)) << QList<uint>{} << false;
    }
    void splitsIntoCodePoints()
    {
        QFETCH(QString, text);
        QFETCH(QList<uint>, codePoints);
        QFETCH(bool, valid);
        const auto result = keystrokerules::codePoints(text);
        QCOMPARE(result.has_value(), valid);
        if (result) {
            QList<uint> got;
            for (char32_t c : *result)
                got.append(uint(c));
            QCOMPARE(got, codePoints);
        }
    }

    void findsUnusedKeycodes()
    {
        // Four keys of three symbols each: the first has a symbol in its
        // last column only, the second is empty, the third has one in its
        // first column, the fourth is empty. Key codes above 255 cannot be
        // sent, so from 254 on only 255 is offered.
        const QList<quint32> symbols = {0, 0, 0x61, 0, 0, 0, 0x62, 0, 0, 0, 0, 0};
        QCOMPARE(unusedKeycodes(250, symbols, 3), (QList<int>{251, 253}));
        QCOMPARE(unusedKeycodes(254, symbols, 3), (QList<int>{255}));
        QCOMPARE(unusedKeycodes(8, symbols, 0), QList<int>{});
    }

    void capsLockChangesOnlyCasedLetters_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<bool>("changed");
        QTest::newRow("e acute") << 0xE9u << true;
        QTest::newRow("l with stroke") << 0x142u << true;
        QTest::newRow("capital already") << 0xC9u << false;
        QTest::newRow("euro sign") << 0x20ACu << false;
        QTest::newRow("Hebrew has no case") << 0x5D0u << false;
        QTest::newRow("Deseret small letter beyond 16 bits") << 0x10428u << true;
    }
    void capsLockChangesOnlyCasedLetters()
    {
        QFETCH(uint, codePoint);
        QFETCH(bool, changed);
        QCOMPARE(changedByCapsLock(char32_t(codePoint)), changed);
    }

    void lendsKeycodesWithoutMixingCharacters()
    {
        SpareKeys keys({200, 201}, 1000);
        // A new character takes a free code and needs it mapped.
        auto e = keys.lend(0xE9, 0);
        QVERIFY(e);
        QCOMPARE(e->keycode, 200);
        QVERIFY(e->needsMapping);
        // The same character again reuses its code, already mapped.
        auto again = keys.lend(0xE9, 10);
        QVERIFY(again);
        QCOMPARE(again->keycode, 200);
        QVERIFY(!again->needsMapping);
        auto l = keys.lend(0x1000142, 20);
        QVERIFY(l);
        QCOMPARE(l->keycode, 201);
        // Both codes may still be read by the application: a third
        // character must wait rather than take one of them.
        QVERIFY(!keys.lend(0x10020AC, 500));
        QVERIFY(keys.due(500).isEmpty());
        // Once the first hold has run out, its code goes to the new one.
        auto euro = keys.lend(0x10020AC, 1010);
        QVERIFY(euro);
        QCOMPARE(euro->keycode, 200);
        QVERIFY(euro->needsMapping);
        QCOMPARE(euro->previousKeysym, 0xE9u);
        QCOMPARE(e->previousKeysym, 0u);
        // Codes whose hold ran out are given back, and are free again.
        using Lent = QList<std::pair<int, quint32>>;
        QCOMPARE(keys.due(1019), Lent{});
        QCOMPARE(keys.due(1020), (Lent{{201, 0x1000142}}));
        QCOMPARE(keys.lent(), (Lent{{200, 0x10020AC}}));
        QCOMPARE(keys.due(2010), (Lent{{200, 0x10020AC}}));
        QVERIFY(keys.lent().isEmpty());
        auto fresh = keys.lend(0xE9, 2020);
        QVERIFY(fresh && fresh->needsMapping);
        keys.returnAll();
        QVERIFY(keys.lent().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeystrokeRules)
#include "tst_keystrokerules.moc"
