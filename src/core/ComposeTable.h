// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// How a character is typed without Glyphic on an X desktop: the Compose
// key followed by a few keys, as the locale's Compose table (libX11's data)
// or the user's own ~/.XCompose says.
namespace compose {

class ComposeTable
{
public:
    // Reads Compose table lines ("<Multi_key> <apostrophe> <e> : "é""). An
    // `include "…"` line reads the file that `include` gives for its
    // argument ("%L" stands for the locale's table); the user's own tables
    // usually start with one.
    using Include = std::function<QByteArray(const QString &argument)>;
    static ComposeTable parse(const QByteArray &text, const Include &include = {});

    // The shortest sequence that starts with the Compose key and gives
    // `character`, as the keys are labelled: "Compose ' e". Empty when
    // there is none.
    QString sequenceFor(char32_t character) const;

    qsizetype size() const { return sequences_.size(); }

private:
    void parseInto(const QByteArray &text, const Include &include, int depth);
    QHash<char32_t, QString> sequences_;
};

// The table in use for `localeName` ("de_DE.UTF-8"): $XCOMPOSEFILE, else
// ~/.XCompose, else the locale's table under `x11LocaleDir` as its
// compose.dir names it.
ComposeTable loadFor(const QString &localeName, const QString &x11LocaleDir = QStringLiteral("/usr/share/X11/locale"));

// The sequence for `character` in this session's table, read on first use
// (never at start-up) for the locale of the environment.
QString sessionSequenceFor(char32_t character);

} // namespace compose
