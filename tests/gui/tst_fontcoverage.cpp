// SPDX-License-Identifier: GPL-3.0-or-later
// Every character of every keyboard layout shipped with the program is
// drawn by a real glyph: the layout names a font the setup installs and the
// package depends on or recommends, and each key, drawn in that font as the
// key draws it (a lone mark on a dotted circle), finds its glyphs there or
// in another font of those packages through the font fallback. No key
// shows an empty box.

#include "core/LayoutFile.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// The families of the font packages Glyphic depends on (fonts-dejavu-core)
// and recommends (fonts-liberation, fonts-noto-core).
bool isPackagedFamily(const QString &family)
{
    return family.startsWith(u"DejaVu "_s) || family.startsWith(u"Liberation "_s) || family.startsWith(u"Noto "_s);
}

QString codePoint(char32_t c)
{
    return QStringLiteral("U+%1 %2").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper().arg(QString::fromUcs4(&c, 1));
}

// What a key with this character draws: a lone combining mark sits on a
// dotted circle.
QString drawnText(char32_t c)
{
    QString shown = QString::fromUcs4(&c, 1);
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing
        || category == QChar::Mark_SpacingCombining)
        shown.prepend(QChar(0x25CC));
    return shown;
}

// The families that draw `text` laid out in `font`, fallback included;
// `missing` tells whether any glyph is the empty box.
QStringList drawingFamilies(const QString &text, const QFont &font, bool &missing)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    missing = false;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (glyphs.contains(0u))
            missing = true;
        families << run.rawFont().familyName();
    }
    return families;
}

} // namespace

class TestFontCoverage : public QObject
{
    Q_OBJECT
private slots:
    void everyKeyHasAGlyph_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &folder : {QStringLiteral(GLYPHIC_SAMPLE_LAYOUTS), QStringLiteral(GLYPHIC_LANGUAGE_LAYOUTS)}) {
            const QDir dir(folder);
            const QStringList names = dir.entryList({u"*.kbgtx"_s}, QDir::Files, QDir::Name);
            if (names.isEmpty())
                QTest::newRow(qPrintable(u"no layout in "_s + folder)) << dir.filePath(u"missing.kbgtx"_s);
            for (const QString &name : names)
                QTest::newRow(qPrintable(name)) << dir.filePath(name);
        }
    }
    void everyKeyHasAGlyph()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const textencoding::ReadLines read = layoutfile::readLines(file.readAll());
        QVERIFY(read.ok());
        const layoutfile::Layout layout = layoutfile::read(read.lines);
        QVERIFY(layout.fontName);

        // The layout's own font, installed, not a substitute for it.
        const QFont font(*layout.fontName);
        QCOMPARE(QFontInfo(font).family(), *layout.fontName);
        QVERIFY2(isPackagedFamily(*layout.fontName), qPrintable(*layout.fontName));
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QStringList missing, foreign;
        for (const layoutfile::KeyCaption &key : layout.captions) {
            for (const char32_t c : key.caption.toUcs4()) {
                bool boxed = false;
                const QStringList families = drawingFamilies(drawnText(c), font, boxed);
                if (boxed || families.isEmpty())
                    missing << key.name + u' ' + codePoint(c);
                for (const QString &family : families) {
                    if (!isPackagedFamily(family))
                        foreign << key.name + u' ' + codePoint(c) + u" in "_s + family;
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(u"no font draws "_s + missing.join(u", "_s)));
        QVERIFY2(foreign.isEmpty(), qPrintable(u"drawn by a font of no package of ours: "_s + foreign.join(u", "_s)));
    }
};

QTEST_MAIN(TestFontCoverage)
#include "tst_fontcoverage.moc"
