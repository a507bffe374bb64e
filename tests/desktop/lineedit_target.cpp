// SPDX-License-Identifier: GPL-3.0-or-later
// lineedit_target FILE: a Qt window holding one line edit, with the focus,
// that writes the line's whole text to FILE (UTF-8) whenever it changes:
// the typing tests read what arrived from there.
#include <QApplication>
#include <QLineEdit>
#include <QSaveFile>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("lineedit-target"));
    QObject::connect(&edit, &QLineEdit::textChanged, [path](const QString &text) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
            file.commit();
        }
    });
    edit.show();
    edit.setFocus();
    return app.exec();
}
