// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SaveCommandRules.h"

#include <QTest>

using savecommands::Context;
using savecommands::Enabled;
using savecommands::Event;

Q_DECLARE_METATYPE(savecommands::Event)

namespace {

// "Save as..." and "Save" as two letters: A for "Save as...", S for
// "Save", '-' for a disabled one.
QByteArray shown(Enabled enabled)
{
    return QByteArray(enabled.saveAs ? "A" : "-") + (enabled.save ? "S" : "-");
}

Enabled parsed(const char *flags)
{
    return Enabled{flags[0] == 'A', flags[1] == 'S'};
}

// One step of a history: an event and what the rules read at that moment.
struct Step {
    Event event;
    bool documentOpen;
    bool openDialogNamesFormatted;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestSaveCommandRules : public QObject
{
    Q_OBJECT
private slots:
    // Each event from each state that tells it apart.
    void oneEvent_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Event>("event");
        QTest::addColumn<bool>("documentOpen");
        QTest::addColumn<bool>("formattedName");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("edit, no document: Save as only") << QByteArray("--") << Event::TextEdited << false << true
                                                         << QByteArray("A-");
        QTest::newRow("edit, document open: both") << QByteArray("--") << Event::TextEdited << true << false
                                                   << QByteArray("AS");
        QTest::newRow("edit never disables Save") << QByteArray("-S") << Event::TextEdited << false << false
                                                  << QByteArray("AS");
        QTest::newRow("edit reads the document, not the open dialog's name")
            << QByteArray("--") << Event::TextEdited << false << true << QByteArray("A-");

        QTest::newRow("format, plain name: Save as only") << QByteArray("--") << Event::FormatEdited << true << false
                                                          << QByteArray("A-");
        QTest::newRow("format, formatted name: both, without a document")
            << QByteArray("--") << Event::FormatEdited << false << true << QByteArray("AS");
        QTest::newRow("format never disables Save") << QByteArray("-S") << Event::FormatEdited << false << false
                                                    << QByteArray("AS");

        QTest::newRow("direction, plain name: nothing") << QByteArray("--") << Event::DirectionChanged << true
                                                        << false << QByteArray("--");
        QTest::newRow("direction, formatted name: Save, not Save as")
            << QByteArray("--") << Event::DirectionChanged << false << true << QByteArray("-S");
        QTest::newRow("direction keeps Save as") << QByteArray("A-") << Event::DirectionChanged << false << false
                                                 << QByteArray("A-");

        QTest::newRow("Save disables Save alone") << QByteArray("AS") << Event::Saved << true << true
                                                  << QByteArray("A-");
        QTest::newRow("Save as leaves both enabled") << QByteArray("AS") << Event::SavedAs << true << true
                                                     << QByteArray("AS");
        QTest::newRow("Save as leaves Save disabled") << QByteArray("A-") << Event::SavedAs << true << true
                                                      << QByteArray("A-");
        QTest::newRow("Initialize disables both") << QByteArray("AS") << Event::NewText << true << true
                                                  << QByteArray("--");
    }
    void oneEvent()
    {
        QFETCH(QByteArray, before);
        QFETCH(Event, event);
        QFETCH(bool, documentOpen);
        QFETCH(bool, formattedName);
        QFETCH(QByteArray, after);
        QCOMPARE(shown(savecommands::after(parsed(before.constData()), event, Context{documentOpen, formattedName})),
                 after);
    }

    // Histories whose outcome users meet, from the window's first state.
    void history_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QByteArray>("after");
        // Start-up applies the font: "Save as..." is enabled from the first
        // show on.
        QTest::newRow("start-up") << QList<Step>{{Event::FormatEdited, false, false}} << QByteArray("A-");
        // A load replaces the text while the previous path is still the
        // current one: the first load enables no "Save", the next edit does.
        QTest::newRow("first load, of a plain file")
            << QList<Step>{{Event::FormatEdited, false, false}, {Event::TextEdited, false, false}}
            << QByteArray("A-");
        QTest::newRow("the load, then an edit")
            << QList<Step>{{Event::TextEdited, false, false}, {Event::TextEdited, true, false}} << QByteArray("AS");
        // A saved text edited again can be saved again.
        QTest::newRow("save, then edit")
            << QList<Step>{{Event::TextEdited, true, false}, {Event::Saved, true, false}, {Event::TextEdited, true, false}}
            << QByteArray("AS");
        QTest::newRow("save, then a font change under a plain name")
            << QList<Step>{{Event::TextEdited, true, false}, {Event::Saved, true, false}, {Event::FormatEdited, true, false}}
            << QByteArray("A-");
        // After a keyboard layout went through the open dialog, its name
        // (.kbgtx) passes the formatted test.
        QTest::newRow("direction after a layout load")
            << QList<Step>{{Event::NewText, false, false}, {Event::DirectionChanged, false, true}} << QByteArray("-S");
        QTest::newRow("Initialize after everything")
            << QList<Step>{{Event::TextEdited, true, true}, {Event::FormatEdited, true, true}, {Event::NewText, false, true}}
            << QByteArray("--");
    }
    void history()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QByteArray, after);
        Enabled enabled; // both disabled, as the window starts
        for (const Step &step : steps)
            enabled = savecommands::after(enabled, step.event, Context{step.documentOpen, step.openDialogNamesFormatted});
        QCOMPARE(shown(enabled), after);
    }
};

QTEST_GUILESS_MAIN(TestSaveCommandRules)
#include "tst_savecommandrules.moc"
