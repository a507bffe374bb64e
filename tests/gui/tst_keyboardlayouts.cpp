// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard layouts on the real window: characters dragged from the side
// list onto the layout keys, and the layout files of "Load..." and
// "Save..." on the Keyboard page.
#include "FileHelpers.h"
#include "WindowFixture.h"
#include "window/Controls.h"
#include "window/KeyTables.h"
#include "window/TextArea.h"
#include "document/TextAppearance.h"
#include "input/KeyboardLayouts.h"
#include "core/LayoutFile.h"
#include "core/TextLines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using namespace filehelpers;

// Both folder macros must expand to plain string literals, because QStringLiteral builds its
// string at compile time and accepts nothing else.
const QString kSamples = QStringLiteral(GLYPHIC_SAMPLE_LAYOUTS);
const QString kLanguageLayouts = QStringLiteral(GLYPHIC_LANGUAGE_LAYOUTS);
const QString kFilter = u"GLYPHIC keyboards|*.kbgtx"_s;
// The message texts are compared character for character, and a bare \r separates their lines.
// Where a text holds %1, the test fills in the full path of the file before comparing.
const QString kNotModified = u"This keyboard was not modified.\rDo you really want to save it?"_s;
const QString kCannotRead = u"Can't find keyboard file."_s;
const QString kEmpty = u"The keyboard file \"%1\" is empty.\rNo font, size or key was changed."_s;
const QString kTooLarge = u"The file \"%1\" is larger than 1 MB: it is no keyboard file.\rNo font, size or key was changed."_s;

// Gives the tests the keyboard state of the fixture's own window. They read the modified flag and
// the current layout path through it, so both belong to one fixture and start afresh with the
// next.
KeyboardState &keyboard(WindowFixture &f)
{
    return f.w().keyboard;
}

// A character carried as the side list carries it.
QMimeData *characterData(const QString &character)
{
    // Ownership goes to the caller as a raw pointer. dragOnto() deletes what it is given; a test
    // that sends the events itself has to delete the data.
    auto *data = new QMimeData;
    data->setData(KeyboardLayouts::kMimeType, character.toUtf8());
    return data;
}

// What one simulated drag came to. The fields fill in order: when entered stays false, no move or
// drop is sent and the other two stay false as well. highlighted can become true only when the
// target is a KeyButton.
struct DragOutcome {
    bool entered = false;     // the target accepted the drag on entering
    bool highlighted = false; // it showed so while the drag was over it
    bool dropped = false;     // it took the drop
};

// Drags `data` onto `target` and drops it there as the window system
// would: a target that refuses the drag on entering gets no drop.
DragOutcome dragOnto(QWidget *target, QMimeData *data)
{
    DragOutcome outcome;
    const QPoint centre = target->rect().center();
    // QApplication offers a drag-enter event to the target and then to its parents until one
    // accepts it. An accepted event therefore means that the key or something around it took the
    // drag, which is why the highlight of the key is recorded separately.
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    outcome.entered = enter.isAccepted();
    if (outcome.entered) {
        QDragMoveEvent move(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        // The highlight has to be read between the move and the drop, since it is expected to be
        // gone once the drop is done. A target of another class leaves the field false.
        if (auto *key = qobject_cast<KeyButton *>(target))
            outcome.highlighted = key->isDropTarget();
        QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        outcome.dropped = drop.isAccepted();
    }
    // The events only point at the data and never own it, so it can be deleted once the last of
    // them has been delivered. Callers must not touch the data after this function returns.
    delete data;
    return outcome;
}

// "Load..." on the Keyboard page, choosing `path`.
void loadLayout(WindowFixture &f, const QString &path)
{
    // The answer has to be queued before the click: the mouse events are delivered synchronously,
    // so the whole load, dialog included, has run by the time mouseClick() returns.
    f.fakes.files.answers.enqueue(path);
    QTest::mouseClick(f.w().ChargeClavier, Qt::LeftButton);
}

// "Save..." on the Keyboard page, choosing `path` (nothing: cancel).
void saveLayout(WindowFixture &f, const std::optional<QString> &path)
{
    // Only the file dialog is answered here. Questions that come up while saving, such as the one
    // about an unmodified layout or an existing file, need their answers queued by the caller
    // beforehand.
    f.fakes.files.answers.enqueue(path);
    QTest::mouseClick(f.w().SauveClavier, Qt::LeftButton);
}

QStringList captionsOf(WindowFixture &f)
{
    // Takes in each push button of the window, not just the layout keys, so comparing two of these
    // lists also shows a caption that changed on an unrelated button. The comparison relies on
    // pushButtons() giving the same order both times.
    QStringList captions;
    for (QPushButton *button : f.w().pushButtons())
        captions << button->text();
    return captions;
}

// The expected record of a single message with only an OK button. Tests compare it with the whole
// list of messages shown, so a second, unexpected message fails them too.
QList<ShownMessage> plain(const QString &text)
{
    return {{MessageKind::Plain, text, MessageButtons::Ok}};
}

} // namespace

// Drives the real window through drags and button clicks while scripted fakes stand in for the
// file dialogs and message boxes. A test builds its own WindowFixture, queues the answers it
// expects to be asked for, acts, then compares captions, font, size, current path, modified flag
// and bytes on disk. Many tests first drop a character on a key: that sets the modified flag,
// which keeps "Save..." from asking about an unmodified layout and gives a later load something to
// clear. The closing allAnswered() check fails when a queued answer was never used, so a question
// that did not come up is noticed as well.
class TestKeyboardLayouts : public QObject
{
    Q_OBJECT
private slots:
    void dropOnLayoutKey_data()
    {
        // The character is what travels on the drag and what a click must insert; the caption is
        // what the button then holds as its text. They differ only for "&", which a Qt button
        // takes as a shortcut mark unless it is doubled: "&" is dropped, "&&" is stored, and one
        // "&" is drawn.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("caption");
        QTest::newRow("& on tchA shows one &") << "tchA"
                                               << "&"
                                               << "&&";
        QTest::newRow("é on the last key") << "Button52" << u"\u00E9"_s << u"\u00E9"_s;
        QTest::newRow("a lower-case letter keeps its case") << "tchA"
                                                            << "q"
                                                            << "q";
        // tchA shows Q in a fresh window, so this drop leaves the caption as it was. The shared
        // test body still expects the modified flag to be set, which means the drop itself counts
        // and not a difference in text.
        QTest::newRow("the key's own character still counts") << "tchA"
                                                              << "Q"
                                                              << "Q";
        // Byte 0x81 has no character in Windows-1252. It is carried as U+0081 and must reach both
        // the caption and the text area unchanged.
        QTest::newRow("a byte the code page leaves unassigned") << "Button1" << u"\u0081"_s << u"\u0081"_s;
    }
    void dropOnLayoutKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, character);
        QFETCH(QString, caption);
        WindowFixture f;
        QVERIFY(f.show());
        // The flag has to start out false, or finding it true after the drop would prove nothing.
        QVERIFY(!keyboard(f).keyboardModified());
        QPushButton *target = f.key(key);
        const DragOutcome outcome = dragOnto(target, characterData(character));
        QVERIFY(outcome.entered);
        QVERIFY(outcome.highlighted);
        QVERIFY(outcome.dropped);
        QCOMPARE(target->text(), caption);
        QVERIFY(keyboard(f).keyboardModified());
        // Once the drop is done neither the carried character nor the highlight may linger, or a
        // later drag would start from stale state.
        QVERIFY(f.app->layouts().draggedCharacter().isEmpty());
        QVERIFY(!qobject_cast<KeyButton *>(target)->isDropTarget());

        // The key now inserts what it shows.
        QTest::mouseClick(target, Qt::LeftButton);
        // The comparison is with the character, not the caption: for the first row the key holds
        // "&&" but a click has to insert a single "&".
        QCOMPARE(f.texte().toPlainText(), character);
    }

    // Only the 81 layout keys take a character, and only one carried the
    // way the side list carries it.
    void dropsRefused_data()
    {
        // The rows vary the target, the MIME type or the payload. The first four send a payload
        // that a layout key would accept to something that is not a layout key; the rest aim at
        // tchA, which does accept drops, so there the refusal comes from the data alone.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("payload");
        const QString ours = KeyboardLayouts::kMimeType;
        QTest::newRow("an all-characters key") << "t065" << ours << QByteArray("x");
        QTest::newRow("a big key") << "bG1" << ours << QByteArray("x");
        QTest::newRow("<SPACE>") << "btespace" << ours << QByteArray("x");
        QTest::newRow("Save...") << "SauveClavier" << ours << QByteArray("x");
        QTest::newRow("text from another program") << "tchA"
                                                    << "text/plain" << QByteArray("x");
        QTest::newRow("a file") << "tchA"
                                << "text/uri-list" << QByteArray("file:///nonexistent/layout.gtx\r\n");
        // The payload has to decode to exactly one character: "ab" is one too many, and the empty
        // array in the next row is one too few although its type is right.
        QTest::newRow("more than one character") << "tchA" << ours << QByteArray("ab");
        QTest::newRow("no character") << "tchA" << ours << QByteArray();
        // Any character goes on a key (Greek Omega does), but a line
        // separator would split the key's line of a layout file.
        QTest::newRow("a character no key can hold") << "tchA" << ours << QByteArray("\xe2\x80\xa8");
        QTest::newRow("a line break") << "tchA" << ours << QByteArray("\n");
    }
    void dropsRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, format);
        QFETCH(QByteArray, payload);
        WindowFixture f;
        QVERIFY(f.show());
        QPushButton *target = f.key(key);
        // The names in the rows cover more than layout keys, and a misspelt one would give a null
        // pointer here instead of a refused drop.
        QVERIFY(target);
        const QStringList before = captionsOf(f);
        auto *data = new QMimeData;
        data->setData(format, payload);
        const DragOutcome outcome = dragOnto(target, data);
        // A file is the window's to open wherever it is dropped: the key
        // neither lights up for it nor takes it.
        if (format == u"text/uri-list"_s)
            QVERIFY(!outcome.highlighted);
        else
            QVERIFY(!outcome.entered);
        // Checked for the dropped file as well: even when something around the key accepts that
        // drag, no caption may change and the layout may not count as modified.
        QCOMPARE(captionsOf(f), before);
        QVERIFY(!keyboard(f).keyboardModified());
    }

    void textAreaIgnoresCharacterDrags()
    {
        WindowFixture f;
        QVERIFY(f.show());
        f.texte().setPlainText(u"abc"_s);
        // The viewport gets the drag events of a scrolling text widget, so they are sent there and
        // not to the text area itself.
        QWidget *viewport = f.texte().viewport();
        QMimeData *data = characterData(u"x"_s);
        QDragEnterEvent enter(viewport->rect().center(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(!enter.isAccepted());
        // The drop is sent although the drag was refused on entering, which dragOnto() would not
        // do. The text must stay "abc" even if a drop arrives without an accepted enter before it.
        QDropEvent drop(viewport->rect().center(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QCOMPARE(f.texte().toPlainText(), u"abc"_s);
        // This test sends its events without dragOnto(), so it has to delete the data itself.
        delete data;
    }

    // What the side list puts on a drag: the item pressed, under the
    // program's own type only, so no other program or control takes it.
    void sideListCarriesTheItem()
    {
        WindowFixture f;
        QVERIFY(f.show());
        QListWidget *list = f.w().ListBox1;
        // Exactly one item may match. With none, items.first() below would have nothing to return;
        // with two, it would be unclear which one the drag carries.
        const QList<QListWidgetItem *> items = list->findItems(u"\u00E9"_s, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        list->setCurrentItem(items.first());
        // The caller owns the returned data. In a real drag the QDrag would take it over; here the
        // unique_ptr frees it.
        const std::unique_ptr<QMimeData> data(f.app->layouts().characterDragData());
        QCOMPARE(data->formats(), QStringList{KeyboardLayouts::kMimeType});
        QCOMPARE(QString::fromUtf8(data->data(KeyboardLayouts::kMimeType)), u"\u00E9"_s);
        // Without a text format an ordinary editor finds nothing it could insert, so the character
        // can land only where the program's own type is understood.
        QVERIFY(!data->hasText());
        // Preparing the data also records the character in the layouts object. dropOnLayoutKey()
        // checks the other end, that the record is empty after a drop.
        QCOMPARE(f.app->layouts().draggedCharacter(), u"\u00E9"_s);
    }

    // Every layout shipped with the program loads with "Load..." without a
    // message: its font is installed and selected, every key shows the
    // file's caption, and the layout counts as unchanged. One window loads
    // them all in turn, as a user trying one layout after another would.
    void everyReadyLayoutLoadsWithoutAMessage()
    {
        WindowFixture f;
        QVERIFY(f.show());
        TForm1en &w = f.w();
        int loaded = 0;
        for (const QString &folder : {kSamples, kLanguageLayouts}) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList({u"*.kbgtx"_s}, QDir::Files, QDir::Name)) {
                const QString path = dir.filePath(name);
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
                // The expected values come from parsing the same bytes directly with layoutfile,
                // apart from the window. The window is then measured against this result, so no
                // caption has to be written out in the test.
                const textencoding::ReadLines read = layoutfile::readLines(file.readAll());
                QVERIFY2(read.ok(), qPrintable(name));
                const layoutfile::Layout layout = layoutfile::read(read.lines);
                // Dirties the layout before each load. Without it the flag would already be false
                // after the first file, and the check at the end of the loop could not show that a
                // load clears it.
                QVERIFY(dragOnto(f.key(u"tchA"_s), characterData(u"x"_s)).dropped);

                loadLayout(f, path);
                // The list of messages is not emptied between files, so it must still be empty
                // after each one. The file name in the failure text tells which layout brought up
                // the message.
                QVERIFY2(f.fakes.messages.shown.isEmpty(), qPrintable(name));
                // Font name and size text are both dereferenced, so each shipped layout needs a
                // font line and a size line for this test to be meaningful.
                QVERIFY2(w.polices->fontName() == *layout.fontName,
                         qPrintable(name + u": "_s + w.polices->fontName()));
                QCOMPARE(w.Taillst->text(), *layout.sizeText);
                for (const layoutfile::KeyCaption &key : layout.captions)
                    QVERIFY2(f.key(key.name)->text() == key.caption, qPrintable(name + u": "_s + key.name));
                QCOMPARE(keyboard(f).currentKeyboardPath(), path);
                QVERIFY2(!keyboard(f).keyboardModified(), qPrintable(name));
                ++loaded;
            }
        }
        // A wrong folder yields an empty listing and no error, and the loops would then pass
        // without checking anything. The count rules that out.
        QVERIFY(loaded > 0);
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    void loadKeyboardFile_data()
    {
        // The bytes are the whole file: font on the first line, size on the second, then
        // name=caption lines. font, size and points are what the window must show afterwards, size
        // as text in its field and points as the number really applied to the text area.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("points");
        // name=caption pairs the window then shows.
        QTest::addColumn<QStringList>("captions");

        // With no key lines tchA keeps the Q of a fresh window: a load changes only the captions
        // the file names.
        QTest::newRow("two lines: font and size") << QByteArray("DejaVu Serif\r\n14\r\n") << "DejaVu Serif"
                                                  << "14" << 14 << QStringList{u"tchA=Q"_s};
        // Size 12 is the fallback. It applies when the size line is absent, as here, when it is no
        // number ("abc") and when it is 0. A size of 100 is kept as it stands, although it lies
        // beyond the size field.
        QTest::newRow("one line: size 12") << QByteArray("DejaVu Serif\r\n") << "DejaVu Serif"
                                           << "12" << 12 << QStringList{u"tchA=Q"_s};
        QTest::newRow("font in other case") << QByteArray("dejavu serif\r\n14\r\n") << "DejaVu Serif"
                                            << "14" << 14 << QStringList{};
        QTest::newRow("size abc") << QByteArray("DejaVu Serif\r\nabc\r\n") << "DejaVu Serif"
                                  << "12" << 12 << QStringList{};
        QTest::newRow("size 100, beyond the size field") << QByteArray("DejaVu Serif\r\n100\r\n") << "DejaVu Serif"
                                                         << "100" << 100 << QStringList{};
        QTest::newRow("size 0") << QByteArray("DejaVu Serif\r\n0\r\n") << "DejaVu Serif"
                                << "12" << 12 << QStringList{};
        // Three ways of reading a caption: byte E9 is é in Windows-1252, "&&" is taken as raw
        // button text without further doubling, and "Button21==" splits at its first "=", leaving
        // "=" as the caption.
        QTest::newRow("key lines") << QByteArray("DejaVu Serif\r\n14\r\ntchA=\xe9\r\nButton10=&&\r\nButton21==\r\n")
                                   << "DejaVu Serif"
                                   << "14" << 14
                                   << QStringList{u"tchA=\u00E9"_s, u"Button10=&&"_s, u"Button21=="_s};
        // Key names are matched by case, so "tcha" does not reach tchA. A line without "=" carries
        // no caption and must not blank the key it names.
        QTest::newRow("tcha and a line without = are ignored")
            << QByteArray("DejaVu Serif\r\n14\r\ntcha=x\r\ntchA\r\n") << "DejaVu Serif"
            << "14" << 14 << QStringList{u"tchA=Q"_s};
        QTest::newRow("the second line for tchA wins")
            << QByteArray("DejaVu Serif\r\n14\r\ntchA=1\r\ntchA=2\r\n") << "DejaVu Serif"
            << "14" << 14 << QStringList{u"tchA=2"_s};
        QTest::newRow("any push button: entree=Go") << QByteArray("DejaVu Serif\r\n14\r\nentree=Go\r\nbG1=b\r\n")
                                                    << "DejaVu Serif"
                                                    << "14" << 14 << QStringList{u"entree=Go"_s, u"bG1=b"_s};
    }
    void loadKeyboardFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, font);
        QFETCH(QString, size);
        QFETCH(int, points);
        QFETCH(QStringList, captions);
        WindowFixture f;
        QVERIFY(f.show());
        TForm1en &w = f.w();
        // This drop serves two later checks: Button1 is named in none of the rows, so its "x" must
        // survive the load, and the modified flag it sets must be cleared by the load.
        QVERIFY(dragOnto(f.key(u"Button1"_s), characterData(u"x"_s)).dropped);
        const QString path = f.path(u"layout.kbgtx"_s);
        QVERIFY(put(path, bytes));

        loadLayout(f, path);
        QCOMPARE(w.polices->fontName(), font);
        QCOMPARE(w.texte->font().family(), font);
        QCOMPARE(w.Taillst->text(), size);
        QCOMPARE(w.texte->font().pointSize(), points);
        for (const QString &pair : captions) {
            // Splits at the first "=", as the layout file does. For "Button21==" indexOf() gives
            // 8, so the name is "Button21" and the expected caption is "=".
            const qsizetype equals = pair.indexOf(u'=');
            QCOMPARE(f.key(pair.left(equals))->text(), pair.mid(equals + 1));
        }
        QCOMPARE(f.key(u"Button1"_s)->text(), u"x"_s); // named by no line
        QCOMPARE(keyboard(f).currentKeyboardPath(), path);
        QVERIFY(!keyboard(f).keyboardModified());
        QVERIFY(f.fakes.messages.shown.isEmpty());
        // The dialog state remembers the chosen path, not only the keyboard state.
        QCOMPARE(w.document.OpenDialog1().fileName, path);
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    void fontNotInstalledFallsBackWithoutAMessage()
    {
        WindowFixture f;
        QVERIFY(f.show());
        TForm1en &w = f.w();
        w.polices->setFontName(u"DejaVu Serif"_s);
        f.app->appearance().policesChange();
        const QString path = f.path(u"layout.kbgtx"_s);
        QVERIFY(put(path, "No Such Font Anywhere\r\n14\r\n"));
        // Called directly and not through "Load...", so no answer for a file dialog needs to be
        // queued.
        f.app->layouts().LoadKeyboardFile(path);
        f.app->appearance().selectArial();
        const QString arial = w.polices->fontName();
        QVERIFY(!arial.isEmpty());
        QCOMPARE(w.texte->font().family(), arial);
        QVERIFY(f.fakes.messages.shown.isEmpty());
        QCOMPARE(keyboard(f).currentKeyboardPath(), path);
    }

    // A file that cannot be read, or holds no line at all, changes no font,
    // size or key; the path is forgotten and the flag cleared.
    void unreadableFiles_data()
    {
        // "how" says what is put at the path before loading. For "missing" nothing is created at
        // all, so no branch in the test body handles it.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing" << kCannotRead;
        QTest::newRow("a folder") << "folder" << kCannotRead;
        QTest::newRow("no line at all")
            << "empty" << kEmpty;
        // A NUL ends the text of a layout file. One in first place therefore leaves no line,
        // although a font and a size follow it in the bytes.
        QTest::newRow("only a NUL") << "nul" << kEmpty;
    }
    void unreadableFiles()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        WindowFixture f;
        QVERIFY(f.show());
        TForm1en &w = f.w();
        const QString previous = f.path(u"previous.kbgtx"_s);
        // Gives the window a state that differs from a fresh one: DejaVu Serif, size 14 and é on
        // tchA, with a known path. A failed load that reset things to their defaults would then be
        // seen, not only one that applied the bad file.
        QVERIFY(put(previous, "DejaVu Serif\r\n14\r\ntchA=\xe9\r\n"));
        f.app->layouts().LoadKeyboardFile(previous);
        QVERIFY(dragOnto(f.key(u"Button1"_s), characterData(u"x"_s)).dropped);
        // Taken after the drop on Button1, so the "x" put there has to outlive the failed load
        // too, even though the modified flag is cleared.
        const QStringList captions = captionsOf(f);

        const QString path = f.path(u"broken.kbgtx"_s);
        // The NUL case passes its length, 18, explicitly: 1 for the NUL, 11 for the font name, 2
        // for the size and 4 for the two line ends. Without the length QByteArray would stop at
        // the leading NUL and write an empty file, repeating the "empty" case.
        if (how == u"folder")
            QDir().mkpath(path);
        else if (how == u"empty")
            QVERIFY(put(path, QByteArray()));
        else if (how == u"nul")
            QVERIFY(put(path, QByteArray("\0DejaVu Sans\r\n20\r\n", 18)));
        f.app->layouts().LoadKeyboardFile(path);

        // The text for an unreadable file has no %1. arg() then returns it unchanged and Qt logs a
        // warning, so one expression serves all rows.
        QCOMPARE(f.fakes.messages.shown, plain(message.arg(path)));
        QCOMPARE(w.polices->fontName(), u"DejaVu Serif"_s);
        QCOMPARE(w.Taillst->text(), u"14"_s);
        QCOMPARE(w.texte->font().pointSize(), 14);
        QCOMPARE(captionsOf(f), captions);
        QVERIFY(keyboard(f).currentKeyboardPath().isEmpty());
        QVERIFY(!keyboard(f).keyboardModified());
    }

    // Files made to hurt: the program neither crashes nor stalls. Up to the
    // limit of a layout file a caption of any length is applied and drawn
    // inside its key; a larger file is refused at once, the keys unchanged.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        // Builds a font line, a size line and then count key lines of 8 bytes each, such as
        // "tchA=b\r\n". A million of them make 8,000,017 bytes, far beyond the limit.
        const auto lines = [](int count) {
            QByteArray many = "DejaVu Sans\r\n14\r\n";
            for (int i = 0; i < count; ++i)
                many += i % 2 ? "tchA=b\r\n" : "tchZ=z\r\n";
            return many;
        };
        // The 100 bytes held back leave room for what each row adds around its bulk. The key lines
        // come with a 17-byte head, the long caption with 24 bytes of other text and the long font
        // name with 6, so all three files stay just under the limit.
        const int under = int(layoutfile::kMaxFileBytes) - 100;
        QTest::newRow("a million lines") << lines(1'000'000) << true;
        QTest::newRow("lines up to the limit") << lines(under / 8) << false;
        QTest::newRow("a megabyte-long caption")
            << QByteArray("DejaVu Sans\r\n14\r\ntchA=") + QByteArray(1 << 20, 'W') + "\r\n" << true;
        QTest::newRow("a caption up to the limit")
            << QByteArray("DejaVu Sans\r\n14\r\ntchA=") + QByteArray(under, 'W') + "\r\n" << false;
        // The array may start uninitialized because the loop below writes each byte. The fixed
        // seed makes the same noise on each run, so a failure can be repeated.
        QByteArray noise(256 * 1024, Qt::Uninitialized);
        QRandomGenerator random(11);
        for (char &c : noise)
            c = char(random.bounded(1, 256)); // no NUL, which would end the text at once
        QTest::newRow("binary bytes") << noise << false;
        QTest::newRow("a megabyte-long font name") << QByteArray(1 << 20, 'f') + "\r\n14\r\n" << true;
        QTest::newRow("a font name up to the limit") << QByteArray(under, 'f') + "\r\n14\r\n" << false;
    }
    void hostileFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        WindowFixture f;
        QVERIFY(f.show());
        // Font and captions are recorded before the load, since a refused file must leave both as
        // they were.
        const QStringList captions = captionsOf(f);
        const QString font = f.w().polices->fontName();
        const QString path = f.path(u"hostile.kbgtx"_s);
        QVERIFY(put(path, bytes));
        // The clock covers both reading the file and drawing the keys, because a very long caption
        // can cost time in either.
        QElapsedTimer timer;
        timer.start();
        f.app->layouts().LoadKeyboardFile(path);
        // grab() renders the key into a pixmap, which forces its painting to run with the new
        // caption right now and not at some later repaint.
        for (QPushButton *key : f.w().layoutKeys())
            key->grab();
        // Generous, for slow and busy machines: what it rules out is work
        // that grows with the square of the file, which would take hours.
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
        if (refused) {
            QCOMPARE(f.fakes.messages.shown, plain(kTooLarge.arg(path)));
            QCOMPARE(captionsOf(f), captions);
            QCOMPARE(f.w().polices->fontName(), font);
            QVERIFY(keyboard(f).currentKeyboardPath().isEmpty());
            return;
        }
        QCOMPARE(keyboard(f).currentKeyboardPath(), path);
        // Parses the same bytes directly to learn which captions the window should have received.
        const layoutfile::Layout layout = layoutfile::read(textlines::splitLines(bytes));
        for (const layoutfile::KeyCaption &key : layout.captions) {
            // A line may name something that is no button, above all in the binary noise, so a
            // null result is passed over. Only the lengths are compared, which is enough to show
            // that a long caption was not cut short.
            if (QPushButton *button = f.key(key.name))
                QCOMPARE(button->text().size(), key.caption.size());
        }
    }

    void loadDialog()
    {
        // The callback adjusts the environment the window works with. Here it names the folder of
        // sample layouts, which must then turn up in the sidebar of the dialog.
        WindowFixture f([](AppEnvironment &environment) { environment.sampleLayoutsDir = kSamples; });
        QVERIFY(f.show());
        TForm1en &w = f.w();
        // Leaves a document's name in the open dialog, which the document and the keyboard page
        // share. "Load..." has to clear it, so that the dialog does not offer a document as a
        // layout.
        w.document.setOpenDialogFileName(u"/somewhere/doc.gtx"_s);
        f.fakes.files.answers.enqueue(std::nullopt);
        QTest::mouseClick(w.ChargeClavier, Qt::LeftButton);
        QCOMPARE(f.fakes.files.runs.size(), 1);
        // Each recorded run holds the state the dialog was opened with. The reference points into
        // the list, so it is valid only as long as no further dialog is run.
        const FileDialogState &state = f.fakes.files.runs.first().state;
        QVERIFY(!f.fakes.files.runs.first().save);
        QCOMPARE(state.filter, kFilter);
        QCOMPARE(state.initialDir, f.environment.programDir);
        QVERIFY(state.fileName.isEmpty());
        QCOMPARE(state.options, FileDialogState::Options(FileDialogState::FileMustExist));
        QVERIFY(state.sidebarFolders.contains(kSamples));
        // Cancelled: nothing happens, and the dialog's name stays cleared.
        QVERIFY(keyboard(f).currentKeyboardPath().isEmpty());
        QVERIFY(w.document.OpenDialog1().fileName.isEmpty());
        QVERIFY(f.fakes.messages.shown.isEmpty());
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    // The dialogs start in the program's folder when it can take files,
    // else in the per-user data folder, made when first needed.
    void dialogsStartInAWritableFolder()
    {
        WindowFixture f([](AppEnvironment &environment) {
            environment.programDir = u"/nonexistent/glyphic/bin"_s;
        });
        QVERIFY(f.show());
        // The data folder must not exist yet, or finding it after the dialogs would not show that
        // they made it.
        QVERIFY(!QFileInfo::exists(f.environment.dataDir));
        // Nothing was changed in this window, so "Save..." first asks about the unmodified layout.
        // Only a Yes lets it go on to the file dialog, which is then cancelled.
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
        saveLayout(f, std::nullopt);
        f.fakes.files.answers.enqueue(std::nullopt);
        QTest::mouseClick(f.w().ChargeClavier, Qt::LeftButton);
        QCOMPARE(f.fakes.files.runs.size(), 2);
        for (const ScriptedFileDialogs::Run &run : f.fakes.files.runs)
            QCOMPARE(run.state.initialDir, f.environment.dataDir);
        QVERIFY(QFileInfo(f.environment.dataDir).isDir());
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    // An installed program's folder takes no user's files even when it can
    // be written (by root, or under a prefix the user owns): the dialogs
    // start in the user's data folder.
    void dialogsNeverStartInAnInstalledProgramsFolder()
    {
        // Declared before the fixture so that it is destroyed after it: the folder has to exist
        // for as long as the window uses it as the program's folder.
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QVERIFY(QDir(prefix.path()).mkpath(u"bin"_s));
        // A bin folder with share/glyphic/layouts beside it is the shape of an installed program.
        // No file is needed in it, only the folders.
        QVERIFY(QDir(prefix.path()).mkpath(u"share/glyphic/layouts"_s));
        const QString bin = prefix.filePath(u"bin"_s);
        WindowFixture f([&](AppEnvironment &environment) { environment.programDir = bin; });
        QVERIFY(f.show());
        // Makes sure of the premise: bin can be written, so being unable to write there cannot be
        // the reason when the dialogs choose the data folder.
        QVERIFY(QFileInfo(bin).isWritable());
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
        saveLayout(f, std::nullopt);
        f.fakes.files.answers.enqueue(std::nullopt);
        QTest::mouseClick(f.w().ChargeClavier, Qt::LeftButton);
        QCOMPARE(f.fakes.files.runs.size(), 2);
        for (const ScriptedFileDialogs::Run &run : f.fakes.files.runs)
            QCOMPARE(run.state.initialDir, f.environment.dataDir);
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    void saveProposesAName()
    {
        WindowFixture f;
        QVERIFY(f.show());
        TForm1en &w = f.w();
        // The proposed name is put together from font and size: "KB_", then "DejaVu Serif", then
        // "14" and the extension give "KB_DejaVu Serif14.kbgtx". Setting both here keeps the
        // expected name independent of the defaults.
        w.polices->setFontName(u"DejaVu Serif"_s);
        f.app->appearance().policesChange();
        w.Taillst->setText(u"14"_s);
        // Marks the layout as modified, so neither save below asks its question first and no
        // message answer has to be queued.
        QVERIFY(dragOnto(f.key(u"tchA"_s), characterData(u"x"_s)).dropped);
        // The name of a document left in the save dialog must give way to the proposed layout
        // name.
        w.document.setSaveDialogFileName(u"/somewhere/doc.gtx"_s);

        saveLayout(f, std::nullopt);
        QCOMPARE(f.fakes.files.runs.size(), 1);
        // Refers into the list of runs. The second save below appends to that list, so this state
        // must not be read after it.
        const FileDialogState &state = f.fakes.files.runs.first().state;
        QVERIFY(f.fakes.files.runs.first().save);
        QCOMPARE(state.fileName, u"KB_DejaVu Serif14.kbgtx"_s);
        QCOMPARE(state.initialDir, f.environment.programDir);
        QCOMPARE(state.filter, kFilter);
        QCOMPARE(state.options, FileDialogState::Options()); // "Save..." asks about an existing file itself
        // Cancelled: nothing written, nothing asked.
        QCOMPARE(QDir(f.environment.programDir).entryList({u"*.kbgtx"_s}), QStringList());
        QVERIFY(keyboard(f).currentKeyboardPath().isEmpty());
        QVERIFY(f.fakes.messages.shown.isEmpty());

        // With a layout file known, that is the name offered.
        keyboard(f).setCurrentKeyboardPath(f.path(u"mine.kbgtx"_s));
        saveLayout(f, std::nullopt);
        QCOMPARE(f.fakes.files.runs.last().state.fileName, f.path(u"mine.kbgtx"_s));
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    void saveRepairsTheName_data()
    {
        // The extension is added only where the name has none: "mine" gains ".kbgtx", "mine."
        // gains it without a second dot, and "mine.txt" is left as the user typed it.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("mine") << "mine"
                              << "mine.kbgtx";
        QTest::newRow("mine.") << "mine."
                               << "mine.kbgtx";
        QTest::newRow("mine.txt") << "mine.txt"
                                  << "mine.txt";
    }
    void saveRepairsTheName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        WindowFixture f;
        QVERIFY(f.show());
        QVERIFY(dragOnto(f.key(u"tchA"_s), characterData(u"&"_s)).dropped);
        saveLayout(f, f.path(chosen));
        // Lists all files beginning with "mine", so the test fails if the unrepaired name was
        // written as well or a second file was left beside the right one.
        QCOMPARE(QDir(f.path(QString())).entryList({u"mine*"_s}, QDir::Files), QStringList{written});
        QCOMPARE(keyboard(f).currentKeyboardPath(), f.path(written));
        QVERIFY(keyboard(f).keyboardModified()); // a save does not clear it
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    // A changed layout saved, the window restarted, and the file loaded:
    // every layout key is back, "&&" included.
    void savedLayoutLoadsBack()
    {
        // The folder belongs to the test and not to a fixture, because the layout file has to
        // outlive the first window and be there for the second.
        const QTemporaryDir dir;
        const QString path = dir.filePath(u"mine.kbgtx"_s);
        QStringList saved;
        {
            WindowFixture f;
            QVERIFY(f.show());
            QVERIFY(dragOnto(f.key(u"tchA"_s), characterData(u"&"_s)).dropped);
            QVERIFY(dragOnto(f.key(u"Button21"_s), characterData(u"\u00E9"_s)).dropped);
            saveLayout(f, path);
            for (QPushButton *key : f.w().layoutKeys())
                saved << key->text();
            const QByteArray bytes = bytesOf(path);
            // The file holds button text, so "&" on tchA is stored as "&&", and é becomes the
            // single byte E9 of Windows-1252. The line end in front of each pattern makes sure the
            // name starts its line. Button10 was not touched and shows that an unchanged "&&" is
            // written the same way.
            QVERIFY(bytes.contains("\r\ntchA=&&\r\n"));
            QVERIFY(bytes.contains("\r\nButton21=\xe9\r\n"));
            QVERIFY(bytes.contains("\r\nButton10=&&\r\n"));
            // One line for the font, one for the size and one for each of the 81 layout keys make
            // 83 line ends.
            QCOMPARE(bytes.count("\r\n"), 83);
            QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
        }
        // The first window is gone by now. This one starts with the default captions, so the
        // dropped characters can come only from the file.
        WindowFixture f;
        QVERIFY(f.show());
        loadLayout(f, path);
        QStringList loaded;
        for (QPushButton *key : f.w().layoutKeys())
            loaded << key->text();
        QCOMPARE(loaded, saved);
        QCOMPARE(f.key(u"tchA"_s)->text(), u"&&"_s);
    }

    void saveAfterLoadAsksFirst()
    {
        WindowFixture f;
        QVERIFY(f.show());
        loadLayout(f, kSamples + u"/French.kbgtx"_s);
        // Loading leaves the layout unmodified, so "Save..." asks first. After the No it must stop
        // before the file dialog.
        f.fakes.messages.answers.enqueue(MessageAnswer::No);
        // Clicks the button directly because no file dialog is expected. saveLayout() would queue
        // a path that nobody takes, and the last check would fail.
        QTest::mouseClick(f.w().SauveClavier, Qt::LeftButton);
        QCOMPARE(f.fakes.messages.shown,
                 (QList<ShownMessage>{{MessageKind::Question, kNotModified, MessageButtons::YesNo}}));
        QCOMPARE(f.fakes.files.runs.size(), 1); // the open dialog only
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    void replaceQuestion_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("No keeps the file") << MessageAnswer::No;
        QTest::newRow("Yes replaces it") << MessageAnswer::Yes;
    }
    void replaceQuestion()
    {
        QFETCH(MessageAnswer, answer);
        WindowFixture f;
        QVERIFY(f.show());
        // A loaded layout gives the window a current path before the save. The No case can then
        // show that the path stays, the Yes case that it moves to the replaced file.
        const QString known = f.path(u"known.kbgtx"_s);
        QVERIFY(put(known, "DejaVu Sans\r\n12\r\n"));
        f.app->layouts().LoadKeyboardFile(known);
        const QString path = f.path(u"old.kbgtx"_s);
        QVERIFY(put(path, "old"));
        // Has to come after the load, which clears the modified flag. With the flag set, the
        // question about replacing the file is the only one.
        QVERIFY(dragOnto(f.key(u"tchA"_s), characterData(u"x"_s)).dropped);

        f.fakes.messages.answers.enqueue(answer);
        saveLayout(f, path);
        QCOMPARE(f.fakes.messages.shown,
                 (QList<ShownMessage>{{MessageKind::Warning,
                                       u"This file already exists:\r"_s + path + u"\rDo you want to replace it ?"_s,
                                       MessageButtons::YesNo}}));
        if (answer == MessageAnswer::No) {
            QCOMPARE(bytesOf(path), QByteArray("old"));
            QCOMPARE(keyboard(f).currentKeyboardPath(), known);
        } else {
            // The new content begins with the loaded font and size, and tchA is the first key
            // written, so its dropped "x" follows at once.
            QVERIFY(bytesOf(path).startsWith("DejaVu Sans\r\n12\r\ntchA=x\r\n"));
            QCOMPARE(keyboard(f).currentKeyboardPath(), path);
        }
        QVERIFY(keyboard(f).keyboardModified());
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("disk full") << "full";
        QTest::newRow("no such folder") << "missing";
        // Where the system does not hold this process to folder permissions, as commonly for root,
        // a read-only folder would not stop the write. The row is then left out, since the save
        // would succeed.
        QTemporaryDir probe;
        if (permissionsEnforced(probe.path()))
            QTest::newRow("read-only folder") << "locked";
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, how);
        WindowFixture f;
        QVERIFY(f.show());
        // The target gets a folder of its own, so that it can be locked and its content listed
        // without known.kbgtx getting in the way.
        QDir(f.path(QString())).mkdir(u"layouts"_s);
        const QString known = f.path(u"known.kbgtx"_s);
        QVERIFY(put(known, "DejaVu Sans\r\n12\r\n"));
        f.app->layouts().LoadKeyboardFile(known);
        QVERIFY(dragOnto(f.key(u"tchA"_s), characterData(u"x"_s)).dropped);
        const QString path = how == u"missing" ? f.path(u"gone/mine.kbgtx"_s) : f.path(u"layouts/mine.kbgtx"_s);
        if (how != u"missing")
            QVERIFY(put(path, "old"));
        // Reading and entering the folder stay allowed, but no file can be created in it. The old
        // file must be put there before this.
        if (how == u"locked")
            QFile::setPermissions(f.path(u"layouts"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        {
            // The limit lives only as long as this block, so that it affects the save and nothing
            // after it. A layout of 83 lines needs 166 bytes for its line ends alone, so it cannot
            // fit into 100.
            std::optional<FileSizeLimit> limit;
            if (how == u"full")
                limit.emplace(100);
            // The question about replacing comes only where an old file exists. With no folder
            // there is none, and an answer queued for it would be left over.
            if (how != u"missing")
                f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
            saveLayout(f, path);
        }
        // Restored before any of the checks, because a failed QCOMPARE leaves the test at once and
        // the temporary folder could then not be cleaned up.
        QFile::setPermissions(f.path(u"layouts"_s),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        if (how != u"missing") {
            QCOMPARE(bytesOf(path), QByteArray("old"));
            // Hidden files are listed too, so a half-written temporary file left beside the old
            // layout would be found.
            QCOMPARE(QDir(f.path(u"layouts"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"mine.kbgtx"_s});
        }
        // Only the last message matters here, since the question about replacing may have come
        // before it.
        const ShownMessage &last = f.fakes.messages.shown.last();
        QCOMPARE(last.kind, MessageKind::Plain);
        const QString prefix = u"Cannot save keyboard file \"%1\".\r"_s.arg(path);
        QVERIFY2(last.text.startsWith(prefix), qPrintable(last.text));
        // Something has to follow the fixed sentence, namely the reason for the failure. Its
        // wording depends on the system, so only its presence is checked.
        QVERIFY(last.text.size() > prefix.size());
        QCOMPARE(keyboard(f).currentKeyboardPath(), known);
        QVERIFY(keyboard(f).keyboardModified());
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    // A caption Windows-1252 cannot hold brings a question that names it
    // and offers UTF-8: No writes nothing; Yes writes the layout in UTF-8
    // after the byte order mark, which loads back as it was.
    void characterTheFileCannotHold_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::newRow("No: nothing written") << false;
        QTest::newRow("Yes: UTF-8 with the mark") << true;
    }
    void characterTheFileCannotHold()
    {
        QFETCH(bool, utf8);
        WindowFixture f;
        QVERIFY(f.show());
        const QString path = f.path(u"mine.kbgtx"_s);
        QVERIFY(put(path, "old"));
        // Sets the caption directly on the button and not by a drop, so the layout still counts as
        // unmodified. That is why the first question below is the one about saving an unchanged
        // layout.
        f.key(u"Button3"_s)->setText(u"\u03A9"_s);
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // not modified: save anyway
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // replace
        // The answers are taken in the order the questions appear: unmodified layout, existing
        // file, then encoding. Changing the order here would answer the wrong question.
        f.fakes.messages.answers.enqueue(utf8 ? MessageAnswer::Yes : MessageAnswer::No);
        saveLayout(f, path);
        QCOMPARE(f.fakes.messages.shown.last(),
                 (ShownMessage{MessageKind::Question,
                               u"A keyboard file in Windows-1252 cannot store these characters:\rThe key Button3 "
                               u"holds \"\u03A9\" (U+03A9)\rSave \"%1\" in UTF-8, which holds every character?"_s
                                   .arg(path),
                               MessageButtons::YesNo}));
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
        if (!utf8) {
            // The user had already agreed to replace the file, yet a No to the encoding must leave
            // its bytes alone and no path may be remembered.
            QCOMPARE(bytesOf(path), QByteArray("old"));
            QVERIFY(keyboard(f).currentKeyboardPath().isEmpty());
            return;
        }
        const QByteArray bytes = bytesOf(path);
        // The three bytes are the UTF-8 byte order mark, and CE A9 is U+03A9 in UTF-8. In
        // Windows-1252 the same two bytes would read as two other characters, so the mark is what
        // lets a load tell the encodings apart.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("Button3=\xCE\xA9\r\n"));
        QCOMPARE(keyboard(f).currentKeyboardPath(), path);
        // Takes the Omega off the key first, so that finding it again after the load shows that it
        // came from the file.
        f.key(u"Button3"_s)->setText(u"x"_s);
        loadLayout(f, path);
        QCOMPARE(f.key(u"Button3"_s)->text(), u"\u03A9"_s);
        // Saved again it stays UTF-8 without a question.
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // not modified: save anyway
        // Only two answers are queued this time. Equal bytes afterwards show that the mark and the
        // encoding were kept from the loaded file.
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // replace
        saveLayout(f, path);
        QCOMPARE(bytesOf(path), bytes);
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }

    // Every layout shipped loads without a message and, saved again, gives
    // its file byte for byte.
    void sampleLayouts_data()
    {
        // One row per shipped file, so each layout gets a fresh window and a failure carries the
        // name of its file. The names are sorted, which keeps the order of the rows the same on
        // each run.
        QTest::addColumn<QString>("name");
        const QStringList names = QDir(kSamples).entryList({u"*.kbgtx"_s}, QDir::Files, QDir::Name);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void sampleLayouts()
    {
        QFETCH(QString, name);
        WindowFixture f;
        QVERIFY(f.show());
        const QString sample = kSamples + u'/' + name;
        loadLayout(f, sample);
        QVERIFY(f.fakes.messages.shown.isEmpty());
        // The copy goes into the fixture's own folder, so the shipped file is only read. No file
        // of that name is expected there, hence a single answer for the unmodified layout and none
        // for replacing.
        const QString copy = f.path(name);
        f.fakes.messages.answers.enqueue(MessageAnswer::Yes); // not modified: save anyway
        saveLayout(f, copy);
        // Equal bytes cover more than the captions: encoding, line ends, the order of the keys and
        // the spelling of font and size must all survive loading and saving.
        QCOMPARE(bytesOf(copy), bytesOf(sample));
        QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    }
};

// Supplies main() with the application object that widgets need before any can be created. The
// .moc file has to be included after the class, because Q_OBJECT stands in a source file here and
// not in a header.
QTEST_MAIN(TestKeyboardLayouts)
#include "tst_keyboardlayouts.moc"
