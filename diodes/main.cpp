// Start-up: the main window is created once, with the windows that it opens (the comparison
// window only at its first use), and the program runs until the main window is closed. Arguments
// other than Qt's own for the window go to the command line, which writes a worksheet without any
// window or refuses them.

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <cerrno>

#include "diodes/program_windows.h"
#include "worksheet/worksheet_command.h"

namespace {

// A closed standard stream gets a stand-in that refuses writes: otherwise the next file opened
// takes its number, and what is printed for the stream (the seed, a warning) lands in the file,
// and printing the seed would seem to succeed.
void FillClosedStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        const int standIn = ::open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (standIn >= 0 && standIn != stream) {
            ::dup2(standIn, stream);
            ::close(standIn);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    FillClosedStandardStreams();
    if (quorvane::IsWorksheetCommand(argc, argv)) {
        return quorvane::RunWorksheetCommand(argc, argv);
    }
    QApplication application(argc, argv);
    if (QCoreApplication::arguments().size() > 1) {
        return quorvane::RefuseWindowArguments(QCoreApplication::arguments());
    }
    ProgramWindows windows;
    return QApplication::exec();
}
