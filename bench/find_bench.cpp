// SPDX-License-Identifier: GPL-3.0-or-later
// Character search benchmark, not part of the tests: see bench/README.md.
//
//   find_bench [LANGUAGE] [ROUNDS]
//
// Builds the search index as the Find window does on its first use, then
// types a set of queries one key at a time, timing each search as the
// window runs it after a keystroke (300 results asked for, as it shows). Prints the
// time to build, the memory the index adds to the process (resident set
// before and after, and the index's own count), and the median, 95th
// percentile and maximum time per keystroke.

#include "core/CharacterSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Resident memory of this process, in kilobytes.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Processor time of this thread, in milliseconds: what a search costs,
// whatever else the machine is doing.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

const char16_t *const kQueries[] = {
    u"latin small letter a with diaeresis",
    u"a umlaut",
    u"o circonflexe",
    u"c cedilla",
    u"s caron",
    u"o double acute",
    u"eszett",
    u"euro",
    u"heart",
    u"grinning face",
    u"U+0142",
    u"0x1F600",
    u"e",
    u"s",
    u"arrow",
    u"cjk unified ideograph-4e00",
    u"hangul syllable",
    u"mathematical bold",
    u"é",
    // Foldings, everyday and markup names, words run together, typos.
    u"nonbreaking space",
    u"espace insécable",
    u"Anführungszeichen unten",
    u"Gedankenstirch",
    u"apostrohpe",
    u"guillemets",
    u"&eacute;",
    u"\\alpha",
    u"qwertzuiopasdfgh",
    u"abcdefghijklmnopqrstuvwxyz",
    u"zzzzz yyyyy xxxxx wwwww vvvvv uuuuu",
    u"latin small letter e with acutx",
    u"signsignsignsignsign",
    // Long words two letters wrong or spelled by sound: every word of
    // about their length is compared.
    u"copywrite symbol",
    u"tiret quadratin",
    u"punctuatoin marx",
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString language = arguments.size() > 1 ? arguments[1] : QStringLiteral("en");
    const int rounds = arguments.size() > 2 ? arguments[2].toInt() : 3;

    const QByteArray data = charactersearch::builtInData();
    const long before = residentKilobytes();
    QElapsedTimer timer;
    timer.start();
    const charactersearch::CharacterIndex index(language, data);
    const double buildMs = timer.nsecsElapsed() / 1e6;
    const long after = residentKilobytes();

    QList<double> times, cpuTimes;
    double worst = 0;
    QString worstQuery;
    for (int round = 0; round < rounds; ++round) {
        for (const char16_t *query : kQueries) {
            const QString full = QString::fromUtf16(query);
            for (qsizetype typed = 1; typed <= full.size(); ++typed) {
                const QString text = full.left(typed);
                timer.restart();
                const double cpuStart = threadMilliseconds();
                const charactersearch::Results results = index.find(text, 300);
                const double ms = timer.nsecsElapsed() / 1e6;
                cpuTimes << threadMilliseconds() - cpuStart;
                times << ms;
                if (ms > worst) {
                    worst = ms;
                    worstQuery = text;
                }
                if (results.total < 0)
                    return 1; // keeps the search from being optimised away
            }
        }
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    const auto percentile = [](const QList<double> &sorted, double p) {
        return sorted[qsizetype(p * double(sorted.size() - 1))];
    };

    std::printf("language %s, %lld characters, search data %lld bytes\n", qPrintable(language),
                static_cast<long long>(index.characterCount()), static_cast<long long>(data.size()));
    std::printf("build: %.0f ms\n", buildMs);
    std::printf("memory: resident +%.1f MB (index's own count %.1f MB)\n", (after - before) / 1024.0,
                double(index.memoryUse()) / (1024.0 * 1024.0));
    std::printf("per keystroke over %lld searches, wall clock: median %.2f ms, 95th percentile %.2f ms, "
                "max %.2f ms (\"%s\")\n",
                static_cast<long long>(times.size()), percentile(times, 0.5), percentile(times, 0.95), worst,
                qPrintable(worstQuery));
    std::printf("per keystroke, processor time: median %.2f ms, 95th percentile %.2f ms, max %.2f ms\n",
                percentile(cpuTimes, 0.5), percentile(cpuTimes, 0.95), cpuTimes.last());
    return 0;
}
