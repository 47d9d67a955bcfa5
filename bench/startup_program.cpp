// The program's start-up up to its first frame: the application, the three windows exactly as the
// program creates them, the main window shown; it ends once that window has been drawn.

#include <QApplication>

#include "bench/first_frame.h"
#include "diodes/program_windows.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QuitOnFirstFrame quitOnFirstFrame;
    ProgramWindows windows;
    return QApplication::exec();
}
