// Start-up: the three windows are created once, the main window first, and the program runs
// until the main window is closed. A worksheet asked for on the command line is written without
// any window.

#include <QApplication>

#include "program_windows.h"
#include "worksheet_command.h"

int main(int argc, char** argv) {
    if (quorvane::IsWorksheetCommand(argc, argv)) {
        return quorvane::RunWorksheetCommand(argc, argv);
    }
    QApplication application(argc, argv);
    ProgramWindows windows;
    return QApplication::exec();
}
