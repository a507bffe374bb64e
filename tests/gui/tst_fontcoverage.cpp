// SPDX-License-Identifier: GPL-3.0-or-later
// Every character of every keyboard layout shipped with the program has a
// real glyph in the font the layout names, which the setup installs and
// the package depends on: no key and no text shows an empty box.

#include "core/LayoutFile.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

using namespace Qt::StringLiterals;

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

        // The layout's own font, not a substitute for it.
        const QFont font(*layout.fontName);
        QCOMPARE(QFontInfo(font).family(), *layout.fontName);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QString missing;
        for (const layoutfile::KeyCaption &key : layout.captions) {
            for (const char32_t c : key.caption.toUcs4()) {
                if (!raw.supportsCharacter(c))
                    missing += QStringLiteral(" U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(*layout.fontName + u" has no glyph for"_s + missing));
    }
};

QTEST_MAIN(TestFontCoverage)
#include "tst_fontcoverage.moc"
