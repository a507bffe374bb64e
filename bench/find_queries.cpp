// SPDX-License-Identifier: GPL-3.0-or-later
// How well the Find window finds what people mean, not part of the tests:
// see bench/README.md.
//
//   find_queries [TABLE] [-v]
//
// Runs every query of the labelled table (default
// tests/fixtures/find-queries.tsv) in its interface language and prints,
// per language and for each mark of the table's last column (written
// before tuning, added after, an independent writer's), how often the
// first result is a right character, how often one is among the first
// five, and how often nothing is found. -v also lists
// each query whose first result is wrong, with what came first.

#include "core/CharacterSearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <cstdio>
#include <map>
#include <memory>

namespace {

struct Query {
    QString text, language, note, added;
    QList<char32_t> expected;
};

struct Tally {
    int count = 0, first = 0, five = 0, none = 0;
    void print(const char *label) const
    {
        if (count == 0)
            return;
        std::printf("  %-16s %4d queries  first right %5.1f %%  top 5 %5.1f %%  no result %5.1f %%\n", label, count,
                    100.0 * first / count, 100.0 * five / count, 100.0 * none / count);
    }
};

QString codePoint(char32_t c)
{
    return QStringLiteral("U+") + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char(u'0')).toUpper();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool verbose = arguments.removeAll(QStringLiteral("-v")) > 0;
    const QString path = arguments.isEmpty() ? QStringLiteral(GLYPHIC_SOURCE_DIR "/tests/fixtures/find-queries.tsv")
                                             : arguments.first();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    QList<Query> queries;
    bool header = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (header) { // the column names
            header = false;
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 5) {
            std::fprintf(stderr, "bad line: %s\n", qPrintable(line));
            return 1;
        }
        Query query{fields[0], fields[1], fields[3], fields[4], {}};
        for (const QString &hex : fields[2].split(u' ', Qt::SkipEmptyParts))
            query.expected << char32_t(hex.toUInt(nullptr, 16));
        queries << query;
    }

    std::map<QString, std::unique_ptr<charactersearch::CharacterIndex>> indexes;
    // language -> added -> tally
    QMap<QString, QMap<QString, Tally>> tallies;
    for (const Query &query : std::as_const(queries)) {
        auto &index = indexes[query.language];
        if (!index)
            index = std::make_unique<charactersearch::CharacterIndex>(query.language);
        const charactersearch::Results results = index->find(query.text, 5);
        Tally &tally = tallies[query.language][query.added];
        Tally &all = tallies[QStringLiteral("all")][query.added];
        const bool first = !results.hits.isEmpty() && query.expected.contains(results.hits.first().character);
        bool five = false;
        for (const charactersearch::Hit &hit : results.hits)
            five = five || query.expected.contains(hit.character);
        for (Tally *t : {&tally, &all}) {
            ++t->count;
            t->first += first;
            t->five += five;
            t->none += results.hits.isEmpty();
        }
        if (verbose && !first) {
            QStringList shown;
            for (const charactersearch::Hit &hit : results.hits.mid(0, 3))
                shown << codePoint(hit.character) + u' ' + QString::fromUcs4(&hit.character, 1) + u" (" + hit.matched + u')';
            std::printf("%s %s [%s]: %s%s\n", five ? "top5" : "MISS", qPrintable(query.language),
                        qPrintable(query.text),
                        shown.isEmpty() ? "nothing" : qPrintable(shown.join(QStringLiteral(", "))),
                        query.added == u"before" ? "" : qPrintable(QStringLiteral("  (added: %1)").arg(query.added)));
        }
    }
    QStringList languages = tallies.keys();
    languages.removeAll(QStringLiteral("all"));
    languages << QStringLiteral("all");
    for (const QString &language : std::as_const(languages)) {
        std::printf("%s\n", qPrintable(language));
        // Written before tuning, added after, then any other mark
        // ("unseen-tuning": an independent writer's).
        QStringList marks = tallies[language].keys();
        for (const QString &known : {QStringLiteral("after"), QStringLiteral("before")})
            if (marks.removeAll(known) > 0)
                marks.prepend(known);
        for (const QString &mark : std::as_const(marks))
            tallies[language][mark].print(qPrintable(mark));
    }
    return 0;
}
