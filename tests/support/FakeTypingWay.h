// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

#include <QQueue>
#include <QStringList>

// A way of typing that answers from a script and records what it was asked
// to type, so that the fall-through rules and the palette can be tested
// without a desktop.
class FakeTypingWay : public TypingWay
{
    Q_OBJECT
public:
    FakeTypingWay(TypingMethod method, QObject *parent = nullptr)
        : TypingWay(parent)
        , method_(method)
    {
    }

    TypingMethod method() const override { return method_; }
    bool worksHere(QString *why = nullptr) const override
    {
        if (why)
            *why = works ? QString() : whyNot;
        return works;
    }
    bool reachesFocus() const override { return reaches; }
    QString focusedApplication() const override { return application; }
    bool type(const QString &text, QString *error) override
    {
        asked.append(text);
        if (failWith.isEmpty())
            return true;
        *error = failWith;
        return false;
    }

    void keepFocusAwayFrom(const QString &windowTitle) override { keptAwayFrom.append(windowTitle); }
    bool keepsFocusAway() const override { return keepsAway; }
    QString offer() const override { return offerText; }

    // Changes what the way reaches, as a focus change on the desktop would.
    void setFocus(bool reachesNow, const QString &applicationNow)
    {
        reaches = reachesNow;
        application = applicationNow;
        emit focusChanged();
    }

    bool works = true;
    QString whyNot;
    bool reaches = true;
    QString application;
    QString failWith;     // empty: typing succeeds
    QStringList asked;    // every text the way was asked to type
    bool keepsAway = false; // the desktop keeps the focus away from the palette
    QString offerText;    // what would make the way work
    QStringList keptAwayFrom; // the window titles it was asked to keep the focus from

private:
    TypingMethod method_;
};
