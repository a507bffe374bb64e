// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery journal on the real window: what a later start offers and
// restores (a new text, a loaded document with its name, encoding and
// stamp, a changed layout), the starts that must offer nothing (after a
// close with answers, a save, an empty text, a text the file holds), a
// damaged record, a journal that cannot be written, and the modes of what
// it writes. A program that stops here (its window destroyed without a
// close) keeps its record as a killed one does: tst_recoverykill kills.

#include "FileHelpers.h"
#include "FakeServices.h"
#include "WindowFixture.h"
#include "core/JournalWriter.h"
#include "core/RecoveryJournal.h"
#include "session/RecoveryKeeper.h"
#include "window/SharedState.h"
#include "window/TForm1en.h"
#include "window/TextArea.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <atomic>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using filehelpers::contentOf;
using filehelpers::modeOf;

const QString kQuestionStart = u"GLYPHIC did not close properly on "_s;
const QString kQuestionEnd = u". Restore the text that was not saved?"_s;

// Windows that share one state folder, as programs of one user do.
class Runs
{
public:
    std::unique_ptr<WindowFixture> start(const QStringList &arguments = {}, const QString &handedOver = {})
    {
        auto f = std::make_unique<WindowFixture>([this, &arguments, &handedOver](AppEnvironment &environment) {
            environment.stateDir = state();
            environment.arguments = arguments;
            environment.restoredRecord = handedOver;
        });
        return f;
    }
    QString state() const { return dir.filePath(u"state/glyphic"_s); }
    QString recovery() const { return state() + u"/recovery"_s; }
    QStringList records() const { return QDir(recovery()).entryList({u"*.journal"_s}, QDir::Files); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

void type(WindowFixture &f, const QString &text)
{
    f.texte().setFocus();
    f.texte().moveCursor(QTextCursor::End);
    QTest::keyClicks(&f.texte(), text);
}

QString textOf(WindowFixture &f)
{
    return f.texte().snapshot().toString();
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void newTextComesBack()
    {
        Runs runs;
        {
            auto f = runs.start();
            QVERIFY(f->show());
            type(*f, u"lost at the crash"_s);
            QTRY_COMPARE(runs.records().size(), 1);
            QVERIFY(f->fakes.messages.shown.isEmpty());
        }
        auto g = runs.start();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown.size(), 1);
        const ShownMessage &asked = g->fakes.messages.shown.first();
        QCOMPARE(asked.kind, MessageKind::Question);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QVERIFY2(asked.text.startsWith(kQuestionStart), qPrintable(asked.text));
        QVERIFY2(asked.text.endsWith(kQuestionEnd + u"\rNew text, 17 characters"_s), qPrintable(asked.text));
        // Over the shown window.
        QVERIFY(g->fakes.messages.over.first().onScreen);
        QCOMPARE(textOf(*g), u"lost at the crash"_s);
        QVERIFY(g->w().document.textModified());
        QVERIFY(g->w().SauverSous1->isEnabled());
        // The restored text is in this program's record alone.
        QTRY_COMPARE(runs.records().size(), 1);
    }

    // A loaded document comes back with its name, encoding and the stamp of
    // its file, so "Save" asks and writes as before; a file changed since
    // brings the question about it at "Save".
    void documentComesBackWithItsName_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changedSince");
        QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e\n") << u"Grüße\n"_s << false;
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9\n") << u"café\n"_s << false;
        QTest::newRow("file changed since") << QByteArray("caf\xe9\n") << u"café\n"_s << true;
    }

    void documentComesBackWithItsName()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, changedSince);
        Runs runs;
        const QString document = runs.path(u"notes.txt"_s);
        QVERIFY(filehelpers::put(document, bytes));
        textencoding::FileEncoding encoding;
        QString caption;
        {
            auto f = runs.start({document});
            QVERIFY(f->show());
            encoding = f->w().document.encoding();
            caption = f->w().windowTitle();
            type(*f, u"more"_s);
            QTRY_COMPARE(runs.records().size(), 1);
        }
        if (changedSince)
            QVERIFY(filehelpers::put(document, bytes + "changed by another program\n"));
        auto g = runs.start();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown.size(), 1);
        QVERIFY(g->fakes.messages.shown.first().text.endsWith(
            u"\r%1, %2 characters"_s.arg(QDir::toNativeSeparators(document)).arg(text.size() + 4)));
        QCOMPARE(textOf(*g), text + u"more"_s);
        QCOMPARE(g->w().document.currentDocumentPath(), document);
        QCOMPARE(g->w().document.encoding(), encoding);
        QCOMPARE(g->w().windowTitle(), caption);
        QVERIFY(g->w().Sauver2->isEnabled());

        // "Save": asked, and written in the document's encoding; a file
        // changed since asks about that first.
        g->fakes.messages.shown.clear();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        if (changedSince)
            g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        g->w().Sauver2->trigger();
        QCOMPARE(g->fakes.messages.shown.size(), changedSince ? 2 : 1);
        QCOMPARE(contentOf(document).replace("\r\n", "\n"), bytes + "more");
        QVERIFY(!g->w().document.textModified());
        // Saved: nothing left to recover.
        QTRY_COMPARE(runs.records().size(), 0);
    }

    // A formatted document comes back with its font, size and direction,
    // a change of size made after the record began among them, and "Save"
    // writes them in its header.
    void formattedDocumentComesBackWithItsLook()
    {
        Runs runs;
        const QString document = runs.path(u"letter.gtx"_s);
        QVERIFY(filehelpers::put(document,
                                 "[VANTIS]\r\nPolice=DejaVu Serif\r\nTaillePol=14\r\nAlignement=1\r\n[TXT]\r\nDear"));
        QString typed;
        {
            auto f = runs.start({document});
            QVERIFY(f->show());
            QCOMPARE(f->w().polices->fontName(), u"DejaVu Serif"_s);
            type(*f, u" Ann"_s);
            typed = textOf(*f);
            QVERIFY(typed.size() == 8 && typed != u"Dear");
            f->app->recovery().flush(true);
            f->w().Taillst->setText(u"20"_s);
            f->app->recovery().flush(true);
        }
        auto g = runs.start();
        QVERIFY(g->w().polices->fontName() != u"DejaVu Serif");
        QCOMPARE(g->w().Alignement->itemIndex(), 0);
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown.size(), 1);
        QCOMPARE(textOf(*g), typed);
        QCOMPARE(g->w().polices->fontName(), u"DejaVu Serif"_s);
        QCOMPARE(g->texte().font().family(), u"DejaVu Serif"_s);
        QCOMPARE(g->w().Taillst->text(), u"20"_s);
        QCOMPARE(g->texte().font().pointSize(), 20);
        QCOMPARE(g->w().Alignement->itemIndex(), 1);
        QVERIFY(g->w().document.textModified());

        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        g->w().Sauver2->trigger();
        QCOMPARE(contentOf(document),
                 QByteArray("[VANTIS]\r\nPolice=DejaVu Serif\r\nTaillePol=20\r\nAlignement=1\r\n[TXT]\r\n") + typed.toLatin1());
    }

    // A UTF-8 file's paragraph separators, shown as line breaks, are still
    // asked about at "Save" after the text came back.
    void paragraphSeparatorsAreStillAskedAbout()
    {
        Runs runs;
        const QString document = runs.path(u"paragraphs.txt"_s);
        QVERIFY(filehelpers::put(document, "eins\xE2\x80\xA9zw\xC3\xB6lf"));
        {
            auto f = runs.start({document});
            QVERIFY(f->show());
            type(*f, u"!"_s);
            f->app->recovery().flush(true);
        }
        auto g = runs.start();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(textOf(*g), u"eins\nzwölf!"_s);
        g->fakes.messages.shown.clear();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes); // "Save ... ???"
        g->fakes.messages.answers.enqueue(MessageAnswer::No);
        g->w().Sauver2->trigger();
        QCOMPARE(g->fakes.messages.shown.size(), 2);
        QVERIFY(g->fakes.messages.shown.last().text.contains(u"paragraph separators (U+2029)"));
        QCOMPARE(contentOf(document), QByteArray("eins\xE2\x80\xA9zw\xC3\xB6lf"));
        QVERIFY(g->w().document.textModified());
    }

    // A document whose file is gone since comes back without a document,
    // and "Save" asks for a name as "Save as..." does, offering the old
    // one: cancelled, nothing is written and the text stays unsaved.
    void documentWhoseFileIsGone()
    {
        Runs runs;
        const QString document = runs.path(u"gone.txt"_s);
        QVERIFY(filehelpers::put(document, "Gr\xc3\xbc\xc3\x9f" "e\n"));
        {
            auto f = runs.start({document});
            QVERIFY(f->show());
            type(*f, u"more"_s);
            f->app->recovery().flush(true);
        }
        QVERIFY(QFile::remove(document));
        auto g = runs.start();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(textOf(*g), u"Grüße\nmore"_s);
        QCOMPARE(g->w().document.currentDocumentPath(), QString());
        QVERIFY(g->w().Sauver2->isEnabled());
        QVERIFY(g->w().SauverSous1->isEnabled());

        g->fakes.messages.shown.clear();
        g->fakes.files.answers.enqueue(std::nullopt);
        g->w().Sauver2->trigger();
        QCOMPARE(g->fakes.files.runs.size(), 1);
        QVERIFY(g->fakes.files.runs.last().save);
        QCOMPARE(g->fakes.files.runs.last().state.fileName, document);
        QVERIFY(!QFileInfo::exists(document));
        QVERIFY(g->w().document.textModified());
        QVERIFY(g->w().Sauver2->isEnabled());

        g->fakes.files.answers.enqueue(document);
        g->w().Sauver2->trigger();
        QCOMPARE(g->fakes.files.runs.size(), 2);
        QCOMPARE(contentOf(document), QByteArray("Gr\xc3\xbc\xc3\x9f" "e\r\nmore"));
        QCOMPARE(g->w().document.currentDocumentPath(), document);
        QVERIFY(!g->w().document.textModified());
        QCOMPARE(g->fakes.messages.shown, QList<ShownMessage>());
        QTRY_COMPARE(runs.records().size(), 0);
        // Now "Save" is the document's own again: it asks before writing.
        type(*g, u"!"_s);
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        g->w().Sauver2->trigger();
        QCOMPARE(g->fakes.files.runs.size(), 2);
        QCOMPARE(g->fakes.messages.shown.size(), 1);
        QCOMPARE(contentOf(document), QByteArray("Gr\xc3\xbc\xc3\x9f" "e\r\nmore!"));
    }

    // Every kind of edit lands in the record as the text area holds it:
    // keys at the start, in the middle and at the end, line breaks made and
    // removed, a selection replaced, a large paste, the whole text replaced.
    void recordFollowsEveryEdit()
    {
        Runs runs;
        const QString document = runs.path(u"lines.txt"_s);
        QVERIFY(filehelpers::put(document, "one\ntwo\nthree\nfour\n"));
        auto f = runs.start({document});
        QVERIFY(f->show());
        TextArea &texte = f->texte();
        texte.setFocus();
        const auto at = [&texte](int position) {
            QTextCursor cursor = texte.textCursor();
            cursor.setPosition(position);
            texte.setTextCursor(cursor);
        };
        const auto recorded = [&f] {
            f->app->recovery().flush(true);
            QFile file(f->app->recovery().recordPath());
            return file.open(QIODevice::ReadOnly) ? recoveryjournal::read(file.readAll()).state.text
                                                  : u"(no record)"_s;
        };
        const std::function<void()> edits[] = {
            [&] { at(0); QTest::keyClicks(&texte, u"zero "_s); },
            [&] { at(9); QTest::keyClick(&texte, Qt::Key_Return); },
            [&] { at(10); QTest::keyClick(&texte, Qt::Key_Backspace); QTest::keyClick(&texte, Qt::Key_Backspace); },
            [&] {
                texte.moveCursor(QTextCursor::End);
                QTest::keyClicks(&texte, u"five "_s);
                texte.replaceSelection(u"\u00e9\u00a0\u2028x\U0001F600"_s);
            },
            [&] {
                QTextCursor cursor = texte.textCursor();
                cursor.setPosition(2);
                cursor.setPosition(12, QTextCursor::KeepAnchor);
                texte.setTextCursor(cursor);
                QTest::keyClicks(&texte, u"Q"_s);
            },
            [&] { at(3); texte.replaceSelection(QString(70000, u'p') + u"\nend of paste\n"_s); },
            [&] { texte.replaceAllAsOneEdit(u"all new\ntext"_s); },
            [&] { QTest::keyClick(&texte, Qt::Key_Z, Qt::ControlModifier); },
        };
        int step = 0;
        for (const auto &edit : edits) {
            edit();
            QVERIFY2(recorded() == textOf(*f), qPrintable(u"after edit %1"_s.arg(step)));
            ++step;
        }
    }

    void layoutComesBack()
    {
        Runs runs;
        {
            auto f = runs.start();
            QVERIFY(f->show());
            f->key(u"tchA"_s)->setText(u"\u03b1"_s);
            f->w().keyboard.setKeyboardModified(true);
            QTRY_COMPARE(runs.records().size(), 1);
        }
        auto g = runs.start();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown.size(), 1);
        QVERIFY2(g->fakes.messages.shown.first().text.endsWith(u"\ra changed keyboard layout"_s),
                 qPrintable(g->fakes.messages.shown.first().text));
        QCOMPARE(g->key(u"tchA"_s)->text(), u"\u03b1"_s);
        QVERIFY(g->w().keyboard.keyboardModified());
        QVERIFY(!g->w().document.textModified());
    }

    // No: the record goes, and the next start asks nothing.
    void noDropsTheRecord()
    {
        Runs runs;
        {
            auto f = runs.start();
            QVERIFY(f->show());
            type(*f, u"unwanted"_s);
            QTRY_COMPARE(runs.records().size(), 1);
        }
        {
            auto g = runs.start();
            g->fakes.messages.answers.enqueue(MessageAnswer::No);
            QVERIFY(g->show());
            QCOMPARE(g->fakes.messages.shown.size(), 1);
            QVERIFY(textOf(*g).isEmpty());
            QCOMPARE(runs.records().size(), 0);
            g->w().close();
        }
        auto h = runs.start();
        QVERIFY(h->show());
        QVERIFY(h->fakes.messages.shown.isEmpty());
    }

    // The starts that must offer nothing.
    void noFalseOffers_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("closed, No to saving") << u"close"_s;
        QTest::newRow("saved, then stopped") << u"save"_s;
        QTest::newRow("emptied, then stopped") << u"empty"_s;
        QTest::newRow("record equals the file") << u"equal"_s;
    }

    void noFalseOffers()
    {
        QFETCH(QString, ending);
        Runs runs;
        const QString document = runs.path(u"notes.txt"_s);
        QVERIFY(filehelpers::put(document, "first\n"));
        {
            auto f = runs.start({document});
            QVERIFY(f->show());
            type(*f, u"second"_s);
            QTRY_COMPARE(runs.records().size(), 1);
            if (ending == u"close") {
                f->fakes.messages.answers.enqueue(MessageAnswer::No); // "Save ...???"
                QVERIFY(f->w().close());
                QCOMPARE(runs.records().size(), 0);
            } else if (ending == u"save") {
                f->fakes.messages.answers.enqueue(MessageAnswer::Yes);
                f->w().Sauver2->trigger();
                QTRY_COMPARE(runs.records().size(), 0);
            } else if (ending == u"empty") {
                f->texte().selectAll();
                QTest::keyClick(&f->texte(), Qt::Key_Delete);
                QTRY_COMPARE(runs.records().size(), 0);
            } else {
                // Written by another program, the file now holds the text.
                f->app->recovery().flush(true);
                QVERIFY(filehelpers::put(document, "first\nsecond"));
            }
        }
        auto g = runs.start();
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown, QList<ShownMessage>());
        QVERIFY(textOf(*g).isEmpty());
        QTRY_COMPARE(runs.records().size(), 0);
    }

    // A record whose last entry was damaged on the disk: what comes before
    // it comes back, and the question says the rest is left out.
    void damagedRecordSaysSo()
    {
        Runs runs;
        QString path;
        {
            auto f = runs.start();
            QVERIFY(f->show());
            // The record's start, then one entry per key: the last one
            // gets damaged.
            type(*f, u"whole"_s);
            f->app->recovery().flush(true);
            type(*f, u" and damaged"_s);
            f->app->recovery().flush(true);
            path = f->app->recovery().recordPath();
        }
        QByteArray bytes = contentOf(path);
        bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x20);
        QVERIFY(filehelpers::put(path, bytes));
        auto g = runs.start();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown.size(), 1);
        QVERIFY2(g->fakes.messages.shown.first().text.endsWith(
                     u"New text, 16 characters (the last changes were damaged on the disk and are left out)"_s),
                 qPrintable(g->fakes.messages.shown.first().text));
        QCOMPARE(textOf(*g), u"whole and damage"_s);
    }

    // Several records left behind and Yes: the first comes back here, and
    // each other goes to a new instance with its lock still held, so that
    // no third program can take it meanwhile. The new instance restores it
    // and asks nothing; the records left are the two windows' own.
    void severalRecordsEachInAWindowOfItsOwn()
    {
        Runs runs;
        {
            auto one = runs.start();
            QVERIFY(one->show());
            type(*one, u"first"_s);
            one->app->recovery().flush(true);
            auto two = runs.start();
            QVERIFY(two->show());
            type(*two, u"second text"_s);
            two->app->recovery().flush(true);
            QCOMPARE(runs.records().size(), 2);
        }
        const QStringList before = runs.records();
        auto g = runs.start();
        QStringList handOver;
        int held = -1;
        g->fakes.shell.instanceStarter = [&handOver, &held](const QStringList &arguments, int keptDescriptor) {
            handOver = arguments;
            // What the new instance keeps: the same open lock file.
            held = ::fcntl(keptDescriptor, F_DUPFD_CLOEXEC, 3);
            return true;
        };
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown.size(), 1);
        const QString question = g->fakes.messages.shown.first().text;
        QVERIFY2(question.contains(u"\rNew text, 5 characters, last changed on "_s)
                     && question.contains(u"\rNew text, 11 characters, last changed on "_s)
                     && question.endsWith(u"\rYes opens each in a window of its own, the first in this one."_s),
                 qPrintable(question));
        QCOMPARE(g->fakes.shell.instances.size(), 1);
        QCOMPARE(handOver.size(), 1);
        QVERIFY2(handOver.first().startsWith(u"--restore-record="_s), qPrintable(handOver.first()));
        QVERIFY(held >= 0);
        const QString restoredHere = textOf(*g);
        QVERIFY2(restoredHere == u"first" || restoredHere == u"second text", qPrintable(restoredHere));
        // The record handed over is still locked, though this window let go.
        const QString id = handOver.first().section(u'=', 1).section(u':', 0, 0);
        QVERIFY(before.contains(id + u".journal"_s));
        {
            const int other = ::open(QFile::encodeName(runs.recovery() + u'/' + id + u".lock"_s).constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(other >= 0);
            QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);
            ::close(other);
        }
        // A third start in the meantime is offered nothing of it.
        {
            auto third = runs.start();
            QVERIFY(third->show());
            QCOMPARE(third->fakes.messages.shown, QList<ShownMessage>());
        }

        const QString place = handOver.first().section(u':', 2);
        QCOMPARE(place, u"1"_s);
        auto h = runs.start({}, u"%1:%2:%3"_s.arg(id).arg(held).arg(place));
        QVERIFY(h->show());
        // It opens a step lower and to the right of this one, not over it.
        const QPoint step = h->w().pos() - g->w().pos();
        QVERIFY2(step.x() > 0 && step.x() == step.y(),
                 qPrintable(u"%1,%2"_s.arg(step.x()).arg(step.y())));
        QCOMPARE(h->fakes.messages.shown, QList<ShownMessage>());
        QCOMPARE(h->fakes.shell.instances.size(), 0);
        QCOMPARE(QSet<QString>({restoredHere, textOf(*h)}), QSet<QString>({u"first"_s, u"second text"_s}));
        QVERIFY(h->w().document.textModified());
        QTRY_COMPARE(runs.records().size(), 2);
        for (const QString &name : runs.records())
            QVERIFY2(!before.contains(name), qPrintable(name));
        const QStringList own{QFileInfo(g->app->recovery().recordPath()).fileName(),
                              QFileInfo(h->app->recovery().recordPath()).fileName()};
        const QStringList left = runs.records();
        QCOMPARE(QSet<QString>(left.cbegin(), left.cend()), QSet<QString>(own.cbegin(), own.cend()));
    }

    // A handover that does not hold the record's lock (another open of the
    // lock file while its program runs, or any other file) restores nothing
    // and leaves the record as it is: two windows never write one record.
    void handOverWithoutTheLockRestoresNothing_data()
    {
        QTest::addColumn<bool>("lockFile");
        QTest::newRow("the lock file, opened again") << true;
        QTest::newRow("another file") << false;
    }
    void handOverWithoutTheLockRestoresNothing()
    {
        QFETCH(bool, lockFile);
        Runs runs;
        auto f = runs.start();
        QVERIFY(f->show());
        type(*f, u"still typing"_s);
        f->app->recovery().flush(true);
        const QString record = f->app->recovery().recordPath();
        const QString id = QFileInfo(record).completeBaseName();
        const QByteArray before = contentOf(record);
        const QString other = lockFile ? runs.recovery() + u'/' + id + u".lock"_s : runs.path(u"other"_s);
        QVERIFY(filehelpers::put(runs.path(u"other"_s), "x"));
        const int fd = ::open(QFile::encodeName(other).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        {
            auto g = runs.start({}, u"%1:%2:1"_s.arg(id).arg(fd));
            QVERIFY(g->show());
            QCOMPARE(g->fakes.messages.shown, QList<ShownMessage>());
            QVERIFY(textOf(*g).isEmpty());
            QCOMPARE(contentOf(record), before);
        }
        ::close(fd);
        QCOMPARE(contentOf(record), before);
    }

    // A record left behind that cannot be read (its start damaged, another
    // format version, not a record at all) is set aside unchanged, never
    // removed, and the user is told once where it is; a readable record
    // beside it is offered as usual.
    void unreadableRecordIsToldOnceAndKept_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("damaged start") << u"start"_s;
        QTest::newRow("another version") << u"version"_s;
        QTest::newRow("not a record") << u"foreign"_s;
    }
    void unreadableRecordIsToldOnceAndKept()
    {
        QFETCH(QString, damage);
        Runs runs;
        QByteArray bad;
        {
            auto f = runs.start();
            QVERIFY(f->show());
            type(*f, u"kept"_s);
            f->app->recovery().flush(true);
            bad = contentOf(f->app->recovery().recordPath());
        }
        if (damage == u"start")
            bad[recoveryjournal::kStartSize + 7] = char(bad[recoveryjournal::kStartSize + 7] ^ 0x04);
        else if (damage == u"version")
            bad[8] = 2;
        else
            bad = "a note that happens to be named like a record\n";
        const QString badRecord = runs.recovery() + u"/1-deadbeef.journal"_s;
        QVERIFY(filehelpers::put(badRecord, bad));
        QCOMPARE(runs.records().size(), 2);

        auto g = runs.start();
        g->fakes.messages.answers.enqueue(MessageAnswer::Yes);
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown.size(), 2);
        const ShownMessage told = g->fakes.messages.shown.first();
        const QString keptAs = runs.recovery() + u"/1-deadbeef.unreadable"_s;
        QCOMPARE(told.buttons, MessageButtons::Ok);
        QCOMPARE(told.text, u"GLYPHIC found work left by an earlier run that it cannot read: the record is damaged, "
                            "or was written by another version of GLYPHIC. It is kept, unchanged, in:\r"_s
                                + QDir::toNativeSeparators(keptAs));
        QVERIFY(g->fakes.messages.shown.last().text.endsWith(u"\rNew text, 4 characters"_s));
        QCOMPARE(textOf(*g), u"kept"_s);
        QCOMPARE(contentOf(keptAs), bad);
        QVERIFY(!QFileInfo::exists(badRecord));
        g->fakes.messages.answers.enqueue(MessageAnswer::No); // "Do you want to save these data ?"
        QVERIFY(g->w().close());
        QTRY_COMPARE(runs.records().size(), 0);

        // Told once: the next start says nothing, and the copy stays.
        auto h = runs.start();
        QVERIFY(h->show());
        QCOMPARE(h->fakes.messages.shown, QList<ShownMessage>());
        QCOMPARE(contentOf(keptAs), bad);
        QVERIFY(!QFileInfo::exists(runs.recovery() + u"/1-deadbeef.lock"_s));
    }

    // A program still running keeps its record: another start offers it
    // not, and leaves it as it is.
    void runningProgramsRecordIsNotOffered()
    {
        Runs runs;
        auto f = runs.start();
        QVERIFY(f->show());
        type(*f, u"still typing"_s);
        QTRY_COMPARE(runs.records().size(), 1);
        const QByteArray before = contentOf(f->app->recovery().recordPath());
        auto g = runs.start();
        QVERIFY(g->show());
        QCOMPARE(g->fakes.messages.shown, QList<ShownMessage>());
        QCOMPARE(contentOf(f->app->recovery().recordPath()), before);
    }

    // The disk refuses the journal: typing goes on, the menu bar says so
    // once, the last good record stays, and writing resumes by itself.
    void journalThatCannotBeWritten()
    {
        Runs runs;
        auto f = runs.start();
        QVERIFY(f->show());
        type(*f, u"kept"_s);
        f->app->recovery().flush(true);
        const QString path = f->app->recovery().recordPath();
        const QByteArray good = contentOf(path);
        QCOMPARE(recoveryjournal::read(good).state.text, u"kept"_s);

        auto failing = std::make_shared<std::atomic<bool>>(true);
        auto tries = std::make_shared<std::atomic<int>>(0);
        f->app->recovery().writer()->setStepSeam([failing, tries](recoveryjournal::Step step) {
            if (step == recoveryjournal::Step::Write)
                ++*tries;
            return !(*failing && step == recoveryjournal::Step::Write);
        });
        // The next record is a whole one (after a change of document
        // encoding), which fails.
        f->w().document.setEncoding(textencoding::kUtf8);
        type(*f, u" and more"_s);
        QLabel *indicator = f->w().recoveryIndicator;
        QTRY_VERIFY(indicator->isVisible());
        QCOMPARE(indicator->text(), u"Unsaved work is not protected"_s);
        QCOMPARE(f->fakes.messages.shown, QList<ShownMessage>());
        type(*f, u"!"_s);
        QCOMPARE(textOf(*f), u"kept and more!"_s);
        QCOMPARE(contentOf(path), good);
        // Retried by itself, still failing, still told only there.
        QTRY_VERIFY_WITH_TIMEOUT(*tries >= 2, 5000);
        QCOMPARE(f->fakes.messages.shown, QList<ShownMessage>());
        *failing = false;
        QTRY_VERIFY_WITH_TIMEOUT(!indicator->isVisible(), 5000);
        f->app->recovery().flush(true);
        QCOMPARE(recoveryjournal::read(contentOf(path)).state.text, u"kept and more!"_s);
    }

    // The folder and the records are the user's alone whatever the umask,
    // and nothing is written beside the document.
    void modesUnderUmaskZero()
    {
        const mode_t old = ::umask(0);
        Runs runs;
        const QString document = runs.path(u"docs/notes.txt"_s);
        QDir().mkpath(runs.path(u"docs"_s));
        QVERIFY(filehelpers::put(document, "text\n"));
        {
            auto f = runs.start({document});
            QVERIFY(f->show());
            type(*f, u"more"_s);
            QTRY_COMPARE(runs.records().size(), 1);
            QCOMPARE(modeOf(runs.recovery()), mode_t(0700));
            for (const QString &name : QDir(runs.recovery()).entryList(QDir::Files))
                QCOMPARE(modeOf(runs.recovery() + u'/' + name), mode_t(0600));
            QCOMPARE(QDir(runs.path(u"docs"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"notes.txt"_s});
        }
        ::umask(old);
    }

    // Turned off in the state file: nothing is kept.
    void turnedOff()
    {
        Runs runs;
        QDir().mkpath(runs.state());
        QVERIFY(filehelpers::put(runs.state() + u"/state.ini"_s, "[Recovery]\nKeep=false\n"));
        auto f = runs.start();
        QVERIFY(f->show());
        type(*f, u"not kept"_s);
        QTest::qWait(RecoveryKeeper::kLongestWait + 300);
        QCOMPARE(runs.records(), QStringList());
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
