// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // Shows the topic with `context` of the help file at `helpFile`.
    virtual void showTopic(const QString &helpFile, int context) = 0;
};
