#pragma once
// What the program does between creating the application object and running its event loop: the
// separators are taken from the regional settings, the three windows are created once, the main
// window first (it lays itself out for circuit 1 as it is created), and the main window is shown.
// The dialog and the help window stay hidden until used.

#include "data/fdata.h"
#include "diodes/fdiodes.h"
#include "help/fhelp.h"

class ProgramWindows {
  public:
    ProgramWindows();

  private:
    // Constructed before the windows, so that every number they show uses the regional
    // separators.
    struct RegionalSeparators {
        RegionalSeparators();
    } separators;

  public:
    TfDiodes fDiodes;
    TfData fData;
    TfHelp fHelp;
};
