#include "app/CommandLine.h"

#include <QTest>

using Action = CommandLine::Action;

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
        QTest::newRow("a document") << QStringList{"/home/u/a b.gtx"} << Action::Run << "/home/u/a b.gtx";
        QTest::newRow("only the first document") << QStringList{"a.gtx", "b.txt"} << Action::Run << "a.gtx";
        QTest::newRow("an empty first argument") << QStringList{"", "b.txt"} << Action::Run << "";
        QTest::newRow("dash name after --") << QStringList{"--", "-notes.gtx"} << Action::Run << "-notes.gtx";
        QTest::newRow("--help after -- is a name") << QStringList{"--", "--help"} << Action::Run << "--help";
        QTest::newRow("lone dash is a name") << QStringList{"-"} << Action::Run << "-";
        QTest::newRow("toolkit option with value") << QStringList{"-style", "fusion", "a.gtx"} << Action::Run
                                                   << "a.gtx";
        QTest::newRow("toolkit option with =") << QStringList{"-platform=offscreen", "a.gtx"} << Action::Run
                                               << "a.gtx";
        QTest::newRow("toolkit flag") << QStringList{"-reverse", "a.gtx"} << Action::Run << "a.gtx";
        QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << "";
        QTest::newRow("-h with a document") << QStringList{"a.gtx", "-h"} << Action::ShowHelp << "a.gtx";
        QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << "";
        QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << "";
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << Action::Refuse << "";
        QTest::newRow("unknown short option") << QStringList{"-x", "a.gtx"} << Action::Refuse << "a.gtx";
        QTest::newRow("dash name without --") << QStringList{"-notes.gtx"} << Action::Refuse << "";
        QTest::newRow("value given to --help") << QStringList{"--help=yes"} << Action::Refuse << "";
        QTest::newRow("toolkit option without its value") << QStringList{"-style"} << Action::Refuse << "";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, document);
        CommandLine commandLine;
        QCOMPARE(commandLine.parse(QStringList{QStringLiteral("glyphic")} + arguments), action);
        const QStringList documents = commandLine.documents();
        QCOMPARE(documents.isEmpty() ? QString() : documents.first(), document);
        QCOMPARE(commandLine.errorText().isEmpty(), action != Action::Refuse);
    }

    void refusalNamesTheOption()
    {
        CommandLine commandLine;
        QCOMPARE(commandLine.parse({QStringLiteral("glyphic"), QStringLiteral("--bogus")}), Action::Refuse);
        QVERIFY2(commandLine.errorText().contains(QLatin1String("bogus")), qPrintable(commandLine.errorText()));
    }

    void helpListsOptionsButNotTheToolkits()
    {
        CommandLine commandLine;
        commandLine.parse({QStringLiteral("glyphic")});
        const QString help = commandLine.helpText();
        for (const char *shown : {"--help", "--version", "[document]", "--"})
            QVERIFY2(help.contains(QLatin1String(shown)), shown);
        QVERIFY(!help.contains(QLatin1String("platform")));
        QVERIFY(!help.contains(QLatin1String("-style")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
