// SPDX-License-Identifier: GPL-3.0-or-later
// The text mirror behind the undo copy: its snapshots always equal the text
// area's text at the moment they were taken, whatever edits follow, and
// small edits keep it in step without reading the whole text again.
#include "window/TextMirror.h"
#include "window/UndoCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>

namespace {

QString textOf(const QPlainTextEdit &edit)
{
    // The text exactly as held: toPlainText() would turn no-break spaces
    // into spaces.
    QString text = edit.document()->toRawText();
    // A line break is held as U+2029 and becomes "\n" here. A line separator, U+2028, is left
    // alone, so a break inside a line stays distinct from the end of one.
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

// Makes count lines of random letters with no newline after the last; a count of 0 gives an empty
// text. The variant seeds the generator, so the same arguments give the same text and a failure
// can be repeated.
QString generatedLines(int count, int variant)
{
    QRandomGenerator rng(variant);
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += u'\n';
        // The upper bound is exclusive: lengths run from 0 to 89, so empty lines turn up too.
        const int length = int(rng.bounded(0, 90));
        for (int c = 0; c < length; ++c)
            text += QChar(char16_t(u'a' + rng.bounded(26)));
    }
    return text;
}

// Selects from one position to the other, or just places the cursor when both are equal.
// textCursor() hands out a copy, so nothing changes in the editor until setTextCursor().
void select(QPlainTextEdit &edit, int from, int to)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

} // namespace

// Each test edits a real QPlainTextEdit and compares the mirror's snapshot with textOf(), which
// reads the document itself. Where isCurrent() matters it is asked before the next snapshot,
// because taking a snapshot can read the document again and would hide that the mirror had fallen
// behind.
class TestTextMirror : public QObject
{
    Q_OBJECT
private slots:
    void followsEveryKindOfEdit_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("short text, one piece") << 20;
        QTest::newRow("long text, many pieces") << 5000;
    }
    void followsEveryKindOfEdit()
    {
        QFETCH(int, lines);
        QPlainTextEdit edit;
        edit.setPlainText(generatedLines(lines, 7));
        TextMirror mirror(edit.document());
        QVERIFY(mirror.isCurrent());

        // A fixed seed makes all 400 steps the same on every run, so the step number in a failure
        // message is enough to find the edit again.
        QRandomGenerator rng(42);
        const QStringList insertions{QStringLiteral("x"), QStringLiteral("\n"), QStringLiteral("ab\ncd\n\nef"),
                                     QStringLiteral("\u00A0\u20AC"), QStringLiteral("line\u2028break"),
                                     QString()};
        for (int step = 0; step < 400; ++step) {
            // The count includes the separator that closes the last block: "ab\ncd" counts 6 for a
            // length of 5.
            const int length = edit.document()->characterCount() - 1;
            // The + 1 lets the position reach the very end of the text. There length - a is 0, so
            // the span can only be 0.
            const int a = int(rng.bounded(length + 1));
            // Mostly short selections, sometimes across many lines.
            const int span = rng.bounded(4) == 0 ? int(rng.bounded(length - a + 1)) : int(rng.bounded(std::min(3, length - a) + 1));
            const QString before = textOf(edit);
            const TextSnapshot taken = mirror.snapshot();
            QCOMPARE(taken.toString(), before);

            const int kind = int(rng.bounded(5));
            select(edit, a, a + span);
            switch (kind) {
            case 0:
            case 1:
                // The insertion replaces whatever is selected, so the empty string in the list
                // amounts to a plain removal.
                edit.textCursor().insertText(insertions[rng.bounded(insertions.size())]);
                break;
            case 2:
                edit.textCursor().removeSelectedText();
                break;
            case 3:
                QTest::keyClick(&edit, rng.bounded(2) ? Qt::Key_Return : Qt::Key_Backspace);
                break;
            case 4:
                // Undo ignores the selection just made and may change text elsewhere, of a size
                // span says nothing about. That is why kind 4 is excused from the check below.
                edit.undo();
                break;
            }
            // The snapshot taken before the edit still shows the old text.
            QCOMPARE(taken.toString(), before);
            // Falling behind is accepted after an undo or a span above 4096; a span of exactly
            // 4096 must still be followed.
            QVERIFY2(mirror.isCurrent() || span > 4096 || kind == 4,
                     qPrintable(QStringLiteral("step %1 kind %2 span %3").arg(step).arg(kind).arg(span)));
            QCOMPARE(mirror.snapshot().toString(), textOf(edit));
        }
    }

    void wholeTextReplacementIsReadAgainShortlyAfter()
    {
        QPlainTextEdit edit;
        TextMirror mirror(edit.document());
        const QString big = generatedLines(30000, 3);
        edit.setPlainText(big);
        QVERIFY(!mirror.isCurrent());
        // Runs the event loop until the mirror has caught up by itself. A snapshot taken before
        // this point would force the reading and prove nothing about it.
        QTRY_VERIFY(mirror.isCurrent());
        QCOMPARE(mirror.snapshot().toString(), big);
        // And taking a snapshot right after a replacement reads it at once.
        edit.setPlainText(QStringLiteral("short\ntext"));
        QCOMPARE(mirror.snapshot().toString(), QStringLiteral("short\ntext"));
    }

    void adoptsTheTextJustSet_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("adopted"); // false: read back from the document
        QTest::newRow("lines") << generatedLines(3000, 5) << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("line separator stays in its line") << QStringLiteral("a\u2028b\nc") << true;
        // Qt holds this as "a\nb\nc": five characters like the text set, but three lines where the
        // text has two newline-separated ones. Comparing lengths alone would not tell them apart.
        QTest::newRow("carriage return makes another line") << QStringLiteral("a\rb\nc") << false;
        QTest::newRow("paragraph separator makes another line") << QStringLiteral("a\u2029b") << false;
    }
    void adoptsTheTextJustSet()
    {
        QFETCH(QString, text);
        QFETCH(bool, adopted);
        QPlainTextEdit edit;
        TextMirror mirror(edit.document());
        edit.setPlainText(text);
        mirror.adopt(text);
        // Holds for every row: a text that differs from what the document holds must not be
        // adopted, yet the mirror is up to date at once either way.
        QVERIFY(mirror.isCurrent());
        const QString held = textOf(edit);
        QCOMPARE(mirror.snapshot().toString(), held);
        // Checks the row itself, that Qt did or did not change the text on the way in, rather than
        // the mirror.
        QCOMPARE(held == text, adopted);
        // And it keeps following edits.
        edit.textCursor().insertText(QStringLiteral("x\ny"));
        QVERIFY(mirror.isCurrent());
        QCOMPARE(mirror.snapshot().toString(), textOf(edit));
    }

    void takesAnInsertionItIsToldOf_data()
    {
        QTest::addColumn<int>("lines");
        // In this column and the next, -2 stands for the end of the text, whose position is known
        // only once the text is made.
        QTest::addColumn<int>("from"); // the selection replaced; -1: the whole text
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("current"); // false: read back from the document
        QTest::addColumn<bool>("pasted"); // else inserted through a cursor
        // Another variant than the text it goes into, so a mirror that kept the old lines would
        // fail the comparison.
        const QString many = generatedLines(20000, 9);
        for (const bool pasted : {false, true}) {
            const char *how = pasted ? "pasted" : "inserted";
            // The return type is spelled out because the values must be streamed into the row
            // itself; a QTestData cannot be copied.
            const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s %s", how, name); };
            row("a whole text over a whole text") << 20000 << -1 << -1 << many << true << pasted;
            // 20000 lines average about 45 characters with their newline, some 900000 in all, so
            // positions 300000 and 500000 lie well inside.
            row("many lines into the middle") << 20000 << 300000 << 300000 << many << true << pasted;
            row("many lines over lines") << 20000 << 1000 << 500000 << many << true << pasted;
            row("many lines over the end") << 20000 << 1000 << -2 << many << true << pasted;
            row("at the start") << 3000 << 0 << 0 << QStringLiteral("ab\ncd") << true << pasted;
            row("at the end") << 3000 << -2 << -2 << QStringLiteral("\nlast") << true << pasted;
            row("into an empty text") << 0 << 0 << 0 << many << true << pasted;
            // Six characters are announced but "a\nb\n", four, arrive in the document, so the
            // announced text cannot stand for what is held.
            row("Windows line ends") << 3000 << 10 << 20 << QStringLiteral("a\r\nb\r\n") << false << pasted;
            row("Windows line ends at the end") << 3000 << 10 << -2 << QStringLiteral("a\r\nb\r\n") << false << pasted;
            row("carriage return alone") << 3000 << 10 << 20 << QStringLiteral("a\rb") << false << pasted;
            row("paragraph separator") << 3000 << 10 << 20 << QStringLiteral("a\u2029b") << false << pasted;
            row("line separator stays in its line") << 3000 << 10 << 20 << QStringLiteral("a\u2028b") << true << pasted;
        }
        QTest::newRow("inserted: everything taken away") << 3000 << -1 << -1 << QString() << true << false;
    }
    void takesAnInsertionItIsToldOf()
    {
        QFETCH(int, lines);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, inserted);
        QFETCH(bool, current);
        QFETCH(bool, pasted);
        QPlainTextEdit edit;
        if (lines > 0)
            edit.setPlainText(generatedLines(lines, 4));
        TextMirror mirror(edit.document());
        const TextSnapshot before = mirror.snapshot();
        const int length = edit.document()->characterCount() - 1;
        if (from == -1) {
            from = 0;
            to = length;
        }
        if (from == -2)
            from = length;
        if (to == -2)
            to = length;
        select(edit, from, to);
        // Announced before the edit, with positions as they are before it; forgetInsertion()
        // follows once the edit is done.
        mirror.expectInsertion(inserted, from, to);
        if (pasted) {
            QGuiApplication::clipboard()->setText(inserted);
            edit.paste();
        } else {
            edit.textCursor().insertText(inserted);
        }
        mirror.forgetInsertion();
        QCOMPARE(mirror.isCurrent(), current);
        QCOMPARE(mirror.snapshot().toString(), textOf(edit));
        // The snapshot taken before the edit keeps its old length, even when the whole text was
        // replaced.
        QCOMPARE(before.length(), qsizetype(length));
        // Told of nothing, it follows the next edit as any other.
        select(edit, 5, 5);
        edit.textCursor().insertText(QStringLiteral("x"));
        QCOMPARE(mirror.snapshot().toString(), textOf(edit));
        // An insertion it was told of that never came tells nothing of the
        // edit after it.
        mirror.expectInsertion(QStringLiteral("never"), 0, 0);
        // Withdraws the announcement with no edit in between, so the next insertion must be
        // followed for what it is, not as "never" at position 0.
        mirror.forgetInsertion();
        edit.textCursor().insertText(QStringLiteral("y\nz"));
        QVERIFY(mirror.isCurrent());
        QCOMPARE(mirror.snapshot().toString(), textOf(edit));
    }

    void emptyTextGivesAnEmptySnapshot()
    {
        QPlainTextEdit edit;
        TextMirror mirror(edit.document());
        QVERIFY(mirror.snapshot().isEmpty());
        // A lone newline makes two empty lines, one character in all, so the snapshot must not
        // count as empty.
        edit.setPlainText(QStringLiteral("\n"));
        QVERIFY(!mirror.snapshot().isEmpty());
        QCOMPARE(mirror.snapshot().toString(), QStringLiteral("\n"));
        edit.clear();
        QVERIFY(mirror.snapshot().isEmpty());
    }

    void undoCopyHoldsTheTextOfItsSnapshot()
    {
        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("first\nsecond"));
        TextMirror mirror(edit.document());
        UndoCopy copy(nullptr);
        QVERIFY(copy.isEmpty());
        copy.setSnapshot(mirror.snapshot());
        QVERIFY(!copy.isEmpty());
        // Changes the document before the copy's text is first read, so text() has to come from
        // the snapshot and not from the editor.
        edit.appendPlainText(QStringLiteral("third"));
        QCOMPARE(copy.text(), QStringLiteral("first\nsecond"));
        // Reading it again gives the same text; a plain text replaces it.
        QCOMPARE(copy.text(), QStringLiteral("first\nsecond"));
        copy.setText(QStringLiteral("other"));
        QCOMPARE(copy.text(), QStringLiteral("other"));
        // An empty snapshot also replaces the plain text set before it; "other" must not show
        // through.
        copy.setSnapshot(TextSnapshot());
        QVERIFY(copy.isEmpty());
        QCOMPARE(copy.text(), QString());
    }
};

// Creates the application object before running the tests, which the editors and the clipboard
// need.
QTEST_MAIN(TestTextMirror)
#include "tst_textmirror.moc"
