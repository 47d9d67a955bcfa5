// The floor of a start-up: the least a Qt Widgets program with a main window and a menu bar does
// before its first frame, shown and ended the same way as the program's start-up.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QuitOnFirstFrame quitOnFirstFrame;
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Circuit"));
    window.resize(1223, 450);
    window.show();
    return QApplication::exec();
}
