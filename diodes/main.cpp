// Start-up: the main window is created once, with the selection dialog and the help window that
// it opens, and the program runs until the main window is closed.

#include <QApplication>

#include "diodes/program_windows.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ProgramWindows windows;
    return QApplication::exec();
}
