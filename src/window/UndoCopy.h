// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Cp1252.h"
#include "window/TextMirror.h"

#include <QByteArray>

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
        if (compact_) {
            text_ = cp1252::decode(bytes_);
            bytes_ = QByteArray();
            compact_ = false;
        }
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
        bytes_ = QByteArray();
        compact_ = false;
    }
    void setSnapshot(const TextSnapshot &snapshot)
    {
        snapshot_ = snapshot;
        text_.clear();
        pending_ = true;
        bytes_ = QByteArray();
        compact_ = false;
    }
    // Keeps the copy in half the memory, one byte a character, when
    // Windows-1252 holds every character of it (the text area is about to
    // let go of the text it shares with it); read back as it was.
    void compact()
    {
        if (compact_)
            return;
        QByteArray bytes;
        bool fits = true;
        if (pending_) {
            // Straight from the snapshot's parts: joining them first would
            // hold the text twice.
            const QList<QStringView> parts = snapshot_.parts();
            bytes.reserve(snapshot_.length());
            for (qsizetype i = 0; fits && i < parts.size(); ++i) {
                if (i > 0)
                    bytes.append('\n');
                fits = cp1252::encode(parts[i], bytes);
            }
        } else {
            fits = cp1252::encode(text_, bytes);
        }
        if (!fits)
            return;
        bytes_ = std::move(bytes);
        compact_ = true;
        snapshot_ = TextSnapshot();
        text_ = QString();
        pending_ = false;
    }
    // True while the copy is still a snapshot of the text area, not read out.
    bool holdsSnapshot() const { return pending_; }
    const TextSnapshot &snapshot() const { return snapshot_; }
    bool isEmpty() const
    {
        return compact_ ? bytes_.isEmpty() : pending_ ? snapshot_.isEmpty() : text_.isEmpty();
    }

private:
    mutable QString text_;
    mutable TextSnapshot snapshot_;
    mutable bool pending_ = false;
    mutable QByteArray bytes_; // the copy in Windows-1252, when compact_
    mutable bool compact_ = false;
};
