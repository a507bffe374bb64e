// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FontNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

namespace fontnames {

namespace {

// Turns a requested font name into the spelling of an installed family, or into an empty string
// when none fits. The one-argument resolveFamily gathers the public families, which familiesOnce
// cleans and sorts, and hands them to the three-argument form together with Qt's own font
// matching. That form looks for the name itself first, and takes Qt's substitute only when the
// twin table pairs the two. The table is the only state kept, so each one-argument lookup reads
// the installed families again.
struct TwinGroup
{
    QStringList names;    // the well-known names
    QStringList twins;    // families drawn with their widths
};

// Metric-compatible families, the same pairs the font system's own aliases
// use to stand in for the common commercial fonts.
const QList<TwinGroup> &twinGroups()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A well-known name belongs in one group only: isMetricTwin stops at the first group
    // that has it.
    static const QList<TwinGroup> groups{
        {{QStringLiteral("Arial"), QStringLiteral("Helvetica")},
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("Nimbus Sans L"), QStringLiteral("TeX Gyre Heros"), QStringLiteral("Albany"),
          QStringLiteral("Albany AMT")}},
        {{QStringLiteral("Arial Narrow"), QStringLiteral("Helvetica Narrow")},
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")}},
        {{QStringLiteral("Times New Roman"), QStringLiteral("Times")},
         {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"),
          QStringLiteral("Nimbus Roman No9 L"), QStringLiteral("TeX Gyre Termes"), QStringLiteral("Thorndale"),
          QStringLiteral("Thorndale AMT")}},
        {{QStringLiteral("Courier New"), QStringLiteral("Courier")},
         {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("Nimbus Mono PS"),
          QStringLiteral("Nimbus Mono L"), QStringLiteral("TeX Gyre Cursor"), QStringLiteral("Cumberland"),
          QStringLiteral("Cumberland AMT")}},
        {{QStringLiteral("Calibri")}, {QStringLiteral("Carlito")}},
        {{QStringLiteral("Cambria")}, {QStringLiteral("Caladea")}},
        {{QStringLiteral("Georgia")}, {QStringLiteral("Gelasio")}},
        {{QStringLiteral("Book Antiqua"), QStringLiteral("Palatino Linotype"), QStringLiteral("Palatino")},
         {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"), QStringLiteral("URW Palladio L")}},
        {{QStringLiteral("Bookman Old Style"), QStringLiteral("Bookman")},
         {QStringLiteral("URW Bookman"), QStringLiteral("URW Bookman L"), QStringLiteral("TeX Gyre Bonum")}},
        {{QStringLiteral("Century Gothic"), QStringLiteral("Avant Garde")},
         {QStringLiteral("URW Gothic"), QStringLiteral("URW Gothic L"), QStringLiteral("TeX Gyre Adventor")}},
        {{QStringLiteral("Century Schoolbook"), QStringLiteral("New Century Schoolbook")},
         {QStringLiteral("C059"), QStringLiteral("TeX Gyre Schola"), QStringLiteral("Century Schoolbook L")}},
        {{QStringLiteral("Monotype Corsiva"), QStringLiteral("Zapf Chancery")},
         {QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus"), QStringLiteral("URW Chancery L")}},
        {{QStringLiteral("Symbol")}, {QStringLiteral("Standard Symbols PS"), QStringLiteral("Standard Symbols L")}},
    };
    return groups;
}

// Returns the list's spelling, not the caller's: "arial" gives "Arial" when that is listed. An
// empty result means not found.
QString listed(const QString &name, const QStringList &installed)
{
    for (const QString &family : installed) {
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    }
    return QString();
}

} // namespace

QStringList familiesOnce(const QStringList &families)
{
    QStringList once;
    QSet<QString> seen;
    for (const QString &family : families) {
        QString name = family;
        // The font database names a family "C059 [urw]" when several
        // foundries make one; the family name alone selects it.
        if (name.endsWith(QLatin1Char(']'))) {
            // The space is part of the search: in "C059 [urw]" it is found at 4, which leaves
            // "C059". Requiring more than 0 covers both no match (-1) and a name that would be cut
            // to nothing.
            const qsizetype open = name.lastIndexOf(QLatin1String(" ["));
            if (open > 0)
                name.truncate(open);
        }
        // The folded form serves only for comparing; of spellings that differ in case, the first
        // one met is kept.
        if (!seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            once << name;
        }
    }
    once.sort(Qt::CaseInsensitive);
    return once;
}

QStringList installedFamilies()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    return familiesOnce(families);
}

bool isMetricTwin(const QString &name, const QString &family)
{
    for (const TwinGroup &group : twinGroups()) {
        // The test runs one way, from well-known name to twin: "Arial" with "Arimo" is true,
        // "Arimo" with "Arial" is false.
        if (group.names.contains(name, Qt::CaseInsensitive))
            return group.twins.contains(family, Qt::CaseInsensitive);
    }
    return false;
}

QString resolveFamily(const QString &name, const QStringList &installed,
                      const std::function<QString(const QString &)> &substitute)
{
    if (name.isEmpty())
        return QString();
    if (QString family = listed(name, installed); !family.isEmpty())
        return family;
    // Font matching answers with some family even for a name it does not know, so the answer
    // counts only if it is a twin. A name outside the table therefore ends as no match.
    const QString twin = substitute(name);
    if (!isMetricTwin(name, twin))
        return QString();
    return listed(twin, installed);
}

QString resolveFamily(const QString &name)
{
    return resolveFamily(name, installedFamilies(), [](const QString &wellKnown) {
        // QFontInfo gives the family really matched; QFont::family would only repeat the name
        // asked for.
        return QFontInfo(QFont(wellKnown)).family();
    });
}

} // namespace fontnames
