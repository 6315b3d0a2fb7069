// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start: a bare Qt main window with a menu bar,
// the least a program of this kind shows.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"));
    file->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Animate"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.resize(561, 420);
    window.show();
    return application.exec();
}
