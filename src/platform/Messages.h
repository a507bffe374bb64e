// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>

class QWidget;

// Modal message boxes, reached through this interface so that tests can
// answer them from a script.
enum class MessageKind { Warning, Question, Information, Plain };
// YesNoDefaultNo: Yes and No with No the default button, for a question
// whose Yes is costly (Enter must not choose it by habit).
enum class MessageButtons { Ok, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessageService
{
public:
    virtual ~MessageService() = default;
    // Shows `text` ("\r" starts a new line) and returns the button pressed;
    // closing the box without a button counts as the last button of the set
    // (No, Cancel or OK).
    virtual MessageAnswer ask(MessageKind kind, const QString &text, MessageButtons buttons) = 0;

    // The plain box with the application title and one OK button, used for
    // errors and notices.
    void notify(const QString &text) { ask(MessageKind::Plain, text, MessageButtons::Ok); }

    // The window a box opens over: the program's active window, else the
    // main window while it is on screen. Without one a box opens alone,
    // away from the window it is about: the desktop may not yet have made
    // the main window active when the start-up's notices come, and a file
    // dropped from another program leaves that program active.
    QWidget *parentWindow() const;
    void setMainWindow(QWidget *window);

private:
    QPointer<QWidget> mainWindow_;
};
