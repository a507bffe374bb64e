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
        makeColoursReadable();
        file_ = helpFile;
    }
    browser_->scrollToAnchor(QStringLiteral("context-%1").arg(context));
    show();
    raise();
    activateWindow();
}

void HelpWindow::makeColoursReadable()
{
    // The window's own palette: the browser takes it on, but hears of a
    // change only after the window does. Links are coloured on reading the
    // file from the application's palette, which need not be the window's.
    const QPalette colours = palette();
    const quint32 base = colours.color(QPalette::Base).rgb() & 0xFFFFFF;
    const quint32 link = colours.color(QPalette::Link).rgb() & 0xFFFFFF;
    QTextDocument *document = browser_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const bool heading = block.blockFormat().headingLevel() != 0;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QTextCharFormat format = piece.charFormat();
            quint32 colour = 0;
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                colour = link;
            else if (heading && format.hasProperty(QTextFormat::ForegroundBrush))
                colour = format.foreground().color().rgb() & 0xFFFFFF;
            else
                continue; // drawn in the palette's own text colour
            const QColor readable = QColor::fromRgb(contrast::readableOn(colour, base));
            if (format.hasProperty(QTextFormat::ForegroundBrush) && readable.rgb() == format.foreground().color().rgb())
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
    // and links are worked out again for the new background, from the
    // file's and the palette's own.
    if (event->type() == QEvent::PaletteChange && !html_.isEmpty()) {
        const int scrolled = browser_->verticalScrollBar()->value();
        browser_->setHtml(html_);
        makeColoursReadable();
        browser_->verticalScrollBar()->setValue(scrolled);
    }
}
