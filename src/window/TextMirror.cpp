// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextMirror.h"

#include <algorithm>
#include <iterator>

#include <QTextBlock>
#include <QTextDocument>

namespace {

// A piece holds at most this many lines, or ends at the first line break
// after this many characters, so that an edit rewrites a few kilobytes.
constexpr int kPieceLines = 256;
constexpr qsizetype kPieceChars = 32 * 1024;
// Edits larger than this are cheaper to follow by reading the whole
// document again than block by block.
constexpr int kMaxEditLines = 4096;
constexpr int kMaxEditChars = 1 << 20;
// How soon after a large edit the copy is read again.
constexpr int kCatchUpDelayMs = 250;

// Offset at which line `line` of `text` starts; one past the end when the
// text has no such line.
qsizetype lineStart(QStringView text, int line)
{
    qsizetype pos = 0;
    for (int i = 0; i < line; ++i) {
        const qsizetype nl = text.indexOf(u'\n', pos);
        if (nl < 0)
            return text.size() + 1;
        pos = nl + 1;
    }
    return pos;
}

} // namespace

QString TextSnapshot::toString() const
{
    QString text;
    text.reserve(length_);
    for (qsizetype i = 0; i < pieces_.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += pieces_[i].view();
    }
    return text;
}

QList<QStringView> TextSnapshot::parts() const
{
    QList<QStringView> views;
    views.reserve(pieces_.size());
    for (const Piece &piece : pieces_)
        views.append(piece.view());
    return views;
}

QString TextSnapshot::sliced(qsizetype from, qsizetype size) const
{
    QString text;
    text.reserve(size);
    const qsizetype to = from + size;
    qsizetype at = 0; // offset of the current piece
    for (qsizetype i = 0; i < pieces_.size() && at < to; ++i) {
        if (i > 0) {
            if (at >= from)
                text += u'\n';
            ++at;
        }
        const QStringView piece = pieces_[i].view();
        const qsizetype start = std::max(from - at, qsizetype(0));
        const qsizetype end = std::min(to - at, piece.size());
        if (start < end)
            text += piece.sliced(start, end - start);
        at += piece.size();
    }
    return text;
}

qsizetype TextSnapshot::commonPrefix(QStringView other) const
{
    qsizetype same = 0;
    for (qsizetype i = 0; i < pieces_.size(); ++i) {
        if (i > 0) {
            if (same == other.size() || other[same] != u'\n')
                return same;
            ++same;
        }
        const QStringView piece = pieces_[i].view();
        const qsizetype n = std::min(piece.size(), other.size() - same);
        const qsizetype equal = std::mismatch(piece.begin(), piece.begin() + n, other.begin() + same).first - piece.begin();
        same += equal;
        if (equal < piece.size())
            return same;
    }
    return same;
}

qsizetype TextSnapshot::commonSuffix(QStringView other) const
{
    qsizetype same = 0;
    for (qsizetype i = pieces_.size() - 1; i >= 0; --i) {
        const QStringView piece = pieces_[i].view();
        const qsizetype n = std::min(piece.size(), other.size() - same);
        const auto pieceEnd = std::make_reverse_iterator(piece.end());
        const auto otherEnd = std::make_reverse_iterator(other.end() - same);
        const qsizetype equal = std::mismatch(pieceEnd, pieceEnd + n, otherEnd).first - pieceEnd;
        same += equal;
        if (equal < piece.size())
            return same;
        if (i > 0) {
            if (same == other.size() || other[other.size() - same - 1] != u'\n')
                return same;
            ++same;
        }
    }
    return same;
}

void TextSnapshot::commonEnds(const TextSnapshot &a, const TextSnapshot &b, qsizetype &prefix, qsizetype &suffix)
{
    const auto same = [](const Piece &x, const Piece &y) {
        return x.store.constData() == y.store.constData() && x.from == y.from && x.size == y.size;
    };
    // Whole pieces held in common at both ends, each with its line break.
    const qsizetype pieces = std::min(a.pieces_.size(), b.pieces_.size());
    qsizetype head = 0;
    qsizetype headChars = 0;
    while (head + 1 < pieces && same(a.pieces_[head], b.pieces_[head]))
        headChars += a.pieces_[head++].size + 1;
    qsizetype tail = 0;
    qsizetype tailChars = 0;
    while (head + tail + 1 < pieces
           && same(a.pieces_[a.pieces_.size() - 1 - tail], b.pieces_[b.pieces_.size() - 1 - tail]))
        tailChars += a.pieces_[a.pieces_.size() - 1 - tail++].size + 1;
    // The rest, read character by character.
    const QString restA = a.sliced(headChars, a.length_ - headChars - tailChars);
    const QString restB = b.sliced(headChars, b.length_ - headChars - tailChars);
    const qsizetype n = std::min(restA.size(), restB.size());
    const qsizetype p = std::mismatch(restA.begin(), restA.begin() + n, restB.begin()).first - restA.begin();
    const qsizetype s = std::mismatch(restA.rbegin(), restA.rbegin() + (n - p), restB.rbegin()).first - restA.rbegin();
    prefix = headChars + p;
    suffix = tailChars + s;
}

TextMirror::TextMirror(QTextDocument *document)
    : QObject(document)
    , document_(document)
{
    catchUp_.setSingleShot(true);
    catchUp_.setInterval(kCatchUpDelayMs);
    connect(&catchUp_, &QTimer::timeout, this, [this] {
        if (!current_)
            readDocument();
    });
    connect(document, &QTextDocument::contentsChange, this, &TextMirror::contentsChanged);
    readDocument();
}

TextSnapshot TextMirror::snapshot()
{
    if (!current_)
        readDocument();
    return text_;
}

void TextMirror::suspend()
{
    suspended_ = true;
    markBehind();
    catchUp_.stop();
}

void TextMirror::resume()
{
    if (!suspended_)
        return;
    suspended_ = false;
    markBehind();
}

void TextMirror::expectInsertion(const QString &text, qsizetype from, qsizetype to)
{
    expected_ = text;
    expectedFrom_ = from;
    expectedTo_ = to;
    expecting_ = true;
}

void TextMirror::forgetInsertion()
{
    expected_ = QString();
    expecting_ = false;
}

void TextMirror::contentsChanged(int position, int removed, int added)
{
    if (suspended_)
        return;
    if (expecting_) {
        expecting_ = false;
        const bool applied = current_ && applyInsertion(position, removed, added);
        expected_ = QString();
        if (!applied)
            markBehind();
        return;
    }
    if (current_ && !applyEdit(position, added))
        markBehind();
}

bool TextMirror::applyInsertion(int position, int removed, int added)
{
    // The document reports a changed range that holds the insertion and may
    // hold more (the line it starts in, when the paste sets that line's
    // format; the last paragraph separator, at the end), unchanged. A line
    // break written "\r\n" is one character in the document: read back.
    const QString &inserted = expected_;
    const qsizetype from = expectedFrom_;
    const qsizetype to = expectedTo_;
    if (QStringView(inserted).contains(u'\r') || from < position || to < from || to > qsizetype(position) + removed
        || added - inserted.size() != removed - (to - from))
        return false;
    // The pieces holding the first and the last character replaced (or the
    // place of the insertion), found by offset; the line break after a piece
    // counts as its end here.
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype firstStart = 0;
    qsizetype lastStart = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text_.pieces_.size(); ++i) {
        const qsizetype end = start + text_.pieces_[i].size;
        if (first < 0 && from <= end) {
            first = i;
            firstStart = start;
        }
        if (to <= end) {
            last = i;
            lastStart = start;
            break;
        }
        start = end + 1;
    }
    if (first < 0 || last < 0)
        return false;
    const QStringView head = text_.pieces_[first].view().first(from - firstStart);
    const QStringView tail = text_.pieces_[last].view().sliced(to - lastStart);
    QString text;
    if (head.isEmpty() && tail.isEmpty()) {
        text = inserted; // shared, not copied: a whole text pasted over
    } else {
        text.reserve(head.size() + inserted.size() + tail.size());
        text += head;
        text += inserted;
        text += tail;
    }
    replacePieces(first, last, text);
    text_.length_ += inserted.size() - (to - from);
    lineCount_ = document_->blockCount();
    // Checked against the document, as every edit is: a paragraph separator
    // in the text makes a line break the copy would not have.
    int lines = 0;
    for (const TextSnapshot::Piece &piece : std::as_const(text_.pieces_))
        lines += piece.lines;
    return lines == lineCount_ && text_.length_ == document_->characterCount() - 1;
}

void TextMirror::markBehind()
{
    current_ = false;
    text_ = TextSnapshot(); // snapshots already taken keep their pieces
    catchUp_.start();
}

bool TextMirror::applyEdit(int position, int added)
{
    // The edited range: blocks [newFirst, newLast] of the document now stand
    // where lines [newFirst, oldLast] of the copy were; the lines after it
    // are the same in both, which gives oldLast from the two line counts.
    const int newCount = document_->blockCount();
    const int end = std::clamp(position + added, position, document_->characterCount() - 1);
    const QTextBlock firstBlock = document_->findBlock(position);
    const QTextBlock lastBlock = document_->findBlock(end);
    if (!firstBlock.isValid() || !lastBlock.isValid())
        return false;
    const int newFirst = firstBlock.blockNumber();
    const int newLast = lastBlock.blockNumber();
    const int oldLast = newLast + (lineCount_ - newCount);
    if (newLast < newFirst || oldLast < newFirst || oldLast >= lineCount_)
        return false;
    if (newLast - newFirst > kMaxEditLines || added > kMaxEditChars)
        return false;

    // The pieces holding the first and the last edited line.
    qsizetype first = -1;
    qsizetype last = -1;
    int firstStart = 0;
    int lastStart = 0;
    int line = 0;
    for (qsizetype i = 0; i < text_.pieces_.size(); ++i) {
        const int lines = text_.pieces_[i].lines;
        if (first < 0 && newFirst < line + lines) {
            first = i;
            firstStart = line;
        }
        if (oldLast < line + lines) {
            last = i;
            lastStart = line;
            break;
        }
        line += lines;
    }
    if (first < 0 || last < 0)
        return false;

    const QStringView head = text_.pieces_[first].view();
    const QStringView tail = text_.pieces_[last].view();
    const qsizetype headEnd = lineStart(head, newFirst - firstStart);
    const qsizetype tailStart = lineStart(tail, oldLast - lastStart + 1);
    if (headEnd > head.size())
        return false;

    QString text;
    text.reserve(headEnd + (tailStart <= tail.size() ? tail.size() - tailStart + 1 : 0) + added + 64);
    text += head.first(headEnd);
    for (QTextBlock block = firstBlock;; block = block.next()) {
        text += block.text();
        if (block == lastBlock)
            break;
        text += u'\n';
    }
    if (tailStart <= tail.size()) {
        text += u'\n';
        text += tail.sliced(tailStart);
    }

    qsizetype oldLength = last - first;
    for (qsizetype i = first; i <= last; ++i)
        oldLength += text_.pieces_[i].size;
    replacePieces(first, last, text);
    text_.length_ += text.size() - oldLength;
    lineCount_ = newCount;
    // Every edit is checked against the document's length: a copy that has
    // drifted is read again rather than trusted.
    return text_.length_ == document_->characterCount() - 1;
}

void TextMirror::replacePieces(qsizetype first, qsizetype last, const QString &text)
{
    QList<TextSnapshot::Piece> pieces;
    pieces.reserve(text_.pieces_.size() + text.size() / kPieceChars + 1);
    pieces.append(text_.pieces_.first(first));
    const QStringView all(text);
    for (qsizetype start = 0;;) {
        qsizetype end = all.size();
        int lines = 1;
        for (qsizetype pos = start;;) {
            const qsizetype nl = all.indexOf(u'\n', pos);
            if (nl < 0)
                break;
            if (lines >= kPieceLines || nl - start >= kPieceChars) {
                end = nl;
                break;
            }
            ++lines;
            pos = nl + 1;
        }
        pieces.append({text, start, end - start, lines});
        if (end == all.size())
            break;
        start = end + 1;
    }
    pieces.append(text_.pieces_.sliced(last + 1));
    text_.pieces_ = std::move(pieces);
}

void TextMirror::adopt(const QString &text)
{
    suspended_ = false;
    catchUp_.stop();
    text_ = TextSnapshot();
    text_.pieces_.append(TextSnapshot::Piece{});
    replacePieces(0, 0, text);
    text_.length_ = text.size();
    lineCount_ = document_->blockCount();
    int lines = 0;
    for (const TextSnapshot::Piece &piece : std::as_const(text_.pieces_))
        lines += piece.lines;
    // A carriage return or a paragraph separator in the text makes the
    // document hold more lines than the text has line feeds.
    if (lines != lineCount_ || text_.length_ != document_->characterCount() - 1) {
        readDocument();
        return;
    }
    current_ = true;
}

void TextMirror::readDocument()
{
    catchUp_.stop();
    QString text = document_->toRawText();
    // Blocks are separated by paragraph separators in the document.
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator)
            c = u'\n';
    }
    text_ = TextSnapshot();
    text_.pieces_.append(TextSnapshot::Piece{});
    replacePieces(0, 0, text);
    text_.length_ = text.size();
    lineCount_ = document_->blockCount();
    current_ = true;
}
