#pragma once
// The worksheet from the command line, for a teacher's scripts:
//   quorvane --worksheet FILE.pdf [--count N] [--circuits 1,2,4] [--model ideal|practical|complete]
//            [--seed S] [--values designed|realistic|FILE] [--key] [--solutions]
//            [--key-file KEY.pdf] [--key-csv KEY.csv]
//            [--students N | --class NAMES.txt | --variant K] [--working-space] [--paper a4|letter]
// No window is shown and no display is needed. Standard output gets the seed used and nothing
// else; exit status 0 when the files were written, 1 when they could not be (and none was) or when
// they were written but the seed could not be printed, 2 for a bad argument.

#include <QStringList>

namespace quorvane {

// Whether the arguments are for the command line rather than for the window: only Qt's own
// options for the window (-style fusion, -platform xcb) or none start the window; anything else
// is for the command line, which writes the sheet or refuses the arguments (exit status 2, the
// reason and the usage), so that a misspelt option never starts the window unasked.
bool IsWorksheetCommand(int argc, char** argv);

// Never shows a window and never needs a display, whatever -platform or QT_QPA_PLATFORM say: Qt
// sees none of the arguments, and the window's own options are refused.
int RunWorksheetCommand(int argc, char** argv);

// For the window's arguments that its application left (an X11 option on another platform):
// refuses them as the command line refuses a stray argument and returns the exit status.
int RefuseWindowArguments(const QStringList& arguments);

}  // namespace quorvane
