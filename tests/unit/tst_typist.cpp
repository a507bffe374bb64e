// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeTypingWay.h"
#include "core/Typist.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// How each of the three fake ways is set up for a row: "ok", "fails",
// "absent" (does not work on this desktop), "away" (works, but does not
// reach the focused application).
struct WaySetup {
    // Each field takes one of the words above. setUp tests for "absent", "away" and "fails" only,
    // so any other word gives a way that works, as "ok" does.
    QString accessibility;
    QString keystrokes;
    QString clipboard;
};
// Lets QTest store the struct as a column value for addColumn and QFETCH.
Q_DECLARE_METATYPE(WaySetup)

class TestTypist : public QObject
{
    Q_OBJECT

    struct Ways {
        FakeTypingWay accessibility{TypingMethod::Accessibility};
        FakeTypingWay keystrokes{TypingMethod::Keystrokes};
        FakeTypingWay clipboard{TypingMethod::Clipboard};
        // The order of this list is the order in which the rows expect the ways to be tried. The
        // pointers lead into this object, so it must outlive the Typist that gets them; the tests
        // declare it first.
        QList<TypingWay *> all() { return {&accessibility, &keystrokes, &clipboard}; }
    };

    // Sets all four fields from one word, so each word changes one condition: "away" still works
    // but does not reach the focus, and "fails" works and reaches it but refuses the text with
    // "refused".
    static void setUp(FakeTypingWay &way, const QString &how)
    {
        way.works = how != u"absent";
        way.whyNot = way.works ? QString() : u"not on this desktop"_s;
        way.reaches = how != u"away";
        way.failWith = how == u"fails" ? u"refused"_s : QString();
    }

private slots:
    void fallsThroughInOrder_data()
    {
        QTest::addColumn<WaySetup>("setup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("arrived");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("asked"); // which ways were asked, in order: a, k, c
        QTest::addColumn<QString>("message");

        const int a = int(TypingMethod::Accessibility);
        const int k = int(TypingMethod::Keystrokes);
        const int c = int(TypingMethod::Clipboard);
        QTest::newRow("accessibility types first")
            << WaySetup{u"ok"_s, u"ok"_s, u"ok"_s} << u"é"_s << true << a << QStringList{u"a"_s}
            << u"Typed é into Editor"_s;
        QTest::newRow("failed accessibility falls to keys")
            << WaySetup{u"fails"_s, u"ok"_s, u"ok"_s} << u"€"_s << true << k << QStringList{u"a"_s, u"k"_s}
            << u"Typed € into Editor"_s;
        // An "away" way is passed over without being tried, so only k is listed, while a "fails"
        // way is tried first and appears in the list.
        QTest::newRow("accessibility not reaching the focus is not asked")
            << WaySetup{u"away"_s, u"ok"_s, u"ok"_s} << u"ł"_s << true << k << QStringList{u"k"_s}
            << u"Typed ł into Editor"_s;
        // The clipboard counts as arrived, though the text is only copied; the message tells the
        // user to paste it.
        QTest::newRow("both failing ends on the clipboard, which says so")
            << WaySetup{u"fails"_s, u"fails"_s, u"ok"_s} << u"ł"_s << true << c
            << QStringList{u"a"_s, u"k"_s, u"c"_s} << u"Copied ł: paste it with Ctrl+V"_s;
        QTest::newRow("no keys on this desktop (Wayland)")
            << WaySetup{u"away"_s, u"absent"_s, u"ok"_s} << u"é"_s << true << c << QStringList{u"c"_s}
            << u"Copied é: paste it with Ctrl+V"_s;
        // U+1D11E takes two UTF-16 units in a QString, so passing the text on unit by unit would
        // split it.
        QTest::newRow("a character beyond 16 bits passes whole")
            << WaySetup{u"ok"_s, u"ok"_s, u"ok"_s} << u"\U0001D11E"_s << true << a << QStringList{u"a"_s}
            << u"Typed \U0001D11E into Editor"_s;
        // The message gives the reason of the way that was asked and refused. The method column is
        // only a filler here, as it is not compared when nothing arrived.
        QTest::newRow("nothing works: nothing typed, and said")
            << WaySetup{u"fails"_s, u"absent"_s, u"absent"_s} << u"é"_s << false << c << QStringList{u"a"_s}
            << u"é was not typed: accessibility bus: refused"_s;
        QTest::newRow("an empty key asks no way")
            << WaySetup{u"ok"_s, u"ok"_s, u"ok"_s} << QString() << false << c << QStringList{}
            << u"This key has no character to type."_s;
    }
    void fallsThroughInOrder()
    {
        QFETCH(WaySetup, setup);
        QFETCH(QString, text);
        QFETCH(bool, arrived);
        QFETCH(int, method);
        QFETCH(QStringList, asked);
        QFETCH(QString, message);

        Ways ways;
        setUp(ways.accessibility, setup.accessibility);
        setUp(ways.keystrokes, setup.keystrokes);
        setUp(ways.clipboard, setup.clipboard);
        // Only these two ways need an application name: the "Typed" messages include it, the
        // "Copied" ones do not.
        ways.accessibility.application = u"Editor"_s;
        ways.keystrokes.application = u"Editor"_s;
        Typist typist(ways.all());

        const Typist::Outcome outcome = typist.type(text);
        QCOMPARE(outcome.arrived, arrived);
        if (arrived)
            QCOMPARE(int(outcome.method), method);
        QCOMPARE(outcome.message, message);

        // Each way asked got the whole text, and only the ways expected were
        // asked: above all, the clipboard is left alone unless it is the way.
        QStringList wasAsked;
        const std::pair<const char *, FakeTypingWay *> named[] = {
            {"a", &ways.accessibility}, {"k", &ways.keystrokes}, {"c", &ways.clipboard}};
        // The ways are visited in the fixed order a, k, c, so the expected lists must name them in
        // that order too.
        for (const auto &[name, way] : named) {
            if (!way->asked.isEmpty()) {
                wasAsked.append(QString::fromLatin1(name));
                // Comparing with a list of one entry also proves that the way was asked once, not
                // tried again.
                QCOMPARE(way->asked, QStringList{text});
            }
        }
        QCOMPARE(wasAsked, asked);
    }

    void wayInEffectFollowsTheFocus()
    {
        Ways ways;
        ways.accessibility.reaches = false;
        ways.keystrokes.application = u"XTerm"_s;
        Typist typist(ways.all());
        // The spy must exist before the first setFocus call, or the signal counted below would be
        // missed.
        QSignalSpy changed(&typist, &Typist::focusChanged);

        QCOMPARE(typist.wayInEffect(), &ways.keystrokes);
        QCOMPARE(typist.focusedApplication(), u"XTerm"_s);

        ways.accessibility.setFocus(true, u"Mousepad"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(typist.wayInEffect(), &ways.accessibility);
        QCOMPARE(typist.focusedApplication(), u"Mousepad"_s);

        // Keystrokes stops working before accessibility loses the focus, so neither can serve and
        // the clipboard is what remains.
        ways.keystrokes.works = false;
        ways.accessibility.setFocus(false, QString());
        QCOMPARE(typist.wayInEffect(), &ways.clipboard);

        // No focus change follows this assignment, so the null result shows that wayInEffect takes
        // the current state of the ways into account.
        ways.clipboard.works = false;
        QCOMPARE(typist.wayInEffect(), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestTypist)
#include "tst_typist.moc"
