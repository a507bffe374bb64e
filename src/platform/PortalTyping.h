// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

// Types through the desktop portal's remote desktop, as the desktop allows
// it (KWin from Plasma 6 on, whose compositor offers ordinary programs no
// virtual keyboard): each character is its key symbol pressed and released
// on a keyboard the portal lends. The portal asks the user once; the
// answer is remembered with the token it hands back, kept in the program's
// state folder, so later sessions ask no more. Until the user has allowed
// it the way reaches nothing and characters take the next way.
class PortalTyping : public TypingWay
{
    Q_OBJECT
public:
    // `compositorGlobals`: the names of the compositor's Wayland globals,
    // which tell whether the compositor maps every symbol the portal sends;
    // `tokenFolder`: where the permission's token is kept. Asks the portal
    // for a session at once, when the way applies here.
    PortalTyping(const QStringList &compositorGlobals, const QString &tokenFolder, QObject *parent = nullptr);

    TypingMethod method() const override { return TypingMethod::Portal; }
    bool worksHere(QString *why = nullptr) const override;
    // Once the user has allowed it: the portal's keyboard types wherever the
    // keyboard focus is.
    bool reachesFocus() const override { return step_ == Step::Ready; }
    QString focusedApplication() const override { return {}; }
    bool type(const QString &text, QString *error) override;

    // The file the permission's token is kept in.
    QString tokenPath() const;

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    enum class Step { Unavailable, CreatingSession, SelectingDevices, Starting, Ready, Refused };
    void ask(const QString &method, const QVariantList &arguments, QVariantMap options);
    void fail(const QString &why);

    QDBusConnection bus_;
    QString tokenFolder_;
    QString unavailable_;
    QString session_;
    QString pendingPath_;
    int requests_ = 0;
    Step step_ = Step::Unavailable;
};
