#include "HelpWindow.h"

#include <QFile>
#include <QFileInfo>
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
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        file_ = helpFile;
    }
    browser_->scrollToAnchor(QStringLiteral("context-%1").arg(context));
    show();
    raise();
    activateWindow();
}
