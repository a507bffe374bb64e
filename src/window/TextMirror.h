// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>

class QTextDocument;

// The whole text of a document at one moment, lines separated by '\n'.
// Taking and keeping one costs next to nothing whatever the text's size:
// it shares its pieces with the mirror it came from, and later edits of the
// document never change it.
class TextSnapshot
{
public:
    bool isEmpty() const { return length_ == 0; }
    qsizetype length() const { return length_; }
    // The text itself (built on each call).
    QString toString() const;
    // The text as it is held: parts to be joined by line breaks ('\n'),
    // each a view into this snapshot, valid while it lives. Reading them
    // costs nothing; joining them is toString().
    QList<QStringView> parts() const;
    // `size` characters of the text from offset `from`.
    QString sliced(qsizetype from, qsizetype size) const;
    // How many characters at the start, and at the end, the text has in
    // common with `other`; read in place, without building the text.
    qsizetype commonPrefix(QStringView other) const;
    qsizetype commonSuffix(QStringView other) const;
    // How many characters at the start and at the end `a` and `b` have in
    // common. Lines both still share with the mirror are skipped without
    // reading them, so two snapshots a small edit apart compare quickly.
    static void commonEnds(const TextSnapshot &a, const TextSnapshot &b, qsizetype &prefix, qsizetype &suffix);

private:
    friend class TextMirror;
    // A run of whole lines joined by '\n', seen through a shared store.
    struct Piece {
        QString store;
        qsizetype from = 0;
        qsizetype size = 0;
        int lines = 1;
        QStringView view() const { return QStringView(store).sliced(from, size); }
    };
    QList<Piece> pieces_; // joined by '\n'
    qsizetype length_ = 0;
};

// Keeps a copy of a document's text, line by line, in step with every edit,
// so that a snapshot of the whole text (the undo copy taken before every key
// click) never has to read the whole document. Small edits are applied to
// the copy at once; after an edit that replaces much of the text (loading a
// document, for one) the copy is read again from the document, shortly
// afterwards or at the next snapshot, whichever comes first.
class TextMirror : public QObject
{
    Q_OBJECT
public:
    explicit TextMirror(QTextDocument *document);

    TextSnapshot snapshot();
    // Takes `text` as the copy, right after the document's whole text was
    // set to it: the copy then needn't be read back from the document. (A
    // text the document splits into lines differently is read back after
    // all.)
    void adopt(const QString &text);
    // Stops following the document until the next adopt(): a text that is
    // set in pieces is taken whole once it is complete. The copy is let go
    // at once (snapshots already taken keep theirs).
    void suspend();
    // Follows the document again without an adopt(): the copy is read from
    // the document shortly, or at the next snapshot.
    void resume();
    // True while the copy is in step without reading the document again.
    bool isCurrent() const { return current_; }
    // The next edit of the document replaces the text between `from` and
    // `to` with `text` (a paste, a replacement the text area makes): the
    // copy takes it from `text` rather than from the document, however
    // large it is. forgetInsertion() right after the edit, which may have
    // changed nothing.
    void expectInsertion(const QString &text, qsizetype from, qsizetype to);
    void forgetInsertion();

private:
    void contentsChanged(int position, int removed, int added);
    bool applyEdit(int position, int added);
    bool applyInsertion(int position, int removed, int added);
    void markBehind();
    void readDocument();
    // Replaces pieces [first, last] with `text` (whole lines joined by '\n'),
    // cut into pieces of a bounded size that share `text` as their store.
    void replacePieces(qsizetype first, qsizetype last, const QString &text);

    QTextDocument *document_;
    TextSnapshot text_;
    int lineCount_ = 1;
    bool current_ = false;
    bool suspended_ = false;
    // The insertion expected, if any.
    QString expected_;
    qsizetype expectedFrom_ = 0;
    qsizetype expectedTo_ = 0;
    bool expecting_ = false;
    QTimer catchUp_;
};
