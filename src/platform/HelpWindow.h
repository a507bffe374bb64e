// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

// Shows the program's help file, one topic per context number. The file is
// HTML with an anchor named "context-N" at the start of each topic.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);
    void showTopic(const QString &helpFile, int context);

    QString shownFile() const { return file_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // Headings drawn in a colour of their own (the help file's) and links
    // (the palette's link colour) get a shade of that colour that reads on
    // the background the desktop's palette gives.
    void makeColoursReadable();

    QTextBrowser *browser_;
    QString file_;
    QString html_;
};
