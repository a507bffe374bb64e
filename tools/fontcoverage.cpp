// SPDX-License-Identifier: GPL-3.0-or-later
// Measures which installed font families draw every character of the given
// keyboard layouts, to choose the fonts a layout names and the font
// packages Glyphic depends on:
//
//   QT_QPA_PLATFORM=offscreen glyphic-fontcoverage resources/*layouts/*.kbgtx
//
// For each layout it prints the families that have a glyph for every
// character of its keys; then, for each family, the layouts it falls short
// of and by how many characters. tools/fontcoverage.sh adds the Debian
// package of each family and its installed size.

#include "core/LayoutFile.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextStream>

#include <map>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList families = QFontDatabase::families();
    std::map<QString, QRawFont> fonts;
    for (const QString &family : families) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        if (raw.isValid() && raw.familyName() == family)
            fonts.emplace(family, raw);
    }
    std::map<QString, QStringList> shortOf; // family -> "layout (n)"
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out << path << ": " << file.errorString() << "\n";
            return 1;
        }
        const textencoding::ReadLines read = layoutfile::readLines(file.readAll());
        QList<uint> characters;
        for (const layoutfile::KeyCaption &key : layoutfile::read(read.lines).captions)
            characters += key.caption.toUcs4();
        QStringList covering;
        for (const auto &[family, raw] : fonts) {
            const qsizetype missing = std::count_if(characters.begin(), characters.end(),
                                                    [&raw](uint c) { return !raw.supportsCharacter(c); });
            if (missing == 0)
                covering << family;
            else
                shortOf[family] << QStringLiteral("%1 (%2)").arg(QFileInfo(path).completeBaseName()).arg(missing);
        }
        out << QFileInfo(path).fileName() << ": " << covering.join(QStringLiteral(", ")) << "\n";
    }
    out << "\nShort of:\n";
    for (const auto &[family, layouts] : shortOf)
        out << family << ": " << layouts.join(QStringLiteral(", ")) << "\n";
    return 0;
}
