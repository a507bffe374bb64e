// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// Installs the built program into a temporary prefix, as `cmake --install`
// does for a user or a package, and checks what the desktop finds there.
class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void filesWhereTheDesktopLooks_data();
    void filesWhereTheDesktopLooks();
    void shellExtensionIsKnownByItsFolder();
    void iconsAtEverySize_data();
    void iconsAtEverySize();
    void desktopEntry();
    void fileTypes();
    void softwareCentreDescription();
    void commandLine_data();
    void commandLine();
    void findsItsHelpUnderItsPrefix();

private:
    struct Run {
        int status = -1;
        QString out;
        QString err;
    };
    // Runs `program` with no display and the given data folders, so that
    // nothing of the machine's own installation is found.
    Run run(const QString &program, const QStringList &arguments, const QString &dataDirs = QString());
    QString installed(const QString &relative) const { return prefix_.filePath(relative); }
    static QByteArray read(const QString &path);

    QTemporaryDir root_;
    QDir prefix_;
};

namespace {

const QString kAppId = QStringLiteral(GLYPHIC_APP_ID);
const QString kVersion = QStringLiteral(GLYPHIC_PROJECT_VERSION);

QStringList iconSizes()
{
    return QString::fromLatin1(GLYPHIC_ICON_SIZES).split(QLatin1Char(' '));
}

// The width and height a PNG file states in its header.
QSize pngSize(const QByteArray &bytes)
{
    if (bytes.size() < 24 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return {};
    const auto number = [&bytes](int at) {
        return (uchar(bytes[at]) << 24) | (uchar(bytes[at + 1]) << 16) | (uchar(bytes[at + 2]) << 8) |
               uchar(bytes[at + 3]);
    };
    return QSize(number(16), number(20));
}

// The keys of a desktop entry's main group, as written.
QHash<QString, QString> desktopEntryKeys(const QByteArray &entry)
{
    QHash<QString, QString> keys;
    bool inMainGroup = false;
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.contains('='))
            keys.insert(QString::fromUtf8(line.left(line.indexOf('='))), QString::fromUtf8(line.mid(line.indexOf('=') + 1)));
    }
    return keys;
}

} // namespace

QByteArray TestInstall::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TestInstall::Run TestInstall::run(const QString &program, const QStringList &arguments, const QString &dataDirs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), root_.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath(QStringLiteral("home/config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root_.filePath(QStringLiteral("home/data")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), root_.filePath(QStringLiteral("home/state")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                       dataDirs.isEmpty() ? root_.filePath(QStringLiteral("nowhere")) : dataDirs);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

void TestInstall::initTestCase()
{
    QVERIFY(root_.isValid());
    prefix_ = QDir(root_.filePath(QStringLiteral("prefix")));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(GLYPHIC_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(GLYPHIC_BUILD_DIR), QStringLiteral("--prefix"),
                   prefix_.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestInstall::filesWhereTheDesktopLooks_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "bin/glyphic";
    QTest::newRow("help file") << "share/glyphic/glyphic.hlp";
    QTest::newRow("menu entry") << "share/applications/glyphic.desktop";
    QTest::newRow("file types") << "share/mime/packages/glyphic.xml";
    QTest::newRow("software-centre description") << u"share/metainfo/"_s + kAppId + u".metainfo.xml"_s;
    QTest::newRow("manual page") << "share/man/man1/glyphic.1.gz";
    QTest::newRow("change log") << "share/doc/glyphic/changelog.gz";
    QTest::newRow("licence") << "share/doc/glyphic/copyright";
    QTest::newRow("French help") << "share/glyphic/glyphic_fr.hlp";
    QTest::newRow("German help") << "share/glyphic/glyphic_de.hlp";
    QTest::newRow("Spanish help") << "share/glyphic/glyphic_es.hlp";
    QTest::newRow("Portuguese help") << "share/glyphic/glyphic_pt.hlp";
    QTest::newRow("Italian help") << "share/glyphic/glyphic_it.hlp";
    QTest::newRow("Polish help") << "share/glyphic/glyphic_pl.hlp";
    // Where GNOME Shell looks for the extensions of every user.
    QTest::newRow("GNOME Shell extension") << "share/gnome-shell/extensions/typing@glyphic.org/extension.js";
    QTest::newRow("GNOME Shell extension's rules") << "share/gnome-shell/extensions/typing@glyphic.org/rules.js";
    QTest::newRow("GNOME Shell extension's description")
        << "share/gnome-shell/extensions/typing@glyphic.org/metadata.json";
}

void TestInstall::shellExtensionIsKnownByItsFolder()
{
    // GNOME Shell loads an extension only from the folder named by its uuid,
    // and only for the shell versions it names.
    const QString folder = installed(QStringLiteral("share/gnome-shell/extensions/typing@glyphic.org"));
    QFile file(folder + QStringLiteral("/metadata.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonParseError error{};
    const QJsonObject metadata = QJsonDocument::fromJson(file.readAll(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(metadata.value(u"uuid"_s).toString(), QFileInfo(folder).fileName());
    QVERIFY(metadata.value(u"shell-version"_s).toArray().contains(u"43"_s));
}

void TestInstall::filesWhereTheDesktopLooks()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), path.startsWith(QLatin1String("bin/")));
}

void TestInstall::iconsAtEverySize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const QString &size : iconSizes()) {
        const QString theme = QStringLiteral("share/icons/hicolor/%1x%1/").arg(size);
        for (const QString &icon : {QStringLiteral("apps/glyphic"), QStringLiteral("mimetypes/application-x-glyphic-document"),
                                    QStringLiteral("mimetypes/application-x-glyphic-keyboard-layout")}) {
            const QString path = theme + icon + QStringLiteral(".png");
            QTest::newRow(qPrintable(path)) << path << size.toInt();
        }
    }
}

void TestInstall::iconsAtEverySize()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    // Each picture is drawn at the size of the folder it is in.
    QCOMPARE(pngSize(read(installed(path))), QSize(size, size));
}

void TestInstall::desktopEntry()
{
    const QString path = installed(QStringLiteral("share/applications/glyphic.desktop"));
    const QHash<QString, QString> entry = desktopEntryKeys(read(path));
    QCOMPARE(entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0), QStringLiteral("glyphic"));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/glyphic"))).isExecutable());
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("glyphic"));
    QCOMPARE(entry.value(QStringLiteral("StartupNotify")), QStringLiteral("true"));
    // Only the program's own documents: a text file in another encoding
    // would open garbled, and a layout is no document.
    QCOMPARE(entry.value(QStringLiteral("MimeType")), QStringLiteral("application/x-glyphic-document;"));
    for (const char *key : {"Comment", "Keywords", "Categories"})
        QVERIFY2(!entry.value(QString::fromLatin1(key)).isEmpty(), key);

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        return;
    const Run checked = run(validator, {path});
    QVERIFY2(checked.status == 0 && checked.out.isEmpty() && checked.err.isEmpty(),
             qPrintable(checked.out + checked.err));
}

void TestInstall::fileTypes()
{
    const QString mime = installed(QStringLiteral("share/mime"));
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (update.isEmpty()) {
        // The package must at least declare both types with their patterns.
        const QByteArray package = read(installed(QStringLiteral("share/mime/packages/glyphic.xml")));
        QVERIFY(package.contains("type=\"application/x-glyphic-document\""));
        QVERIFY(package.contains("type=\"application/x-glyphic-keyboard-layout\""));
        return;
    }
    const Run updated = run(update, {mime});
    QVERIFY2(updated.status == 0, qPrintable(updated.err));
    // What the desktop's database now says about the two patterns and
    // icons.
    const QByteArray globs = read(mime + QStringLiteral("/globs2"));
    QVERIFY2(globs.contains(":application/x-glyphic-document:*.gtx"), globs.constData());
    QVERIFY2(globs.contains(":application/x-glyphic-keyboard-layout:*.kbgtx"), globs.constData());
    const QByteArray icons = read(mime + QStringLiteral("/generic-icons")) + read(mime + QStringLiteral("/icons"));
    QVERIFY(icons.contains("application/x-glyphic-document:application-x-glyphic-document"));
    QVERIFY(icons.contains("application/x-glyphic-keyboard-layout:application-x-glyphic-keyboard-layout"));
    QVERIFY(QFileInfo(mime + QStringLiteral("/application/x-glyphic-document.xml")).isFile());
}

void TestInstall::softwareCentreDescription()
{
    const QString path = installed(QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"));
    const QByteArray metainfo = read(path);
    // The release is the build's version, and the entry it launches is the
    // installed one.
    QVERIFY2(metainfo.contains(QStringLiteral("<release version=\"%1\"").arg(kVersion).toUtf8()), metainfo.constData());
    QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">glyphic.desktop</launchable>"));
    QVERIFY(metainfo.contains("<content_rating"));
    QVERIFY(metainfo.contains("<screenshot"));
    QVERIFY(metainfo.contains("<project_license>GPL-3.0-or-later</project_license>"));
    // The addresses are the ones the build was given, none of them left
    // for the build to fill in.
    QVERIFY(metainfo.contains(QByteArray("<url type=\"homepage\">" GLYPHIC_HOMEPAGE_URL "</url>")));
    QVERIFY(metainfo.contains(QByteArray("<image type=\"source\">" GLYPHIC_SCREENSHOT_URL "</image>")));
    QVERIFY2(!metainfo.contains('@'), metainfo.constData());

    // Every text a software centre shows comes in each language the window
    // speaks, right after the English one.
    QStringList languages = QString::fromLatin1(GLYPHIC_LANGUAGES).split(QLatin1Char(' '));
    languages.sort();
    QXmlStreamReader xml(metainfo);
    QString english;                       // the last untranslated text, as "tag: text"
    QStringList translated;                // the languages it came in so far
    int texts = 0;
    QStringList incomplete;
    const auto complete = [&] {
        translated.sort();
        if (!english.isEmpty() && translated != languages)
            incomplete << english + u" (in "_s + translated.join(u' ') + u')';
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString tag = xml.name().toString();
        if (tag != u"summary" && tag != u"p" && tag != u"li" && tag != u"caption")
            continue;
        const QString language = xml.attributes().value(u"xml:lang"_s).toString();
        const QString text = xml.readElementText().simplified();
        QVERIFY2(!text.isEmpty(), qPrintable(tag));
        if (language.isEmpty()) {
            complete();
            english = tag + u": "_s + text;
            translated.clear();
            ++texts;
        } else {
            translated << language;
        }
    }
    complete();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(incomplete.isEmpty(), qPrintable(incomplete.join(u'\n')));
    QVERIFY(texts >= 6);
    // What it says of the program as it is now.
    for (const char *feature : {"any language", "Find any Unicode character", "Type into other applications",
                                "Never lose your work"})
        QVERIFY2(metainfo.contains(feature), feature);

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        return;
    const Run checked = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
    QVERIFY2(checked.status == 0, qPrintable(checked.out + checked.err));
}

void TestInstall::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // No display is reachable: these must answer without a window.
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << "Usage: .*glyphic \\[options\\] \\[document\\]" << "^$";
    QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << "--version" << "^$";
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << u"^glyphic "_s + QRegularExpression::escape(kVersion) + u"\\n$"_s
                               << "^$";
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s, u"a.gtx"_s} << 2 << "^$"
                                    << "Unknown option 'bogus'.*\\n\\nUsage: .*glyphic";
}

void TestInstall::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run result = run(installed(QStringLiteral("bin/glyphic")), arguments);
    QCOMPARE(result.status, status);
    const auto matches = [](const QString &text, const QString &pattern) {
        return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(text).hasMatch();
    };
    QVERIFY2(matches(result.out, out), qPrintable(result.out));
    QVERIFY2(matches(result.err, err), qPrintable(result.err));
}

void TestInstall::findsItsHelpUnderItsPrefix()
{
    // The prefix is in no data folder, and no help file lies beside the
    // program: the one under its own prefix is the one F1 opens.
    const QString expected = QDir::cleanPath(installed(QStringLiteral("share/glyphic/glyphic.hlp")));
    QVERIFY(!QFileInfo::exists(installed(QStringLiteral("bin/glyphic.hlp"))));
    const Run result = run(installed(QStringLiteral("bin/glyphic")), {QStringLiteral("--help")});
    QCOMPARE(result.status, 0);
    QVERIFY2(result.out.contains(QStringLiteral("Help (F1)  ") + expected + QLatin1Char('\n')), qPrintable(result.out));
    // The folder of what the program remembers for itself is named too, so
    // that a user can find the recovery journal and the favourites.
    QVERIFY2(result.out.contains(QStringLiteral("Remembered ") + root_.filePath(QStringLiteral("home/state/glyphic\n"))),
             qPrintable(result.out));

    // Without it, the program says so rather than naming a file that is not
    // there.
    QVERIFY(QFile::rename(expected, expected + QStringLiteral(".away")));
    const Run missing = run(installed(QStringLiteral("bin/glyphic")), {QStringLiteral("--help")});
    QVERIFY(QFile::rename(expected + QStringLiteral(".away"), expected));
    QVERIFY2(missing.out.contains(QStringLiteral("Help (F1)  not found")), qPrintable(missing.out));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
