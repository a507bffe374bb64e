// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileDialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// Scripted stand-ins for everything a person answers. Each answers from a
// queue and records what it was asked, so a test can check both.

struct ShownMessage {
    MessageKind kind;
    QString text;
    MessageButtons buttons;
    bool operator==(const ShownMessage &) const = default;
};

class ScriptedMessages : public MessageService
{
public:
    MessageAnswer ask(MessageKind kind, const QString &text, MessageButtons buttons) override;

    // Answers for the boxes that ask a question, in order. Boxes with only
    // OK need no answer.
    QQueue<MessageAnswer> answers;
    QList<ShownMessage> shown;
    // For each box shown, the window it opened over (parentWindow(), as the
    // desktop's boxes take it) and whether that window was on screen then.
    struct Over {
        QPointer<QWidget> window;
        bool onScreen;
    };
    QList<Over> over;
    // Runs while a box is open, before it is answered: what the user (or a
    // screen reader) does meanwhile.
    std::function<void(const ShownMessage &)> whileOpen;
    // Questions that found no scripted answer: a test fails on them.
    QStringList unexpected;
};

class ScriptedFileDialogs : public FileDialogService
{
public:
    bool runOpen(FileDialogState &state) override;
    bool runSave(FileDialogState &state) override;

    struct Run {
        bool save;
        FileDialogState state; // as the command set it up, before the answer
    };
    // A path to choose, or nothing to cancel.
    QQueue<std::optional<QString>> answers;
    // Answers to a save dialog's question before it replaces an existing
    // file: true replaces it; false goes back to the dialog, which then
    // takes the next path (or cancel) from `answers`.
    QQueue<bool> replaceAnswers;
    QStringList replaceAsked; // the paths it asked about
    // File types to choose, one per dialog that takes a path, in order;
    // with none left the type stays as the command set it.
    QQueue<QString> filterAnswers;
    QList<Run> runs;
    QStringList unexpected;

private:
    bool run(bool save, FileDialogState &state);
};

class ScriptedColours : public ColorDialogService
{
public:
    std::optional<QColor> choose(const QColor &initial) override;

    QQueue<std::optional<QColor>> answers;
    QList<QColor> openedOn;
    int unexpected = 0;
};

class RecordingHelp : public HelpViewer
{
public:
    void showTopic(const QString &helpFile, int context) override { topics.append({helpFile, context}); }

    struct Topic {
        QString file;
        int context;
    };
    QList<Topic> topics;
};

class ScriptedShell : public Shell
{
public:
    bool startProgram(const QString &program, const QString &argument) override;
    bool openAddress(const QString &address) override;
    // Calls `instanceStarter` when set; else records the call and answers
    // `instancesStart`.
    bool startInstance(const QStringList &arguments, int keptDescriptor) override;

    QSet<QString> installedPrograms;
    bool instancesStart = true;
    std::function<bool(const QStringList &arguments, int keptDescriptor)> instanceStarter;
    QList<QStringList> instances; // the arguments of each instance started
    bool addressOpens = true;
    QStringList calls; // "program argument" or "open address"
};

struct FakeServices {
    ScriptedMessages messages;
    ScriptedFileDialogs files;
    ScriptedColours colours;
    RecordingHelp help;
    ScriptedShell shell;

    PlatformServices services() { return {messages, files, colours, help, shell}; }
    // Everything scripted was used and nothing unexpected was asked.
    bool allAnswered() const;
    QString unanswered() const;
};
