// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"
#include "app/GlyphicApp.h"
#include "core/HelpFile.h"
#include "core/StateFile.h"
#include "platform/EndSignals.h"
#include "platform/QtServices.h"
#include "session/RecoveryKeeper.h"
#include "core/Translations.h"
#include "window/TForm1en.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("glyphic.ini"));
}

// What the program remembers for itself (favourites, window places, the
// recovery journal), apart from the settings.
QString stateFolder()
{
    return statefile::folderFor(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
}

// The help file the program opens, wherever it was installed.
QString helpFile()
{
    return helpfile::locate(QCoreApplication::applicationDirPath(),
                            QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

// The files the program reads, listed below the usage so that a user can
// find them.
QString filesText()
{
    const QString help = helpFile();
    return QCoreApplication::translate("main", "\nFiles:\n  Settings   %1\n  Help (F1)  %2\n  Remembered %3\n")
        .arg(QDir::toNativeSeparators(settingsPath()),
             help.isEmpty() ? QCoreApplication::translate("main", "not found") : QDir::toNativeSeparators(help),
             QDir::toNativeSeparators(stateFolder()));
}

// --help, --version and a command line the program cannot follow are
// answered here, with no window and no display.
int answerInTerminal(int argc, char *argv[], const QStringList &arguments)
{
    // The usage names the program as it was called, which only the
    // application object knows; it is read again once the user's language
    // is loaded, so that it speaks it.
    QCoreApplication terminal(argc, argv);
    translations::install(terminal, QLocale::system());
    CommandLine commandLine;
    const CommandLine::Action action = commandLine.parse(arguments);
    switch (action) {
    case CommandLine::Action::ShowHelp:
        print(stdout, commandLine.helpText() + filesText());
        return 0;
    case CommandLine::Action::ShowVersion:
        print(stdout, CommandLine::versionText() + QLatin1Char('\n'));
        return 0;
    case CommandLine::Action::Refuse:
    case CommandLine::Action::Run:
        break;
    }
    print(stderr, QStringLiteral("glyphic: %1\n\n%2").arg(commandLine.errorText(), commandLine.helpText()));
    return CommandLine::kUsageError;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("glyphic"));
    QCoreApplication::setApplicationVersion(CommandLine::version());
    CommandLine commandLine;
    {
        QStringList arguments;
        arguments.reserve(argc);
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        const CommandLine::Action action = commandLine.parse(arguments);
        if (action != CommandLine::Action::Run)
            return answerInTerminal(argc, argv, arguments);
    }

    // A file size limit (ulimit -f) then fails a write that passes it, as a
    // full disk does, and the recovery journal and the saves say so; by
    // default the signal would end the program and lose the unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);

    // Loading the desktop's font configuration is the largest single cost of
    // start-up, and the window needs it for its first text; do it on another
    // core while the application object is made.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    // The window looks the same on every desktop in its own style; a style
    // asked for with -style is the user's choice, and the toolkit has
    // already applied it.
    if (commandLine.style().isEmpty())
        QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("glyphic"));
    // The window speaks the user's language where it has a translation for
    // it, with the toolkit's own dialogs and buttons; English otherwise.
    const translations::Installed language = translations::install(app, QLocale::system());

    // The window's caption carries the title itself; the plain boxes carry
    // it as theirs.
    QtMessageService messages(QString::fromLatin1(GlyphicApp::kTitle));
    QtFileDialogService files;
    QtColorDialogService colours;
    QtHelpViewer help(language.language);
    QtShell shell;
    const PlatformServices services{messages, files, colours, help, shell};

    AppEnvironment environment;
    environment.programDir = QApplication::applicationDirPath();
    environment.settingsPath = settingsPath();
    environment.dataDir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                              .filePath(QStringLiteral("glyphic"));
    environment.stateDir = stateFolder();
    environment.installedHelpFile = helpFile();
    // The sample keyboard layouts lie beside a program run from its build
    // folder, and with the other data files of an installed one.
    environment.sampleLayoutsDir = QDir(environment.programDir).filePath(QStringLiteral("layouts"));
    if (!QFileInfo(environment.sampleLayoutsDir).isDir())
        environment.sampleLayoutsDir = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                              QStringLiteral("glyphic/layouts"),
                                                              QStandardPaths::LocateDirectory);
    // Only the first document is opened; the toolkit's own options are
    // already taken out.
    environment.arguments = commandLine.documents();
    environment.restoredRecord = commandLine.restoredRecord();
    // A Wayland compositor places every window itself.
    environment.programPlacesWindows = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));

    fontConfiguration.join();
    GlyphicApp glyphic(services, environment);
    // Ended without a question: the unsaved work is synced into the
    // recovery journal, and the next start offers it.
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::ending, &glyphic.window(), [&glyphic] {
        glyphic.recovery().keepForNextStart();
        QCoreApplication::exit(0);
    });
    glyphic.show();
    return app.exec();
}
