#pragma once
// What the program does between creating the application object and running its event loop: the
// separators are taken from the regional settings, the main window is created once (it lays
// itself out for circuit 1 as it is created, and creates the selection dialog, the help window,
// the solution window and the worksheet dialog hidden, their controls left for their first use)
// and shown.

#include "diodes/fdiodes.h"

class ProgramWindows {
  public:
    ProgramWindows();

  private:
    // Constructed before the window, so that every number it shows uses the regional separators.
    struct RegionalSeparators {
        RegionalSeparators();
    } separators;

  public:
    TfDiodes fDiodes;
};
