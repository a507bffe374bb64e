// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Types characters into the focused application through the first way that
// works here and reaches it, falling to the next when one fails, in the
// order the ways are given (the desktop's: the compositor's virtual
// keyboard, the accessibility bus, simulated keys, the clipboard). Only the
// clipboard way touches the clipboard, and it says so.
class Typist : public QObject
{
    Q_OBJECT
public:
    // `ways` in order of preference; the typist does not own them.
    explicit Typist(QList<TypingWay *> ways, QObject *parent = nullptr);

    const QList<TypingWay *> &ways() const { return ways_; }

    // The way a character takes now: the first that works here and reaches
    // the focused application; null when none does.
    TypingWay *wayInEffect() const;

    // The name of the focused application as the first way that knows it
    // tells; empty when none knows.
    QString focusedApplication() const;

    struct Outcome {
        bool arrived = false;       // typed, or put on the clipboard
        TypingMethod method = TypingMethod::Clipboard; // the way that did it
        QString message;            // what to tell the user
        QStringList failures;       // ways that were tried and failed, with why
    };

    // Types `text` (one character of a key, normally) and says what happened.
    Outcome type(const QString &text);

    // The way's name for the user ("accessibility bus").
    static QString methodName(TypingMethod method);

signals:
    // The way in effect or the focused application may have changed.
    void focusChanged();

private:
    QList<TypingWay *> ways_;
};
