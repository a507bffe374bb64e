// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Shell
{
public:
    virtual ~Shell() = default;
    // Starts the program found by its bare name with `argument`; true when it started.
    virtual bool startProgram(const QString &program, const QString &argument) = 0;
    // Hands `address` to the desktop's default action; true on success.
    virtual bool openAddress(const QString &address) = 0;
    // Starts another instance of this program with `arguments`, detached,
    // keeping the open descriptor `keptDescriptor` (and any lock on it)
    // under its number in it; true when it started.
    virtual bool startInstance(const QStringList &arguments, int keptDescriptor) = 0;
};
