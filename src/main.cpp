#include "app/GlyphicApp.h"
#include "window/TForm1en.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char *argv[])
{
    // Loading the desktop's font configuration is the largest single cost of
    // start-up, and the window needs it for its first text; do it on another
    // core while the application object is made.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glyphic"));
    QApplication::setApplicationVersion(QStringLiteral(GLYPHIC_VERSION));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The window's icon is the 64-pixel picture: window lists show it no
    // larger, and decoding the 256-pixel one cost as much as a third of the
    // window's making.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/glyphic-64.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("glyphic"));

    // The window's caption carries the title itself; the plain boxes carry
    // it as theirs.
    QtMessageService messages(QString::fromLatin1(GlyphicApp::kTitle));
    QtFileDialogService files;
    QtColorDialogService colours;
    QtHelpViewer help;
    QtShell shell;
    const PlatformServices services{messages, files, colours, help, shell};

    AppEnvironment environment;
    environment.programDir = QApplication::applicationDirPath();
    environment.settingsPath = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                   .filePath(QStringLiteral("glyphic.ini"));
    environment.dataDir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                              .filePath(QStringLiteral("glyphic"));
    environment.installedHelpFile =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("glyphic/glyphic.hlp"));
    // The sample keyboard layouts lie beside a program run from its build
    // folder, and with the other data files of an installed one.
    environment.sampleLayoutsDir = QDir(environment.programDir).filePath(QStringLiteral("layouts"));
    if (!QFileInfo(environment.sampleLayoutsDir).isDir())
        environment.sampleLayoutsDir = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                              QStringLiteral("glyphic/layouts"),
                                                              QStandardPaths::LocateDirectory);
    environment.arguments = app.arguments().mid(1);

    fontConfiguration.join();
    GlyphicApp glyphic(services, environment);
    glyphic.window().show();
    return app.exec();
}
