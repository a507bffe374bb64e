// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Shell
{
public:
    virtual ~Shell() = default;
    // Starts the program found by its bare name with `argument`; true when it started.
    virtual bool startProgram(const QString &program, const QString &argument) = 0;
    // Hands `address` to the desktop's default action; true on success.
    virtual bool openAddress(const QString &address) = 0;
};
