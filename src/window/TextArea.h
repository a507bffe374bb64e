// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/TextMirror.h"

#include <QColor>
#include <QPlainTextEdit>

#include <functional>

class QPlainTextDocumentLayout;

// The text area the user composes in. A plain-text editor (fast on large
// documents) that also reports key releases in the 16-bit key codes the
// writing-direction rules use.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    enum class ScrollBars { None, Horizontal, Vertical, Both };

    explicit TextArea(QWidget *parent);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    ScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollBars mode);

    // The one way the program changes the text's point size.
    void setPointSize(int points);
    // While held, the text area takes font changes as its own font but
    // lays its text out in them only once released: a start-up that sets
    // the family and the size one after the other loads only the face it
    // shows.
    void holdFontChanges();
    void releaseFontChanges();

    QColor backgroundColour() const;
    void setBackgroundColour(const QColor &colour);
    QColor textColour() const;
    void setTextColour(const QColor &colour);

    // The whole text exactly as held, lines separated by '\n'. Unlike
    // toPlainText() it keeps no-break spaces as they are.
    QString text() const;

    bool isModified() const;
    void setModified(bool modified);

    // The whole text as it is now; cheap to take and keep whatever the
    // text's size (the undo copy takes one before every key click).
    TextSnapshot snapshot() const { return mirror_->snapshot(); }
    // True while that copy is in step without reading the document again.
    bool copyInStep() const { return mirror_->isCurrent(); }
    // Replaces the whole text with `text` as one edit, the cursor at the end
    // (as selecting all and typing it would), changing only what differs.
    void replaceAllAsOneEdit(const QString &text);
    void replaceAllAsOneEdit(const TextSnapshot &text);
    // Replaces the whole text, as setPlainText() does, and keeps `text` as
    // the text area's own copy of it, so that no snapshot needs to read a
    // large loaded text back. A long text is set in pieces, and `progress`
    // hears after each how many characters of how many are in.
    void replaceText(const QString &text, const std::function<void(qint64, qint64)> &progress = {});
    // Lets go of the text area's own copy of its text ahead of a
    // replaceText() (a document about to be read over this one): the new
    // text then never stands in memory beside two copies of the old one.
    // keepCopy() when no text replaces it after all: the copy is then read
    // again from the document.
    void dropCopy();
    void keepCopy();

    // Selection start and length; with length 0 the start is the caret.
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);
    // Positions count UTF-16 units; a character beyond the 16-bit range
    // takes two. The position one whole character before `position`.
    int characterBefore(int position) const;
    // The selection widened, where needed, so that it holds no half of
    // such a character: deleting it never leaves one behind.
    QTextCursor wholeCharacterSelection() const;
    // Replaces the selection (or inserts at the caret) with `text`; the
    // caret ends after it.
    void replaceSelection(const QString &text);

signals:
    // A key was released (auto-repeat releases are not releases).
    void keyReleased(quint16 virtualKey, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    // A file dragged from the file manager is not text to insert: it is left
    // to the window, which opens it.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Replaces the text between `prefix` and `length - suffix` with the new
    // text's part between the same ends, read through `newPart`.
    void replaceMiddle(qsizetype length, qsizetype newLength, qsizetype prefix, qsizetype suffix,
                       const std::function<QString(qsizetype, qsizetype)> &newPart);
    void fitLayoutWidthToLines();
    // cursor.insertText(text), the text area's copy taking `text` as it is.
    void insertKnownText(QTextCursor &cursor, const QString &text);

    QPlainTextDocumentLayout *plainLayout() const;
    bool rightAlignedUnwrapped() const;
    void widenLayoutFor(const QString &text);
    void narrowLayoutToView();

    ScrollBars scrollBars_ = ScrollBars::Both;
    TextMirror *mirror_ = nullptr;
    bool fitting_ = false;
    bool fontHeld_ = false;
    bool fontPending_ = false;
    // Right-aligned, unwrapped text is read from its right edge: the view
    // stays scrolled to the right end while the user hasn't moved away.
    bool anchoredRight_ = true;
};
