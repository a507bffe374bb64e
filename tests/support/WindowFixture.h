// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeServices.h"
#include "app/GlyphicApp.h"
#include "window/TForm1en.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class TextArea;

// A real main window in a temporary program folder and settings file,
// with scripted dialogs. `show()` runs the start-up sequence.
class WindowFixture
{
public:
    explicit WindowFixture(const QStringList &arguments = {});
    // With the environment adjusted before the window is made.
    explicit WindowFixture(const std::function<void(AppEnvironment &)> &adjust);
    ~WindowFixture();

    // Shows the window (running the start-up) and waits until it is active,
    // so shortcuts reach it, and until the start-up has run to its end.
    bool show();

    TForm1en &w() { return app->window(); }
    TextArea &texte();
    QPushButton *key(const QString &name);
    template <typename T> T *find(const QString &name) { return w().findChild<T *>(name); }

    QString path(const QString &fileName) const { return dir.filePath(fileName); }

    QTemporaryDir dir;
    FakeServices fakes;
    AppEnvironment environment;
    std::unique_ptr<GlyphicApp> app;
};
