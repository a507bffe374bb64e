// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "core/Contrast.h"

#include <QFile>
#include <QEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Help"));
    // Closing the main window ends the program even while help is open; the
    // help window alone never keeps it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    resize(560, 520);
}

void HelpWindow::showTopic(const QString &helpFile, int context)
{
    QFile file(helpFile);
    if (helpFile != file_ || browser_->document()->isEmpty()) {
        if (!file.open(QIODevice::ReadOnly)) {
            file_.clear();
            browser_->setHtml(tr("<h2>Help is not available</h2>"
                                 "<p>The help file <b>%1</b> cannot be opened: %2.</p>")
                                  .arg(helpFile.toHtmlEscaped(), file.errorString().toHtmlEscaped()));
            show();
            raise();
            return;
        }
        browser_->setSearchPaths({QFileInfo(helpFile).absolutePath()});
        html_ = QString::fromUtf8(file.readAll());
        browser_->setHtml(html_);
        makeHeadingsReadable();
        file_ = helpFile;
    }
    browser_->scrollToAnchor(QStringLiteral("context-%1").arg(context));
    show();
    raise();
    activateWindow();
}

void HelpWindow::makeHeadingsReadable()
{
    // The window's own palette: the browser takes it on, but hears of a
    // change only after the window does.
    const QColor base = palette().color(QPalette::Base);
    QTextDocument *document = browser_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QTextCharFormat format = piece.charFormat();
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue; // drawn in the palette's own text colour
            const QColor colour = format.foreground().color();
            const QColor readable =
                QColor::fromRgb(contrast::readableOn(colour.rgb() & 0xFFFFFF, base.rgb() & 0xFFFFFF));
            if (readable.rgb() == colour.rgb())
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            QTextCharFormat shade;
            shade.setForeground(readable);
            cursor.mergeCharFormat(shade);
        }
    }
}

void HelpWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The desktop changed its colours while help was open: the headings
    // are worked out again for the new background, from the file's own.
    if (event->type() == QEvent::PaletteChange && !html_.isEmpty()) {
        const int scrolled = browser_->verticalScrollBar()->value();
        browser_->setHtml(html_);
        makeHeadingsReadable();
        browser_->verticalScrollBar()->setValue(scrolled);
    }
}
