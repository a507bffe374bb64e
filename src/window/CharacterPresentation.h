// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a character is shown and explained wherever it appears alone: on a
// key, in a list, in a tooltip, to a screen reader.

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// What a caption shows: a doubled "&" shows one "&", a single "&" marks
// the next character and shows nothing itself.
QString shownCaption(const QString &caption);

// Control and format characters (127, the five bytes the code page leaves
// unassigned, the soft hyphen) draw nothing of their own.
bool hasNoGlyph(const QString &shown);

// What such a character shows instead, so it is not mistaken for a space:
// a dotted box the size of a capital letter, centred in `area`; the soft
// hyphen's box holds a dash.
void drawNoGlyphBox(QPainter &painter, const QFont &font, const QRectF &area, bool softHyphen);

// What a character that draws only blank space or nothing shows where
// characters are listed to be found: a dotted box filling most of `area`
// with `abbreviation` ("NBSP", see characterinfo::blankSign) inside, in
// `font` made small enough to fit.
void drawBlankSign(QPainter &painter, const QFont &font, const QRectF &area, const QString &abbreviation);

// What a key or list item with `caption` inserts, for its tooltip: the
// character drawn large in `font`'s family, its Unicode name, code point,
// Windows-1252 byte and Alt code. Empty for an empty caption.
// `pixelRatio` is the device pixel ratio of the screen the tip shows on:
// the large character is drawn at that many device pixels per pixel, so it
// stays sharp on a scaled screen.
QString characterToolTip(const QString &caption, const QFont &font, qreal pixelRatio = 1);

// The name a screen reader gives a key or item with `caption`: the name of
// the character it inserts; and the facts that describe it.
QString characterAccessibleName(const QString &caption);
QString characterAccessibleDescription(const QString &caption);
