// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Action = CommandLine::Action;

// Checks how a list of arguments becomes an action, the documents to open, a style name, an error
// text and a handed-over record. Each test parses into a fresh CommandLine and then reads the
// results from it, so no state passes from one case to the next. The two table-driven tests run
// once for each row of their data function, with the program name put in front of the row's
// arguments.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("document");
        QTest::newRow("nothing") << QStringList{} << Action::Run << "";
        QTest::newRow("a document") << QStringList{u"/home/u/a b.gtx"_s} << Action::Run << "/home/u/a b.gtx";
        QTest::newRow("only the first document") << QStringList{u"a.gtx"_s, u"b.txt"_s} << Action::Run << "a.gtx";
        // The empty argument still counts as the first one: b.txt must not move up into its place.
        QTest::newRow("an empty first argument") << QStringList{u""_s, u"b.txt"_s} << Action::Run << "";
        // After the double dash nothing is read as an option, so a name may begin with a dash; the
        // same name without it is refused further down.
        QTest::newRow("dash name after --") << QStringList{u"--"_s, u"-notes.gtx"_s} << Action::Run << "-notes.gtx";
        QTest::newRow("--help after -- is a name") << QStringList{u"--"_s, u"--help"_s} << Action::Run << "--help";
        QTest::newRow("lone dash is a name") << QStringList{u"-"_s} << Action::Run << "-";
        // The style's value must be consumed with the option, or fusion would be taken for the
        // document.
        QTest::newRow("toolkit option with value") << QStringList{u"-style"_s, u"fusion"_s, u"a.gtx"_s} << Action::Run
                                                   << "a.gtx";
        QTest::newRow("toolkit option with =") << QStringList{u"-platform=offscreen"_s, u"a.gtx"_s} << Action::Run
                                               << "a.gtx";
        // A flag takes no value, so the argument after it stays a document.
        QTest::newRow("toolkit flag") << QStringList{u"-reverse"_s, u"a.gtx"_s} << Action::Run << "a.gtx";
        QTest::newRow("--help") << QStringList{u"--help"_s} << Action::ShowHelp << "";
        QTest::newRow("-h with a document") << QStringList{u"a.gtx"_s, u"-h"_s} << Action::ShowHelp << "a.gtx";
        QTest::newRow("--version") << QStringList{u"--version"_s} << Action::ShowVersion << "";
        QTest::newRow("-v") << QStringList{u"-v"_s} << Action::ShowVersion << "";
        QTest::newRow("unknown long option") << QStringList{u"--bogus"_s} << Action::Refuse << "";
        // A refusal does not discard the document: it is still reported beside the Refuse action.
        QTest::newRow("unknown short option") << QStringList{u"-x"_s, u"a.gtx"_s} << Action::Refuse << "a.gtx";
        QTest::newRow("dash name without --") << QStringList{u"-notes.gtx"_s} << Action::Refuse << "";
        QTest::newRow("value given to --help") << QStringList{u"--help=yes"_s} << Action::Refuse << "";
        // Nothing follows the option, so its value is missing and the whole line is refused.
        QTest::newRow("toolkit option without its value") << QStringList{u"-style"_s} << Action::Refuse << "";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, document);
        CommandLine commandLine;
        // The list starts with the program name, as argv does, so the row's own arguments begin at
        // index 1.
        QCOMPARE(commandLine.parse(QStringList{u"glyphic"_s} + arguments), action);
        const QStringList documents = commandLine.documents();
        // With no documents a null string stands in, which QString compares as equal to the empty
        // text in the rows. This also keeps first() from being called on an empty list.
        QCOMPARE(documents.isEmpty() ? QString() : documents.first(), document);
        // Holds in both directions: a refusal must explain itself, and any other action must leave
        // the error text empty.
        QCOMPARE(commandLine.errorText().isEmpty(), action != Action::Refuse);
    }

    // The toolkit's -style, in both its forms, reaches the window's choice
    // of style; without it the window keeps its own.
    void styleAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("style");
        QTest::newRow("none") << QStringList{u"a.gtx"_s} << "";
        QTest::newRow("-style name") << QStringList{u"-style"_s, u"Windows"_s, u"a.gtx"_s} << "Windows";
        // The value is kept as typed, here in lower case, and no document is needed for it to
        // count.
        QTest::newRow("-style=name") << QStringList{u"-style=fusion"_s} << "fusion";
        QTest::newRow("--style name") << QStringList{u"--style"_s, u"Windows"_s} << "Windows";
    }
    void styleAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, style);
        CommandLine commandLine;
        QCOMPARE(commandLine.parse(QStringList{u"glyphic"_s} + arguments), Action::Run);
        QCOMPARE(commandLine.style(), style);
    }

    void refusalNamesTheOption()
    {
        CommandLine commandLine;
        QCOMPARE(commandLine.parse({QStringLiteral("glyphic"), QStringLiteral("--bogus")}), Action::Refuse);
        // Only the option's name is looked for, so the wording around it can change freely; on
        // failure the full text is printed.
        QVERIFY2(commandLine.errorText().contains(QLatin1String("bogus")), qPrintable(commandLine.errorText()));
    }

    void helpListsOptionsButNotTheToolkits()
    {
        CommandLine commandLine;
        commandLine.parse({QStringLiteral("glyphic")});
        const QString help = commandLine.helpText();
        for (const char *shown : {"--help", "--version", "[document]", "--"})
            QVERIFY2(help.contains(QLatin1String(shown)), shown);
        // These options are accepted by the parser, as other tests here show, yet must stay out of
        // the help.
        QVERIFY(!help.contains(QLatin1String("platform")));
        QVERIFY(!help.contains(QLatin1String("-style")));
        QVERIFY(!help.contains(QLatin1String("restore-record")));
    }

    // The record one instance hands another passes the command line beside
    // a document, and is nothing the user's own command line carries.
    void recordHandedOver()
    {
        CommandLine handedOver;
        QCOMPARE(handedOver.parse({u"glyphic"_s, u"--restore-record=4242-0a1b2c3d:7"_s}), Action::Run);
        QCOMPARE(handedOver.restoredRecord(), u"4242-0a1b2c3d:7"_s);
        // The record must not turn up as a document as well, or it would be opened as a file name.
        QCOMPARE(handedOver.documents(), QStringList());
        CommandLine plain;
        QCOMPARE(plain.parse({u"glyphic"_s, u"a.gtx"_s}), Action::Run);
        QCOMPARE(plain.restoredRecord(), QString());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
