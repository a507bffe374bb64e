// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDialogs.h"
#include "HelpViewer.h"
#include "Messages.h"
#include "Shell.h"

#include <QPointer>

class HelpWindow;

// The desktop's own dialogs, help window and program launcher.

class QtMessageService : public MessageService
{
public:
    // `applicationTitle` captions the plain boxes.
    explicit QtMessageService(const QString &applicationTitle)
        : applicationTitle_(applicationTitle)
    {
    }
    MessageAnswer ask(MessageKind kind, const QString &text, MessageButtons buttons) override;

private:
    QString applicationTitle_;
};

class QtFileDialogService : public FileDialogService
{
public:
    bool runOpen(FileDialogState &state) override;
    bool runSave(FileDialogState &state) override;
};

class QtColorDialogService : public ColorDialogService
{
public:
    std::optional<QColor> choose(const QColor &initial) override;
};

class QtHelpViewer : public HelpViewer
{
public:
    // `language`: the language the window speaks ("fr"), empty for
    // English; the help file in that language is shown where there is one.
    explicit QtHelpViewer(QString language = QString());
    ~QtHelpViewer() override;
    void showTopic(const QString &helpFile, int context) override;

private:
    QString language_;
    QPointer<HelpWindow> window_;
};

class QtShell : public Shell
{
public:
    bool startProgram(const QString &program, const QString &argument) override;
    bool openAddress(const QString &address) override;
    bool startInstance(const QStringList &arguments, int keptDescriptor) override;
};
