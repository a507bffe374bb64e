// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "session/Startup.h"
#include "window/TextArea.h"

#include <QApplication>
#include <QDir>
#include <QTest>

WindowFixture::WindowFixture(const QStringList &arguments)
    : WindowFixture([&arguments](AppEnvironment &adjusted) { adjusted.arguments = arguments; })
{
}

WindowFixture::WindowFixture(const std::function<void(AppEnvironment &)> &adjust)
{
    environment.programDir = dir.path();
    environment.settingsPath = dir.filePath(QStringLiteral("config/glyphic.ini"));
    environment.dataDir = dir.filePath(QStringLiteral("data/glyphic"));
    environment.stateDir = dir.filePath(QStringLiteral("state/glyphic"));
    adjust(environment);
    app = std::make_unique<GlyphicApp>(fakes.services(), environment);
}

WindowFixture::~WindowFixture()
{
    app.reset();
}

bool WindowFixture::show()
{
    w().show();
    // A window manager may pass over a request to activate a window that
    // comes while it is still busy with the last one (openbox on a loaded
    // machine does): ask again, as a user would click it again.
    bool active = false;
    for (int tries = 0; tries < 10 && !active; ++tries) {
        w().activateWindow();
        active = QTest::qWaitForWindowActive(&w(), 1000);
    }
    // The start-up ends over the shown window: its notices and the
    // command-line document wait for the window's first frame.
    return active && QTest::qWaitFor([this] { return app->startup().finished(); });
}

TextArea &WindowFixture::texte()
{
    return *w().texte;
}

QPushButton *WindowFixture::key(const QString &name)
{
    return w().findButton(name);
}
