// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/TextMirror.h"

#include <QObject>
#include <QString>

// The one-level undo copy ("recup"): the whole text as it was before the
// last insertion that found the text not empty. Not a visible control.
//
// It is taken before every key click, so it usually holds a snapshot of
// the text area (which costs nothing to take) and builds the text from it
// only when "Undo" reads it.
class UndoCopy : public QObject
{
    Q_OBJECT
public:
    explicit UndoCopy(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("recup"));
    }
    const QString &text() const
    {
        if (pending_) {
            text_ = snapshot_.toString();
            snapshot_ = TextSnapshot();
            pending_ = false;
        }
        return text_;
    }
    void setText(const QString &text)
    {
        text_ = text;
        snapshot_ = TextSnapshot();
        pending_ = false;
    }
    void setSnapshot(const TextSnapshot &snapshot)
    {
        snapshot_ = snapshot;
        text_.clear();
        pending_ = true;
    }
    // True while the copy is still a snapshot of the text area, not read out.
    bool holdsSnapshot() const { return pending_; }
    const TextSnapshot &snapshot() const { return snapshot_; }
    bool isEmpty() const { return pending_ ? snapshot_.isEmpty() : text_.isEmpty(); }

private:
    mutable QString text_;
    mutable TextSnapshot snapshot_;
    mutable bool pending_ = false;
};
