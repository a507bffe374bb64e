// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every given keyboard layout as the Keyboard page shows it, with the
// program's own keys (their font, its fallback, the dotted circle under a
// lone mark), small, on one picture for a reviewer to look over:
//
//   QT_QPA_PLATFORM=offscreen glyphic-contactsheet OUT.png resources/*layouts/*.kbgtx
//
// Each layout is drawn at the keys' own size, under its file name and
// font, then the page is scaled down by --scale (default 0.6).

#include "core/LayoutFile.h"
#include "window/KeyButton.h"
#include "window/KeyTables.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

// Builds one off-screen board widget with a cell per layout, renders it to an image, paints the
// titles on top, then scales and saves the result. The shared key table gives both the cell size
// and the place of each button, while a layout file supplies only captions and the font name. The
// output path is taken off the arguments first, so what remains is the list of layouts. It returns
// 2 for wrong usage, 1 when a layout cannot be opened or the picture cannot be saved, and 0
// otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QStringList arguments = QApplication::arguments().mid(1);
    qreal scale = 0.6;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--scale")); at >= 0 && at + 1 < arguments.size()) {
        scale = arguments.at(at + 1).toDouble();
        // Removes the option and its value, so that neither is taken for a file name.
        arguments.remove(at, 2);
    }
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: glyphic-contactsheet [--scale S] OUT.png LAYOUT.kbgtx...\n";
        return 2;
    }
    const QString out = arguments.takeFirst();

    // The keys' area on the page.
    int left = 100000, top = 100000, right = 0, bottom = 0;
    // Finds the smallest rectangle around all keys; the starting values are extremes that the
    // first key replaces.
    for (const keytables::KeySpec &key : keytables::kLayoutKeys) {
        left = std::min(left, key.left);
        top = std::min(top, key.top);
        right = std::max(right, key.left + key.width);
        bottom = std::max(bottom, key.top + key.height);
    }
    constexpr int kCaption = 18;
    constexpr int kGap = 12;
    constexpr int kColumns = 4;
    const QSize cell(right - left + kGap, bottom - top + kCaption + kGap);
    // Rounds up, so a last row that is not full still gets its space: 5 layouts give (5 + 3) / 4 =
    // 2 rows.
    const int rows = int((arguments.size() + kColumns - 1) / kColumns);

    QWidget board;
    board.setAttribute(Qt::WA_DontShowOnScreen);
    board.resize(cell.width() * kColumns, cell.height() * rows);
    board.setAutoFillBackground(true);
    QPalette palette = board.palette();
    palette.setColor(QPalette::Window, QColor(0xF7, 0xE1, 0xC8));
    board.setPalette(palette);

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QFile file(arguments.at(i));
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << arguments.at(i) << ": " << file.errorString() << "\n";
            return 1;
        }
        const layoutfile::Layout layout = layoutfile::read(layoutfile::readLines(file.readAll()).lines);
        // Cells fill from left to right, then down: layout 5, counted from 0, lands in column 1 of
        // row 1.
        const QPoint origin(int(i % kColumns) * cell.width(), int(i / kColumns) * cell.height());
        // This widget only keeps the title's rectangle and, as its object name, the text; the
        // painter below reads both. The board owns it and the buttons.
        auto *title = new QWidget(&board);
        title->setGeometry(QRect(origin, QSize(cell.width(), kCaption)));
        const QString name = QFileInfo(file).completeBaseName() + QStringLiteral("  ·  ") + layout.fontName.value_or(QString());
        title->setToolTip(name);
        title->setObjectName(name);
        QHash<QString, QString> captions;
        for (const layoutfile::KeyCaption &key : layout.captions)
            captions.insert(key.name, key.caption);
        for (const keytables::KeySpec &place : keytables::kLayoutKeys) {
            auto *key = new KeyButton(captions.value(QLatin1String(place.name)), &board);
            QFont font = key->font();
            font.setFamily(layout.fontName.value_or(QString()));
            font.setPointSize(12);
            key->setFont(font);
            // Taking off left and top moves the key area to the cell's corner, below the caption
            // strip.
            key->setGeometry(origin.x() + place.left - left, origin.y() + kCaption + place.top - top, place.width,
                             place.height);
        }
    }

    QImage page(board.size(), QImage::Format_RGB32);
    board.ensurePolished();
    board.render(&page);
    // The names over their layouts.
    {
        // The enclosing block ends the painter before the page is scaled and saved.
        QPainter painter(&page);
        QFont font = QApplication::font();
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        for (const QWidget *title : board.findChildren<QWidget *>()) {
            // findChildren returns the key buttons as well, so titles are picked out as named
            // widgets that are not a KeyButton.
            if (!title->objectName().isEmpty() && !qobject_cast<const KeyButton *>(title))
                painter.drawText(title->geometry().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                 title->objectName());
        }
    }
    const QImage scaled = scale == 1 ? page : page.scaled(page.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!scaled.save(out)) {
        QTextStream(stderr) << out << ": cannot be written\n";
        return 1;
    }
    QTextStream(stdout) << out << ": " << arguments.size() << " layouts, " << scaled.width() << "x" << scaled.height()
                        << "\n";
    return 0;
}
