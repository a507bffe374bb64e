// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

#include <QDBusConnection>
#include <QString>

class QDBusServiceWatcher;

// Types through Glyphic's own GNOME Shell extension (shipped beside the
// program, turned on by the user), found by the name it takes on the
// session bus. GNOME Shell offers programs no virtual keyboard and its
// remote desktop drops every character off the current layout; the
// extension commits text to the focused text field as the shell's
// on-screen keyboard does, says which window has the focus, and gives the
// focus back when a click on the palette takes it. Where GNOME Shell runs
// without it, the way says how to turn it on.
class ShellExtensionTyping : public TypingWay
{
    Q_OBJECT
public:
    static constexpr char kBusName[] = "org.glyphic.ShellTyping";
    static constexpr char kUuid[] = "typing@glyphic.org";

    explicit ShellExtensionTyping(QObject *parent = nullptr);

    TypingMethod method() const override { return TypingMethod::ShellExtension; }
    bool worksHere(QString *why = nullptr) const override;
    // Some window has the focus; whether it has a text field only the
    // extension's answer to a character tells.
    bool reachesFocus() const override { return present_ && focusedProcess_ != 0; }
    QString focusedApplication() const override { return present_ ? application_ : QString(); }
    bool type(const QString &text, QString *error) override;
    void keepFocusAwayFrom(const QString &windowTitle) override;
    bool keepsFocusAway() const override { return present_ && keptAway_; }
    QString offer() const override { return present_ ? QString() : offer_; }

    // The process of the window with the focus, as the extension tells;
    // 0 when none has it or the extension is not there.
    qint64 focusedProcess() const { return present_ ? focusedProcess_ : 0; }

private slots:
    void readFocus();
    void readShellState();
    // The shell turned an extension on or off: ours is read again, the
    // others (many of them at each lock of the screen) pass.
    void shellExtensionChanged(const QString &uuid);

private:
    void arrive();
    void leave();
    QDBusMessage call(const QString &method, const QVariantList &arguments);

    QDBusConnection bus_;
    QDBusServiceWatcher *watcher_ = nullptr;
    bool present_ = false;
    QString unavailable_;
    QString offer_;
    QString application_;
    qint64 focusedProcess_ = 0;
    QString paletteTitle_;
    bool keptAway_ = false;
};
