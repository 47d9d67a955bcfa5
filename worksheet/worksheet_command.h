#pragma once
// The worksheet from the command line, for a teacher's scripts:
//   quorvane --worksheet FILE.pdf [--count N] [--circuits 1,2,4] [--model ideal|practical|complete]
//            [--seed S] [--values designed|realistic|FILE] [--key] [--solutions]
// No window is shown and no display is needed. Standard output gets the seed used and nothing
// else; exit status 0 when the file was written, 1 when it could not be, 2 for a bad argument.

namespace quorvane {

// Whether the arguments are for the command line (a worksheet option, help or version) rather
// than for the window; without them the program starts its window as always.
bool IsWorksheetCommand(int argc, char** argv);

int RunWorksheetCommand(int argc, char** argv);

}  // namespace quorvane
