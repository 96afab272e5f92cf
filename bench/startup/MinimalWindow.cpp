// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the least a Qt Widgets program with
// a main window and a menu bar does before its window is on screen. The
// window has the game's size, so that both draw the same number of pixels.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"), &app, &QCoreApplication::quit);
    window.menuBar()->addAction(QStringLiteral("&Help"));
    auto* client = new QWidget(&window);
    // The game's client area: 11,700 by 7,470 twips at 15 twips a pixel.
    client->setFixedSize(780, 498);
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
