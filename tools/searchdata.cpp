// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the character search data that the Find window reads, from the
// Debian packages that carry it, so that neither the build nor the program
// needs them:
//
//   glyphic-searchdata [CLDR_COMMON UNICODE_DIR] OUTPUT
//
// CLDR_COMMON defaults to /usr/share/unicode/cldr/common (unicode-cldr-core),
// UNICODE_DIR to /usr/share/unicode (unicode-data). The output is UTF-8
// text, one character a line, in sections:
//
//   [aliases]   HEX <TAB> alias|alias...
//       other names of a character, in English: the informal aliases of
//       the Unicode names list ("= Eszett") and the aliases of
//       NameAliases.txt that ICU does not give (control names, "NBSP").
//   [cldr xx]   HEX <TAB> short name <TAB> keyword|keyword...
//       CLDR annotations in language xx, the derived ones included; only
//       those for a single character (an emoji presentation selector is
//       dropped), since a key inserts one character.
//
// The header names the packages and their versions.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es"),
                             QStringLiteral("pt"), QStringLiteral("it"), QStringLiteral("pl")};

struct Annotation {
    QString shortName;
    QStringList keywords;
};

QString packageVersion(const QString &package)
{
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Version}"), package});
    if (!dpkg.waitForFinished() || dpkg.exitCode() != 0)
        return QStringLiteral("unknown");
    return QString::fromUtf8(dpkg.readAllStandardOutput()).trimmed();
}

// The one character an annotation names, or 0 for a sequence.
char32_t singleCharacter(const QString &cp)
{
    QList<uint> points = cp.toUcs4();
    points.removeAll(0xFE0F);
    return points.size() == 1 ? char32_t(points.first()) : 0;
}

// Texts kept on one line of the output: no tab, no bar, no line break.
QString clean(QString text)
{
    text.replace(u'\t', u' ').replace(u'|', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return text.simplified();
}

bool readAnnotations(const QString &path, QMap<char32_t, Annotation> &into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"annotation")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const char32_t character = singleCharacter(attributes.value(QStringLiteral("cp")).toString());
        const bool tts = attributes.value(QStringLiteral("type")) == u"tts";
        const QString text = xml.readElementText();
        // "↑↑↑" means "as the parent locale says".
        if (character == 0 || text.isEmpty() || text == u"↑↑↑")
            continue;
        Annotation &annotation = into[character];
        if (tts) {
            annotation.shortName = clean(text);
        } else {
            for (const QString &keyword : text.split(u'|')) {
                const QString word = clean(keyword);
                if (!word.isEmpty() && !annotation.keywords.contains(word))
                    annotation.keywords << word;
            }
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        return false;
    }
    return true;
}

// "= Eszett" lines of the names list, under the character they follow.
bool readInformalAliases(const QString &path, QMap<char32_t, QStringList> &into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression entry(QStringLiteral("^([0-9A-F]{4,6})\t"));
    char32_t current = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (const QRegularExpressionMatch match = entry.match(line); match.hasMatch()) {
            current = char32_t(match.captured(1).toUInt(nullptr, 16));
        } else if (line.startsWith(u'@')) {
            current = 0; // a block or subheading ends the character's lines
        } else if (current && line.startsWith(QStringLiteral("\t= "))) {
            // Several aliases on one line are separated by commas.
            // Several aliases on one line are separated by commas; "(1.0)"
            // marks a name of Unicode 1.0, not part of it.
            static const QRegularExpression version(QStringLiteral("\\s*\\(\\d+\\.\\d+\\)$"));
            for (const QString &alias : line.mid(3).split(u',')) {
                const QString text = clean(alias).remove(version);
                if (!text.isEmpty() && !into[current].contains(text, Qt::CaseInsensitive))
                    into[current] << text;
            }
        }
    }
    return true;
}

// NameAliases.txt: "HEX;ALIAS;TYPE". Corrections are what ICU already gives.
bool readNameAliases(const QString &path, QMap<char32_t, QStringList> &into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u';');
        if (fields.size() < 3 || fields[2] == u"correction")
            continue;
        const char32_t character = char32_t(fields[0].toUInt(nullptr, 16));
        const QString alias = clean(fields[1]);
        if (!into[character].contains(alias, Qt::CaseInsensitive))
            into[character] << alias;
    }
    return true;
}

QString hex(char32_t character)
{
    return QStringLiteral("%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 1 && arguments.size() != 3) {
        std::fprintf(stderr, "usage: glyphic-searchdata [CLDR_COMMON UNICODE_DIR] OUTPUT\n");
        return 2;
    }
    const QString output = arguments.takeLast();
    const QString cldr = arguments.isEmpty() ? QStringLiteral("/usr/share/unicode/cldr/common") : arguments[0];
    const QString unicode = arguments.isEmpty() ? QStringLiteral("/usr/share/unicode") : arguments[1];

    QMap<char32_t, QStringList> aliases;
    if (!readInformalAliases(unicode + QStringLiteral("/NamesList.txt"), aliases)
        || !readNameAliases(unicode + QStringLiteral("/NameAliases.txt"), aliases)) {
        std::fprintf(stderr, "cannot read the Unicode names list in %s (package unicode-data)\n", qPrintable(unicode));
        return 1;
    }

    QString text;
    QTextStream out(&text);
    out << "# Character search data for Glyphic. Generated by tools/searchdata.cpp; do not edit.\n"
        << "# Sources: Debian unicode-cldr-core " << packageVersion(QStringLiteral("unicode-cldr-core"))
        << " (CLDR annotations and derived annotations),\n"
        << "#          Debian unicode-data " << packageVersion(QStringLiteral("unicode-data"))
        << " (NamesList.txt informal aliases, NameAliases.txt).\n"
        << "# Unicode, Inc. license: https://www.unicode.org/license.txt\n"
        << "[aliases]\n";
    for (auto it = aliases.cbegin(); it != aliases.cend(); ++it)
        out << hex(it.key()) << '\t' << it.value().join(u'|') << '\n';

    for (const QString &language : kLanguages) {
        QMap<char32_t, Annotation> annotations;
        for (const QString &folder : {QStringLiteral("annotations"), QStringLiteral("annotationsDerived")}) {
            const QString path = QDir(cldr).filePath(folder + u'/' + language + QStringLiteral(".xml"));
            if (!readAnnotations(path, annotations)) {
                std::fprintf(stderr, "cannot read %s (package unicode-cldr-core)\n", qPrintable(path));
                return 1;
            }
        }
        out << "[cldr " << language << "]\n";
        for (auto it = annotations.cbegin(); it != annotations.cend(); ++it) {
            QStringList keywords = it.value().keywords;
            keywords.removeAll(it.value().shortName); // the short name is searched anyway
            out << hex(it.key()) << '\t' << it.value().shortName << '\t' << keywords.join(u'|') << '\n';
        }
    }
    out.flush();

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
