// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the sample keyboard layouts shipped in resources/layouts, through
// the program's own layout writer, so that each is a file the program could
// have saved itself.
//
//   glyphic-samplelayouts <folder>
//
// Each layout is given as the keyboard shows it: the three letter rows, then
// the five rows of the digit block, the five rows of the accented-letter
// block and the five rows of the sign block, each row read left to right.
// The keys are matched to these rows by their place on the page, so the
// files carry the key lines in the window's order whatever the key names.

#include "LayoutPlaces.h"
#include "core/KeyPageRules.h"
#include "core/LayoutFile.h"
#include "core/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <array>

namespace {

struct Sample {
    const char16_t *file;
    const char16_t *font;
    const char16_t *size;
    std::array<const char16_t *, 18> rows;
};

// clang-format off
const Sample kSamples[] = {
    {u"French", u"DejaVu Sans", u"12", {
        u"AZERTYUIOP", u"QSDFGHJKL", u"WXCVBNM",
        u"123", u"456", u"789", u"0+%", u"€£$",
        u"àâæçé", u"èêëîï", u"ôœùûü", u"ÿÉÀ;,", u"ÇÈÊ.Œ",
        u"«»!", u"“”?", u"’–…", u"()*", u"/&:"}},
    {u"German", u"DejaVu Sans", u"12", {
        u"QWERTZUIOP", u"ASDFGHJKL", u"YXCVBNM",
        u"123", u"456", u"789", u"0+%", u"€£$",
        u"äöüß@", u"ÄÖÜé#", u"„“‚‘&", u"»«°;,", u"–…§.µ",
        u"<>!", u"[]?", u"{}=", u"()*", u"/\\:"}},
    {u"Spanish", u"DejaVu Sans", u"12", {
        u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM",
        u"123", u"456", u"789", u"0+%", u"€£$",
        u"áéíóú", u"ÁÉÍÓÚ", u"ñÑüÜ&", u"¿¡ª;,", u"«»º.#",
        u"<>!", u"“”?", u"[]=", u"()*", u"/@:"}},
    {u"Portuguese", u"DejaVu Sans", u"12", {
        u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM",
        u"123", u"456", u"789", u"0+%", u"€£$",
        u"áâãàç", u"éêíóô", u"õúüªº", u"ÁÃÇ;,", u"ÉÊÕ.Ó",
        u"«»!", u"“”?", u"[]=", u"()*", u"/@:"}},
    {u"Italian", u"DejaVu Sans", u"12", {
        u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM",
        u"123", u"456", u"789", u"0+%", u"€£$",
        u"àèéìò", u"ùíîóú", u"ÀÈÉÌÒ", u"Ù°@;,", u"’#&.§",
        u"«»!", u"“”?", u"[]=", u"()*", u"/\\:"}},
    {u"Nordic", u"DejaVu Sans", u"12", {
        u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM",
        u"123", u"456", u"789", u"0+%", u"€¤$",
        u"åäæöø", u"ÅÄÆÖØ", u"éüšž@", u"½§£;,", u"ÉÜŠ.Ž",
        u"«»!", u"„”?", u"[]=", u"()*", u"/\\:"}},
    {u"Icelandic", u"DejaVu Sans", u"12", {
        u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM",
        u"123", u"456", u"789", u"0+%", u"€£$",
        u"áéíóú", u"ýþæöð", u"ÁÉÍÓÚ", u"ÝÞÆ;,", u"ÖÐ„.“",
        u"<>!", u"[]?", u"{}=", u"()*", u"/\\:"}},
    {u"Typography", u"DejaVu Serif", u"12", {
        u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM",
        u"123", u"456", u"789", u"0±%", u"€£$",
        u"“”‘’„", u"«»‹›‚", u"–—…•·", u"©®™;,", u"§¶†.‡",
        u"°×÷", u"¹²³", u"¼½¾", u"‰¬*", u"ªº:"}},
};
// clang-format on

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: glyphic-samplelayouts <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const auto places = layoutplaces::keyPlaces();
    std::array<int, 18> rowSizes{};
    for (const layoutplaces::Place &place : places)
        ++rowSizes[place.row];
    for (const Sample &sample : kSamples) {
        for (std::size_t r = 0; r < rowSizes.size(); ++r) {
            if (QString::fromUtf16(sample.rows[r]).size() != rowSizes[r]) {
                err << QString::fromUtf16(sample.file) << ": row " << r + 1 << " needs " << rowSizes[r]
                    << " characters\n";
                return 1;
            }
        }
        QList<layoutfile::KeyCaption> keys;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QString row = QString::fromUtf16(sample.rows[places[i].row]);
            const QString name = QString::fromLatin1(keytables::kLayoutKeys[i].name);
            keys.append({name, keypages::captionFor(row.at(places[i].column))});
        }
        const QString fileName = QString::fromUtf16(sample.file) + layoutfile::kExtension;
        const auto bytes =
            layoutfile::write(QString::fromUtf16(sample.font), QString::fromUtf16(sample.size), keys);
        if (!bytes) {
            err << fileName << ": line " << bytes.error().line << " holds a character Windows-1252 cannot store\n";
            return 1;
        }
        const fileaccess::WriteResult written = fileaccess::replaceAtomically(folder.filePath(fileName), bytes.value());
        if (!written) {
            err << fileName << ": " << written.error().message << "\n";
            return 1;
        }
    }
    return 0;
}
