// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <optional>

class QDBusMessage;
class QDBusServiceWatcher;

// Inserts text through the accessibility bus (AT-SPI over D-Bus), at the
// caret of the editable text that has the focus, as a screen reader's
// typing would: no key map is touched and any character arrives, on X11
// and on Wayland alike, in every application that exposes its text (Qt and
// GTK ones do). It follows the focus through the bus's focus events, and
// before each insertion checks that the object still has the focus.
//
// It talks D-Bus through Qt's own module, which the toolkit already
// links and whose calls take their time-outs without a second event loop.
class AccessibilityTyping : public TypingWay
{
    Q_OBJECT
public:
    // `focusedProcess`, when given, names the process whose window has the
    // focus on the desktop (0 when unknown): an object of another process
    // is then not typed into, since its focus event is stale.
    explicit AccessibilityTyping(std::function<qint64()> focusedProcess = {}, QObject *parent = nullptr);

    TypingMethod method() const override { return TypingMethod::Accessibility; }
    bool worksHere(QString *why = nullptr) const override;
    bool reachesFocus() const override;
    QString focusedApplication() const override;
    bool type(const QString &text, QString *error) override;

    // Looks for the focused editable text among the applications on the
    // bus, for when no focus event has come yet (the palette opens over an
    // editor that already has the focus). Where several objects say they
    // have the focus, an editable text among them is taken.
    void findFocus();

    // The whole text of the focused object, for checks (empty when none).
    QString focusedText() const;

    struct Target {
        QString service;  // the application's name on the bus
        QString path;     // the object
        qint64 process = 0;
        QString application;
        QString toolkit;  // "Qt", "GTK", ...: how it counts a text's length
        bool editable = false;
    };
    std::optional<Target> target() const { return target_; }

private slots:
    void onStateChanged(const QDBusMessage &message);
    void onFocusEvent(const QDBusMessage &message);

private:
    void focusMoved(const QString &service, const QString &path);
    bool stillFocused() const;
    // Whether the object of that state is a text the user can edit.
    bool isEditableText(const QString &service, const QString &path, const QDBusMessage &state) const;
    QDBusMessage call(const QString &service, const QString &path, const QString &interface,
                      const QString &member, const QVariantList &arguments = {}) const;

    std::optional<QDBusConnection> bus_;
    QString unavailable_;
    std::function<qint64()> focusedProcess_;
    std::optional<Target> target_;
    QDBusServiceWatcher *watcher_ = nullptr;
};
