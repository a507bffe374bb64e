// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeServices.h"

#include <QFileInfo>
#include <QWidget>
#include <QWindow>

// Records the question and the window it stood over, lets the test act while the box counts as
// open, and only then picks the answer. The hook can therefore still queue the answer to the very
// question it was called for.
MessageAnswer ScriptedMessages::ask(MessageKind kind, const QString &text, MessageButtons buttons)
{
    shown.append({kind, text, buttons});
    QWidget *parent = parentWindow();
    over.append({parent, parent && parent->windowHandle() && parent->windowHandle()->isExposed()});
    if (whileOpen) {
        // A copy, because a nested question appends to the list and could move its elements.
        const ShownMessage open = shown.last(); // the hook may show another
        whileOpen(open);
    }
    // A box with only an OK button takes nothing from the queue, so tests queue answers for real
    // questions only.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.isEmpty()) {
        unexpected << text;
        // An unscripted question gets the refusing answer and is noted for unanswered() to report.
        return buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel : MessageAnswer::No;
    }
    return answers.dequeue();
}

// Each pass of the loop is one choice made in the dialog. With answers a, b and a single replace
// answer of false, where a already exists, a save asks about a, is refused, and goes on to b. The
// state is changed only when a choice is accepted.
bool ScriptedFileDialogs::run(bool save, FileDialogState &state)
{
    // Stores the state as the caller passed it, before a choice alters it.
    runs.append({save, state});
    if (answers.isEmpty()) {
        unexpected << (save ? QStringLiteral("save dialog") : QStringLiteral("open dialog"));
        return false;
    }
    for (;;) {
        const std::optional<QString> answer = answers.dequeue();
        // An empty optional stands for a cancelled dialog.
        if (!answer)
            return false;
        if (save && state.options.testFlag(FileDialogState::OverwritePrompt) && QFileInfo::exists(*answer)) {
            replaceAsked << *answer;
            if (replaceAnswers.isEmpty())
                unexpected << QStringLiteral("question to replace ") + *answer;
            // A missing replace answer counts as a refusal.
            if (replaceAnswers.isEmpty() || !replaceAnswers.dequeue()) {
                // Back in the dialog.
                if (answers.isEmpty()) {
                    unexpected << QStringLiteral("save dialog");
                    return false;
                }
                continue;
            }
        }
        state.fileName = *answer;
        if (!filterAnswers.isEmpty())
            state.selectedFilter = filterAnswers.dequeue();
        return true;
    }
}

bool ScriptedFileDialogs::runOpen(FileDialogState &state)
{
    return run(false, state);
}

bool ScriptedFileDialogs::runSave(FileDialogState &state)
{
    return run(true, state);
}

std::optional<QColor> ScriptedColours::choose(const QColor &initial)
{
    openedOn.append(initial);
    if (answers.isEmpty()) {
        ++unexpected;
        return std::nullopt;
    }
    return answers.dequeue();
}

bool ScriptedShell::startProgram(const QString &program, const QString &argument)
{
    calls << program + QLatin1Char(' ') + argument;
    return installedPrograms.contains(program);
}

bool ScriptedShell::openAddress(const QString &address)
{
    calls << QStringLiteral("open ") + address;
    return addressOpens;
}

// A starter supplied by the test decides the result and is the only one to see the descriptor;
// otherwise the fixed instancesStart is returned.
bool ScriptedShell::startInstance(const QStringList &arguments, int keptDescriptor)
{
    instances.append(arguments);
    return instanceStarter ? instanceStarter(arguments, keptDescriptor) : instancesStart;
}

bool FakeServices::allAnswered() const
{
    return unanswered().isEmpty();
}

// Reports mismatches in both directions, questions nobody scripted and scripted answers nobody
// used, joined by semicolons. An empty result means that the script and the run agreed.
QString FakeServices::unanswered() const
{
    QStringList problems;
    for (const QString &q : messages.unexpected)
        problems << QStringLiteral("unexpected question: ") + q;
    if (!messages.answers.isEmpty())
        problems << QStringLiteral("%1 scripted answer(s) unused").arg(messages.answers.size());
    for (const QString &d : files.unexpected)
        problems << QStringLiteral("unexpected ") + d;
    if (!files.answers.isEmpty())
        problems << QStringLiteral("%1 scripted file choice(s) unused").arg(files.answers.size());
    if (!files.replaceAnswers.isEmpty())
        problems << QStringLiteral("%1 scripted replace answer(s) unused").arg(files.replaceAnswers.size());
    if (colours.unexpected)
        problems << QStringLiteral("unexpected colour dialog");
    if (!colours.answers.isEmpty())
        problems << QStringLiteral("scripted colour(s) unused");
    return problems.join(QStringLiteral("; "));
}
