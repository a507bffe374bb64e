// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real window in a given state, for screenshots of the program
// as users see it (README, visual checks under Xvfb):
//   glyphic-showcase [--dark] [--rtl] [--font FAMILY] [--size N] [--background #rrggbb]
//                    [--colour #rrggbb] [--page N] [--scrollbars N] [--text TEXT]
// --dark gives the application a dark desktop palette first, as a dark
// desktop theme would.
#include "app/GlyphicApp.h"
#include "window/TForm1en.h"
#include "window/TextArea.h"
#include "document/TextAppearance.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QPalette>
#include <QTabWidget>
#include <QTemporaryDir>

// Builds the program's own window on a throwaway settings folder and puts it into the state the
// options describe, then runs the event loop until it is closed. The palette is settled before the
// application object exists; all other options act on the finished, already shown window, through
// its widgets and its appearance object. An option that is not given leaves its part as the
// program started it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Fusion draws from the application palette on every desktop, so the dark colours set below
    // take effect.
    QApplication::setStyle(QStringLiteral("Fusion"));

    QCommandLineParser parser;
    const QCommandLineOption dark(QStringLiteral("dark"));
    const QCommandLineOption rtl(QStringLiteral("rtl"));
    const QCommandLineOption font(QStringLiteral("font"), {}, QStringLiteral("family"));
    const QCommandLineOption size(QStringLiteral("size"), {}, QStringLiteral("points"));
    const QCommandLineOption background(QStringLiteral("background"), {}, QStringLiteral("colour"));
    const QCommandLineOption colour(QStringLiteral("colour"), {}, QStringLiteral("colour"));
    const QCommandLineOption page(QStringLiteral("page"), {}, QStringLiteral("index"));
    const QCommandLineOption scrollbars(QStringLiteral("scrollbars"), {}, QStringLiteral("index"));
    const QCommandLineOption text(QStringLiteral("text"), {}, QStringLiteral("text"));
    parser.addOptions({dark, rtl, font, size, background, colour, page, scrollbars, text});
    parser.process(app);
    if (parser.isSet(dark)) {
        // The constructor takes the button colour, then the window colour, and derives the other
        // roles; the text roles and the base are then set explicitly.
        QPalette desktop(QColor(53, 53, 53), QColor(45, 45, 45));
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            desktop.setColor(role, Qt::white);
        desktop.setColor(QPalette::Base, QColor(30, 30, 30));
        QApplication::setPalette(desktop);
    }

    QtMessageService messages(QString::fromLatin1(GlyphicApp::kTitle));
    QtFileDialogService files;
    QtColorDialogService colours;
    QtHelpViewer help;
    QtShell shell;
    // Settings and data go here, so a run neither reads nor changes the user's own. Declared
    // before glyphic, it is deleted only after glyphic is destroyed.
    QTemporaryDir home;
    AppEnvironment environment;
    environment.programDir = QApplication::applicationDirPath();
    environment.settingsPath = home.filePath(QStringLiteral("glyphic.ini"));
    environment.dataDir = home.path();

    GlyphicApp glyphic({messages, files, colours, help, shell}, environment);
    TForm1en &w = glyphic.window();
    w.show();

    TextAppearance &appearance = glyphic.appearance();
    if (parser.isSet(font))
        appearance.selectFontByName(parser.value(font), TextAppearance::MissingFont::Arial);
    if (parser.isSet(size))
        appearance.showSize(parser.value(size));
    if (parser.isSet(background)) {
        w.texte->setBackgroundColour(QColor(parser.value(background)));
        // Filled from the colour the text area reports, not from the option, so the two agree.
        w.Couleurfond->setFillColor(w.texte->backgroundColour());
    }
    if (parser.isSet(colour)) {
        w.texte->setTextColour(QColor(parser.value(colour)));
        w.Couleurtexte->setFillColor(w.texte->textColour());
    }
    if (parser.isSet(scrollbars)) {
        w.Ascenceurs->setCurrentIndex(parser.value(scrollbars).toInt());
        // Called directly because setCurrentIndex signals no change when the index is already
        // current.
        appearance.AscenceursChange();
    }
    if (parser.isSet(text))
        w.texte->setPlainText(parser.value(text).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    if (parser.isSet(rtl))
        appearance.showDirection(1);
    if (parser.isSet(page))
        w.tables->setCurrentIndex(parser.value(page).toInt());
    return app.exec();
}
