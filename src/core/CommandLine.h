// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line: an optional document to open, --help and
// --version. It is read before any window system is reached, so that
// --help and --version answer in a terminal without a display.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action {
        Run,         // open the window (and the document, if one is named)
        ShowHelp,    // print the usage to standard output, exit 0
        ShowVersion, // print the name and version to standard output, exit 0
        Refuse,      // print the error and the usage to standard error, exit 2
    };

    // The status of a command line the program cannot follow.
    static constexpr int kUsageError = 2;

    CommandLine();

    // `arguments` starts with the program's own name, as argv does. Options
    // the toolkit handles itself (-style, -platform …) pass through, so that
    // the toolkit still sees them. Only the first document is used; a name
    // that starts with "-" is given after "--".
    Action parse(const QStringList &arguments);

    // After `parse`: the positional arguments, the document first (empty
    // when none is named), and the reason a refused line was refused.
    QStringList documents() const { return parser_.positionalArguments(); }
    QString errorText() const { return parser_.errorText(); }
    // After `parse`: the style the user asked the toolkit for with -style,
    // empty when none. The window's own style gives way to it.
    QString style() const;
    // After `parse`: the record left behind that the instance which started
    // this one handed over to it ("<id>:<descriptor>", see
    // kRestoreRecordOption), empty when none. No user gives it.
    QString restoredRecord() const;
    // The unlisted option with which one instance hands another a record
    // left behind, to restore in its own window.
    static constexpr char kRestoreRecordOption[] = "restore-record";

    // The usage text. It names the program as it was called, so it needs the
    // application object.
    QString helpText() const { return parser_.helpText(); }
    // The program's version, as the build gives it.
    static QString version();
    // "glyphic 1.2.3.4": what --version prints.
    static QString versionText();

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption restoreRecord_;
};
