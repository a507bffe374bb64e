// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on the real window: what start-up takes from it, what
// every close writes, and the questions that Quit and every other close
// ask before the window goes.
#include "FileHelpers.h"
#include "WindowFixture.h"
#include "session/SettingsAndQuit.h"
#include "window/TextArea.h"
#include "core/FileAccess.h"
#include "document/TextAppearance.h"
#include "core/ProfileFile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QScreen>
#include <QTabWidget>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QPushButton>

#include <cerrno>
#include <cstring>

namespace {

using namespace filehelpers;
using namespace Qt::StringLiterals;

// The lone \r is part of the text: the tests compare it whole with what the scripted messages
// recorded, so a \n or a space in its place would fail them.
const QString kKeyboardQuestion = QStringLiteral("Current keyboard was modified.\rDo you want it to be saved ?");
const QString kDataQuestion = QStringLiteral("Do you want to save these data ?");

// Called before show(), it sets what start-up reads; called after it, it stands for another
// program changing the file while the window is open. A failed write comes back as false, which
// callers must check.
[[nodiscard]] bool putSettings(WindowFixture &f, const QByteArray &bytes)
{
    // The settings folder need not exist yet, and a file cannot be created in a missing folder.
    QDir().mkpath(QFileInfo(f.environment.settingsPath).absolutePath());
    return put(f.environment.settingsPath, bytes);
}

// Reads the file again at every call, so it sees what the last close wrote. "<missing>" keeps an
// absent key apart from one stored with an empty value, such as "clavier=". Section and key are
// found whatever their case: storedValues writes "[Params]" and asks for "Clavier".
QString stored(WindowFixture &f, QStringView key)
{
    return ProfileFile::load(f.environment.settingsPath).value(u"params", key).value_or(QStringLiteral("<missing>"));
}

// The family "Arial" stands for here: itself or the font system's stand-in.
QString arial()
{
    // QFontInfo reports the family that was matched, while QFont::family() would just repeat the
    // name asked for.
    return QFontInfo(QFont(QStringLiteral("Arial"))).family();
}

// Needs the running application, so it may be called from the tests and their data slots but not
// from a static initialiser.
QSize screenSize()
{
    // This is the whole screen, including the space that panels take, which availableGeometry()
    // would leave out.
    return QGuiApplication::primaryScreen()->geometry().size();
}

// Top left corner that centres a window of this outer size, frame included. On an 800 x 600
// screen, 640 x 450 gives (80, 75).
QPoint centredFor(QSize outer)
{
    const QSize screen = screenSize();
    // A window larger than the screen would give a negative corner; the clamp puts it at 0, so
    // that its top left stays visible. The integer division drops an odd pixel.
    return {std::max(0, (screen.width() - outer.width()) / 2), std::max(0, (screen.height() - outer.height()) / 2)};
}

} // namespace

// QtTest runs a slot once for each row that the slot of the same name ending in _data adds. Every
// test builds its own WindowFixture and the class has no fields, so a test may be run alone or
// moved.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void firstRunThenAllElevenKeysInOrder();
    void storedValues_data();
    void storedValues();
    void positionThePlatformDidNotApply_data();
    void positionThePlatformDidNotApply();
    void storedLayout_data();
    void storedLayout();
    void windowComesBackWhereItWas();
    void quitAndClose_data();
    void quitAndClose();
    void aSaveThatDidNotHappenKeepsTheWindow_data();
    void aSaveThatDidNotHappenKeepsTheWindow();
    void sizeFieldWithoutANumberKeepsTheWindow();
    void unwritableSettingsAreReportedOnceAndTheWindowCloses();
    void unreadableSettingsAreNeverWrittenOver();
    void aLayoutSaveThatDidNotHappenKeepsTheWindow_data();
    void aLayoutSaveThatDidNotHappenKeepsTheWindow();
    void sessionEndAsksAndCanBeCancelled();
    void changedLayoutSavedOnQuit();
    void closeWhileTheQuestionIsOpenAsksOnce_data();
    void closeWhileTheQuestionIsOpenAsksOnce();
    void startupNoticesComeOverTheShownWindow_data();
    void startupNoticesComeOverTheShownWindow();
    void quitWritesTheElevenKeysIntoTheFileAsItIsNow_data();
    void quitWritesTheElevenKeysIntoTheFileAsItIsNow();
};

// Start-up with no settings file must show the defaults and create nothing; the first close then
// writes the whole file.
void TestSettings::firstRunThenAllElevenKeysInOrder()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QCOMPARE(f.texte().backgroundColour(), QColor(Qt::white));
    QCOMPARE(f.texte().textColour(), QColor(Qt::black));
    QCOMPARE(w.Couleurfond->fillColor(), QColor(Qt::white));
    QCOMPARE(w.Couleurtexte->fillColor(), QColor(Qt::black));
    QCOMPARE(w.polices->fontName().toLower(), arial().toLower());
    QCOMPARE(w.Taillst->text(), QStringLiteral("12"));
    QCOMPARE(w.Ascenceurs->currentIndex(), 0);
    QCOMPARE(f.texte().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(w.tables->currentIndex(), 0);
    // The designed size is the inside of the window, while the centring on the next line counts
    // the frame too.
    QCOMPARE(w.size(), w.designSize());
    QCOMPARE(w.frameGeometry().topLeft(), centredFor(w.frameGeometry().size()));
    // Checked before the close, since the close is what creates the file.
    QVERIFY(!QFile::exists(f.environment.settingsPath));

    QVERIFY(w.close());
    // An answer still queued would mean that an expected question never came; here none was
    // queued.
    QVERIFY(f.fakes.allAnswered());
    // Reading the geometry after the close works because closing hides the window and does not
    // delete it.
    const QRect outer = w.frameGeometry();
    // The key order is part of the expectation, as is "clavier=" being written although no layout
    // is loaded. 16777215 is 0xFFFFFF, the white background checked above, and 0 the black text.
    // Position and size are those of the outer frame.
    const QByteArray expected = QStringLiteral("[params]\nPolice=%1\nTaille=12\nclavier=\nformTop=%2\nformLeft=%3\n"
                                               "formwidth=%4\nformheight=%5\nfond=16777215\ntexte=0\n"
                                               "Ascenceurs=0\nPageIndex=0\n")
                                    .arg(w.polices->fontName())
                                    .arg(outer.top())
                                    .arg(outer.left())
                                    .arg(outer.width())
                                    .arg(outer.height())
                                    .toUtf8();
    // Comparing bytes also pins the \n line ends and rules out further keys or sections.
    QCOMPARE(bytesOf(f.environment.settingsPath), expected);
}

void TestSettings::storedValues_data()
{
    // Each row: the "params" lines of the settings file, what to look at
    // once the window is shown, and what it should be.
    QTest::addColumn<QByteArray>("settings");
    // Selects the branch of storedValues that does the looking; a name without a branch there
    // fails the row.
    QTest::addColumn<QString>("check");
    // A QVariant, because the type depends on the check: a number, a rectangle or a text.
    QTest::addColumn<QVariant>("expected");
    const QSize screen = screenSize();

    // Sizes are kept within 6 to 72. A number outside goes to the nearer end, so 200 gives 72 and
    // 3 gives 6, while a text that is no number gives the default 12.
    QTest::newRow("Taille 200 gives 72") << QByteArray("Taille=200") << "size" << QVariant(72);
    QTest::newRow("Taille 3 gives 6") << QByteArray("Taille=3") << "size" << QVariant(6);
    QTest::newRow("Taille abc gives 12") << QByteArray("Taille=abc") << "size" << QVariant(12);
    // Hexadecimal is read as a number: 0x10 is 16, which lies within the range and stays.
    QTest::newRow("Taille 0x10 gives 16") << QByteArray("Taille=0x10") << "size" << QVariant(16);
    // The keys give top before left, QRect takes left before top: formTop=20 and formLeft=30
    // become QRect(30, 20, ...).
    QTest::newRow("all four applied") << QByteArray("formTop=20\nformLeft=30\nformwidth=640\nformheight=450")
                                      << "geometry" << QVariant(QRect(30, 20, 640, 450));
    // One unusable value discards all four. The null rectangle tells storedValues to expect the
    // designed size, centred.
    QTest::newRow("formTop -8: none applied") << QByteArray("formTop=-8\nformLeft=30\nformwidth=640\nformheight=450")
                                              << "geometry" << QVariant(QRect());
    // Columns run from 0 to width - 1, so a left edge equal to the width is the first value wholly
    // off the screen.
    QTest::newRow("formLeft the screen's width: none applied")
        << QStringLiteral("formTop=20\nformLeft=%1\nformwidth=640\nformheight=450").arg(screen.width()).toUtf8()
        << "geometry" << QVariant(QRect());
    // Here a bad width does not discard the other three values. The -1 is a marker: the expected
    // outer width depends on the frame, which storedValues can measure once the window is shown.
    QTest::newRow("formwidth 0 raised to the minimum")
        << QByteArray("formTop=20\nformLeft=30\nformwidth=0\nformheight=450") << "geometry"
        << QVariant(QRect(30, 20, -1, 450));
    QTest::newRow("PageIndex 2") << QByteArray("PageIndex=2") << "page" << QVariant(2);
    // Indexes 3 and -1 lie just outside the pages; both leave the first page open rather than
    // going to the nearest one.
    QTest::newRow("PageIndex 3 ignored") << QByteArray("PageIndex=3") << "page" << QVariant(0);
    QTest::newRow("PageIndex -1 ignored") << QByteArray("PageIndex=-1") << "page" << QVariant(0);
    QTest::newRow("Ascenceurs 2") << QByteArray("Ascenceurs=2") << "scrollbars" << QVariant(2);
    // Unlike a page index, an unknown value is not replaced by the default 0: the list stays
    // without a selection, and its index -1 is what the close writes.
    QTest::newRow("Ascenceurs 7: no entry, both bars, -1 written")
        << QByteArray("Ascenceurs=7") << "scrollbars" << QVariant(-1);
    // The lowest byte is red. $FF0000 has its FF in the blue byte and gives #0000ff; 255 is
    // 0x0000FF, all red, and gives #ff0000. The $ marks hexadecimal, and plain decimal is accepted
    // too.
    QTest::newRow("colours 0x00BBGGRR") << QByteArray("fond=$FF0000\ntexte=255") << "colours"
                                        << QVariant(QStringLiteral("#0000ff #ff0000"));
    QTest::newRow("Police in other case") << QByteArray("Police=dejavu SANS") << "font"
                                          << QVariant(QStringLiteral("DejaVu Sans"));
    QTest::newRow("Police empty gives Arial") << QByteArray("Police=") << "font" << QVariant(arial());
    QTest::newRow("Police not installed gives Arial") << QByteArray("Police=No Such Font") << "font"
                                                      << QVariant(arial());
    // A layout file that does not exist leaves Police in force and its path remembered. An
    // existing but empty one does neither, as storedLayout shows.
    QTest::newRow("clavier naming no file: written back unchanged")
        << QByteArray("clavier=/nonexistent/mine.kbgtx\nPolice=DejaVu Sans") << "keyboard path"
        << QVariant(QStringLiteral("/nonexistent/mine.kbgtx"));
}

// Puts one setting into a file with other content, checks what the window makes of it, then closes
// and checks both the rewritten value and the content around it.
void TestSettings::storedValues()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, check);
    QFETCH(QVariant, expected);
    WindowFixture f;
    // The surroundings are part of the test. The comment and the section's capital P must survive
    // the rewrite, and the Taille=40 of another section must neither be read as the font size nor
    // be overwritten.
    QVERIFY(putSettings(f, "; kept\n[Params]\n" + settings + "\n[other]\nTaille=40\n"));
    QVERIFY(f.show());
    TForm1en &w = f.w();

    if (check == QLatin1String("size")) {
        QCOMPARE(w.Taillst->text(), QString::number(expected.toInt()));
        // The field and the text's font are set separately, so both are checked.
        QCOMPARE(f.texte().font().pointSize(), expected.toInt());
    } else if (check == QLatin1String("geometry")) {
        QRect rect = expected.toRect();
        // Stored sizes are outer ones; the designed and the minimum size
        // are inside the frame.
        if (rect.isNull()) {
            // isNull() needs width and height both 0, so the rectangle with width -1 goes to the
            // other branch.
            QCOMPARE(w.size(), w.designSize());
            QCOMPARE(w.frameGeometry().topLeft(), centredFor(w.frameGeometry().size()));
        } else {
            // Replaces the -1 marker. The minimum is an inside width, so the width of the frame's
            // two sides is added: a minimum of 500 and a frame 8 wider than the inside would give
            // 508.
            if (rect.width() < 0)
                rect.setWidth(w.startup.minimumWidth + w.frameGeometry().width() - w.width());
            QCOMPARE(w.frameGeometry(), rect);
        }
    } else if (check == QLatin1String("page")) {
        QCOMPARE(w.tables->currentIndex(), expected.toInt());
    } else if (check == QLatin1String("scrollbars")) {
        QCOMPARE(w.Ascenceurs->currentIndex(), expected.toInt());
        // Index -1 means that no entry is selected. The horizontal bar is then shown, whereas
        // entry 2 hides it; the vertical bar is on in both rows, hence the plain true two lines
        // down.
        const bool both = expected.toInt() == -1;
        QCOMPARE(f.texte().horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, both);
        QCOMPARE(f.texte().verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, true);
    } else if (check == QLatin1String("colours")) {
        QCOMPARE(f.texte().backgroundColour().name() + QLatin1Char(' ') + f.texte().textColour().name(),
                 expected.toString());
        // The two colour samples must show the same colours as the text area.
        QCOMPARE(w.Couleurfond->fillColor(), f.texte().backgroundColour());
        QCOMPARE(w.Couleurtexte->fillColor(), f.texte().textColour());
    } else if (check == QLatin1String("font")) {
        // Compared without case, because the row "dejavu SANS" checks that the family is found,
        // not how its name is spelled afterwards.
        QCOMPARE(w.polices->fontName().toLower(), expected.toString().toLower());
        QCOMPARE(f.texte().font().family().toLower(), expected.toString().toLower());
    } else if (check == QLatin1String("keyboard path")) {
        QCOMPARE(w.keyboard.currentKeyboardPath(), expected.toString());
        // The font from Police is in use because there was no layout to bring its own.
        QCOMPARE(w.polices->fontName(), QStringLiteral("DejaVu Sans"));
    } else {
        // Without this, a mistyped check name in the table would pass with nothing looked at.
        QFAIL(qPrintable(check));
    }

    // The next close writes the values in effect, keeps the rest of the
    // file, and a second start finds them again.
    QVERIFY(w.close());
    QVERIFY(f.fakes.allAnswered());
    const QByteArray written = bytesOf(f.environment.settingsPath);
    // The section is rewritten in place: its header keeps its spelling, and no second "[params]"
    // is put before it.
    QVERIFY(written.startsWith("; kept\n[Params]\n"));
    // Ending with the untouched section also shows that the eleven keys were not appended at the
    // end of the file.
    QVERIFY(written.endsWith("[other]\nTaille=40\n"));
    // For the stored 7 this expects -1: the close writes the list's index, not the value it read.
    if (check == QLatin1String("scrollbars"))
        QCOMPARE(stored(f, u"Ascenceurs"), QString::number(expected.toInt()));
    if (check == QLatin1String("keyboard path"))
        QCOMPARE(stored(f, u"Clavier"), expected.toString());
    // The corrected size is written, so after "Taille=200" the file holds 72.
    if (check == QLatin1String("size"))
        QCOMPARE(stored(f, u"Taille"), QString::number(expected.toInt()));
}

void TestSettings::positionThePlatformDidNotApply_data()
{
    QTest::addColumn<bool>("placesWindows");
    QTest::newRow("the platform places windows: where the window is") << true;
    QTest::newRow("it cannot (Wayland): the position read, unchanged") << false;
}

void TestSettings::positionThePlatformDidNotApply()
{
    // Under Wayland the compositor puts the window where it likes and the
    // program only hears back the position it asked for: writing that
    // would move the stored position by the frame at every run. The size
    // is the window's own either way.
    QFETCH(bool, placesWindows);
    // The flag has to be in the environment before start-up, so it goes through the fixture's
    // callback.
    WindowFixture f([&](AppEnvironment &environment) { environment.programPlacesWindows = placesWindows; });
    // The stored position is far from the one the test moves to, so the two outcomes cannot be
    // confused.
    QVERIFY(putSettings(f, "[params]\nformTop=275\nformLeft=80\nformwidth=640\nformheight=450\n"));
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // Where the window ends up is not the program's choice.
    w.move(300, 10);
    // Enlarges the inside; the frame around it stays the same, so the outer 640 x 450 becomes 660
    // x 480.
    w.resize(w.size() + QSize(20, 30));
    const QRect outer = w.frameGeometry();
    QVERIFY(w.close());
    // Compared with the measured position, not with the 10 and 300 asked for, since the platform
    // may adjust a move.
    QCOMPARE(stored(f, u"formTop"), QString::number(placesWindows ? outer.top() : 275));
    QCOMPARE(stored(f, u"formLeft"), QString::number(placesWindows ? outer.left() : 80));
    QCOMPARE(stored(f, u"formwidth"), QString::number(outer.width()));
    QCOMPARE(stored(f, u"formheight"), QString::number(outer.height()));
    // Holds only if the stored 640 x 450 was applied as the outer size at start-up.
    QCOMPARE(outer.size(), QSize(660, 480));
}

void TestSettings::storedLayout_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<bool>("readable");
    // The first line is the font, the second its size, and then come the keys. \xe9 is a single
    // byte that must arrive as "é", so the layout is not read as UTF-8.
    QTest::newRow("its font and size win over Police and Taille")
        << QByteArray("DejaVu Serif\r\n30\r\ntchA=\xe9\r\n") << true;
    // Existing but empty is a failure to report, unlike a path that names no file.
    QTest::newRow("an empty file: Police unused, path forgotten") << QByteArray() << false;
}

void TestSettings::storedLayout()
{
    QFETCH(QByteArray, layout);
    QFETCH(bool, readable);
    WindowFixture f;
    const QString path = f.path(QStringLiteral("mine.kbgtx"));
    QVERIFY(put(path, layout));
    // Police and Taille differ from the layout's own font and size and from the defaults, so each
    // check below can tell where its value came from.
    QVERIFY(putSettings(f, "[params]\nPolice=DejaVu Sans\nTaille=14\nclavier=" + path.toUtf8() + "\n"));
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // Loading a layout at start-up is not a change by the user; if it set the flag, every Quit
    // would ask to save it.
    QVERIFY(!w.keyboard.keyboardModified());
    if (readable) {
        QVERIFY(f.fakes.messages.shown.isEmpty());
        QCOMPARE(w.polices->fontName(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(w.Taillst->text(), QStringLiteral("30"));
        QCOMPARE(f.texte().font().pointSize(), 30);
        // The text itself is laid out in that font, not only the widget.
        QCOMPARE(f.texte().document()->defaultFont().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(f.texte().document()->defaultFont().pointSize(), 30);
        QCOMPARE(f.key(QStringLiteral("tchA"))->text(), QStringLiteral("é"));
        QCOMPARE(w.keyboard.currentKeyboardPath(), path);
    } else {
        // The failure is the layout's to report; the font is then Arial.
        QCOMPARE(f.fakes.messages.shown.size(), 1);
        QCOMPARE(w.polices->fontName().toLower(), arial().toLower());
        // Taille still counts when the layout fails, although Police does not: 14, neither the
        // layout's 30 nor the default 12.
        QCOMPARE(w.Taillst->text(), QStringLiteral("14"));
        QCOMPARE(f.texte().document()->defaultFont().pointSize(), 14);
        QCOMPARE(w.keyboard.currentKeyboardPath(), QString());
    }
    QVERIFY(w.close());
    // A forgotten path is written as an empty value. The key itself stays, otherwise stored()
    // would return "<missing>".
    QCOMPARE(stored(f, u"clavier"), readable ? path : QString());
}

// Changes position, size, scroll bars, page, font and background, closes, and starts a second
// program on the same settings file.
void TestSettings::windowComesBackWhereItWas()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // setGeometry() places the inside of the window; the outer rectangle that gets stored is
    // measured below, after all the changes.
    w.setGeometry(QRect(40, 50, 700, 520));
    w.Ascenceurs->setCurrentIndex(3);
    w.tables->setCurrentIndex(1);
    w.polices->setFontName(QStringLiteral("DejaVu Serif"));
    // The test calls the change handler itself after setting the name.
    f.app->appearance().policesChange();
    // Only the field is filled. The close takes the size from the field, which is why one without
    // a number holds the window back in sizeFieldWithoutANumberKeepsTheWindow.
    w.Taillst->setText(QStringLiteral("30"));
    f.texte().setBackgroundColour(QColor(10, 20, 30));
    w.Couleurfond->setFillColor(f.texte().backgroundColour());
    const QRect outer = w.frameGeometry();
    QVERIFY(w.close());

    // The old program is destroyed by this assignment, so w dangles from here on and the checks go
    // through f.w().
    f.app = std::make_unique<GlyphicApp>(f.fakes.services(), f.environment);
    QVERIFY(f.show());
    QCOMPARE(f.w().frameGeometry(), outer);
    QCOMPARE(f.w().Ascenceurs->currentIndex(), 3);
    QCOMPARE(f.texte().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.w().tables->currentIndex(), 1);
    QCOMPARE(f.w().polices->fontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.texte().font().pointSize(), 30);
    QCOMPARE(f.texte().backgroundColour(), QColor(10, 20, 30));
    QVERIFY(f.fakes.allAnswered());
}

// "before" is searched for words, so one row can combine several actions: "layout changed and
// typed" does both. The answers stand in the order in which the questions come.
void TestSettings::quitAndClose_data()
{
    QTest::addColumn<QString>("before");    // what the user did first
    QTest::addColumn<QString>("how");       // "F4", "button", "menu", "frame"
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closes");

    using A = MessageAnswer;
    QTest::newRow("nothing done: F4 closes at once") << "" << "F4" << QList<A>{} << QStringList{} << true;
    // Text typed and deleted again leaves nothing worth saving, so no question comes although
    // edits were made.
    QTest::newRow("text changed then emptied: no question") << "typed then emptied" << "button" << QList<A>{}
                                                            << QStringList{} << true;
    QTest::newRow("unchanged loaded file: not written") << "loaded" << "menu" << QList<A>{} << QStringList{} << true;
    // %1 becomes the document's path in the test, because the path is known only once the fixture
    // exists.
    QTest::newRow("known path, Save answered No") << "loaded and typed" << "F4" << QList<A>{A::No}
                                                  << QStringList{QStringLiteral("Save %1 ???")} << true;
    QTest::newRow("changed layout answered No") << "layout changed" << "F4" << QList<A>{A::No}
                                                << QStringList{kKeyboardQuestion} << true;
    QTest::newRow("changed text answered No") << "typed" << "F4" << QList<A>{A::No} << QStringList{kDataQuestion}
                                              << true;
    QTest::newRow("Cancel keeps everything") << "typed" << "F4" << QList<A>{A::Cancel} << QStringList{kDataQuestion}
                                             << false;
    // The layout is asked about before the text. A Cancel at the second question stops the close
    // as a whole, also after the first was answered.
    QTest::newRow("layout No, then Cancel keeps the window")
        << "layout changed and typed" << "menu" << QList<A>{A::No, A::Cancel}
        << QStringList{kKeyboardQuestion, kDataQuestion} << false;
    QTest::newRow("frame close of a changed text asks, Cancel keeps it")
        << "typed" << "frame" << QList<A>{A::Cancel} << QStringList{kDataQuestion} << false;
    QTest::newRow("frame close of a changed text asks, No closes")
        << "typed" << "frame" << QList<A>{A::No} << QStringList{kDataQuestion} << true;
    QTest::newRow("frame close asks about the layout, then the text")
        << "layout changed and typed" << "frame" << QList<A>{A::No, A::Cancel}
        << QStringList{kKeyboardQuestion, kDataQuestion} << false;
}

void TestSettings::quitAndClose()
{
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, closes);

    WindowFixture f;
    const QString document = f.path(QStringLiteral("mine.txt"));
    // Created in every row, loaded or not, so the check of its bytes further down holds for all of
    // them.
    QVERIFY(put(document, "first line\r\n"));
    QVERIFY(f.show());
    TForm1en &w = f.w();
    if (before.contains(QLatin1String("loaded"))) {
        // The scripted dialog answers at once, so its answer has to be queued before the command
        // runs.
        f.fakes.files.answers.enqueue(document);
        w.Charger1->trigger();
        QCOMPARE(w.document.currentDocumentPath(), document);
    }
    if (before.contains(QLatin1String("typed"))) {
        f.texte().setFocus();
        QTest::keyClicks(&f.texte(), QStringLiteral("abc"));
    }
    if (before.contains(QLatin1String("emptied"))) {
        f.texte().selectAll();
        QTest::keyClick(&f.texte(), Qt::Key_Delete);
        QVERIFY(f.texte().document()->isEmpty());
    }
    // Setting the flag is enough to get the question; no key label needs to change.
    if (before.contains(QLatin1String("layout changed")))
        w.keyboard.setKeyboardModified(true);
    // arg() leaves a question without %1 as it is.
    for (QString &question : questions)
        question = question.arg(document);
    for (MessageAnswer answer : answers)
        f.fakes.messages.answers.enqueue(answer);

    if (how == QLatin1String("F4")) {
        QTest::keyClick(&w, Qt::Key_F4);
    } else if (how == QLatin1String("button")) {
        w.Quitte->click();
    } else if (how == QLatin1String("menu")) {
        QVERIFY(w.quit->isEnabled());
        w.quit->trigger();
    } else {
        w.close();
    }

    QStringList asked;
    for (const ShownMessage &message : f.fakes.messages.shown)
        asked << message.text;
    // Compares the number and the order of the messages as well as their texts.
    QCOMPARE(asked, questions);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QCOMPARE(w.isVisible(), !closes);
    // The settings are written once all questions are settled, so a cancelled close must leave no
    // file behind.
    QCOMPARE(QFile::exists(f.environment.settingsPath), closes);
    // No row answers Yes, so the document must never be written, whatever was typed.
    QCOMPARE(bytesOf(document), QByteArray("first line\r\n"));
    if (closes)
        return;
    // Nothing changed, and the next Quit asks again from the start.
    QCOMPARE(f.texte().isModified(), true);
    // The layout's flag must survive even where its question was answered No before the Cancel:
    // that No counts only for a close that goes through.
    QCOMPARE(w.keyboard.keyboardModified(), before.contains(QLatin1String("layout changed")));
    f.fakes.messages.shown.clear();
    // Replays the answers with Cancel turned into No: {No, Cancel} becomes {No, No}. The same
    // questions must come again, and this time the window closes.
    for (MessageAnswer answer : answers)
        f.fakes.messages.answers.enqueue(answer == MessageAnswer::Cancel ? MessageAnswer::No : answer);
    w.quit->trigger();
    asked.clear();
    for (const ShownMessage &message : f.fakes.messages.shown)
        asked << message.text;
    QCOMPARE(asked, questions);
    QVERIFY(!w.isVisible());
}

// There is no row for a known path with a cancelled dialog, because saving to a known path opens
// no dialog.
void TestSettings::aSaveThatDidNotHappenKeepsTheWindow_data()
{
    QTest::addColumn<bool>("knownPath");
    QTest::addColumn<bool>("dialogCancelled");
    QTest::newRow("Save as: dialog cancelled") << false << true;
    QTest::newRow("Save as: disk full") << false << false;
    QTest::newRow("Save: disk full") << true << false;
}

void TestSettings::aSaveThatDidNotHappenKeepsTheWindow()
{
    // The user asked for the text to be saved; when it was not, closing
    // would drop its only copy.
    QFETCH(bool, knownPath);
    QFETCH(bool, dialogCancelled);
    WindowFixture f;
    const QString document = f.path(QStringLiteral("mine.txt"));
    QVERIFY(put(document, "first line\r\n"));
    QVERIFY(f.show());
    TForm1en &w = f.w();
    if (knownPath) {
        f.fakes.files.answers.enqueue(document);
        w.Charger1->trigger();
    }
    QTest::keyClicks(&f.texte(), QStringLiteral("abc"));
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    // An empty optional is a cancelled dialog. With a known path nothing is queued, since an
    // unused answer would fail allAnswered().
    if (!knownPath)
        f.fakes.files.answers.enqueue(dialogCancelled ? std::nullopt : std::optional<QString>(f.path(QStringLiteral("new.txt"))));
    {
        // The optional lets the limit apply to some rows only, and the block ends it right after
        // the Quit, so later writes are not cut short.
        std::optional<FileSizeLimit> full;
        if (!dialogCancelled)
            full.emplace(2); // less than the text
        w.quit->trigger();
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QVERIFY(w.isVisible());
    QVERIFY(f.texte().isModified());
    // The text is saved before the settings are written, so a failed save must leave no settings
    // file.
    QVERIFY(!QFile::exists(f.environment.settingsPath));
    // With a known path this is the file the failed save was aimed at: its old content must still
    // be whole.
    QCOMPARE(bytesOf(document), QByteArray("first line\r\n"));
    // The failure notice is Plain and comes after the question. With a cancelled dialog the
    // question itself is last, so nothing was reported. The test for empty comes first because
    // last() needs an element.
    const bool reported = !f.fakes.messages.shown.isEmpty() && f.fakes.messages.shown.last().kind == MessageKind::Plain;
    QCOMPARE(reported, !dialogCancelled);
}

// The values are written one after another, and a size field without a number stops the writing at
// that point and keeps the window open.
void TestSettings::sizeFieldWithoutANumberKeepsTheWindow()
{
    WindowFixture f;
    // The stored font name and size both differ from what the window will hold, so a key that was
    // rewritten can be told from one that was not.
    QVERIFY(putSettings(f, "[params]\nPolice=Old Font\nTaille=20\n"));
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.Taillst->setText(QString());
    w.quit->trigger();
    QCOMPARE(f.fakes.messages.shown.size(), 1);
    QCOMPARE(f.fakes.messages.shown.first().kind, MessageKind::Plain);
    // The notice quotes the field's content, which is empty here, hence two quotation marks in a
    // row.
    QVERIFY(f.fakes.messages.shown.first().text.contains(QLatin1String("\"\"")));
    QVERIFY(w.isVisible());
    // The font, written before the size, is already in the file.
    QCOMPARE(stored(f, u"Police"), w.polices->fontName());
    QCOMPARE(stored(f, u"Taille"), QStringLiteral("20"));

    // With a number in the field the next close succeeds, and the message count below stays at
    // one.
    w.Taillst->setText(QStringLiteral("25"));
    QVERIFY(w.close());
    QCOMPARE(stored(f, u"Taille"), QStringLiteral("25"));
    QCOMPARE(f.fakes.messages.shown.size(), 1);
}

void TestSettings::unwritableSettingsAreReportedOnceAndTheWindowCloses()
{
    // The settings file's folder cannot be made: a file stands in its way.
    WindowFixture f([](AppEnvironment &environment) {
        // A plain file in the folder's place makes creating the folder fail for any user, whereas
        // removed permissions would not stop root.
        environment.settingsPath = QDir(environment.programDir).filePath(QStringLiteral("blocked/glyphic.ini"));
        // On failure QVERIFY returns from the lambda only; the test is still marked as failed.
        QVERIFY(put(QDir(environment.programDir).filePath(QStringLiteral("blocked")), "a file, not a folder"));
    });
    QVERIFY(f.show());
    // Unlike a text or a layout that was not saved, lost settings do not hold the window back.
    QVERIFY(f.w().close());
    // One notice for the whole file, not one for each key.
    QCOMPARE(f.fakes.messages.shown.size(), 1);
    const ShownMessage message = f.fakes.messages.shown.first();
    QCOMPARE(message.kind, MessageKind::Plain);
    QVERIFY(message.text.startsWith(QStringLiteral("The settings could not be saved to %1.\r")
                                        .arg(QDir::toNativeSeparators(f.environment.settingsPath))));
    // With the \r at index 40, for example, a size of 41 would mean nothing follows it, so at
    // least 42 is needed.
    QVERIFY(message.text.size() > message.text.indexOf(u'\r') + 1); // the system's reason follows
    QVERIFY(!f.w().isVisible());
}

void TestSettings::unreadableSettingsAreNeverWrittenOver()
{
    // As with a settings file of mode 000 that becomes readable before the
    // close: the values this run started with are the defaults, and they
    // never take the stored ones' place.
    WindowFixture f;
    // Every value differs from its default, and the \r\n line ends would show up a rewrite even if
    // the values were the same.
    const QByteArray mine("[params]\r\nPolice=DejaVu Serif\r\nTaille=20\r\nPageIndex=2\r\n");
    QVERIFY(putSettings(f, mine));
    {
        // Makes the program's reads fail with EACCES while the file on disk stays readable, and
        // keeps the previous call so that it can be put back.
        const fileaccess::ReadCall previous = fileaccess::setReadCall([](int, void *, size_t) -> ssize_t {
            errno = EACCES;
            return -1;
        });
        // The result is kept and checked after the read call is restored: a failing QVERIFY
        // returns at once and would leave the replacement in force for the tests that follow.
        const bool shown = f.show();
        fileaccess::setReadCall(previous);
        QVERIFY(shown);
    }
    TForm1en &w = f.w();
    QCOMPARE(f.fakes.messages.shown.size(), 1);
    // Over the main window, once it is on screen, not alone before it.
    QCOMPARE(f.fakes.messages.over.first().window.data(), static_cast<QWidget *>(&w));
    QVERIFY(f.fakes.messages.over.first().onScreen);
    const ShownMessage notice = f.fakes.messages.shown.first();
    QCOMPARE(notice.kind, MessageKind::Plain);
    QCOMPARE(notice.text, QStringLiteral("The settings could not be read from %1.\r%2\rGLYPHIC starts with its default "
                                         "settings and leaves the file as it is.")
                              .arg(QDir::toNativeSeparators(f.environment.settingsPath),
                                   QString::fromLocal8Bit(std::strerror(EACCES))));
    // The defaults, 12 and the first page, not the stored 20 and 2.
    QCOMPARE(w.Taillst->text(), QStringLiteral("12"));
    QCOMPARE(w.tables->currentIndex(), 0);
    QVERIFY(w.close());
    // Reading works again by now, so the file is left alone because of the failure at start-up,
    // not because of one at the close.
    QCOMPARE(bytesOf(f.environment.settingsPath), mine);
    QCOMPARE(f.fakes.messages.shown.size(), 1);
}

void TestSettings::aLayoutSaveThatDidNotHappenKeepsTheWindow_data()
{
    QTest::addColumn<bool>("dialogCancelled");
    QTest::newRow("save dialog cancelled") << true;
    QTest::newRow("disk full") << false;
}

void TestSettings::aLayoutSaveThatDidNotHappenKeepsTheWindow()
{
    // The user asked for the changed layout to be saved; when it was not,
    // closing would drop the arrangement. No at the next Quit drops it.
    QFETCH(bool, dialogCancelled);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QPushButton *key = w.findChild<QPushButton *>(QStringLiteral("tchA"));
    // A visible change, to check later that the arrangement is still on the keys. The flag is set
    // separately on the next line.
    key->setText(QStringLiteral("!"));
    w.keyboard.setKeyboardModified(true);
    const QString path = f.path(QStringLiteral("mine.kbgtx"));
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    f.fakes.files.answers.enqueue(dialogCancelled ? std::nullopt : std::optional<QString>(path));
    {
        // Ends with the block, so the second Quit below can write the settings.
        std::optional<FileSizeLimit> full;
        if (!dialogCancelled)
            full.emplace(2); // less than the layout
        QTest::keyClick(&w, Qt::Key_F4);
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QCOMPARE(f.fakes.messages.shown.first().text, kKeyboardQuestion);
    QVERIFY(w.isVisible());
    QVERIFY(w.keyboard.keyboardModified());
    QCOMPARE(key->text(), QStringLiteral("!"));
    QVERIFY(!QFile::exists(f.environment.settingsPath));
    // A save that fails halfway must not leave a partial layout under the chosen name.
    QVERIFY(!QFile::exists(path));
    const bool reported = f.fakes.messages.shown.last().kind == MessageKind::Plain;
    QCOMPARE(reported, !dialogCancelled);

    // One answer is enough here: the text was never changed, so no second question follows.
    f.fakes.messages.answers.enqueue(MessageAnswer::No);
    QTest::keyClick(&w, Qt::Key_F4);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QVERIFY(!w.isVisible());
}

// sessionEnding() takes whether questions may be asked and returns whether the session may go on
// ending. It writes the settings itself when it returns true.
void TestSettings::sessionEndAsksAndCanBeCancelled()
{
    WindowFixture f;
    QVERIFY(f.show());
    QTest::keyClicks(&f.texte(), QStringLiteral("abc"));
    f.fakes.messages.answers.enqueue(MessageAnswer::Cancel);
    // After Cancel it returns false and has written nothing.
    QVERIFY(!f.app->settings().sessionEnding(true));
    QVERIFY(!QFile::exists(f.environment.settingsPath));

    // Answered No: the settings are written, and the close that ends the
    // session asks nothing more.
    f.fakes.messages.answers.enqueue(MessageAnswer::No);
    QVERIFY(f.app->settings().sessionEnding(true));
    QVERIFY(QFile::exists(f.environment.settingsPath));
    // The text is still unsaved, but its question was settled by the No above; the count of two
    // below covers both sessionEnding() calls and this close.
    QVERIFY(f.w().close());
    QCOMPARE(f.fakes.messages.shown.size(), 2);
    QVERIFY(f.fakes.allAnswered());

    // A session that may not ask still gets its settings written.
    WindowFixture g;
    QVERIFY(g.show());
    QTest::keyClicks(&g.texte(), QStringLiteral("abc"));
    // With no question allowed, the unsaved text does not stop the session from ending.
    QVERIFY(g.app->settings().sessionEnding(false));
    QVERIFY(QFile::exists(g.environment.settingsPath));
    QVERIFY(g.fakes.messages.shown.isEmpty());
}

void TestSettings::changedLayoutSavedOnQuit()
{
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    w.keyboard.setKeyboardModified(true);
    const QString path = f.path(QStringLiteral("mine.kbgtx"));
    f.fakes.messages.answers.enqueue(MessageAnswer::Yes);
    f.fakes.files.answers.enqueue(path);
    QTest::keyClick(&w, Qt::Key_F4);
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    QCOMPARE(f.fakes.messages.shown.first().text, kKeyboardQuestion);
    QVERIFY(!w.isVisible());
    // The layout is written with \r\n line ends, and the count catches a file that was cut short.
    QCOMPARE(bytesOf(path).count("\r\n"), 83);
    // The path chosen in the dialog must already be known when the settings are written, so the
    // layout is saved first.
    QCOMPARE(stored(f, u"clavier"), path);
}

void TestSettings::closeWhileTheQuestionIsOpenAsksOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("F4, Cancel") << u"F4"_s << MessageAnswer::Cancel;
    QTest::newRow("QUIT button, Cancel") << u"button"_s << MessageAnswer::Cancel;
    QTest::newRow("[ Quit ], No") << u"menu"_s << MessageAnswer::No;
    QTest::newRow("frame close, No") << u"frame"_s << MessageAnswer::No;
}

void TestSettings::closeWhileTheQuestionIsOpenAsksOnce()
{
    // Quit only asks the window to close, and the close alone asks: a second
    // and third Quit while the question is open (a screen reader's delayed
    // command, an impatient user) neither ask again nor close the window
    // behind the question.
    QFETCH(QString, how);
    QFETCH(MessageAnswer, answer);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1en &w = f.w();
    QTest::keyClicks(&f.texte(), u"abc"_s);
    // One way of quitting per row, used for the first Quit and for those made while the question
    // is open.
    const auto quit = [&] {
        if (how == u"F4")
            QTest::keyClick(&w, Qt::Key_F4);
        else if (how == u"button")
            w.Quitte->click();
        else if (how == u"menu")
            w.quit->trigger();
        else
            w.close();
    };
    // Counts across nested calls of the callback below and so ends the recursion if a Quit should
    // ask again.
    int pressedWhileOpen = 0;
    bool visibleWhileOpen = true;
    // Runs while the question is on screen. If the first quit() in here opened another question,
    // the callback would be entered again with the count at 1, raise it to 2, and its own loop
    // would then stop.
    f.fakes.messages.whileOpen = [&](const ShownMessage &) {
        while (pressedWhileOpen < 2) {
            ++pressedWhileOpen; // before: a Quit that asks again comes back here
            quit();
        }
        // Keeps an earlier false, so a window hidden at any point is not forgotten.
        visibleWhileOpen = visibleWhileOpen && w.isVisible();
    };
    f.fakes.messages.answers.enqueue(answer);
    quit();
    // The callback refers to local variables that are destroyed before the fixture, so it must not
    // outlive this use.
    f.fakes.messages.whileOpen = nullptr;

    // Shows that the callback ran and that both further Quits were made; otherwise the checks
    // below would prove nothing.
    QCOMPARE(pressedWhileOpen, 2);
    QVERIFY(visibleWhileOpen);
    // Comparing the whole list covers the number of messages, their kind and their buttons.
    QCOMPARE(f.fakes.messages.shown, (QList<ShownMessage>{{MessageKind::Question, kDataQuestion,
                                                           MessageButtons::YesNoCancel}}));
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    const bool closes = answer == MessageAnswer::No;
    QCOMPARE(w.isVisible(), !closes);
    QCOMPARE(QFile::exists(f.environment.settingsPath), closes);
    QCOMPARE(f.texte().toPlainText(), u"abc"_s);
}

void TestSettings::startupNoticesComeOverTheShownWindow_data()
{
    QTest::addColumn<bool>("brokenLayout");
    QTest::addColumn<QByteArray>("document"); // named on the command line; null for none
    QTest::addColumn<QStringList>("notices");  // %1: the layout's path

    const QString layout = u"The keyboard file \"%1\" is empty.\rNo font, size or key was changed."_s;
    // Bytes are counted from 0: in "ab\0cd" the NUL is at 2.
    const QString nul = u"The file holds a NUL character at byte 2; GLYPHIC shows the text before it."_s;
    QTest::newRow("a layout that cannot be read") << true << QByteArray() << QStringList{layout};
    // The length is given because QByteArray would otherwise end the data at the NUL.
    QTest::newRow("a NUL in the command-line document")
        << false << QByteArray("ab\0cd\r\n", 6) << QStringList{nul};
    // The layout from the settings is read before the document from the command line, so its
    // notice comes first.
    QTest::newRow("both, in the order they arose")
        << true << QByteArray("ab\0cd\r\n", 6) << QStringList{layout, nul};
}

void TestSettings::startupNoticesComeOverTheShownWindow()
{
    // A notice of the start-up is about the window the user is waiting
    // for: it opens over that window, once it is on screen, rather than
    // alone on an empty screen before it.
    QFETCH(bool, brokenLayout);
    QFETCH(QByteArray, document);
    QFETCH(QStringList, notices);
    // The document's path is an argument of the fixture, so the file needs a folder that exists
    // before the fixture does.
    QTemporaryDir elsewhere;
    const QString documentPath = elsewhere.filePath(u"start.txt"_s);
    if (!document.isNull())
        QVERIFY(put(documentPath, document));
    WindowFixture f(document.isNull() ? QStringList{} : QStringList{documentPath});
    const QString layoutPath = f.path(u"broken.kbgtx"_s);
    if (brokenLayout) {
        // An existing file without content, which the program reports as empty.
        QVERIFY(put(layoutPath, QByteArray()));
        QVERIFY(putSettings(f, "[params]\nclavier=" + layoutPath.toUtf8() + "\n"));
    }
    QVERIFY(f.show());
    TForm1en &w = f.w();

    QStringList shown;
    for (const ShownMessage &message : std::as_const(f.fakes.messages.shown)) {
        QCOMPARE(message.kind, MessageKind::Plain);
        shown << message.text;
    }
    // replace() changes just the notice that holds %1 and leaves the other as it is.
    for (QString &notice : notices)
        notice.replace(u"%1"_s, layoutPath);
    QCOMPARE(shown, notices);
    for (const ScriptedMessages::Over &over : std::as_const(f.fakes.messages.over)) {
        QCOMPARE(over.window.data(), static_cast<QWidget *>(&w));
        QVERIFY(over.onScreen);
    }
    QVERIFY2(f.fakes.allAnswered(), qPrintable(f.fakes.unanswered()));
    // The start-up went on to its end behind the notices.
    if (!document.isNull()) {
        QCOMPARE(w.document.currentDocumentPath(), documentPath);
        // The text stops before the NUL, as the notice says.
        QCOMPARE(f.texte().toPlainText(), u"ab"_s);
    }
    // Holds in every row: either no layout was named, or the broken one was forgotten.
    QCOMPARE(w.keyboard.currentKeyboardPath(), QString());
}

void TestSettings::quitWritesTheElevenKeysIntoTheFileAsItIsNow_data()
{
    QTest::addColumn<QByteArray>("before");    // the file at start-up; null for none
    QTest::addColumn<QByteArray>("meanwhile"); // what another program made of it since; null for nothing
    QTest::addColumn<QByteArray>("others");    // what stands before the program's section after Quit

    // Null and empty differ here: a null array means that the file is not written at all.
    QTest::newRow("a new user: the eleven keys alone") << QByteArray() << QByteArray() << QByteArray("");
    // The other section has moved to the front, changed a value and gained a key. All of this must
    // survive, so the close has to work on the file as it stands, not on what start-up read.
    QTest::newRow("another program's section, and its change since the start, stay")
        << QByteArray("[params]\nPolice=Arial\n[Other]\nkeep=1\n")
        << QByteArray("[Other]\nkeep=2\nnew=3\n[params]\nPolice=Arial\n") << QByteArray("[Other]\nkeep=2\nnew=3\n");
}

void TestSettings::quitWritesTheElevenKeysIntoTheFileAsItIsNow()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, others);
    WindowFixture f;
    if (!before.isNull())
        QVERIFY(putSettings(f, before));
    QVERIFY(f.show());
    TForm1en &w = f.w();
    // Comes after show(), so the program has already read the earlier version.
    if (!meanwhile.isNull())
        QVERIFY(putSettings(f, meanwhile));
    QTest::keyClick(&w, Qt::Key_F4);
    QVERIFY(!w.isVisible());
    // Geometry and font name are collected while the window object still exists; resetting the app
    // below destroys it.
    const QRect outer = w.frameGeometry();
    const QByteArray params = QStringLiteral("[params]\nPolice=%1\nTaille=12\nclavier=\nformTop=%2\nformLeft=%3\n"
                                             "formwidth=%4\nformheight=%5\nfond=16777215\ntexte=0\n"
                                             "Ascenceurs=0\nPageIndex=0\n")
                                  .arg(w.polices->fontName())
                                  .arg(outer.top())
                                  .arg(outer.left())
                                  .arg(outer.width())
                                  .arg(outer.height())
                                  .toUtf8();
    // Also once the program has ended: nothing else writes the file.
    f.app.reset();
    // Although the file on disk had only Police in the program's section, all eleven keys must be
    // there in their fixed order.
    QCOMPARE(bytesOf(f.environment.settingsPath), others + params);
    QVERIFY(f.fakes.allAnswered());
}

// Provides the QApplication that the widgets, fonts and screen need, then runs the slots of the
// class.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
