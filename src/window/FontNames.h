// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Choosing a font by name. Every place that selects a font from a name
// (start-up, a document's header, layout and settings files) asks here, so
// a name means the same family everywhere.

#include <QString>
#include <QStringList>

#include <functional>

namespace fontnames {

// The families the font list offers: installed, public, each once, sorted
// without regard to case.
QStringList installedFamilies();

// `families` as the font list shows them: a family made by several
// foundries ("C059 [UKWN]", "C059 [urw]") once, under its own name; sorted
// without regard to case.
QStringList familiesOnce(const QStringList &families);

// The installed family a name selects, spelled as the font list spells it:
// the family equal to the name without regard to case; else, for a
// well-known name (Arial, Times New Roman, Courier New...), the family the
// font system puts in its place when that family is a metric twin of it
// (drawn with the same widths, such as Liberation Sans for Arial); else an
// empty string: no match.
QString resolveFamily(const QString &name);

// The same rule over a given list of families and a given font system
// substitute, for tests and for callers with their own list.
QString resolveFamily(const QString &name, const QStringList &installed,
                      const std::function<QString(const QString &)> &substitute);

// Whether `family` is drawn with the same widths as the well-known `name`.
bool isMetricTwin(const QString &name, const QString &family);

} // namespace fontnames
