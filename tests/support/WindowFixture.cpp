#include "WindowFixture.h"

#include "document/TextArea.h"

#include <QApplication>
#include <QDir>
#include <QTest>

WindowFixture::WindowFixture(const QStringList &arguments)
{
    environment.programDir = dir.path();
    environment.settingsPath = dir.filePath(QStringLiteral("config/glyphic.ini"));
    environment.dataDir = dir.filePath(QStringLiteral("data/glyphic"));
    environment.arguments = arguments;
    app = std::make_unique<GlyphicApp>(fakes.services(), environment);
}

WindowFixture::~WindowFixture()
{
    app.reset();
}

bool WindowFixture::show()
{
    w().show();
    w().activateWindow();
    return QTest::qWaitForWindowActive(&w());
}

TextArea &WindowFixture::texte()
{
    return *w().texte;
}

QPushButton *WindowFixture::key(const QString &name)
{
    return w().findButton(name);
}
