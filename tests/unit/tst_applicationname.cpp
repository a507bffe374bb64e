// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ApplicationName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The palette names the application it types into as the desktop's menu
// does: from the menu entry that the window's class leads to.
class TestApplicationName : public QObject
{
    Q_OBJECT
private slots:
    void entryName_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("name");
        // "GenericName=" ends in "Name=", so keys must be matched whole: a search for that text
        // alone could return "Editor".
        const QByteArray translated = "[Desktop Entry]\nName=Text Editor\nName[fr]=Éditeur de texte\n"
                                      "Name[pt_BR]=Editor de texto\nGenericName=Editor\n";
        // Neither bracketed key suits en-US, so the lookup falls back to the plain Name.
        QTest::newRow("untranslated") << translated << QStringList{u"en-US"_s} << "Text Editor";
        QTest::newRow("by language") << translated << QStringList{u"fr-FR"_s, u"fr"_s} << u"Éditeur de texte"_s;
        // Languages arrive with a hyphen (pt-BR) while the entry's key has an underscore (pt_BR);
        // the lookup has to bridge the two.
        QTest::newRow("by language and country") << translated << QStringList{u"pt-BR"_s} << "Editor de texto";
        // There is no Name[de], and the search must go on to fr before it settles for the plain
        // Name.
        QTest::newRow("first language that has one") << translated << QStringList{u"de"_s, u"fr"_s}
                                                      << u"Éditeur de texte"_s;
        // An action's name is not the application's.
        QTest::newRow("main group only") << QByteArray("[Desktop Action new]\nName=New Window\n\n"
                                                       "[Desktop Entry]\nType=Application\nName = FeatherPad\n")
                                         << QStringList{} << "FeatherPad";
        QTest::newRow("a comment is no key") << QByteArray("[Desktop Entry]\n# Name=Wrong\nName=Right\n")
                                             << QStringList{} << "Right";
        QTest::newRow("none") << QByteArray("[Desktop Entry]\nExec=true\n") << QStringList{} << "";
    }
    void entryName()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, languages);
        QFETCH(QString, name);
        QCOMPARE(applicationname::entryName(entry, languages), name);
    }

    // Entries in two folders, the user's before the system's, as the
    // desktop looks them up.
    void shownName_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry named after the class") << "featherpad" << "FeatherPad" << "FeatherPad";
        // The file is called MOUSEPAD.desktop, which equals neither "mousepad" nor "Mousepad", so
        // the case of file names must not matter.
        QTest::newRow("entry named after the instance") << "mousepad" << "Mousepad" << "Text Editor";
        // The file name debian-xterm matches neither instance nor class; only StartupWMClass=XTerm
        // inside the entry leads to it.
        QTest::newRow("entry that names the class it starts") << "xterm" << "XTerm" << "XTerm (terminal)";
        QTest::newRow("the user's entry first") << "gimp" << "Gimp" << "My GIMP";
        // Without an entry the class is returned as it is written, capitals included, and not the
        // lower-case instance.
        QTest::newRow("no entry: the class") << "qterminal" << "QTerminal" << "QTerminal";
        QTest::newRow("no class: the instance") << "tool" << "" << "tool";
        QTest::newRow("nothing at all") << "" << "" << "";
    }
    void shownName()
    {
        QFETCH(QString, instance);
        QFETCH(QString, windowClass);
        QFETCH(QString, name);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        QVERIFY(dir.mkpath(u"user"_s) && dir.mkpath(u"system"_s));
        // False on a short write as well as on a failed open. The file closes when the lambda
        // returns, which flushes it, so shownName reads whole entries.
        const auto write = [&dir](const QString &path, const QByteArray &entry) {
            QFile file(dir.filePath(path));
            return file.open(QIODevice::WriteOnly) && file.write(entry) == entry.size();
        };
        QVERIFY(write(u"system/featherpad.desktop"_s, "[Desktop Entry]\nName=FeatherPad\n"));
        QVERIFY(write(u"system/MOUSEPAD.desktop"_s, "[Desktop Entry]\nName=Text Editor\n"));
        QVERIFY(write(u"system/debian-xterm.desktop"_s, "[Desktop Entry]\nName=XTerm (terminal)\nStartupWMClass=XTerm\n"));
        QVERIFY(write(u"system/gimp.desktop"_s, "[Desktop Entry]\nName=GIMP\n"));
        // The same file name exists in both folders, so the gimp row gets "My GIMP" only if the
        // folder listed first wins.
        QVERIFY(write(u"user/gimp.desktop"_s, "[Desktop Entry]\nName=My GIMP\n"));
        // Has no group and no key. A lookup that reads through the folder must pass over it
        // without stopping or taking a name from it.
        QVERIFY(write(u"system/broken.desktop"_s, "not an entry"));
        QCOMPARE(applicationname::shownName(instance, windowClass,
                                            {dir.filePath(u"user"_s), dir.filePath(u"system"_s)}, {}),
                 name);
    }

    // The name Glyphic gives its own windows is the one its menu entry
    // gives it.
    void glyphicIsCalledAsItsMenuEntrySays()
    {
        // The macro has to expand to a string literal, because QStringLiteral builds its string at
        // compile time.
        QFile entry(QStringLiteral(GLYPHIC_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // An empty language list selects the untranslated Name, so translations in the entry don't
        // affect the comparison.
        QCOMPARE(applicationname::entryName(entry.readAll(), {}), QString::fromLatin1(applicationname::kGlyphic));
    }
};

QTEST_GUILESS_MAIN(TestApplicationName)
#include "tst_applicationname.moc"
