// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterPresentation.h"

#include "core/CharacterInfo.h"
#include "core/ComposeTable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

QString shownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            ++i;
            if (i == caption.size())
                break;
        }
        shown.append(caption[i]);
    }
    return shown;
}

bool hasNoGlyph(const QString &shown)
{
    if (shown.size() != 1)
        return false;
    const QChar::Category category = shown.front().category();
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// What such a character shows instead, so it is not mistaken for a space:
// a dotted box the size of a capital letter, centred in `area`.
void drawNoGlyphBox(QPainter &painter, const QFont &font, const QRectF &area, bool softHyphen)
{
    const QFontMetricsF metrics(font, painter.device());
    const qreal height = std::min(metrics.capHeight(), area.height() - 1);
    const qreal width = std::min(height * 0.75, area.width() - 1);
    const QRectF box(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    QPen pen = painter.pen();
    pen.setWidthF(std::max(1.0, height / 12));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(box);
    if (softHyphen) {
        // The soft hyphen shows only where a line breaks: a dash in the box.
        pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        const qreal y = box.center().y();
        painter.drawLine(QPointF(box.left() + width / 4, y), QPointF(box.right() - width / 4, y));
    }
    painter.restore();
}

void drawBlankSign(QPainter &painter, const QFont &font, const QRectF &area, const QString &abbreviation)
{
    const QRectF box =
        area.adjusted(area.width() * 0.07, area.height() * 0.22, -area.width() * 0.07, -area.height() * 0.22);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen = painter.pen();
    pen.setStyle(Qt::DotLine);
    pen.setWidthF(1);
    painter.setPen(pen);
    painter.drawRect(box);
    QFont small = font;
    small.setPixelSize(std::max(6, int(box.height() * 0.55)));
    const qreal room = box.width() - 3;
    const qreal wide = QFontMetricsF(small, painter.device()).horizontalAdvance(abbreviation);
    if (wide > room && wide > 0)
        small.setPixelSize(std::max(7, int(small.pixelSize() * room / wide)));
    painter.setFont(small);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    painter.drawText(box, Qt::AlignCenter, abbreviation);
    painter.restore();
}

namespace {

// The character a caption inserts, pictured large as a key shows it: in the
// key's font family, a dotted box for a character without a glyph, an empty
// key for a space.
QImage glyphPicture(char32_t character, const QFont &keyFont, qreal pixelRatio)
{
    constexpr int kSide = 64;
    constexpr int kPixelSize = 40;
    // Drawn in device pixels, measured in the tip's own: the tip shows it
    // 64 of its pixels wide, which is 64 times the ratio on the screen.
    const int deviceSide = qCeil(kSide * std::max<qreal>(pixelRatio, 1));
    QImage picture(deviceSide, deviceSide, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(qreal(deviceSide) / kSide);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
    painter.setPen(Qt::black);
    const QString shown = QString::fromUcs4(&character, 1);
    QFont font = keyFont;
    font.setPixelSize(kPixelSize);
    const QRectF area(4, 4, kSide - 8, kSide - 8);
    if (hasNoGlyph(shown)) {
        drawNoGlyphBox(painter, font, area, shown.front() == QChar::SoftHyphen);
        return picture;
    }
    const QRectF ink = QFontMetricsF(font, &picture).tightBoundingRect(shown);
    if (ink.width() > area.width() || ink.height() > area.height()) {
        const qreal scale = std::min(area.width() / ink.width(), area.height() / ink.height());
        font.setPixelSize(std::max(1, int(kPixelSize * scale)));
    }
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter, shown);
    return picture;
}

QString pngDataUrl(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
}

} // namespace

QString characterToolTip(const QString &caption, const QFont &font, qreal pixelRatio)
{
    const std::optional<char32_t> character = characterinfo::insertedBy(caption);
    if (!character)
        return {};
    const characterinfo::Description description = characterinfo::describe(*character);
    QStringList lines{u"<b>"_s + description.name.toHtmlEscaped() + u"</b>"_s};
    // A layout file can give a key several characters; it inserts the first.
    const QString shown = shownCaption(caption);
    if (shown.size() > 1 && !(shown.size() == 2 && QChar::isSurrogate(shown[1].unicode())))
        lines << QCoreApplication::translate("KeyButton", "Shows “%1”, inserts its first character")
                     .arg(shown.toHtmlEscaped());
    for (const QString &line : characterinfo::detailLines(description))
        lines << line.toHtmlEscaped();
    // How to type it without Glyphic, where the desktop's Compose table
    // knows (read at the first tooltip, never at start-up).
    const QString sequence = compose::sessionSequenceFor(*character);
    if (!sequence.isEmpty())
        lines << QCoreApplication::translate("characterToolTip", "Without Glyphic: %1").arg(sequence).toHtmlEscaped();
    return u"<table cellspacing=\"0\" cellpadding=\"0\"><tr>"
           "<td><img src=\"%1\" width=\"64\" height=\"64\"></td>"
           "<td style=\"padding-left: 8px; vertical-align: middle; white-space: pre\">%2</td>"
           "</tr></table>"_s.arg(pngDataUrl(glyphPicture(*character, font, pixelRatio)), lines.join(u"<br>"_s));
}

QString characterAccessibleName(const QString &caption)
{
    const std::optional<char32_t> character = characterinfo::insertedBy(caption);
    return character ? characterinfo::unicodeName(*character) : QCoreApplication::translate("KeyButton", "Empty key");
}

QString characterAccessibleDescription(const QString &caption)
{
    const std::optional<char32_t> character = characterinfo::insertedBy(caption);
    return character ? characterinfo::spokenDetails(characterinfo::describe(*character)) : QString();
}
