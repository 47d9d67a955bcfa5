// Start-up: the three windows are created once, the main window first, and the program runs
// until the main window is closed.

#include <QApplication>

#include "diodes/program_windows.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ProgramWindows windows;
    return QApplication::exec();
}
