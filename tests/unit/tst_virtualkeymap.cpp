// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VirtualKeymap.h"

#include <QTest>

#include <memory>

#include <xkbcommon/xkbcommon.h>

using namespace virtualkeymap;

namespace {

// The map as an application compiles it from the compositor.
struct Compiled {
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap *keymap = nullptr;
    explicit Compiled(const QByteArray &text)
    {
        if (context)
            keymap = xkb_keymap_new_from_string(context, text.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                XKB_KEYMAP_COMPILE_NO_FLAGS);
    }
    ~Compiled()
    {
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }
    // The symbols key `keycode` types at its one level; empty when none.
    QList<quint32> symbols(int keycode) const
    {
        const xkb_keysym_t *syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(keymap, xkb_keycode_t(keycode), 0, 0, &syms);
        return QList<quint32>(syms, syms + std::max(count, 0));
    }
};

} // namespace

class TestVirtualKeymap : public QObject
{
    Q_OBJECT
private slots:
    void keycodesStayWhereEveryProgramReadsThem()
    {
        const QList<int> keycodes = usableKeycodes();
        QVERIFY(!keycodes.isEmpty());
        for (int keycode : keycodes) {
            QVERIFY2(keycode > 8 && keycode <= 255, qPrintable(QString::number(keycode)));
            QVERIFY2(keycode != 9 && keycode != 22, qPrintable(QString::number(keycode)));
        }
        QCOMPARE(keycodes.size(), 245);
    }

    void placesEachSymbolOnceAndKeepsIt()
    {
        Keymap keymap;
        bool changed = false;
        // é, ł, é: the repeated letter takes the same key.
        const auto first = keymap.place({0xE9, 0x1000142, 0xE9}, &changed);
        QVERIFY(first);
        QVERIFY(changed);
        QCOMPARE(first->size(), 3);
        QCOMPARE(first->at(0), first->at(2));
        QVERIFY(first->at(0) != first->at(1));
        // Typed again: nothing to upload, same keys.
        const auto again = keymap.place({0x1000142}, &changed);
        QVERIFY(again);
        QVERIFY(!changed);
        QCOMPARE(again->at(0), first->at(1));
        // A new character takes a new key; the old ones keep theirs, so a
        // press an application has not read yet still means its character.
        const auto more = keymap.place({0x20AC, 0xE9}, &changed);
        QVERIFY(more);
        QVERIFY(changed);
        QCOMPARE(more->at(1), first->at(0));
        QVERIFY(!first->contains(more->at(0)));
        QCOMPARE(keymap.size(), 3);
    }

    void startsAgainWhenFull()
    {
        Keymap keymap;
        bool changed = false;
        const qsizetype capacity = usableKeycodes().size();
        QList<quint32> many;
        for (qsizetype i = 0; i < capacity; ++i)
            many.append(0x1000100 + quint32(i));
        QVERIFY(keymap.place(many, &changed));
        QCOMPARE(keymap.size(), capacity);
        // One more character than the map holds: it starts again with the
        // text at hand.
        const auto placed = keymap.place({0x1D11E + 0x1000000, many.first()}, &changed);
        QVERIFY(placed);
        QVERIFY(changed);
        QCOMPARE(keymap.size(), 2);
        // A single text with more distinct characters than keys is refused.
        many.append(0x1000000 + 0x5D0);
        QVERIFY(!keymap.place(many, &changed));
    }

    void compilesToOneSymbolPerKey_data()
    {
        QTest::addColumn<QList<quint32>>("keysyms");
        QTest::newRow("empty map") << QList<quint32>{};
        QTest::newRow("Latin-1 and named symbols") << QList<quint32>{0xE9, 0x20AC, 0x1B3};
        QTest::newRow("Unicode symbols beyond 16 bits and right to left")
            << QList<quint32>{0x101D11E, 0x10005D0, 0x10005D1};
    }
    void compilesToOneSymbolPerKey()
    {
        QFETCH(QList<quint32>, keysyms);
        Keymap keymap;
        bool changed = false;
        const auto keycodes = keymap.place(keysyms, &changed);
        QVERIFY(keycodes);
        const QByteArray text = keymap.text();
        QVERIFY(text.endsWith('\0'));
        const Compiled compiled(text);
        QVERIFY2(compiled.keymap, text.constData());
        for (qsizetype i = 0; i < keysyms.size(); ++i) {
            QCOMPARE(compiled.symbols(keycodes->at(i)), QList<quint32>{keysyms.at(i)});
            // One level only: Shift or Caps Lock in the application's idea
            // of the modifiers cannot change the character.
            QCOMPARE(xkb_keymap_num_levels_for_key(compiled.keymap, xkb_keycode_t(keycodes->at(i)), 0), 1u);
        }
        // No other key types anything.
        for (int keycode : usableKeycodes()) {
            if (!keycodes->contains(keycode))
                QVERIFY(compiled.symbols(keycode).isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestVirtualKeymap)
#include "tst_virtualkeymap.moc"
