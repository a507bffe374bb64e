// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HelpFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Each row names the help files that exist, as paths under a temporary
// root, and the one the program must find. The program lives in prefix/bin;
// the data folders are data1 and data2, in that order.
class TestHelpFile : public QObject
{
    Q_OBJECT
private slots:
    void locate_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");
        const QString beside = QStringLiteral("prefix/bin/glyphic.hlp");
        const QString shared = QStringLiteral("prefix/share/glyphic/glyphic.hlp");
        const QString data1 = QStringLiteral("data1/glyphic/glyphic.hlp");
        const QString data2 = QStringLiteral("data2/glyphic/glyphic.hlp");
        QTest::newRow("beside the program first") << QStringList{beside, shared, data1} << beside;
        QTest::newRow("then under the program's prefix") << QStringList{shared, data1} << shared;
        QTest::newRow("then the first data folder") << QStringList{data1, data2} << data1;
        QTest::newRow("a later data folder") << QStringList{data2} << data2;
        QTest::newRow("none anywhere") << QStringList{} << QString();
        QTest::newRow("a folder of that name is no help file") << QStringList{QStringLiteral("prefix/bin/glyphic.hlp/"), data2} << data2;
    }
    void locate()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        QVERIFY(dir.mkpath(QStringLiteral("prefix/bin")));
        for (const QString &path : present) {
            if (path.endsWith(QLatin1Char('/'))) {
                QVERIFY(dir.mkpath(path));
                continue;
            }
            QVERIFY(dir.mkpath(QFileInfo(path).path()));
            QFile file(dir.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QStringList dataDirs{dir.filePath(QStringLiteral("data1")), dir.filePath(QStringLiteral("data2"))};
        QCOMPARE(helpfile::locate(dir.filePath(QStringLiteral("prefix/bin")), dataDirs),
                 found.isEmpty() ? QString() : dir.filePath(found));
    }

    // The help in the user's language lies beside the English one.
    void translated_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        const QString english = QStringLiteral("glyphic.hlp");
        const QString french = QStringLiteral("glyphic_fr.hlp");
        QTest::newRow("French when there is one") << QStringList{english, french} << "fr" << french;
        QTest::newRow("English without a translation") << QStringList{english, french} << "de" << english;
        QTest::newRow("English for no language") << QStringList{english, french} << "" << english;
        QTest::newRow("a folder of that name is no help file")
            << QStringList{english, QStringLiteral("glyphic_fr.hlp/")} << "fr" << english;
    }
    void translated()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        for (const QString &path : present) {
            if (path.endsWith(QLatin1Char('/'))) {
                QVERIFY(dir.mkpath(path));
                continue;
            }
            QFile file(dir.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(helpfile::translated(dir.filePath(QStringLiteral("glyphic.hlp")), language), dir.filePath(shown));
    }

    // Every language the window speaks has its help beside the English one,
    // chosen by that language, in that language, with every topic, heading
    // and link of the English help in the same order.
    void shippedHelpForEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : QString::fromLatin1(GLYPHIC_LANGUAGES).split(QLatin1Char(' ')))
            QTest::newRow(qPrintable(language)) << language;
    }
    void shippedHelpForEveryLanguage()
    {
        QFETCH(QString, language);
        const QDir resources(QStringLiteral(GLYPHIC_RESOURCES_DIR));
        const QString english = resources.filePath(QStringLiteral("glyphic.hlp"));
        const QString expected = resources.filePath(QStringLiteral("glyphic_%1.hlp").arg(language));
        QCOMPARE(helpfile::translated(english, language), expected);

        const QString original = read(english);
        const QString help = read(expected);
        QVERIFY(help.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        QCOMPARE(structure(help), structure(original));
        // Translated, not copied: no paragraph of the English help is left.
        static const QRegularExpression paragraph(QStringLiteral("<p>([^<]{40,})"));
        for (auto match = paragraph.globalMatch(original); match.hasNext();) {
            const QString text = match.next().captured(1);
            QVERIFY2(!help.contains(text), qPrintable(text));
        }
    }

private:
    static QString read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }
    // The help's skeleton: its anchors, links, headings, lists, tables and
    // paragraphs, in order; its words left out.
    static QStringList structure(const QString &html)
    {
        static const QRegularExpression parts(
            QStringLiteral("name=\"[^\"]*\"|href=\"[^\"]*\"|</?(?:h[1-6]|p|ul|ol|li|table|tr|td)\\b"));
        QStringList found;
        for (auto match = parts.globalMatch(html); match.hasNext();)
            found << match.next().captured();
        return found;
    }
};

QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
