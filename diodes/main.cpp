// Start-up: the main window is created once, with the selection dialog and the help window that
// it opens, and the program runs until the main window is closed. A worksheet asked for on the
// command line is written without any window.

#include <QApplication>

#include "diodes/program_windows.h"
#include "worksheet/worksheet_command.h"

int main(int argc, char** argv) {
    if (quorvane::IsWorksheetCommand(argc, argv)) {
        return quorvane::RunWorksheetCommand(argc, argv);
    }
    QApplication application(argc, argv);
    ProgramWindows windows;
    return QApplication::exec();
}
