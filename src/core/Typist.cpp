// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Typist.h"

#include <QCoreApplication>

// Hands a text to the first in an ordered list of ways that accepts it, and words the outcome for
// the user. type() and wayInEffect() apply the same two tests, but type() moves on when a way
// fails. Nothing is cached: the ways are asked again on each call, and their focus signals are
// passed on as this object's own.
Typist::Typist(QList<TypingWay *> ways, QObject *parent)
    : QObject(parent)
    , ways_(std::move(ways))
{
    for (TypingWay *way : std::as_const(ways_))
        connect(way, &TypingWay::focusChanged, this, &Typist::focusChanged);
}

TypingWay *Typist::wayInEffect() const
{
    for (TypingWay *way : ways_) {
        if (way->worksHere() && way->reachesFocus())
            return way;
    }
    return nullptr;
}

QString Typist::focusedApplication() const
{
    // Reaching the focus is not required here, so the name may come from another way than
    // wayInEffect() returns.
    for (TypingWay *way : ways_) {
        if (!way->worksHere())
            continue;
        const QString name = way->focusedApplication();
        if (!name.isEmpty())
            return name;
    }
    return {};
}

QString Typist::methodName(TypingMethod method)
{
    switch (method) {
    case TypingMethod::Accessibility:
        return QCoreApplication::translate("Typist", "accessibility bus");
    case TypingMethod::Keystrokes:
        return QCoreApplication::translate("Typist", "simulated keys");
    case TypingMethod::VirtualKeyboard:
        return QCoreApplication::translate("Typist", "virtual keyboard");
    case TypingMethod::Portal:
        return QCoreApplication::translate("Typist", "desktop portal");
    case TypingMethod::ShellExtension:
        return QCoreApplication::translate("Typist", "GNOME Shell extension");
    case TypingMethod::Clipboard:
        return QCoreApplication::translate("Typist", "clipboard");
    }
    return {};
}

Typist::Outcome Typist::type(const QString &text)
{
    Outcome outcome;
    if (text.isEmpty()) {
        outcome.message = QCoreApplication::translate("Typist", "This key has no character to type.");
        return outcome;
    }
    // Going on after a failure relies on a way typing all of the text or none; a partial insertion
    // would be repeated by the next way.
    for (TypingWay *way : std::as_const(ways_)) {
        if (!way->worksHere() || !way->reachesFocus())
            continue;
        QString error;
        if (way->type(text, &error)) {
            outcome.arrived = true;
            outcome.method = way->method();
            // The clipboard counts as arrived although the user still has to paste, so the message
            // says how.
            if (way->method() == TypingMethod::Clipboard) {
                outcome.message = QCoreApplication::translate("Typist", "Copied %1: paste it with Ctrl+V").arg(text);
            } else {
                const QString application = way->focusedApplication();
                // Passing both values in one arg() call keeps a typed "%2" from being taken for a
                // placeholder.
                outcome.message = application.isEmpty()
                    ? QCoreApplication::translate("Typist", "Typed %1").arg(text)
                    : QCoreApplication::translate("Typist", "Typed %1 into %2").arg(text, application);
            }
            return outcome;
        }
        outcome.failures.append(methodName(way->method()) + QStringLiteral(": ") + error);
    }
    // Skipped ways leave no entry, so an empty list means that none was tried.
    outcome.message = outcome.failures.isEmpty()
        ? QCoreApplication::translate("Typist", "No way reaches the application you are typing in; %1 was not typed.").arg(text)
        : QCoreApplication::translate("Typist", "%1 was not typed: %2").arg(text, outcome.failures.join(u"; "));
    return outcome;
}
