// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Glyphic's start-up: the plainest Qt Widgets program that
// shows a window like Glyphic's main window. It holds as many push buttons
// as that window (322: 2 tool-row buttons, 81 layout keys, the 2 layout
// file buttons, 224 "All characters" keys, 10 big keys and the 3 editing
// keys), each at a fixed position, in a window of the same size, in the
// Fusion style Glyphic sets. Nothing else: no menu, no tabs, no settings.

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace {

constexpr int kButtonCount = 322;
// 23 columns of 14 rows is exactly 322 keys of Glyphic's usual key size.
constexpr int kColumns = 23;
constexpr int kKeyWidth = 24;
constexpr int kKeyHeight = 23;
// Glyphic's client area is 577x368 under a menu bar of about 22 pixels.
constexpr int kWindowWidth = 577;
constexpr int kWindowHeight = 390;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    QMainWindow window;
    auto *central = new QWidget(&window);
    for (int i = 0; i < kButtonCount; ++i) {
        auto *button = new QPushButton(QString(QChar(u'!' + i % 94)), central);
        button->setGeometry(2 + (i % kColumns) * kKeyWidth, 2 + (i / kColumns) * kKeyHeight, kKeyWidth,
                            kKeyHeight);
    }
    window.setCentralWidget(central);
    window.resize(kWindowWidth, kWindowHeight);
    window.show();
    return app.exec();
}
