// SPDX-License-Identifier: GPL-3.0-or-later
// lineedit_target [--combo] FILE: a Qt window holding one line edit, with
// the focus, that writes the line's whole text to FILE (UTF-8) whenever it
// changes: the typing tests read what arrived from there. With --combo the
// line edit is that of an editable combo box, which has the focus with it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSaveFile>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool combo = !arguments.isEmpty() && arguments.constFirst() == u"--combo";
    if (combo)
        arguments.removeFirst();
    if (arguments.size() != 1)
        return 2;
    const QString path = arguments.constFirst();
    QComboBox box;
    box.setEditable(true);
    QLineEdit plain;
    QWidget &window = combo ? static_cast<QWidget &>(box) : plain;
    QLineEdit &edit = combo ? *box.lineEdit() : plain;
    window.setWindowTitle(QStringLiteral("lineedit-target"));
    QObject::connect(&edit, &QLineEdit::textChanged, [path](const QString &text) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
            file.commit();
        }
    });
    window.show();
    edit.setFocus();
    return app.exec();
}
